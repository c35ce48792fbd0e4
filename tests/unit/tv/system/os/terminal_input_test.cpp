// The terminal's input side on a real pipe, with a clock the test moves: a
// slow event handler between two reads never cuts what the terminal sent.
#include "tv/system/os/terminal_input.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include <unistd.h>

#include "event_text.h"

namespace tv {
namespace {

using testing::Key;

// A pipe standing in for the terminal, read by a TerminalInput whose clock
// moves only when the test moves it.
struct PipeTerminal {
    explicit PipeTerminal(const TerminalCharset* charset = nullptr,
                          int escapeTimeoutMs = InputDecoder::DefaultEscapeTimeoutMs) {
        EXPECT_EQ(pipe(fds), 0);
        reader.emplace(fds[0], -1, [this] { return now; }, charset, escapeTimeoutMs);
    }
    ~PipeTerminal() {
        close(fds[0]);
        if (fds[1] >= 0) close(fds[1]);
    }
    PipeTerminal(const PipeTerminal&) = delete;
    PipeTerminal& operator=(const PipeTerminal&) = delete;

    void send(std::string_view bytes) {
        EXPECT_EQ(write(fds[1], bytes.data(), bytes.size()), ssize_t(bytes.size()));
    }
    void closeWriter() {
        close(fds[1]);
        fds[1] = -1;
    }
    // Every event that is there without waiting.
    std::string take() {
        std::string s;
        TEvent ev;
        while (reader->poll(ev, 0) == TerminalInput::Status::Event)
            s += (s.empty() ? "" : ", ") + testing::EventText(ev);
        return s;
    }

    int fds[2] = {-1, -1};
    uint64_t now = 1000;
    std::optional<TerminalInput> reader;
};

TEST(TerminalInput, EveryCutWithASlowHandlerBetweenGivesTheSameEvents) {
    const struct {
        const char* what;
        std::string bytes;
        std::string events;
    } cases[] = {
        {"paste end marker", "\x1b[200~Ёж\r\n1\x1b[201~\x1b[21~", "paste \"Ёж\n1\", " + Key(kbF10)},
        {"SGR report", "\x1b[<0;10;5M\x1b[<0;10;5mq",
         "mouse 1 9,4 b1 w0 s0, mouse 2 9,4 b0 w0 s0, " + Key(0x1071)},
        {"UTF-8 letters", "я€Ж", Key(0xEF) + ", paste \"€\", " + Key(0x86)},
        {"rxvt Alt-F1", "\x1b\x1b[11~", Key(kbAltF1, kbAltShift)},
        {"Ctrl-F5", "\x1b[15;5~", Key(kbCtrlF5, kbCtrlShift)},
        {"window title reply", "\x1b]l title\x1b\\x", Key(0x2D78)},
    };
    for (const auto& c : cases) {
        for (std::size_t cut = 1; cut < c.bytes.size(); ++cut) {
            PipeTerminal t;
            t.send(c.bytes.substr(0, cut));
            std::string got = t.take();
            t.now += 5000;  // the handler of those events took its time; the rest came meanwhile
            t.send(c.bytes.substr(cut));
            const std::string rest = t.take();
            got += got.empty() || rest.empty() ? rest : ", " + rest;
            EXPECT_EQ(got, c.events) << c.what << ", cut after byte " << cut;
        }
    }
}

TEST(TerminalInput, TimeoutsCountFromWhenNothingMoreWasWaiting) {
    PipeTerminal t;
    t.send("\x1b");
    EXPECT_EQ(t.take(), "");
    t.now += InputDecoder::DefaultEscapeTimeoutMs - 1;
    EXPECT_EQ(t.take(), "");
    t.now += 1;
    EXPECT_EQ(t.take(), Key(kbEsc));

    // A paste without its end marker ends a second after its last byte.
    t.send("\x1b[200~abc");
    EXPECT_EQ(t.take(), "");
    t.now += 600;
    t.send("d");
    EXPECT_EQ(t.take(), "");
    t.now += InputDecoder::PasteTimeoutMs - 1;
    EXPECT_EQ(t.take(), "");
    t.now += 1;
    EXPECT_EQ(t.take(), "paste \"abcd\"");
    t.send("\x1b[21~");
    EXPECT_EQ(t.take(), Key(kbF10));
}

// Over a slow link the rest of a key's sequence, or of a letter, may come
// late: what ESCDELAY asks for is waited for both; the usual wait loses them.
TEST(TerminalInput, TheEscapeDelayWaitsForWhatASlowLinkSplits) {
    const struct {
        std::string bytes;
        int escapeTimeoutMs;
        std::string events;
    } cases[] = {
        {"\x1b[21~", 300, Key(kbF10)},
        {"я", 300, Key(0xEF)},
        {"\x1b[21~", InputDecoder::DefaultEscapeTimeoutMs, Key(kbEsc) + ", " + testing::DecodeInPieces("[21~", {})},
        {"я", InputDecoder::DefaultEscapeTimeoutMs, ""},
    };
    for (const auto& c : cases) {
        PipeTerminal t(nullptr, c.escapeTimeoutMs);
        t.send(c.bytes.substr(0, 1));
        std::string got = t.take();
        t.now += 250;
        got += t.take();
        t.send(c.bytes.substr(1));
        const std::string rest = t.take();
        got += got.empty() || rest.empty() ? rest : ", " + rest;
        EXPECT_EQ(got, c.events) << c.escapeTimeoutMs;
    }
}

TEST(TerminalInput, EndOfInputResolvesWhatIsHeld) {
    PipeTerminal t;
    t.send("x\x1b");
    t.closeWriter();
    EXPECT_EQ(t.take(), Key(0x2D78) + ", " + Key(kbEsc));
    TEvent ev;
    EXPECT_EQ(t.reader->poll(ev, -1), TerminalInput::Status::Closed);  // at once, not waiting
}

TEST(TerminalInput, TypedBytesAreReadInTheTerminalsCodeset) {
    const TerminalCharset koi8 = CharsetForCodeset("KOI8-R");
    PipeTerminal t(&koi8);
    t.send("\xF6\x1b\xC6");  // Ж, then Alt with Ф (the A key)
    EXPECT_EQ(t.take(), Key(0x0086) + ", " + Key(kbAltA, kbAltShift));
}

TEST(TerminalInput, APasteOfAMegabyteIsOneEvent) {
    PipeTerminal t;
    std::string text;
    while (text.size() < (1u << 20)) text += "Съешь же ещё этих мягких французских булок, да выпей чаю.\n";
    const std::string bytes = "\x1b[200~" + text + "\x1b[201~";
    // Written in pipe-sized pieces while the reader takes what is there.
    std::string got;
    for (std::size_t at = 0; at < bytes.size(); at += 4093) {
        t.send(std::string_view(bytes).substr(at, 4093));
        got += t.take();
    }
    EXPECT_EQ(got.size(), text.size() + 8);
    EXPECT_TRUE(got == "paste \"" + text + "\"");
}

}  // namespace
}  // namespace tv
