// The screen writer against a real terminal: the whole application runs on
// the headless driver through a scene (the start screen, a menu, a help
// page, an editor, a dialog); the writer's bytes for the start screen and
// then for the scene go to a file that the test plays into tmux; what tmux
// shows (capture-pane -e) must be the scene's frame, cell for cell.
//
//   writer_replay render SCENE MODE DIR   -> DIR/out.bin, DIR/frame.bin
//   writer_replay check MODE DIR CAPTURE  -> exit 0 when they agree
//
// MODE: colour (16 colours), colour8, bw, mono. Run with the reference in the
// current directory for the help scene.
#include <cstdio>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "shell/marvolin_app.h"
#include "tv/system/core/headless_driver.h"
#include "tv/system/core/screen_writer.h"
#include "tv/system/os/terminal_charset.h"
#include "tv/views/view.h"
#include "vt_model.h"

namespace {

using namespace tv;

constexpr TPoint Size{80, 25};

struct Mode {
    DisplayMode display;
    int colours;
};

bool ParseMode(const std::string& name, Mode& mode) {
    if (name == "colour") mode = {DisplayMode::Color, 16};
    else if (name == "colour8") mode = {DisplayMode::Color, 8};
    else if (name == "bw") mode = {DisplayMode::BlackWhite, 0};
    else if (name == "mono") mode = {DisplayMode::Monochrome, 0};
    else return false;
    return true;
}

// tmux-256color: no bce, no REP, pending wrap.
WriterCaps TmuxCaps(const Mode& mode) {
    WriterCaps caps;
    caps.mode = mode.display;
    caps.colours = mode.colours;
    caps.bce = false;
    caps.repeat = false;
    caps.glyphs = CharsetForCodeset("UTF-8").glyphs;
    return caps;
}

bool Script(const std::string& scene, HeadlessDriver& d) {
    if (scene == "start") return true;
    if (scene == "menu") d.key(kbAltA);
    else if (scene == "help") d.key(kbF1).key(kbTab).key(kbTab);
    else if (scene == "editor") d.key(kbShiftF4).type("Привет, ФИДО!\rline two\r\tindented");
    else if (scene == "dialog") d.key(kbF3);
    else return false;
    return true;
}

std::vector<Cell> Frame(const HeadlessDriver& d) {
    std::vector<Cell> cells;
    for (int y = 0; y < Size.Y; ++y)
        for (int x = 0; x < Size.X; ++x) cells.push_back(d.cell(x, y));
    return cells;
}

std::vector<Cell> RunScene(const std::string& scene, DisplayMode display, bool withScene) {
    TView::CurCommandSet = TCommandSet::All();
    HeadlessDriver driver(Size, display);
    if (withScene) Script(scene, driver);
    try {
        shell::MarvolinApp app(driver);
        app.Run();
    } catch (const HeadlessScriptEnd&) {
    }
    return Frame(driver);
}

int Render(const std::string& scene, const Mode& mode, const std::string& dir) {
    HeadlessDriver probe(Size, mode.display);
    if (!Script(scene, probe)) {
        std::cerr << "unknown scene " << scene << "\n";
        return 2;
    }
    const std::vector<Cell> start = RunScene(scene, mode.display, false);
    const std::vector<Cell> frame = RunScene(scene, mode.display, true);
    ScreenWriter writer(TmuxCaps(mode));
    std::string out;
    writer.frame(start.data(), Size.X, Size.Y, {0, 0}, CursorShape::Hidden, out);
    writer.frame(frame.data(), Size.X, Size.Y, {0, 0}, CursorShape::Hidden, out);
    std::ofstream(dir + "/out.bin", std::ios::binary) << out;
    std::ofstream(dir + "/frame.bin", std::ios::binary)
        .write(reinterpret_cast<const char*>(frame.data()), std::streamsize(frame.size() * sizeof(Cell)));
    return 0;
}

// tmux's capture writes each line's text with the SGR changes in it; it
// carries attributes over from one line to the next.
test_support::VtModel ReadCapture(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    test_support::VtModel vt(Size.X, Size.Y);
    std::string line;
    for (int y = 0; y < Size.Y && std::getline(in, line); ++y)
        vt.feed("\x1b[" + std::to_string(y + 1) + "H" + line);
    return vt;
}

int Check(const Mode& mode, const std::string& dir, const std::string& capture) {
    std::vector<Cell> frame(std::size_t(Size.X * Size.Y));
    std::ifstream(dir + "/frame.bin", std::ios::binary)
        .read(reinterpret_cast<char*>(frame.data()), std::streamsize(frame.size() * sizeof(Cell)));
    const test_support::VtModel vt = ReadCapture(capture);
    int wrong = 0;
    for (int y = 0; y < Size.Y; ++y) {
        for (int x = 0; x < Size.X; ++x) {
            const ShownCell want = ShowCell(frame[std::size_t(y * Size.X + x)], mode.display, mode.colours);
            const auto& got = vt.at(x, y);
            CellStyle a = got.style, b = want.style;
            // A blank's foreground cannot be seen, nor its brightness.
            if (want.glyph == U' ' && !b.reverse && !b.underline) a.fg = b.fg = -1, a.bold = b.bold = a.dim = b.dim = false;
            if (got.glyph != want.glyph || !(a == b)) {
                if (++wrong <= 5)
                    std::fprintf(stderr, "cell %d,%d: U+%04X fg %d bg %d b%d r%d u%d; want U+%04X fg %d bg %d b%d r%d u%d\n",
                                 x, y, unsigned(got.glyph), a.fg, a.bg, a.bold, a.reverse, a.underline,
                                 unsigned(want.glyph), b.fg, b.bg, b.bold, b.reverse, b.underline);
            }
        }
    }
    if (wrong > 0) std::fprintf(stderr, "%d cells differ\n", wrong);
    return wrong == 0 ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
    const std::vector<std::string> args(argv + 1, argv + argc);
    Mode mode;
    if (args.size() == 4 && args[0] == "render" && ParseMode(args[2], mode)) return Render(args[1], mode, args[3]);
    if (args.size() == 4 && args[0] == "check" && ParseMode(args[1], mode)) return Check(mode, args[2], args[3]);
    std::cerr << "usage: writer_replay render SCENE MODE DIR | check MODE DIR CAPTURE\n";
    return 2;
}
