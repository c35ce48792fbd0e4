// Searching the reference from the help window and from the FidoNet menu:
// the dialog and its results, the topic opened at its match, and going on
// from match to match and from topic to topic.
#include <string>

#include "help/search_dialog.h"
#include "help_screen.h"
#include "shell/commands.h"
#include "text/cp866.h"
#include "tv/base/commands.h"
#include "tv/dialogs/dialog.h"
#include "tv/model/history_store.h"

namespace screen_test {
namespace {

using namespace tv;
using namespace text::literals;

// The match: the selected reference's yellow on blue the other way round.
constexpr uint8_t Normal = 0x30, Match = 0xE1;

std::string Cp(std::string_view utf8) { return text::Utf8ToCp866(utf8).value(); }

class HelpSearch : public HelpScreen {
protected:
    // 0 leads to the two topics; 1001 holds "нодлист" in its title, on line 5
    // and on line 30; 1002 once, on its third line.
    static void WriteSearchReference();
};

void HelpSearch::WriteSearchReference() {
    HelpTopics topics;
    topics[0] = MakeTopic({{false, Cp("Содержание\r\rТемы: Узлы, Пойнты.\r")}}, {{1001, 19, 4}, {1002, 25, 6}});
    std::string body;
    for (int line = 3; line <= 40; ++line)
        body += line == 5 || line == 30 ? Cp("Строка про нодлисты.\r") : Cp("Строка ") + std::to_string(line) + "\r";
    topics[1001] = MakeTopic({{false, Cp("Нодлист\r\r") + body}});
    topics[1002] = MakeTopic({{false, Cp("Пойнты\r\rПойнта нет в нодлисте.\r")}});
    WriteReference(topics);
}

// The colour of the first cell of the text area's row.
uint8_t RowStart(const HeadlessDriver& d, int row, int column = 0) { return d.attrAt(TextX + column, TextY + row); }

TEST_F(HelpSearch, TheSearchDialogListsTheTopicsBestFirst) {
    WriteSearchReference();
    Start().key(kbF1).key(kbF7).type("нодлист").run([&] { ExpectGolden("help_search_dialog"); });
    Driver().key(kbEsc).run([&] {
        // Cancelled: the help window as it was.
        EXPECT_EQ(Trimmed(TextRow(0)), "Содержание");
        EXPECT_EQ(Viewer()->Search.Results.size(), 0u);
    });
    Run();
}

TEST_F(HelpSearch, WordsThatMatchNothingLeaveTheDialogOpenOnEnter) {
    WriteSearchReference();
    Start().key(kbF1).key(kbF7).type("фидонет\r").run([&] {
        EXPECT_NE(Driver().screenText().find("Поиск в справочнике"), std::string::npos);
        EXPECT_NE(Driver().screenText().find("<пусто>"), std::string::npos);
    });
    Driver().key(kbEsc).run([&] {
        EXPECT_EQ(Driver().screenText().find("Поиск в справочнике"), std::string::npos);
        EXPECT_EQ(Trimmed(TextRow(0)), "Содержание");
    });
    Run();
}

// Typed é and € arrive as pastes: a word no topic holds, never a "?"; quotes
// and dashes CP866 lacks separate words.
TEST_F(HelpSearch, CharactersCp866LacksInTheQueryLine) {
    WriteSearchReference();
    Start().key(kbF1).key(kbF7).paste("«нодлист» — пойнт").run([&] {
        EXPECT_NE(Driver().screenText().find("Пойнты"), std::string::npos);
    });
    Driver().paste("é").run([&] { EXPECT_NE(Driver().screenText().find("<пусто>"), std::string::npos); });
    Run();
}

// Far more than the line shows: it scrolls, and the last word still counts.
TEST_F(HelpSearch, ALongQueryKeepsEveryWord) {
    WriteSearchReference();
    std::string query;
    for (int i = 0; i < 12; ++i) query += "нодлист ";
    Start().key(kbF1).key(kbF7).type(query + "пойнт").run([&] {
        EXPECT_NE(Driver().screenText().find("Пойнты"), std::string::npos);
        EXPECT_EQ(Driver().screenText().find("Строка про"), std::string::npos);  // 1001 holds no "пойнт"
    });
    Run();
}

TEST_F(HelpSearch, OnASmallScreenTheDialogShrinksToFit) {
    WriteSearchReference();
    Start({56, 18}).key(kbF1).key(kbF7).type("нодлист").run([&] {
        auto* dialog = dynamic_cast<TDialog*>(App().Current);
        ASSERT_NE(dialog, nullptr);
        const TRect bounds = dialog->GetBounds();
        EXPECT_GE(bounds.A.X, 0);
        EXPECT_GE(bounds.A.Y, 0);
        EXPECT_LE(bounds.B.X, 56);
        EXPECT_LE(bounds.B.Y, 18);
        EXPECT_NE(Driver().screenText().find("Перейти"), std::string::npos);
        EXPECT_NE(Driver().screenText().find("Пойнты"), std::string::npos);  // the list's second result
    });
    Run();
}

TEST_F(HelpSearch, OnALargeScreenTheDialogGrowsAndSoDoTheTitles) {
    WriteSearchReference();
    Start({200, 60}).key(kbF1).key(kbF7).type("нодлист").run([&] {
        auto* dialog = dynamic_cast<TDialog*>(App().Current);
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(dialog->Size, TPoint({192, 55}));
        const std::string screen = Driver().screenText();
        // Titles get 2/5 of the list, at most 60 columns: the count stands behind them.
        const std::size_t row = screen.find("Пойнты");
        ASSERT_NE(row, std::string::npos);
        EXPECT_NE(screen.find("Пойнты" + std::string(60 - 6 + 3, ' ') + "1  "), std::string::npos);
    });
    Run();
}

TEST_F(HelpSearch, EnterOpensTheBestTopicAtItsFirstMatchShiftF7GoesOnAltF1ComesBack) {
    WriteSearchReference();
    Start().key(kbF1).key(kbF7).type("нодлист\r").run([&] {
        EXPECT_EQ(Trimmed(TextRow(0)), "Нодлист");
        // The first match is the title's word, in the selected reference colour.
        EXPECT_EQ(RowStart(Driver(), 0), Match);
        EXPECT_EQ(RowStart(Driver(), 0, 7), Normal);
    });
    Driver().key(kbShiftF7).run([&] {
        EXPECT_EQ(RowStart(Driver(), 0), Normal);
        EXPECT_EQ(Driver().attrAt(TextX + 11, TextY + 4), Match);  // line 5, "нодлисты"
        EXPECT_EQ(Driver().attrAt(TextX + 18, TextY + 4), Match);  // the whole word found
        EXPECT_EQ(Driver().attrAt(TextX + 19, TextY + 4), Normal);
    });
    // Line 30 lies out of sight: it comes to the upper third of the 16 rows.
    Driver().key(kbF7).run([&] {
        EXPECT_EQ(Viewer()->Delta.Y, 30 - 1 - 16 / 3);
        ExpectGolden("help_search_match");
    });
    // Past the last match: the next topic of the results, as a new step.
    Driver().key(kbShiftF7).run([&] {
        EXPECT_EQ(Trimmed(TextRow(0)), "Пойнты");
        EXPECT_EQ(Driver().attrAt(TextX + 13, TextY + 2), Match);
    });
    Driver().key(kbAltF1).run([&] { EXPECT_EQ(Trimmed(TextRow(0)), "Нодлист"); });
    Driver().key(kbAltF1).run([&] { EXPECT_EQ(Trimmed(TextRow(0)), "Содержание"); });
    // Forward again: the topic without its match; Shift-F7 goes on from the
    // match last shown, its last one: round to the first result's first match.
    Driver().key(kbAltF2).key(kbAltF2).run([&] {
        EXPECT_EQ(Trimmed(TextRow(0)), "Пойнты");
        EXPECT_EQ(Driver().attrAt(TextX + 13, TextY + 2), Normal);
    });
    Driver().key(kbShiftF7).run([&] {
        EXPECT_EQ(Trimmed(TextRow(0)), "Нодлист");
        EXPECT_EQ(RowStart(Driver(), 0), Match);
    });
    Run();
}

// The match, the selected reference and a selection each look their own in
// every display mode: after Enter on a result the reader tells them apart.
TEST_F(HelpSearch, TheMatchLooksUnlikeTheSelectedReferenceAndASelection) {
    struct ModeLooks {
        DisplayMode mode;
        uint8_t match, selected;
    };
    for (const ModeLooks c : {ModeLooks{DisplayMode::Color, 0xE1, 0x1E}, ModeLooks{DisplayMode::BlackWhite, 0x7F, 0x70},
                              ModeLooks{DisplayMode::Monochrome, 0x7F, 0x70}}) {
        WriteSearchReference();
        // The contents' reference "Узлы" stays selected while the match is shown in its topic.
        Start().setDisplayMode(c.mode);
        Driver().key(kbF1).key(kbF7).type("нодлист\r").run([&] {
            EXPECT_EQ(RowStart(Driver(), 0), c.match);
            EXPECT_NE(c.match, c.selected);
        });
        Driver().key(kbAltF1).run([&] { EXPECT_EQ(Driver().attrAt(TextX + 6, TextY + 2), c.selected); });
        Run();
    }
}

TEST_F(HelpSearch, EscClearsTheMatchThenF7AsksAgainWithTheLastWords) {
    WriteSearchReference();
    ClearHistory();
    // The contents only lists the topic: it is never a result.
    Start().key(kbF1).key(kbF7).type("пойнт").key(kbTab).key(kbDown).key(kbEnter).run([&] {
        EXPECT_EQ(Trimmed(TextRow(0)), "Пойнты");
        EXPECT_EQ(Viewer()->Search.Results.size(), 1u);
        EXPECT_EQ(RowStart(Driver(), 0), Match);
    });
    Driver().key(kbEsc).run([&] {
        ASSERT_NE(Window(), nullptr);
        EXPECT_EQ(RowStart(Driver(), 0), Normal);
    });
    Driver().key(kbF7).run([&] {
        // The words are in the dialog's history list, and the dialog shows them again.
        EXPECT_EQ(HistoryCount(help::SearchHistoryId), 1);
        EXPECT_EQ(HistoryStr(help::SearchHistoryId, 0), Cp("пойнт"));
        EXPECT_EQ(Trimmed(Text(8, 5, 60)), "пойнт");
    });
    Driver().key(kbEsc).key(kbEsc).run([&] { EXPECT_EQ(Window(), nullptr); });
    Run();
}

// Back in the topic after the reader went elsewhere: Shift-F7 goes on from
// the match last shown, never back to the first one.
TEST_F(HelpSearch, ShiftF7GoesOnFromTheMatchLastShownAfterGoingAway) {
    WriteSearchReference();
    Start().key(kbF1).key(kbF7).type("нодлист\r").key(kbShiftF7).run([&] {
        EXPECT_EQ(Driver().attrAt(TextX + 11, TextY + 4), Match);  // the second match, line 5
    });
    Driver().key(kbAltF1).key(kbAltF2).key(kbShiftF7).run([&] {
        EXPECT_EQ(Viewer()->HistoryContext[0], 1001);
        EXPECT_EQ(Viewer()->Delta.Y, 30 - 1 - 16 / 3);  // the third, line 30
        EXPECT_EQ(Viewer()->Search.Match, 2u);
    });
    Run();
}

TEST_F(HelpSearch, OnlyWordsThatOpenedATopicGoIntoTheHistory) {
    WriteSearchReference();
    ClearHistory();
    Start().key(kbF1).key(kbF7).type("фидонет").key(kbEsc).key(kbF7).type("нодлист").key(kbTab).key(kbEsc).run(
        [&] { EXPECT_EQ(HistoryCount(help::SearchHistoryId), 0); });
    Driver().key(kbF7).key(kbCtrlY).type("пойнт\r").run([&] {
        EXPECT_EQ(HistoryCount(help::SearchHistoryId), 1);
        EXPECT_EQ(HistoryStr(help::SearchHistoryId, 0), Cp("пойнт"));
    });
    Run();
}

// A match in a wide block scrolls the text sideways; Ctrl-PgUp, Ctrl-Home
// and the next match, in a line that fits, bring it back to column 0.
TEST_F(HelpSearch, OnlyAMatchPastTheWidthKeepsTheTextScrolledSideways) {
    HelpTopics topics;
    topics[0] = MakeTopic({{false, Cp("Содержание\r\rТемы: Таблица.\r")}}, {{1001, 6, 4}});
    const std::string wide = std::string(60, '-') + Cp(" нодлист");
    topics[1001] = MakeTopic({{false, Cp("Таблица\r\r") + wide + "\r\r"}, {true, Cp("Сам нодлист.\r")}});
    WriteReference(topics);
    auto atTheWideMatch = [&] {
        EXPECT_GT(Viewer()->Delta.X, 0);
        EXPECT_EQ(Driver().attrAt(TextX + 61 - Viewer()->Delta.X, TextY + 2), Match);
    };
    auto atTheTopLeft = [&] {
        EXPECT_EQ(Viewer()->Delta.X, 0);
        EXPECT_EQ(Viewer()->Delta.Y, 0);
        EXPECT_EQ(Trimmed(TextRow(0)), "Таблица");
    };
    Start().key(kbF1).key(kbF7).type("нодлист\r").run(atTheWideMatch);
    Driver().key(kbCtrlPgUp).run(atTheTopLeft);
    Driver().key(kbShiftF7).run([&] {
        EXPECT_EQ(Viewer()->Delta.X, 0);
        EXPECT_EQ(Driver().attrAt(TextX + 4, TextY + 4), Match);
    });
    Driver().key(kbShiftF7).run(atTheWideMatch);
    Driver().key(kbCtrlHome).run(atTheTopLeft);
    Run();
}

TEST_F(HelpSearch, TheFidoNetMenuSearchesFromTheDesktopAndOpensTheTopicZoomed) {
    WriteSearchReference();
    Start().key(kbAltF).type("п").type("пойнта").key(kbEnter).run([&] {
        ASSERT_NE(Window(), nullptr);
        EXPECT_EQ(Window()->Size, TPoint({80, 25}));
        EXPECT_EQ(Trimmed(Text(2, 1, 60)), "Пойнты");
        EXPECT_EQ(Driver().attrAt(2, 1), Match);  // "пойнта" finds the title's other form
    });
    Driver().key(kbEsc).key(kbEsc).run([&] { EXPECT_EQ(Window(), nullptr); });
    Run();
}

}  // namespace
}  // namespace screen_test
