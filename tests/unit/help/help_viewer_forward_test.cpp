// Forward again (Alt-F2) through what Back went through, beside the classic
// back history, which it leaves exactly as it was; and type-ahead over the
// cross-references of a topic.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>

#include "help/help_viewer.h"
#include "help_file_fixture.h"
#include "text/cp866.h"
#include "tv/system/core/types.h"
#include "viewer_fixture.h"

namespace {

using namespace text::literals;

// 0 and 1001 each lead on through three references (to 1001 and to 1002);
// 1002 is the end of the road.
std::string ThreeStepFile() {
    std::map<uint16_t, std::unique_ptr<help::HelpTopic>> topics;
    topics[0] = MakeTopic({{false, "Contents a b c\r"}}, {{1001, 10, 1}, {1001, 12, 1}, {1001, 14, 1}});
    topics[1001] = MakeTopic({{false, "T1 a b c\r"}}, {{1002, 4, 1}, {1002, 6, 1}, {1002, 8, 1}});
    topics[1002] = MakeTopic({{false, "T2\r"}});
    return BuildHelpFileBytes(topics);
}

class ViewerForward : public ::testing::Test {
protected:
    void Open(const std::string& bytes, uint16_t context) { viewer_ = OpenViewer(bytes, context); }
    // The keys of a script: Tab, Enter, Alt-F1 (b), Alt-F2 (f).
    void Keys(std::string_view script) {
        for (char c : script) {
            if (c == 'b') {
                tv::Message(viewer_.get(), tv::evCommand, help::cmHelpBack, nullptr);
                continue;
            }
            tv::TEvent e;
            e.what = tv::evKeyDown;
            e.keyDown.keyCode = c == 't' ? tv::kbTab : c == 'e' ? tv::kbEnter : tv::kbAltF2;
            viewer_->HandleEvent(e);
        }
    }
    std::string Shown() { return viewer_->Topic->LineText(1).substr(0, 8); }

    std::unique_ptr<help::HelpViewer> viewer_;
};

TEST_F(ViewerForward, RetracesBackWithTheSelectionsAndLeavesTheHistoryAsItWas) {
    Open(ThreeStepFile(), 0);
    Keys("te" "tte");  // reference 2 of the contents, reference 3 of T1
    const auto contexts = viewer_->HistoryContext;
    const auto refs = viewer_->HistoryRef;
    Keys("bb");
    EXPECT_EQ(Shown(), "Contents");
    EXPECT_EQ(viewer_->Selected, 2);
    Keys("f");
    EXPECT_EQ(Shown(), "T1 a b c");
    EXPECT_EQ(viewer_->Selected, 3);  // as the reader left it
    Keys("f");
    EXPECT_EQ(Shown(), "T2");
    EXPECT_EQ(viewer_->HistoryContext, contexts);
    EXPECT_EQ(viewer_->HistoryRef, refs);
    Keys("f");  // nothing further ahead
    EXPECT_EQ(Shown(), "T2");
    Keys("b");
    EXPECT_EQ(Shown(), "T1 a b c");
    EXPECT_EQ(viewer_->Selected, 3);
}

TEST_F(ViewerForward, ANewFollowForgetsWhatLayAhead) {
    Open(ThreeStepFile(), 0);
    Keys("e" "e" "bb");
    ASSERT_EQ(viewer_->Forward.size(), 2u);
    Keys("e");  // the same topic again, but as a new step
    EXPECT_TRUE(viewer_->Forward.empty());
    Keys("f");
    EXPECT_EQ(Shown(), "T1 a b c");
    EXPECT_EQ(viewer_->HistoryContext[1], 0);
}

TEST_F(ViewerForward, BackWithNothingRememberedStillKeepsTheForwardListBounded) {
    Open(ThreeStepFile(), 1002);
    for (int i = 0; i < 1500; ++i) Keys("b");
    EXPECT_EQ(viewer_->Forward.size(), std::size_t(help::HelpViewer::HistorySize));
}

class ViewerTypeAhead : public ViewerForward {
protected:
    // An index-like topic: numbered entries and plain ones, Latin and Cyrillic.
    void OpenIndex() {
        std::map<uint16_t, std::unique_ptr<help::HelpTopic>> topics;
        // The compiler joins a reference's words with no-break spaces.
        const std::string nbsp = "\xFF";
        const std::string lines[] = {std::string("1. Адресация"_cp) + nbsp + std::string("и"_cp) + nbsp +
                                         std::string("нодлист"_cp),
                                     std::string("2. Абоненты"_cp), std::string("Ёлка"_cp), "Echomail",
                                     std::string("Елена"_cp), "EMSI", std::string("Строки SEEN-BY"_cp)};
        std::string text;
        std::vector<help::CrossRef> refs;
        for (const std::string& line : lines) {
            refs.push_back({1, int16_t(text.size() + 1), uint8_t(line.size())});
            text += line + "\r";
        }
        auto topic = MakeTopic({{false, text}});
        for (const help::CrossRef& r : refs) topic->AppendCrossRef(r);
        topics[0] = std::move(topic);
        Open(BuildHelpFileBytes(topics), 0);
    }
    // Types CP866 letters; true when every one of them was taken.
    bool Type(std::string_view cp866) {
        bool taken = true;
        for (char c : cp866) {
            tv::TEvent e;
            e.what = tv::evKeyDown;
            e.keyDown.keyCode = uint8_t(c);
            viewer_->HandleEvent(e);
            taken = taken && e.what == tv::evNothing;
        }
        return taken;
    }
};

TEST_F(ViewerTypeAhead, LettersSelectTheNextReferenceByItsBeginning) {
    struct Case {
        std::string_view typed;
        bool taken;
        int16_t selected;
    } cases[] = {
        {"адр"_cp, true, 1},  // behind the numbering
        {"АБ"_cp, true, 2},   // case
        {"е"_cp, true, 3},    // Ё as Е, from the next reference on
        {"ел"_cp, true, 3},   // a longer beginning keeps a reference that still fits
        {"еле"_cp, true, 5},
        {"ec", true, 4},   // Latin
        {"2. а"_cp, true, 2}, // the numbering itself
        {"ееее"_cp, true, 5}, // the same letter again steps on: 3, 5, 3, 5 from 1
        {"адресация и н"_cp, true, 1}, // a blank matches the no-break space
        {"щ"_cp, false, 1},   // nothing begins so: nothing changes, the key passes on
        {"seen", false, 1},   // and the letters after it lengthen it, never start over at "e"
        {"щел"_cp, false, 1},
        {"tkt", true, 5},     // typed in the Latin layout for "еле"
        {"уср"_cp, true, 4},  // and in the Cyrillic one for "ech"
        {"cnhjrb", true, 7},  // "строки"
        {"f,", true, 2},      // "аб": Б lies on the comma key
    };
    for (const Case& c : cases) {
        OpenIndex();  // afresh, with nothing typed before
        EXPECT_EQ(Type(c.typed), c.taken) << c.typed;
        EXPECT_EQ(viewer_->Selected, c.selected) << c.typed;
    }
}

}  // namespace
