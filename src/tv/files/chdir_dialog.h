// The change-directory dialog: a directory name line with its history, the
// directory tree, and the buttons "Да~л~ьше" (make the named directory
// current), "~С~менить" (show the directory focused in the tree), "~Н~азад"
// (show the current directory again) and, with cdHelpButton, "Помощь".
#pragma once

#include "tv/dialogs/dialog.h"

namespace tv {

class TButton;
class TDirListBox;
class TInputLine;

constexpr uint16_t cdNormal = 0x0000, cdNoLoadDir = 0x0001, cdHelpButton = 0x0002;

class TChDirDialog : public TDialog {
public:
    TChDirDialog(uint16_t options, uint8_t historyId);

    uint16_t DataSize() override { return 0; }
    void GetData(void*) override {}
    void SetData(const void*) override {}
    void HandleEvent(TEvent& event) override;
    bool Valid(uint16_t command) override;  // cmOK changes the current directory

    TInputLine* DirInput = nullptr;
    TDirListBox* DirList = nullptr;
    TButton* OkButton = nullptr;
    TButton* ChDirButton = nullptr;

private:
    void ShowDirectory(std::string dir);
};

}  // namespace tv
