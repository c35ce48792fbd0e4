// An editor on a file: loads it when made, saves it (with a ".bak" copy of
// the old one when efBackupFiles is set), asks for a name when it has none,
// and asks before modified text is thrown away, before Save As replaces
// another file and before a file that changed on disk is written over.
// Saving keeps what the file was: its owner, group, mode and hard links; a
// file this user may not write is refused.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "tv/editor/editor.h"
#include "tv/model/text_file_format.h"
#include "tv/system/os/file_handle.h"

namespace tv {

class TFileEditor : public TEditor {
public:
    // An empty name gives an untitled editor; a name of a file that does not
    // exist an empty one under that name. A file that cannot be read is
    // reported through edReadError and leaves the editor invalid.
    TFileEditor(const TRect& bounds, TScrollBar* hScrollBar, TScrollBar* vScrollBar, TIndicator* indicator,
                std::string_view fileName);
    // Loading constructor: the file is read again (missing, it gives an
    // empty editor under its name); the selection is kept within its text.
    explicit TFileEditor(TStream& s);
    void Store(TStream& s) const override;

    // cmSave, cmSaveAs; cmKeepUnsavedWork writes a modified text to
    // "NAME.save" beside its file.
    void HandleEvent(TEvent& event) override;
    void UpdateCommands() override;
    // cmClose and cmQuit ask through edSaveModify or edSaveUntitled while
    // the text is modified. "No" keeps the text modified: the window may
    // yet stay open when closing another one is cancelled.
    bool Valid(uint16_t command) override;

    bool LoadFile();
    bool Save();      // SaveAs when untitled
    bool SaveAs();    // asks for a name through edSaveAs
    bool SaveFile();  // false after reporting edCreateError or edWriteError

    std::string FileName;  // CP866, a full path; empty when untitled
    TextFileFormat Format = NewFileFormat();

    // The locale's codeset: new files are written in it, and an 8-bit one
    // decides where a file's bytes leave its codeset in doubt.
    static TextEncoding LocaleEncoding;
    // The codeset the user named for the files to read, in place of the guess.
    static std::optional<TextEncoding> NamedEncoding;
    static TextFileFormat NewFileFormat();  // in the named codeset, or else the locale's

protected:
    TCommandSet EditorCommands() const override;

private:
    // 0, an ed... error code, or -1 when this way of saving cannot keep what
    // the file was.
    int SaveByReplacing(const std::string& target, const FileStatus& old);
    int SaveInPlace(const std::string& target, const FileStatus& old);
    int64_t WriteText(FileHandle& file, const TextFileFormat& format) const;  // bytes written, or -1
    // Where the first character lies that the file's codeset lacks.
    std::optional<std::size_t> FirstUnwritableChar() const;
    bool Writable();  // false, after saying so, when the codeset lacks a character of the text
    std::string SaveRescueCopy() const;         // the file it went to, or empty

    FileStatus onDisk_;       // the file as it was when last read or saved
    bool diskKnown_ = false;  // whether onDisk_ tells what this text was saved over
    std::string lastBackup_;  // the ".bak" copy made before, if any
    // "No" was answered for a cmClose whose round is not over yet (closing
    // all windows asks first and closes after); cmCloseCancelled ends it.
    bool dropAgreed_ = false;
};

}  // namespace tv
