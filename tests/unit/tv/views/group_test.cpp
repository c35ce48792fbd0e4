/*
 * Checks how a group keeps its subviews in order, hands events to them and moves the focus between
 * them. The tests build a small group, insert plain or recording views, then call the group or
 * send it an event and compare the order, the log or the current view. Insertion order matters
 * throughout: a later Insert goes in front, which decides both the iteration order and who is
 * asked first. Views still inserted at the end of a test are left to the group.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "group_recorder.h"
#include "tv/base/commands.h"
#include "tv/views/group.h"

namespace tv {
namespace {

using testing::RecordingView;

// Collects the views through ForEach, so the order tests depend on its front-to-back walk as well
// as on the links between the views.
std::vector<TView*> FrontToBack(TGroup& g) {
    std::vector<TView*> all;
    g.ForEach([&](TView* p) { all.push_back(p); });
    return all;
}

TEST(GroupOrder, InsertPutsInFrontAndInsertBeforeJustInFrontOfTarget) {
    TGroup g(TRect(0, 0, 40, 20));
    auto *a = new TView(TRect(0, 0, 1, 1)), *b = new TView(TRect(0, 0, 1, 1)), *c = new TView(TRect(0, 0, 1, 1));
    auto* d = new TView(TRect(0, 0, 1, 1));
    g.Insert(a);
    g.Insert(b);
    g.InsertBefore(c, a);       // between b and a
    g.InsertBefore(d, nullptr);  // at the back
    EXPECT_EQ(FrontToBack(g), (std::vector<TView*>{b, c, a, d}));
    EXPECT_EQ(g.First(), b);
    EXPECT_EQ(g.Last, d);
    // Indexes are one-based and count from the back: d is 1, a is 2, c is 3 and b is 4.
    EXPECT_EQ(g.IndexOf(d), 1);
    EXPECT_EQ(g.IndexOf(b), 4);
    EXPECT_EQ(g.At(2), a);
    EXPECT_EQ(a->NextView(), d);
    // The chain ends with null at the back, and PrevView does the same at the front, rather than
    // running round in a circle.
    EXPECT_EQ(d->NextView(), nullptr);
    EXPECT_EQ(c->PrevView(), b);
    EXPECT_EQ(b->PrevView(), nullptr);
}

// After Delete the caller owns the view, which is why the test frees all three itself. Taking out
// b tests a middle link, and the last two removals test emptying the group.
TEST(GroupOrder, DeleteReturnsOwnershipAndKeepsTheRestLinked) {
    TGroup g(TRect(0, 0, 40, 20));
    auto *a = new TView(TRect(0, 0, 1, 1)), *b = new TView(TRect(0, 0, 1, 1)), *c = new TView(TRect(0, 0, 1, 1));
    g.Insert(a);
    g.Insert(b);
    g.Insert(c);
    g.Delete(b);
    EXPECT_EQ(b->Owner, nullptr);
    EXPECT_EQ(FrontToBack(g), (std::vector<TView*>{c, a}));
    delete b;
    g.Delete(a);
    g.Delete(c);
    EXPECT_EQ(g.First(), nullptr);
    delete a;
    delete c;
}

TEST(GroupOrder, PutInFrontOfAndMakeFirst) {
    TGroup g(TRect(0, 0, 40, 20));
    auto *a = new TView(TRect(0, 0, 1, 1)), *b = new TView(TRect(0, 0, 1, 1)), *c = new TView(TRect(0, 0, 1, 1));
    g.Insert(a);
    g.Insert(b);
    g.Insert(c);  // c b a
    a->MakeFirst();
    EXPECT_EQ(FrontToBack(g), (std::vector<TView*>{a, c, b}));
    a->PutInFrontOf(nullptr);  // to the back
    EXPECT_EQ(FrontToBack(g), (std::vector<TView*>{c, b, a}));
    c->PutInFrontOf(a);
    EXPECT_EQ(FrontToBack(g), (std::vector<TView*>{b, c, a}));
}

TEST(GroupIteration, FirstThatGoesFrontToBack) {
    TGroup g(TRect(0, 0, 40, 20));
    auto* back = new TView(TRect(0, 0, 5, 5));
    auto* front = new TView(TRect(0, 0, 5, 5));
    g.Insert(back);
    g.Insert(front);
    // Both views match the condition, so the result shows which one is asked first.
    EXPECT_EQ(g.FirstThat([](TView* p) { return p->Size.X == 5; }), front);
    EXPECT_EQ(g.FirstThat([](TView*) { return false; }), nullptr);
}

// The walk has to find the following view before it calls the function, because the current one
// may be gone afterwards. Widths come by as 5, 4, 3, 2, 1; the odd ones are deleted and 4 and 2
// stay.
TEST(GroupIteration, ForEachMayDeleteTheViewItIsGiven) {
    TGroup g(TRect(0, 0, 40, 20));
    for (int i = 0; i < 5; ++i) g.Insert(new TView(TRect(0, 0, i + 1, 1)));
    int visited = 0;
    g.ForEach([&](TView* p) {
        ++visited;
        if (p->Size.X % 2 == 1) delete p;
    });
    EXPECT_EQ(visited, 5);
    std::vector<int> left;
    g.ForEach([&](TView* p) { left.push_back(p->Size.X); });
    EXPECT_EQ(left, (std::vector<int>{4, 2}));
}

// From front to back the views are pre, other, focused, post. The view named other has neither
// processing option and is not current, so it must be missing from the log.
TEST(GroupRouting, FocusedEventsGoPreThenCurrentThenPost) {
    std::vector<std::string> log;
    TGroup g(TRect(0, 0, 40, 20));
    g.SetState(sfFocused | sfSelected, true);
    auto* post = new RecordingView("post", log);
    post->Options |= ofPostProcess;
    auto* pre = new RecordingView("pre", log);
    pre->Options |= ofPreProcess;
    auto* focused = new RecordingView("focused", log);
    auto* other = new RecordingView("other", log);
    g.Insert(post);
    g.Insert(focused);
    g.Insert(other);
    g.Insert(pre);
    focused->Select();
    ASSERT_EQ(g.Current, focused);
    log.clear();  // the focus broadcasts

    TEvent key;
    key.what = evKeyDown;
    key.keyDown.keyCode = 'x';
    g.HandleEvent(key);
    EXPECT_EQ(log, (std::vector<std::string>{"pre", "focused", "post"}));
    // The group's phase has to be back at phFocused once the event has gone round.
    EXPECT_EQ(g.Phase, TView::phFocused);

    log.clear();
    // pre now clears the event after logging it, so neither the current view nor the post-process
    // view may see it.
    pre->consume = true;
    key.what = evCommand;
    key.message.command = 1234;
    g.HandleEvent(key);
    EXPECT_EQ(log, (std::vector<std::string>{"pre"}));  // a cleared event goes no further
}

// One view takes part in all three rounds: it has both processing options and Insert makes it
// current. It does not clear the event, so it is called three times and notes the owner's phase
// each time.
TEST(GroupRouting, PhaseIsVisibleToTheHandlers) {
    class PhaseView : public TView {
    public:
        PhaseView(std::vector<int>& seen) : TView(TRect(0, 0, 1, 1)), seen_(seen) {
            Options |= ofPreProcess | ofPostProcess | ofSelectable;
        }
        void HandleEvent(TEvent&) override { seen_.push_back(Owner->Phase); }
        std::vector<int>& seen_;
    };
    std::vector<int> seen;
    TGroup g(TRect(0, 0, 10, 10));
    auto* v = new PhaseView(seen);
    g.Insert(v);
    TEvent e;
    e.what = evCommand;
    g.HandleEvent(e);
    EXPECT_EQ(seen, (std::vector<int>{TView::phPreProcess, TView::phFocused, TView::phPostProcess}));
}

TEST(GroupRouting, MouseGoesToTheFrontMostVisibleViewUnderIt) {
    std::vector<std::string> log;
    TGroup g(TRect(0, 0, 40, 20));
    g.SetState(sfSelected | sfFocused, true);
    auto* back = new RecordingView("back", log, TRect(0, 0, 10, 10));
    auto* front = new RecordingView("front", log, TRect(5, 5, 15, 15));
    auto* hidden = new RecordingView("hidden", log, TRect(0, 0, 40, 20));
    // A first click also selects the view. ofFirstClick keeps that click alive past
    // TView::HandleEvent, after which the recorder logs.
    back->Options |= ofFirstClick;
    front->Options |= ofFirstClick;
    g.Insert(back);
    g.Insert(front);
    g.Insert(hidden);
    hidden->Hide();
    TEvent click;
    auto press = [&](TPoint at) {
        // A handler may have cleared the previous event, so each press starts from a fresh one.
        click = TEvent{};
        click.what = evMouseDown;
        click.mouse.where = at;
        g.HandleEvent(click);
    };
    // Clicks change the focus and so cause broadcasts; logging mouse presses alone keeps those out
    // of the comparison.
    for (auto* v : {back, front, hidden}) v->logged = evMouseDown;
    log.clear();
    // This point lies in both back and front, the next one in back alone, and the last one in the
    // hidden view alone, so it reaches nobody.
    press({6, 6});
    press({2, 2});
    press({30, 19});
    EXPECT_EQ(log, (std::vector<std::string>{"front", "back"}));
}

TEST(GroupRouting, BroadcastsReachAllButDisabledViewsGetNoKeys) {
    std::vector<std::string> log;
    TGroup g(TRect(0, 0, 40, 20));
    auto* a = new RecordingView("a", log);
    auto* b = new RecordingView("b", log);
    // As a pre-process view b would be offered keys before a, so its absence from the second log
    // is due to sfDisabled.
    b->Options |= ofPreProcess;
    g.Insert(a);
    g.Insert(b);
    a->Select();
    b->SetState(sfDisabled, true);
    log.clear();
    Message(&g, evBroadcast, 999, nullptr);
    EXPECT_EQ(log, (std::vector<std::string>{"b", "a"}));
    log.clear();
    Message(&g, evKeyDown, 0, nullptr);
    EXPECT_EQ(log, (std::vector<std::string>{"a"}));
}

TEST(GroupRouting, EventMaskFilters) {
    std::vector<std::string> log;
    TGroup g(TRect(0, 0, 40, 20));
    auto* a = new RecordingView("a", log);
    // Replaces the mask set by the recorder's constructor. It is done before Insert, so that focus
    // broadcasts cannot reach the log either.
    a->EventMask = evKeyDown;
    g.Insert(a);
    Message(&g, evBroadcast, 999, nullptr);
    Message(&g, evCommand, 999, nullptr);
    EXPECT_TRUE(log.empty());
}

TEST(GroupFocus, SelectNextSkipsViewsThatCannotBeSelected) {
    std::vector<std::string> log;
    TGroup g(TRect(0, 0, 40, 20));
    g.SetState(sfFocused | sfSelected, true);
    auto* a = new RecordingView("a", log);
    auto* plain = new TView(TRect(0, 0, 1, 1));  // not selectable
    auto* disabled = new RecordingView("disabled", log);
    auto* hidden = new RecordingView("hidden", log);
    auto* d = new RecordingView("d", log);
    // The list type is spelled out because the pointers have different types and a plain braced
    // list would not deduce.
    for (TView* v : std::initializer_list<TView*>{a, plain, disabled, hidden, d}) g.Insert(v);
    disabled->SetState(sfDisabled, true);
    hidden->Hide();
    a->Select();
    ASSERT_EQ(g.Current, a);
    g.SelectNext(false);  // towards the later inserted views
    EXPECT_EQ(g.Current, d);
    EXPECT_TRUE(d->GetState(sfSelected | sfFocused));
    EXPECT_FALSE(a->GetState(sfSelected) || a->GetState(sfFocused));
    // d was inserted last, so the search wraps round to a; the backward step below wraps the other
    // way, to d.
    g.SelectNext(false);
    EXPECT_EQ(g.Current, a);
    g.SelectNext(true);
    EXPECT_EQ(g.Current, d);
}

// Focus has to ask the current view for permission first, and a refusal must leave Current
// unchanged.
TEST(GroupFocus, FocusAsksTheCurrentViewWhenItValidates) {
    class Refusing : public TView {
    public:
        Refusing() : TView(TRect(0, 0, 1, 1)) { Options |= ofSelectable | ofValidate; }
        bool Valid(uint16_t command) override {
            asked.push_back(command);
            return allow;
        }
        bool allow = false;
        std::vector<uint16_t> asked;
    };
    TGroup g(TRect(0, 0, 40, 20));
    g.SetState(sfFocused | sfSelected, true);
    auto* other = new TView(TRect(0, 0, 1, 1));
    other->Options |= ofSelectable;
    auto* refusing = new Refusing;
    g.Insert(other);
    g.Insert(refusing);
    ASSERT_EQ(g.Current, refusing);
    EXPECT_FALSE(other->Focus());
    EXPECT_EQ(g.Current, refusing);
    // Exactly one question was asked, with cmReleasedFocus; inserting the view itself asked it
    // nothing.
    EXPECT_EQ(refusing->asked, (std::vector<uint16_t>{cmReleasedFocus}));
    refusing->allow = true;
    EXPECT_TRUE(other->Focus());
    EXPECT_EQ(g.Current, other);
}

TEST(GroupFocus, FocusChangesAreBroadcastToTheOwner) {
    class Listener : public TView {
    public:
        // The listener is not selectable, so it stays out of the focus changes it listens to.
        Listener() : TView(TRect(0, 0, 1, 1)) { EventMask = evBroadcast; }
        void HandleEvent(TEvent& e) override {
            if (e.what == evBroadcast) heard.push_back({e.message.command, e.message.infoPtr});
        }
        std::vector<std::pair<uint16_t, void*>> heard;
    };
    TGroup g(TRect(0, 0, 40, 20));
    g.SetState(sfFocused | sfSelected, true);
    auto* listener = new Listener;
    auto* a = new TView(TRect(0, 0, 1, 1));
    auto* b = new TView(TRect(0, 0, 1, 1));
    a->Options |= ofSelectable;
    b->Options |= ofSelectable;
    g.Insert(listener);
    g.Insert(a);
    g.Insert(b);  // b takes the focus from a
    // Guards the range below, which reaches back two entries from the end.
    ASSERT_GE(listener->heard.size(), 3u);
    // Parentheses choose the iterator-range constructor; braces would build a vector of two
    // iterators. The reference keeps the temporary alive. The release of a has to come before the
    // arrival of b.
    const auto& last2 = std::vector(listener->heard.end() - 2, listener->heard.end());
    EXPECT_EQ(last2[0], std::make_pair(cmReleasedFocus, static_cast<void*>(a)));
    EXPECT_EQ(last2[1], std::make_pair(cmReceivedFocus, static_cast<void*>(b)));
}

TEST(GroupInsert, CenteredViewsAreCentredInTheGroup) {
    TGroup g(TRect(0, 0, 80, 25));
    auto* v = new TView(TRect(0, 0, 50, 18));
    v->Options |= ofCentered;
    g.Insert(v);
    // (80 - 50) / 2 is 15, and (25 - 18) / 2 rounds down to 3.
    EXPECT_EQ(v->GetBounds(), TRect(15, 3, 65, 21));
}

TEST(GroupValid, EverySubviewMustAgree) {
    class Voter : public TView {
    public:
        explicit Voter(bool yes) : TView(TRect(0, 0, 1, 1)), yes_(yes) {}
        bool Valid(uint16_t) override { return yes_; }
        bool yes_;
    };
    TGroup g(TRect(0, 0, 10, 10));
    g.Insert(new Voter(true));
    EXPECT_TRUE(g.Valid(cmClose));
    g.Insert(new Voter(false));
    EXPECT_FALSE(g.Valid(cmClose));
    // The voters are not selectable, so there is no current view to object, and the false vote
    // does not count.
    EXPECT_TRUE(g.Valid(cmReleasedFocus));  // only an ofValidate current view is asked
}

}  // namespace
}  // namespace tv
