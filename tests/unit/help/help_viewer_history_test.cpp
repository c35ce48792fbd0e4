// The viewer's way back: following cross-references and going back, up to
// the 1000 topics the history holds, driven by the keys the reader presses.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>

#include "help/help_viewer.h"
#include "help_file_fixture.h"
#include "tv/system/core/types.h"
#include "viewer_fixture.h"

namespace {

using help::CrossRef;

// The k-th topic of a chain; numbered clear of the picture topic, whose
// display would go straight back.
constexpr uint16_t Chain(int k) { return uint16_t(1000 + k); }

// Topic 0 is the contents; chain topic k (1 to last) says "Tk" and leads to
// topic k + 1 through one cross-reference on its first character.
std::string ChainFile(int last) {
    std::map<uint16_t, std::unique_ptr<help::HelpTopic>> topics;
    topics[0] = MakeTopic({{false, "Contents\r"}}, {{Chain(1), 1, 8}, {Chain(2), 1, 8}});
    for (int k = 1; k <= last; ++k)
        topics[Chain(k)] = MakeTopic({{false, "T" + std::to_string(k) + "\r"}}, {{Chain(k + 1), 1, 2}});
    return BuildHelpFileBytes(topics);
}

class ViewerHistory : public ::testing::Test {
protected:
    void Open(const std::string& bytes, uint16_t context) { viewer_ = OpenViewer(bytes, context); }
    void Press(uint16_t key, int times = 1) {
        for (int i = 0; i < times; ++i) {
            tv::TEvent e;
            e.what = tv::evKeyDown;
            e.keyDown.keyCode = key;
            viewer_->HandleEvent(e);
            ASSERT_EQ(e.what, tv::evNothing);
        }
    }
    void Back(int times = 1) {
        for (int i = 0; i < times; ++i) tv::Message(viewer_.get(), tv::evCommand, help::cmHelpBack, nullptr);
    }
    std::string Shown() { return viewer_->Topic->LineText(1); }

    std::unique_ptr<help::HelpViewer> viewer_;
};

TEST_F(ViewerHistory, NineHundredNinetyNineFollowsComeBackToTheFirstTopic) {
    Open(ChainFile(1001), Chain(1));
    Press(tv::kbEnter, 999);
    EXPECT_EQ(Shown(), "T1000");
    Back(998);
    EXPECT_EQ(Shown(), "T2");
    Back();
    EXPECT_EQ(Shown(), "T1");
    EXPECT_EQ(viewer_->Selected, 1);
    // Nothing older is remembered: context 0.
    Back();
    EXPECT_EQ(Shown(), "Contents");
}

TEST_F(ViewerHistory, TheThousandthFollowForgetsTheFirstTopic) {
    Open(ChainFile(1001), Chain(1));
    Press(tv::kbEnter, 1000);
    EXPECT_EQ(Shown(), "T1001");
    Back(999);
    EXPECT_EQ(Shown(), "T2");
    Back();
    EXPECT_EQ(Shown(), "Contents");
    EXPECT_EQ(viewer_->HistoryContext.back(), 0);
    EXPECT_EQ(viewer_->HistoryRef.back(), 1);
}

TEST_F(ViewerHistory, BackWithNothingRememberedSelectsFirstThenLastReference) {
    Open(ChainFile(3), Chain(2));
    // The first Back hands back the reference of the start entry (1); the
    // spare entries behind it hold 0, which ends on the last reference.
    Back();
    EXPECT_EQ(Shown(), "Contents");
    EXPECT_EQ(viewer_->Selected, 1);
    Back();
    EXPECT_EQ(Shown(), "Contents");
    EXPECT_EQ(viewer_->Selected, 2);
}

TEST_F(ViewerHistory, BackReselectsTheReferenceThatWasFollowed) {
    Open(ChainFile(3), 0);
    Press(tv::kbTab);
    Press(tv::kbEnter);
    EXPECT_EQ(Shown(), "T2");
    EXPECT_EQ(viewer_->Selected, 1);
    Back();
    EXPECT_EQ(Shown(), "Contents");
    EXPECT_EQ(viewer_->Selected, 2);
}

TEST_F(ViewerHistory, KeysInATopicWithoutReferencesChangeNothingButAreTaken) {
    std::map<uint16_t, std::unique_ptr<help::HelpTopic>> topics;
    topics[5] = MakeTopic({{true, "No references here.\r"}});
    Open(BuildHelpFileBytes(topics), 5);
    for (uint16_t key : {tv::kbTab, tv::kbShiftTab, tv::kbEnter}) Press(key);
    EXPECT_EQ(Shown(), "No references here.");
    EXPECT_EQ(viewer_->Selected, 1);
    EXPECT_EQ(viewer_->HistoryContext[1], 0);
}

TEST_F(ViewerHistory, OtherKeysAreLeftForTheScrollBars) {
    Open(ChainFile(3), 0);
    for (uint16_t key : {tv::kbDown, tv::kbPgDn, tv::kbHome, tv::kbF1}) {
        tv::TEvent e;
        e.what = tv::evKeyDown;
        e.keyDown.keyCode = key;
        viewer_->HandleEvent(e);
        EXPECT_EQ(e.what, tv::evKeyDown) << key;
    }
}

}  // namespace
