// A view that closes itself from inside its own event handling must not be
// freed while that handling is still on the stack. Such views leave their
// owner at once and are freed by the program's loop before it takes the next
// event (or when the program ends). Without a running program they are freed
// at once.
#pragma once

namespace tv {

class TView;

void DeleteLater(TView* p);

// Owned by the program: while one exists, DeleteLater defers.
class TDeferredDeletion {
public:
    TDeferredDeletion();
    ~TDeferredDeletion();  // frees what is still pending
    TDeferredDeletion(const TDeferredDeletion&) = delete;
    TDeferredDeletion& operator=(const TDeferredDeletion&) = delete;

    static void FreePending();
};

}  // namespace tv
