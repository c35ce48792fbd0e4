/*
 * Builds a whole screen as one string: the clearing, then the picture, then the text lines, each
 * put in place by an absolute cursor move. PictureFrame reserves rows for the text, has the
 * picture fitted into the rest and passes that placement to RenderPicture, which hands the pixels
 * to chafa or, for plain ASCII output, to AsciiDensity. Nothing is kept between calls.
 */
#include "picture_frame.h"

#include <chafa.h>

#include <algorithm>
#include <memory>
#include <vector>

namespace vwr {
namespace {

constexpr std::string_view ClearScreen = "\x1b[0m\x1b[H\x1b[2J";
constexpr std::string_view DeleteKittyImages = "\x1b_Ga=d,d=A\x1b\\";

// Takes cells counted from 0, while the terminal counts from 1 and wants the row first: MoveTo(4,
// 0) gives ESC [ 1 ; 5 H.
std::string MoveTo(int column, int row) {
    return "\x1b[" + std::to_string(row + 1) + ";" + std::to_string(column + 1) + "H";
}

bool IsGraphics(Output o) { return o == Output::Kitty || o == Output::Iterm || o == Output::Sixel; }

// A clean screen to draw on, kitty's images gone with the text.
std::string Cleared(Output output) {
    std::string s(output == Output::Kitty ? DeleteKittyImages : "");
    s += ClearScreen;
    return s;
}

void AppendLine(std::string& out, const Caption& line, int row) {
    out += MoveTo(line.column, row);
    // The reset keeps colours left by the picture's last cell from running into the text.
    out += "\x1b[0m";
    out += line.text;
}

template <typename T, void (*Free)(T*)>
struct Deleter {
    void operator()(T* p) const { Free(p); }
};
using ConfigPtr = std::unique_ptr<ChafaCanvasConfig, Deleter<ChafaCanvasConfig, chafa_canvas_config_unref>>;
using CanvasPtr = std::unique_ptr<ChafaCanvas, Deleter<ChafaCanvas, chafa_canvas_unref>>;
using SymbolMapPtr = std::unique_ptr<ChafaSymbolMap, Deleter<ChafaSymbolMap, chafa_symbol_map_unref>>;
using TermInfoPtr = std::unique_ptr<ChafaTermInfo, Deleter<ChafaTermInfo, chafa_term_info_unref>>;

ChafaCanvasMode CanvasModeFor(const RenderOptions& o) {
    switch (o.output) {
        case Output::Symbols256: return CHAFA_CANVAS_MODE_INDEXED_240;
        case Output::Symbols16: return o.consoleFont ? CHAFA_CANVAS_MODE_INDEXED_16_8 : CHAFA_CANVAS_MODE_INDEXED_16;
        default: return CHAFA_CANVAS_MODE_TRUECOLOR;
    }
}

ChafaPixelMode PixelModeFor(Output o) {
    switch (o) {
        case Output::Kitty: return CHAFA_PIXEL_MODE_KITTY;
        case Output::Iterm: return CHAFA_PIXEL_MODE_ITERM2;
        case Output::Sixel: return CHAFA_PIXEL_MODE_SIXELS;
        default: return CHAFA_PIXEL_MODE_SYMBOLS;
    }
}

ChafaSymbolTags TagsFor(SymbolChoice::Set set) {
    constexpr int Plain = CHAFA_SYMBOL_TAG_SPACE | CHAFA_SYMBOL_TAG_SOLID;
    switch (set) {
        case SymbolChoice::Sextants: return ChafaSymbolTags(Plain | CHAFA_SYMBOL_TAG_BLOCK | CHAFA_SYMBOL_TAG_SEXTANT);
        case SymbolChoice::Blocks: return ChafaSymbolTags(Plain | CHAFA_SYMBOL_TAG_BLOCK);
        case SymbolChoice::HalfBlocks: return ChafaSymbolTags(Plain | CHAFA_SYMBOL_TAG_HALF);
        case SymbolChoice::Ascii: return ChafaSymbolTags(CHAFA_SYMBOL_TAG_SPACE | CHAFA_SYMBOL_TAG_ASCII);
        case SymbolChoice::Glyphs: break;
    }
    // Glyphs ends here with just the blank; AddSymbols then adds the listed characters to it.
    return CHAFA_SYMBOL_TAG_SPACE;
}

void AddSymbols(ChafaSymbolMap* map, const SymbolChoice& choice) {
    chafa_symbol_map_add_by_tags(map, TagsFor(choice.set));
    if (choice.set != SymbolChoice::Glyphs) return;
    for (const char32_t g : choice.glyphs) chafa_symbol_map_add_by_range(map, gunichar(g), gunichar(g));
}

// Characters by how much of the cell they cover, darkest first: for a
// terminal without colours (light text on dark, as most are).
std::string AsciiDensity(const Picture& picture, const Placement& placement) {
    constexpr std::string_view Ramp = " .:-=+*#%@";
    std::vector<double> light(std::size_t(placement.columns) * std::size_t(placement.rows));
    for (int cy = 0; cy < placement.rows; ++cy) {
        // The pixel rows from y0 up to but not including y1 belong to this cell row: 10 pixel rows
        // over 4 cell rows give cell row 1 the pixel rows 2 to 4. The max keeps at least one when
        // cells outnumber pixels, so the average below has no zero divisor.
        const int y0 = cy * picture.height / placement.rows, y1 = std::max(y0 + 1, (cy + 1) * picture.height / placement.rows);
        for (int cx = 0; cx < placement.columns; ++cx) {
            const int x0 = cx * picture.width / placement.columns,
                      x1 = std::max(x0 + 1, (cx + 1) * picture.width / placement.columns);
            double sum = 0;
            for (int y = y0; y < y1; ++y)
                for (int x = x0; x < x1; ++x) {
                    const uint8_t* p = &picture.rgba[(std::size_t(y) * std::size_t(picture.width) + std::size_t(x)) * 4];
                    // Luma weighted by alpha, as if the picture lay on black: opaque white gives
                    // 255, white at alpha 51 gives 51.
                    sum += (0.299 * p[0] + 0.587 * p[1] + 0.114 * p[2]) * p[3] / 255.0;
                }
            light[std::size_t(cy) * std::size_t(placement.columns) + std::size_t(cx)] = sum / ((y1 - y0) * (x1 - x0));
        }
    }
    // Stretched to the picture's own range, so that a dark picture still shows.
    const auto [darkest, lightest] = std::minmax_element(light.begin(), light.end());
    // At least 1, so that a picture of one even shade does not divide by zero; its cells all
    // become blanks.
    const double range = std::max(1.0, *lightest - *darkest);
    std::string out;
    for (int cy = 0; cy < placement.rows; ++cy) {
        if (cy > 0) out += '\n';
        for (int cx = 0; cx < placement.columns; ++cx) {
            const double l = light[std::size_t(cy) * std::size_t(placement.columns) + std::size_t(cx)];
            // With darkest 20 and lightest 220, a cell of 120 lands on 0.5 * 10 = 5, a '+'. The
            // lightest cell itself reaches 10, one past the ramp, hence the min.
            out += Ramp[std::min(Ramp.size() - 1, std::size_t((l - *darkest) / range * double(Ramp.size())))];
        }
    }
    return out;
}

}  // namespace

std::string_view EnterScreen() { return "\x1b[?1049h\x1b[?25l\x1b[?1000h\x1b[?1006h"; }

std::string LeaveScreen(Output output) {
    std::string s(output == Output::Kitty ? DeleteKittyImages : "");
    s += "\x1b[?1006l\x1b[?1000l\x1b[0m\x1b[?25h\x1b[?1049l";
    return s;
}

std::string RenderPicture(const Picture& picture, const Placement& placement, CellPixels cell,
                          const RenderOptions& options) {
    // AsciiDensity relies on this check: with no cells, minmax_element would give it end iterators
    // to dereference.
    if (placement.columns <= 0 || placement.rows <= 0 || picture.width <= 0) return {};
    if (options.output == Output::Ascii) return AsciiDensity(picture, placement);
    ConfigPtr config(chafa_canvas_config_new());
    chafa_canvas_config_set_geometry(config.get(), placement.columns, placement.rows);
    chafa_canvas_config_set_cell_geometry(config.get(), cell.width, cell.height);
    chafa_canvas_config_set_pixel_mode(config.get(), PixelModeFor(options.output));
    chafa_canvas_config_set_canvas_mode(config.get(), CanvasModeFor(options));
    SymbolMapPtr symbols(chafa_symbol_map_new());
    AddSymbols(symbols.get(), options.symbols);
    chafa_canvas_config_set_symbol_map(config.get(), symbols.get());

    // The canvas takes its own copy of the configuration, so every setting has to be in place
    // before this line.
    CanvasPtr canvas(chafa_canvas_new(config.get()));
    // Unassociated means that the colours are not multiplied by alpha, which is how LoadPicture
    // leaves them. Rows follow each other without padding, hence the stride of width * 4.
    chafa_canvas_draw_all_pixels(canvas.get(), CHAFA_PIXEL_RGBA8_UNASSOCIATED, picture.rgba.data(), picture.width,
                                 picture.height, picture.width * 4);
    // The fallback description is a generic modern terminal that has the
    // sequences of every protocol; which ones are used follows the modes.
    TermInfoPtr terminal(chafa_term_db_get_fallback_info(chafa_term_db_get_default()));
    GString* printed = chafa_canvas_print(canvas.get(), terminal.get());
    std::string out(printed->str, printed->len);
    g_string_free(printed, TRUE);
    return out;
}

std::string PictureFrame(const Picture& picture, const ScreenSize& screen, const RenderOptions& options) {
    std::string out = Cleared(options.output);
    // The legend as text, sharp in any terminal (in characters a picture is
    // too coarse for small print), when it takes no more than a quarter of
    // the rows.
    std::vector<std::string> legend = WrapText(picture.description, screen.columns);
    if (int(legend.size()) > screen.rows / 4) legend.clear();
    // One row for the caption plus the legend. On 24 rows a legend of 6 lines stays and textRows
    // is 7; one of 7 lines is dropped whole and textRows is 1.
    const int textRows = 1 + int(legend.size());
    const Placement place = FitPicture(picture.width, picture.height, screen, textRows);
    const std::string drawn = RenderPicture(picture, place, CellPixelsOf(screen), options);
    if (IsGraphics(options.output)) {
        out += MoveTo(place.column, place.row);
        out += drawn;
    } else {
        // One row of symbols at a time, each put in its place.
        std::size_t start = 0;
        // A bare '\n' would not lead back to place.column, so a move replaces it. The last row may
        // lack one: for "ab\ncd" start goes 0, 3, 6, and 6 is past the size of 5, which ends the
        // loop. The row bound keeps a trailing '\n' from adding a row below the picture.
        for (int row = place.row; start <= drawn.size() && row < place.row + place.rows; ++row) {
            std::size_t end = drawn.find('\n', start);
            if (end == std::string::npos) end = drawn.size();
            out += MoveTo(place.column, row);
            out.append(drawn, start, end - start);
            start = end + 1;
        }
    }
    // The legend sits right above the caption: on 24 rows, 6 lines fill rows 17 to 22 and the
    // caption takes row 23.
    for (std::size_t i = 0; i < legend.size(); ++i)
        AppendLine(out, CentredLine(legend[i], screen.columns), screen.rows - textRows + int(i));
    AppendLine(out, MakeCaption(picture.title, screen.columns), screen.rows - 1);
    return out;
}

std::string MessageFrame(std::string_view message, const ScreenSize& screen, Output output) {
    std::string out = Cleared(output);
    // A single row belongs to the caption alone. From two rows up the message stays above it: row
    // 0 of 2, row 11 of 24.
    if (screen.rows > 1) AppendLine(out, CentredLine(message, screen.columns), (screen.rows - 1) / 2);
    AppendLine(out, MakeCaption("", screen.columns), screen.rows - 1);
    return out;
}

}  // namespace vwr
