// What the reader does in a help window beyond following references:
// forward again after Back, type-ahead, and copying text out of a topic.
#include <algorithm>
#include <string>

#include "help_screen.h"
#include "text/cp866.h"
#include "tv/base/commands.h"
#include "tv/editor/editor.h"

namespace screen_test {
namespace {

using namespace tv;

constexpr uint8_t Normal = 0x30, Ref = 0x3E, Selected = 0x1E;

std::string ClipboardText() { return TEditor::Clipboard->Buffer.Text(); }

TEST_F(HelpScreen, AltF2GoesForwardAgainAfterAltF1) {
    WriteStandardReference();
    Start().key(kbF1).key(kbTab).key(kbEnter).key(kbAltF1).run([&] {
        EXPECT_EQ(Trimmed(TextRow(0)), "Contents");
    });
    Driver().key(kbAltF2).run([&] { EXPECT_EQ(Trimmed(TextRow(0)), "Beta line 01"); });
    Run();
}

TEST_F(HelpScreen, TypedLettersSelectAnIndexEntryAndAPauseStartsAfresh) {
    // An index-like topic: one entry a line, each a cross-reference.
    const char* entries[] = {"1. Адресация", "2. Бандлы", "3. Бинкп", "4. Аутбаунд"};
    std::string text;
    std::vector<help::CrossRef> refs;
    for (const char* e : entries) {
        const std::string line = text::Utf8ToCp866(e).value();
        refs.push_back({10, int16_t(text.size() + 1), uint8_t(line.size())});
        text += line + "\r";
    }
    HelpTopics topics;
    topics[0] = MakeTopic({{false, text}});
    for (const help::CrossRef& r : refs) topics[0]->AppendCrossRef(r);
    topics[10] = MakeTopic({{false, "Ten\r"}});
    WriteReference(topics);
    Start().key(kbF1).type("би").run([&] {
        EXPECT_EQ(Viewer()->Selected, 3);
        EXPECT_EQ(Driver().attrAt(TextX, TextY + 2), Selected);
        EXPECT_EQ(Driver().attrAt(TextX, TextY), Ref);
    });
    // Right after, "а" continues "би": "биа" fits nothing, so nothing changes.
    Driver().type("а").run([&] { EXPECT_EQ(Viewer()->Selected, 3); });
    // After a pause it begins a new search, from the next entry on.
    Driver().advance(1500).type("а").run([&] { EXPECT_EQ(Viewer()->Selected, 4); });
    // A first letter that fits nothing is kept: "б" lengthens "щ", never starts over.
    Driver().advance(1500).type("щб").run([&] { EXPECT_EQ(Viewer()->Selected, 4); });
    // Typed in the Latin layout, meant as "бан".
    Driver().advance(1500).type(",fy").run([&] {
        EXPECT_EQ(Viewer()->Selected, 2);
        EXPECT_EQ(Driver().attrAt(TextX, TextY + 1), Selected);
    });
    Run();
}

// "See Alpha, Beta and Picture." is the contents' third row.
constexpr int SeeRow = TextY + 2;

TEST_F(HelpScreen, ADragSelectsTextAcrossLinesAndCtrlInsCopiesExactlyThat) {
    WriteStandardReference();
    // Topic 20: from "line 01" on its first row to "Beta" on its second.
    const TPoint from{TextX + 5, TextY}, to{TextX + 3, TextY + 1};
    Start().key(kbF1).key(kbTab).key(kbEnter);
    Driver().mouseDown(from).mouseMove({TextX + 9, TextY}, mbLeftButton).mouseMove(to, mbLeftButton).mouseUp(to);
    Driver().run([&] {
        for (int x = 5; x < 12; ++x) EXPECT_EQ(Driver().attrAt(TextX + x, TextY), Selected) << x;
        EXPECT_EQ(Driver().attrAt(TextX + 4, TextY), Normal);
        for (int x = 0; x < 4; ++x) EXPECT_EQ(Driver().attrAt(TextX + x, TextY + 1), Selected) << x;
        EXPECT_EQ(Driver().attrAt(TextX + 4, TextY + 1), Normal);
    });
    Driver().key(kbCtrlIns).run([&] {
        EXPECT_EQ(ClipboardText(), "line 01\nBeta");
        EXPECT_EQ(Driver().systemClipboard(), "line 01\nBeta");
    });
    // Esc takes the selection away first; nothing selected, Ctrl-Ins copies
    // the whole topic, in place of what the clipboard held.
    Driver().key(kbEsc).key(kbAltF1).key(kbCtrlIns).run([&] {
        ASSERT_NE(Window(), nullptr);
        EXPECT_EQ(Trimmed(TextRow(0)), "Contents");
        EXPECT_EQ(ClipboardText(), "Contents\n\nSee Alpha, Beta and Picture.\n");
        EXPECT_EQ(Driver().systemClipboard(), ClipboardText());
    });
    Driver().key(kbEsc).run([&] { EXPECT_EQ(Window(), nullptr); });
    Run();
}

TEST_F(HelpScreen, ADragHeldBelowTheTextScrollsAndSelectsOn) {
    WriteStandardReference();
    // Topic 20 has 40 lines; the pointer rests on the frame below the text.
    const TPoint from{TextX, TextY}, below{TextX + 6, TextY + TextHeight};
    Start().key(kbF1).key(kbTab).key(kbEnter);
    Driver().mouseDown(from).mouseMove(below, mbLeftButton).advance(2000).mouseUp(below).key(kbCtrlIns).run([&] {
        // Two seconds of the held button reach the end of the topic.
        EXPECT_EQ(Viewer()->Delta.Y, 40 - TextHeight);
        // From "Beta line 01" to the seventh character of the last line.
        const std::string copied = Driver().systemClipboard();
        EXPECT_EQ(copied.substr(0, 13), "Beta line 01\n");
        EXPECT_EQ(copied.substr(copied.size() - 8), "\nBeta li");
        EXPECT_EQ(std::count(copied.begin(), copied.end(), '\n'), 39);
    });
    Run();
}

TEST_F(HelpScreen, ADragThatStartsOnAReferenceSelectsTheReferenceNotText) {
    WriteStandardReference();
    const TPoint beta{TextX + BetaColumn, SeeRow}, beyond{TextX + BetaColumn + 8, SeeRow};
    Start().key(kbF1).mouseDown(beta).mouseMove(beyond, mbLeftButton).mouseUp(beyond).run([&] {
        EXPECT_EQ(Viewer()->Selected, 2);
        EXPECT_EQ(Viewer()->SelectionStart, Viewer()->SelectionEnd);
        EXPECT_EQ(Driver().attrAt(TextX + BetaColumn + 6, SeeRow), Normal);  // "and"
    });
    // From "and" into "Picture": the text, the reference's colour overpainted.
    const TPoint and_{TextX + 16, SeeRow}, pic{TextX + 22, SeeRow};
    Driver().mouseDown(and_).mouseMove(pic, mbLeftButton).mouseUp(pic).key(kbCtrlIns).run([&] {
        EXPECT_EQ(Viewer()->Selected, 2);
        EXPECT_EQ(Driver().systemClipboard(), "and Pic");
    });
    Run();
}

}  // namespace
}  // namespace screen_test
