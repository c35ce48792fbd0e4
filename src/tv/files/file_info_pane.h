// The file dialog's information lines: the directory and pattern being
// listed, and the name, size ("Каталог" for a directory), date and time of
// the file focused in the list.
#pragma once

#include "tv/files/file_list.h"
#include "tv/views/view.h"

namespace tv {

class TFileInfoPane : public TView {
public:
    explicit TFileInfoPane(const TRect& bounds);

    void Draw() override;
    const TPalette* GetPalette() const override;
    void HandleEvent(TEvent& event) override;

    // The second line for an entry of directory dir (CP866, ending in '/').
    static std::string Describe(const FileEntry& entry, const std::string& dir);

private:
    FileEntry shown_;
    bool hasEntry_ = false;
};

}  // namespace tv
