// A group of items in columns that the user marks: check boxes and radio
// buttons. Its value is one 16-bit word; an item's hotkey (Alt with the
// key, or the letter itself when the cluster has the focus or the dialog
// passes the key round after the focused control), a click or Space
// presses the item.
//
// Record: the value as a 16-bit word.
#pragma once

#include <string>
#include <vector>

#include "tv/views/view.h"

namespace tv {

class TCluster : public TView {
public:
    TCluster(const TRect& bounds, std::vector<std::string> items);  // CP866 texts with ~hotkey~

    const TPalette* GetPalette() const override;
    void HandleEvent(TEvent& event) override;
    void SetState(uint16_t state, bool enable) override;
    uint16_t DataSize() override;
    void GetData(void* rec) override;
    void SetData(const void* rec) override;

    virtual bool Mark(int item) = 0;
    virtual void Press(int item) = 0;
    virtual void MovedTo(int) {}
    bool ButtonState(int item) const;  // enabled
    void SetButtonState(uint32_t mask, bool enable);

    uint16_t Value = 0;
    int Sel = 0;
    uint32_t EnableMask = 0xFFFFFFFF;
    std::vector<std::string> Strings;

protected:
    // icon: 5 cells such as " [ ] "; marker: the unmarked and marked
    // character shown in the icon's middle cell.
    void DrawBox(std::string_view icon, std::string_view marker);
    int Column(int item) const;
    int Row(int item) const;
    int FindSel(TPoint local) const;

private:
    int Count() const { return int(Strings.size()); }
    void MoveSel(int tries, int s);
    void TrackMouse(TEvent& event);
    bool HandleHotKey(TEvent& event);
    void Step(TEvent& event, int (TCluster::*next)(int) const);
    int Up(int s) const;
    int Down(int s) const;
    int Right(int s) const;
    int Left(int s) const;
};

}  // namespace tv
