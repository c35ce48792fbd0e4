/*
 * Runs the application on a headless driver and turns the resulting screen into text that tests
 * can compare. A test calls Start first, because Run and the reading methods dereference the
 * driver it creates. The driver belongs to the fixture and outlives the application inside Run, so
 * the screen can still be read afterwards. Snapshot supplies the text for both ScreenText and
 * ExpectGolden.
 */
#include "app_screen.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

#include "text/cp866.h"
#include "tv/views/view.h"

namespace screen_test {

namespace fs = std::filesystem;

void AppScreen::SetUp() {
    // The command set is static, so commands disabled in one test would otherwise stay disabled in
    // the next.
    tv::TView::CurCommandSet = tv::TCommandSet::All();
    scratch_.emplace("marvolin-screen");
}

void AppScreen::TearDown() { scratch_.reset(); }

tv::HeadlessDriver& AppScreen::Start(tv::TPoint size) {
    // A second Start destroys the previous driver, so references to it must not be kept.
    driver_ = std::make_unique<tv::HeadlessDriver>(size);
    return *driver_;
}

bool AppScreen::Run(const std::function<void(shell::MarvolinApp&)>& prepare, const std::vector<std::string>& args) {
    shell::MarvolinApp app(*driver_, args);
    running_ = &app;
    bool quit = true;
    try {
        if (prepare) prepare(app);
        app.Run();
    } catch (const tv::HeadlessScriptEnd&) {
        // The script ran out before the application ended by itself; this also covers a script
        // that ends inside prepare.
        quit = false;
    }
    running_ = nullptr;
    return quit;
}

std::string AppScreen::Text(int x, int y, int width) const {
    std::string out;
    // Width counts cells, not bytes: three cells of ─ give nine bytes of UTF-8.
    for (int i = 0; i < width; ++i) text::AppendUtf8(out, text::Cp866ToUnicode(driver_->cell(x + i, y).ch));
    return out;
}

namespace {

// The clock (columns W-9..W-1 of line 0) and the gauge (W-10..W-2 of the
// last line) have tests of their own; golden screens leave them out.
bool Masked(int x, int y, tv::TPoint size) {
    if (y == 0) return x >= size.X - 9;
    if (y == size.Y - 1) return x >= size.X - 10 && x < size.X - 1;
    return false;
}

std::string Snapshot(const tv::HeadlessDriver& d) {
    tv::TPoint size = d.size();
    std::ostringstream textPart, colourPart;
    std::map<uint8_t, char> letters;
    std::string legend;
    for (int y = 0; y < size.Y; ++y) {
        std::string row, colours;
        for (int x = 0; x < size.X; ++x) {
            tv::Cell c = d.cell(x, y);
            if (Masked(x, y, size)) {
                row += '#';
                colours += '#';
                continue;
            }
            text::AppendUtf8(row, text::Cp866ToUnicode(c.ch));
            // Letters go out in order of first appearance, row by row: if the first attribute is
            // 0x1F, the legend starts "a=1F". Masked cells are skipped before this, so they cannot
            // shift the letters.
            auto [it, added] = letters.emplace(c.attr, char('a' + letters.size()));
            if (added) {
                char hex[8];
                std::snprintf(hex, sizeof hex, "%c=%02X ", it->second, c.attr);
                legend += hex;
            }
            colours += it->second;
        }
        while (!row.empty() && row.back() == ' ') row.pop_back();
        textPart << row << '\n';
        // Unlike the text, colour rows keep their full width, so a changed attribute on trailing
        // blanks still shows.
        colourPart << colours << '\n';
    }
    while (!legend.empty() && legend.back() == ' ') legend.pop_back();
    return textPart.str() + "--- colours: " + legend + "\n" + colourPart.str();
}

}  // namespace

std::string AppScreen::ScreenText() const {
    const std::string all = Snapshot(*driver_);
    return all.substr(0, all.find("--- colours: "));
}

void AppScreen::ExpectGolden(const std::string& name) const {
    std::string actual = Snapshot(*driver_);
    fs::path file = fs::path(MARVOLIN_GOLDEN_DIR) / (name + ".txt");
    const char* update = std::getenv("MARVOLIN_UPDATE_GOLDEN");
    if (update && std::string(update) == "1") {
        std::ofstream(file, std::ios::binary) << actual;
        // Updating replaces the file and compares nothing.
        return;
    }
    std::ifstream in(file, std::ios::binary);
    ASSERT_TRUE(in) << "no golden screen " << file << "; run with MARVOLIN_UPDATE_GOLDEN=1 to write it\n"
                    << actual;
    std::string expected((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_EQ(actual, expected) << "golden screen " << file;
}

}  // namespace screen_test
