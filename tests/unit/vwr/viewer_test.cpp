// The viewer from start to end on a scripted terminal: what it writes for
// each protocol, what it asks, how it ends, what it says about a bad file.
#include "viewer.h"

#include <gtest/gtest.h>

#include <deque>
#include <string>

#include "png_fixture.h"

namespace {

using vwr::Output;
using vwr::TerminalEvent;

// Stands in for the real terminal. Tests queue events in script, Wait hands them out one by one,
// and what the viewer writes gathers in written, where the order of sequences can be checked
// afterwards.
class ScriptedTerminal : public vwr::ViewerTerminal {
public:
    // The size the viewer sees now. A scripted resize changes it only when Wait delivers that
    // event.
    vwr::ScreenSize size{80, 25};
    std::deque<TerminalEvent> script;  // an empty script ends as a closed terminal would
    std::string written;
    std::string leave;
    int waits = 0;
    std::size_t stoppedAt = std::string::npos;  // how much was written when it stopped

    // Returning the object lets a test chain its events in the order they will arrive.
    ScriptedTerminal& Input(std::string bytes) {
        script.push_back({TerminalEvent::Input, std::move(bytes)});
        return *this;
    }
    ScriptedTerminal& Timeout() {
        script.push_back({TerminalEvent::Timeout, {}});
        return *this;
    }
    ScriptedTerminal& Stop() {
        script.push_back({TerminalEvent::Stopped, {}});
        return *this;
    }
    ScriptedTerminal& Resize(int columns, int rows) {
        // The new size travels as text in the event's bytes, as in "120x40", and Wait takes it
        // apart again.
        script.push_back({TerminalEvent::Resized, std::to_string(columns) + "x" + std::to_string(rows)});
        return *this;
    }

