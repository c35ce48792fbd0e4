// The open and save dialog: a name line with its history, the list of the
// directory's files and subdirectories, an information pane and the
// buttons. A name with a pattern, or a directory, lists that directory
// instead of ending the dialog; a file name is accepted and expanded to a
// full path.
//
// Record: a std::string, the file name (CP866). On entry it presets the
// name line; a pattern there re-reads the list for it. On exit it receives
// the chosen name as a full path.
#pragma once

#include <string>

#include "tv/dialogs/dialog.h"

namespace tv {

class TFileInputLine;
class TFileList;

constexpr uint16_t fdOKButton = 0x0001, fdOpenButton = 0x0002, fdHelpButton = 0x0010, fdNoLoadDir = 0x0100;
constexpr uint16_t cmFileOpen = 800, cmFileInit = 803;

class TFileDialog : public TDialog {
public:
    TFileDialog(std::string_view wildCard, std::string_view title, std::string_view inputName, uint16_t options,
                uint8_t historyId);

    uint16_t DataSize() override;
    void GetData(void* rec) override;
    void SetData(const void* rec) override;
    void HandleEvent(TEvent& event) override;
    bool Valid(uint16_t command) override;

    // The name line's text as a full path, spelt like an existing entry that
    // differs only in ASCII case. A missing name or extension comes from the
    // pattern (the extension only when no file has the name as typed); an
    // empty name or one ending in '/' gives that directory and the pattern.
    std::string GetFileName() const;

    TFileInputLine* FileName = nullptr;
    TFileList* FileList = nullptr;
    std::string WildCard;   // CP866
    std::string Directory;  // absolute, CP866, ending in '/'

private:
    void ReadDirectory();
    bool ListDirectory(const std::string& dir, const std::string& pattern, uint16_t command);
};

}  // namespace tv
