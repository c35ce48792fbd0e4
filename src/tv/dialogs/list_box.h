// A list viewer over a list of texts that it owns.
//
// Record: the focused item's index as a 16-bit word.
#pragma once

#include <string>
#include <vector>

#include "tv/dialogs/list_viewer.h"

namespace tv {

class TListBox : public TListViewer {
public:
    TListBox(const TRect& bounds, int numCols, TScrollBar* scrollBar);

    std::string GetText(int item, int maxLen) override;
    virtual void NewList(std::vector<std::string> items);  // CP866 texts
    const std::vector<std::string>& List() const { return items_; }

    uint16_t DataSize() override;
    void GetData(void* rec) override;
    void SetData(const void* rec) override;

private:
    std::vector<std::string> items_;
};

}  // namespace tv
