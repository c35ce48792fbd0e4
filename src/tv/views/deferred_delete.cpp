#include "tv/views/deferred_delete.h"

#include <vector>

#include "tv/views/view.h"

namespace tv {

namespace {
int collectors = 0;
std::vector<TView*>& Pending() {
    static std::vector<TView*> pending;
    return pending;
}
}  // namespace

void DeleteLater(TView* p) {
    if (p == nullptr) return;
    if (collectors == 0) {
        delete p;
        return;
    }
    Pending().push_back(p);
}

TDeferredDeletion::TDeferredDeletion() { ++collectors; }

TDeferredDeletion::~TDeferredDeletion() {
    FreePending();
    --collectors;
}

void TDeferredDeletion::FreePending() {
    // A destructor may close further views; take the list as it grows.
    auto& pending = Pending();
    while (!pending.empty()) {
        TView* p = pending.back();
        pending.pop_back();
        delete p;
    }
}

}  // namespace tv
