// What stored views share: reading a view (and nothing else) from a stream,
// and the links between views, written as indexes into a group.
//
// A link to a subview of the view's own group (a window's frame) is read
// once that group's subviews are in. A link to a sibling (a scroller's
// scroll bars, an editor's indicator) may name a view that is read later, so
// it is made when the owner being read has all its subviews.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "tv/streams/stream.h"
#include "tv/views/group.h"

namespace tv {

// Groups nest at most this deep in a stream, and hold at most this many
// subviews; more is a damaged stream.
constexpr int MaxStoredNesting = 16;
constexpr int MaxStoredSubviews = 1024;

// A stored object that must be a view: anything else counts as a damaged
// stream (stReadError). Nothing for the 16-bit 0 and after an error.
std::unique_ptr<TView> GetView(TStream& s);

// While a group reads its subviews: the sibling links wait here.
class SubviewLinks {
public:
    explicit SubviewLinks(TStream& s);  // stReadError when nested too deep
    ~SubviewLinks();
    SubviewLinks(const SubviewLinks&) = delete;
    SubviewLinks& operator=(const SubviewLinks&) = delete;

    // Makes every waiting link to a subview of `group`; indexes it lacks
    // give no link.
    void Resolve(const TGroup& group);
};

// A sibling link: the peer's index in the view's owner (0 for none or for a
// view elsewhere).
void PutPeer(TStream& s, const TView& self, const TView* peer);
// Links slot to the sibling the index names, once the owner being read has
// it; the slot stays nullptr when there is none or it is no T.
void ReadPeerIndex(TStream& s, const std::function<void(TView*)>& link);
template <class T>
void GetPeer(TStream& s, T*& slot) {
    slot = nullptr;
    ReadPeerIndex(s, [&slot](TView* v) { slot = dynamic_cast<T*>(v); });
}

// A link to a subview of the group itself.
void PutSubView(TStream& s, const TGroup& group, const TView* subview);
template <class T>
T* GetSubView(TStream& s, const TGroup& group) {
    return dynamic_cast<T*>(group.At(s.ReadU16()));
}

// A point as two 16-bit numbers, and back (braced lists read in order).
void PutPoint(TStream& s, TPoint p);
TPoint GetPoint(TStream& s);
// A 32-bit count, position or step: never negative in a sound stream
// (stReadError and 0 otherwise).
int ReadAmount(TStream& s);

}  // namespace tv