    vwr::ScreenSize Size() override { return size; }
    void Write(std::string_view bytes) override { written += bytes; }
    void SetLeaveSequence(const std::string& l) override { leave = l; }
    // Returns at once instead of stopping the process, and marks the place in the output so that a
    // test can split it into before and after.
    void StopUntilContinued() override { stoppedAt = written.size(); }
    // Ignores the time allowed, so no test really waits. A timeout happens only where the script
    // holds one.
    TerminalEvent Wait(int) override {
        ++waits;
        if (script.empty()) {
            ended = true;
            return {TerminalEvent::Closed, {}};
        }
        // The event is copied out before pop_front, which destroys the element in the queue.
        TerminalEvent e = script.front();
        script.pop_front();
        if (e.kind == TerminalEvent::Resized) {
            const std::size_t x = e.bytes.find('x');
            // Set before the event is returned, so a viewer that asks for Size on a resize already
            // gets the new values. For "120x40" x is 3, which gives 120 columns and 40 rows.
            size = {std::stoi(e.bytes.substr(0, x)), std::stoi(e.bytes.substr(x + 1))};
        }
        return e;
    }
    // An empty script only means that the last event was taken. This flag is set when Wait is
    // called once more after that, which shows that the last event did not end the viewer.
    bool ended = false;  // the script ran out: the viewer waited for more
};

// A named override fixes how the picture is drawn. An empty one leaves the viewer to ask the
// terminal, and such tests must script an answer or timeouts.
vwr::TerminalFacts FactsFor(const char* override) {
    vwr::TerminalFacts f;
    f.term = "xterm-256color";
    f.colours = 256;
    f.override = override;
    return f;
}

vwr::PictureFile Good() { return {vwr::PictureFile::Read, "marvolin.emb", vwr_test::MakePng(32, 16)}; }

// compare cuts its range at the end of s, so a string shorter than the prefix simply differs.
bool StartsWith(const std::string& s, std::string_view prefix) { return s.compare(0, prefix.size(), prefix) == 0; }
bool EndsWith(const std::string& s, std::string_view suffix) {
    // The length is checked first because the subtraction would wrap round for a shorter string,
    // and compare throws when the position is past the end.
    return s.size() >= suffix.size() && s.compare(s.size() - suffix.size(), suffix.size(), suffix) == 0;
}
int Count(const std::string& s, std::string_view part) {
    int n = 0;
    // Steps on by one character, not by the length of the part, so overlapping matches would count
    // separately.
    for (std::size_t at = s.find(part); at != std::string::npos; at = s.find(part, at + 1)) ++n;
    return n;
}

// Runs the same picture through each override and checks the frame around it as well as the marker
// inside. One key press is scripted, so the run must end on exactly that.
TEST(Viewer, EachProtocolWritesItsOwnSequencesBetweenEnteringAndLeaving) {
    struct Case {
        const char* override;
        std::string_view marker;  // how the picture itself starts
    };
    const Case cases[] = {
        {"sixel", "\x1bP0;1;0q\"1;1;"},                // DCS, raster attributes
        {"kitty", "\x1b_Ga=T,f=32,"},                  // APC, transmit and show
        {"iterm", "\x1b]1337;File=inline=1;"},         // OSC 1337
        {"symbols", "\x1b[38;5;"},                     // indexed colours on symbols
        {"ascii", "\x1b[3;1H"},                       // rows of characters, no colour
    };
    for (const Case& c : cases) {
        ScriptedTerminal t;
        t.Input("x");
        EXPECT_EQ(vwr::RunViewer(t, FactsFor(c.override), Good()), 0) << c.override;
        const std::string& w = t.written;
        EXPECT_TRUE(StartsWith(w, "\x1b[?1049h\x1b[?25l\x1b[?1000h\x1b[?1006h")) << c.override;
        EXPECT_NE(w.find(c.marker), std::string::npos) << c.override;
        EXPECT_TRUE(EndsWith(w, "\x1b[?1006l\x1b[?1000l\x1b[0m\x1b[?25h\x1b[?1049l")) << c.override;
        EXPECT_TRUE(EndsWith(w, t.leave)) << c.override;  // the signal path leaves the same way
        EXPECT_NE(w.find("marvolin.emb - любая клавиша - выход"), std::string::npos) << c.override;
        EXPECT_FALSE(t.ended) << c.override;
        // The marker for ascii is only a cursor move and names no protocol. The absence of
        // extended foreground and background colours is what proves the mode.
        if (std::string(c.override) == "ascii") {
            EXPECT_EQ(w.find("\x1b[38"), std::string::npos);
            EXPECT_EQ(w.find("\x1b[48"), std::string::npos);
        }
    }
}

TEST(Viewer, KittyImagesComeInChunksAndAreDeletedOnLeaving) {
    ScriptedTerminal t;
    t.Input("x");
    // Larger than the usual test picture, so that its data does not fit in one chunk.
    vwr::PictureFile big{vwr::PictureFile::Read, "big.png", vwr_test::MakePng(300, 200)};
    vwr::RunViewer(t, FactsFor("kitty"), big);
    EXPECT_GT(Count(t.written, "\x1b_Gm=1;"), 0);  // more chunks follow
    // The closing chunk carries no data: the terminator follows m=0 directly. It must occur
    // exactly once, or the terminal would go on waiting or end the image early.
    EXPECT_EQ(Count(t.written, "\x1b_Gm=0\x1b\\"), 1);  // the last one
    EXPECT_TRUE(EndsWith(t.leave, "\x1b[?1049l"));
    // The deletion has to come first in the leave sequence, while the viewer's own screen is still
    // shown.
    EXPECT_TRUE(StartsWith(t.leave, "\x1b_Ga=d,d=A\x1b\\"));
}

// With no override the choice rests on the reply. A 4 among the device attributes means sixel, and
// an OK to the graphics query means kitty. With neither, symbols are used.
TEST(Viewer, AsksTheTerminalAndUsesTheAnswer) {
    struct Case {
        const char* what;
        std::string answer;
        std::string_view marker;
    };
    const Case cases[] = {
        {"sixels", "\x1b[?63;1;2;4;6;9;15;22c", "\x1bP0;1;0q"},
        {"kitty graphics", "\x1b_Gi=31;OK\x1b\\\x1b[?62;c", "\x1b_Ga=T"},
        {"neither", "\x1b[?62;22c", "\x1b[38;5;"},
    };
    for (const Case& c : cases) {
        // The split after five bytes falls inside the escape sequence in each row, as between
        // "ESC[?63" and the rest. The viewer must join the parts and must not take either for a
        // key.
        ScriptedTerminal t;
        // The answer in two reads, then a key.
        t.Input(c.answer.substr(0, 5)).Input(c.answer.substr(5)).Input("q");
        EXPECT_EQ(vwr::RunViewer(t, FactsFor(""), Good()), 0) << c.what;
        // Both questions go out in one string, the graphics query before the request for device
        // attributes. The kitty row answers them in the same order.
        EXPECT_NE(t.written.find("\x1b_Gi=31,s=1,v=1,a=q,t=d,f=24;AAAA\x1b\\\x1b[c"), std::string::npos) << c.what;
        EXPECT_NE(t.written.find(c.marker), std::string::npos) << c.what;
        EXPECT_FALSE(t.ended) << c.what;
    }
}

TEST(Viewer, ATerminalThatNeverAnswersCostsOnlyTheTimeout) {
    ScriptedTerminal t;
    // Each scripted timeout stands for one wait of SequenceTimeoutMs, so this many use up the
    // whole time allowed for the query. The key after them must then count as a key and end the
    // run.
    for (int i = 0; i < vwr::QueryTimeoutMs / vwr::SequenceTimeoutMs; ++i) t.Timeout();
    t.Input("q");
    EXPECT_EQ(vwr::RunViewer(t, FactsFor(""), Good()), 0);
    EXPECT_NE(t.written.find("\x1b[38;5;"), std::string::npos);  // symbols
    EXPECT_FALSE(t.ended);
}

// The mouse reports are in the SGR form: a small m is a release, 35 is motion with no button held,
// and 65 is the wheel. Only the last input, a key, a button press or a lone Esc, may end the
// viewer.
TEST(Viewer, RepliesReleasesAndMotionDoNotEndItAKeyOrClickDoes) {
    for (const char* last : {"x", "\x1b[<0;5;5M", "\x1b"}) {
        ScriptedTerminal t;
        t.Input("\x1b[?62;4c").Input("\x1b[<0;5;5m").Input("\x1b[<35;6;6M").Input("\x1b[<65;6;6M").Input(last);
        // An Esc may be the first byte of a longer sequence, so it counts as a key only once
        // nothing has followed it.
        if (std::string(last) == "\x1b") t.Timeout();  // Esc alone: after the short wait
        EXPECT_EQ(vwr::RunViewer(t, FactsFor("symbols"), Good()), 0);
        // The two checks work together. An empty script shows that none of the earlier events
        // ended the run, and ended staying false shows that the last one did.
        EXPECT_TRUE(t.script.empty());
        EXPECT_FALSE(t.ended) << "ended only by " << last;
    }
}

TEST(Viewer, AResizeDrawsThePictureAgainAtTheNewSize) {
    ScriptedTerminal t;
    t.Resize(120, 40).Input("x");
    vwr::RunViewer(t, FactsFor("symbols"), Good());
    // Each frame clears the screen and ends with the caption on its bottom row.
    EXPECT_EQ(Count(t.written, "\x1b[H\x1b[2J"), 2);
    const std::size_t second = t.written.rfind("\x1b[H\x1b[2J");
    const std::string caption = "H\x1b[0mmarvolin.emb - любая клавиша - выход";
    // The caption is 36 characters long and centred: (80 - 36) / 2 + 1 is column 23, and at 120
    // columns it is 43. Counting UTF-8 bytes would move it left. If the text were missing, find
    // would give npos, which also fails the comparison.
    EXPECT_LT(t.written.find("\x1b[25;23" + caption), second);
    EXPECT_NE(t.written.find("\x1b[40;43" + caption, second), std::string::npos);
}

TEST(Viewer, AskedToStopItLeavesItsScreenFirstAndComesBackWhole) {
    ScriptedTerminal t;
    t.Stop().Input("x");
    EXPECT_EQ(vwr::RunViewer(t, FactsFor("sixel"), Good()), 0);
    // ASSERT, because substr throws when given npos as the start.
    ASSERT_NE(t.stoppedAt, std::string::npos);
    const std::string before = t.written.substr(0, t.stoppedAt), after = t.written.substr(t.stoppedAt);
    // The shell must get its screen back before the stop, so the leave sequence has to be the last
    // thing written by then. Afterwards the whole entry is repeated, since the terminal's state
    // can no longer be relied on.
    EXPECT_TRUE(EndsWith(before, t.leave));
    EXPECT_TRUE(StartsWith(after, "\x1b[?1049h"));
    EXPECT_NE(after.find("\x1bP0;1;0q"), std::string::npos);  // the picture drawn again
    EXPECT_TRUE(EndsWith(after, t.leave));
}

TEST(Viewer, WritesInTheLocalesCodesetAndOnlyWhatTheTerminalCanDraw) {
    const vwr::PictureFile picture{vwr::PictureFile::Read, "marvolin.emb", vwr_test::MakePng(64, 64)};
    ScriptedTerminal utf8;
    utf8.Input("x");
    vwr::RunViewer(utf8, FactsFor("symbols"), picture);
    EXPECT_EQ(utf8.written.find("\xf0\x9f\xac"), std::string::npos);  // no sextant (U+1FB00...)
    EXPECT_NE(utf8.written.find("\xe2\x96"), std::string::npos);  // U+2580... the blocks

    ScriptedTerminal koi8;
    koi8.Input("x");
    vwr::TerminalFacts facts = FactsFor("symbols");
    facts.codeset = "KOI8-R";
    vwr::RunViewer(koi8, facts, picture);
    // The file name is ASCII and stays as it is, while the Russian part must appear in KOI8-R
    // bytes. The next check makes sure that the UTF-8 form is not written as well.
    EXPECT_NE(koi8.written.find("marvolin.emb - \xcc\xc0\xc2\xc1\xd1 \xcb\xcc\xc1\xd7\xc9\xdb\xc1 - \xd7\xd9\xc8\xcf\xc4"),
              std::string::npos);
    EXPECT_EQ(koi8.written.find("любая"), std::string::npos);
    EXPECT_EQ(koi8.written.find("\xe2\x96"), std::string::npos);  // no UTF-8 block
    EXPECT_NE(koi8.written.find_first_of("\x8b\x8c\x8d\x8e\x8f\x90\x91\x92"), std::string::npos);  // KOI8-R's

    // The message for a missing file must go through the same conversion as the caption.
    ScriptedTerminal message;
    message.Input("x");
    vwr::RunViewer(message, facts, {vwr::PictureFile::Missing, "x.png", {}});
    EXPECT_NE(message.written.find("\xeb\xc1\xd2\xd4\xc9\xce\xcb\xc1 \"x.png\" \xce\xc5 \xce\xc1\xca\xc4\xc5\xce\xc1."),
              std::string::npos);
}

TEST(Viewer, APictureThatCannotBeShownGivesOneRussianLineAndStatusOne) {
    std::string damaged = vwr_test::MakePng(8, 8);
    // Half of the file still begins as a PNG does, so it fails later in the decoding than the GIF
    // row, which is wrong from its first bytes.
    damaged.resize(damaged.size() / 2);
    struct Case {
        vwr::PictureFile file;
        const char* message;
    };
    // The last row has an escape byte in its name. The byte is dropped and "[2J" stays as harmless
    // text, so the name can't clear the screen.
    const Case cases[] = {
        {{vwr::PictureFile::Read, "marvolin.nbr", damaged}, "Картинка \"marvolin.nbr\" повреждена или не в формате PNG."},
        {{vwr::PictureFile::Read, "marvolin.nbr", "GIF89a"}, "Картинка \"marvolin.nbr\" повреждена или не в формате PNG."},
        {{vwr::PictureFile::Missing, "marvolin.nbr", ""}, "Картинка \"marvolin.nbr\" не найдена."},
        {{vwr::PictureFile::Unreadable, "marvolin.nbr", ""}, "Картинку \"marvolin.nbr\" не удалось прочитать."},
        {{vwr::PictureFile::TooLarge, "marvolin.nbr", ""}, "Картинка \"marvolin.nbr\" слишком велика."},
        {{vwr::PictureFile::NoName, "", ""}, "Не указан файл картинки."},
        {{vwr::PictureFile::Missing, "a\x1b[2Jb", ""}, "Картинка \"a[2Jb\" не найдена."},
    };
    for (const Case& c : cases) {
        ScriptedTerminal t;
        t.Input("x");
        // Status 1 tells the caller that no picture was shown, although the viewer otherwise ran
        // and left as usual.
        EXPECT_EQ(vwr::RunViewer(t, FactsFor("symbols"), c.file), 1) << c.message;
        EXPECT_NE(t.written.find(c.message), std::string::npos) << c.message;
        EXPECT_NE(t.written.find("любая клавиша - выход"), std::string::npos) << c.message;
        EXPECT_TRUE(EndsWith(t.written, "\x1b[?1049l")) << c.message;
        EXPECT_FALSE(t.ended) << c.message;  // it waited for the key
    }
}

// With nothing scripted, the first Wait reports a closed terminal. That is a normal end with
// status 0, and the leave sequence is still written.
TEST(Viewer, AClosedTerminalEndsItWithTheScreenLeft) {
    ScriptedTerminal t;
    EXPECT_EQ(vwr::RunViewer(t, FactsFor("symbols"), Good()), 0);
    EXPECT_TRUE(EndsWith(t.written, "\x1b[?1049l"));
}

}  // namespace
