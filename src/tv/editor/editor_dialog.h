// The one way an editor asks the user anything: it calls EditorDialog with a
// request code and one argument and acts on the command that comes back.
// The default hook shows nothing and answers cmCancel; a program installs
// its own at start.
#pragma once

#include <cstdint>
#include <string>

namespace tv {

// Request codes, and what the argument points to.
enum : int {
    edOutOfMemory = 0,    // nothing
    edReadError = 1,      // std::string: the file name (CP866)
    edWriteError = 2,     // std::string: the file name
    edCreateError = 3,    // std::string: the file name
    edSaveModify = 4,     // std::string: the file name
    edSaveUntitled = 5,   // nothing
    edSaveAs = 6,         // std::string: the file name, replaced unless cancelled
    edFind = 7,           // TFindDialogRec, replaced unless cancelled
    edSearchFailed = 8,   // nothing
    edReplace = 9,        // TReplaceDialogRec, replaced unless cancelled
    edReplacePrompt = 10,  // TPoint: the editor's cursor on the screen
    edOverwriteFile = 11,  // std::string: a file that Save As would replace
    edChangedOnDisk = 12,  // std::string: a file that changed since it was read or saved
    edGoToLine = 13,       // std::string: the line number, replaced unless cancelled
    edUnwritable = 14      // std::string: the file's codeset, which lacks the character at the cursor
};

// The longest find and replace texts the dialogs take.
constexpr std::size_t MaxFindStrLen = 80;

struct TFindDialogRec {
    std::string find;  // CP866
    uint16_t options = 0;
};

struct TReplaceDialogRec {
    std::string find;
    std::string replace;
    uint16_t options = 0;
};

using TEditorDialog = uint16_t (*)(int request, void* info);

uint16_t DefaultEditorDialog(int request, void* info);  // cmCancel, always
extern TEditorDialog EditorDialog;

}  // namespace tv
