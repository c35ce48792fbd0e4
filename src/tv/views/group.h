// A view made of subviews. Subviews form a circular list through Next;
// First() is the front-most, Last the back-most. A group owns its subviews.
#pragma once

#include <functional>
#include <vector>

#include "tv/views/view.h"

namespace tv {

class TGroup : public TView {
public:
    explicit TGroup(const TRect& bounds);
    // Loading constructor: the subviews, their links among themselves, the
    // current one.
    explicit TGroup(TStream& s);
    ~TGroup() override;  // deletes every subview
    void Store(TStream& s) const override;

    // ---- Z-order and membership -----------------------------------------
    void Insert(TView* p);                      // in front of all others; takes ownership
    void InsertBefore(TView* p, TView* target); // just in front of target (nullptr: at the back)
    void Delete(TView* p);                      // removes without deleting; ownership back to caller
    TView* First() const;
    TView* FirstThat(const std::function<bool(TView*)>& test) const;  // front to back
    void ForEach(const std::function<void(TView*)>& action);            // front to back; safe if action deletes its argument
    int IndexOf(const TView* p) const;  // 1-based from the back, 0 when absent
    TView* At(int index) const;
    void MoveView(TView* p, TView* target);  // p (a subview) goes just in front of target (nullptr: back)

    // ---- focus -------------------------------------------------------------
    void SetCurrent(TView* p, int mode);  // mode: normalSelect, enterSelect, leaveSelect
    void ResetCurrent();                  // the front-most visible selectable subview becomes current
    void SelectNext(bool forwards);
    bool FocusNext(bool forwards);

    // ---- modal execution -------------------------------------------------
    uint16_t Execute() override;
    uint16_t ExecView(TView* p);  // runs p modally inside this group; inserts it if not owned
    void EndModal(uint16_t command) override;
    virtual void EventError(TEvent& event);

    // ---- overrides -------------------------------------------------------
    // Each subview is placed by CalcBounds from the bounds it had when the
    // group last had another size (or when it last moved itself), so that a
    // spell at a tiny size loses nothing.
    void ChangeBounds(const TRect& bounds) override;
    void Draw() override;  // subviews back to front
    void HandleEvent(TEvent& event) override;  // focused, pre- and post-process, positional, broadcast
    void SetState(uint16_t state, bool enable) override;
    bool Valid(uint16_t command) override;  // every subview agrees
    uint16_t GetHelpCtx() override;  // the current subview's, else its own
    uint16_t DataSize() override;           // subviews in insertion order (back to front)
    void GetData(void* rec) override;
    void SetData(const void* rec) override;
    void Awaken() override;
    void Redraw();

    enum { normalSelect, enterSelect, leaveSelect };

    TView* Last = nullptr;
    TView* Current = nullptr;
    PhaseType Phase = phFocused;  // during HandleEvent: which phase is delivering
    uint16_t EndState = 0;

protected:
    void DestroySubviews();  // deletes every subview without announcing focus changes

private:
    void InsertView(TView* p, TView* target);
    void RemoveView(TView* p);
    TView* FindNext(bool forwards) const;

    struct Placement {
        TView* view;
        TRect design;
        TPoint designSize;
        TRect placed;
    };
    std::vector<Placement> placements_;
};

}  // namespace tv
