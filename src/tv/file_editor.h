// An editor on a file: loads it when made, saves it (with a ".bak" copy of
// the old one when efBackupFiles is set), asks for a name when it has none,
// and asks before modified text is thrown away. Saving never harms the old
// file: the text goes to a new file beside it, which replaces the old one
// only once it is completely written.
#pragma once

#include <string>
#include <string_view>

#include "tv/editor.h"
#include "tv/text_file_format.h"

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

    void HandleEvent(TEvent& event) override;  // cmSave, cmSaveAs
    void UpdateCommands() override;
    // cmClose and cmQuit ask through edSaveModify or edSaveUntitled while
    // the text is modified.
    bool Valid(uint16_t command) override;

    bool LoadFile();
    bool Save();      // SaveAs when untitled
    bool SaveAs();    // asks for a name through edSaveAs
    bool SaveFile();  // false after reporting edCreateError or edWriteError

    std::string FileName;  // CP866, a full path; empty when untitled
    TextFileFormat Format;

protected:
    TCommandSet EditorCommands() const override;
};

}  // namespace tv
