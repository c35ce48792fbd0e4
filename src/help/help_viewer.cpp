/*
 * Shows one help topic at a time in a scrolling view and moves the reader between topics. Draw
 * paints the wrapped lines and lays the cross-reference colours over them, while HandleEvent turns
 * keys, clicks and commands into a new selection, a step to another topic or a step back. A step
 * forward records history first and then calls OpenTopic, which replaces the topic and resets
 * scroll position, selection and shown match. Going back pops the history, opens the earlier topic
 * and replays Tab keys to select the reference the reader left by. The layout depends on the
 * view's width, so the topic is wrapped before its lines are counted or its references located.
 */
#include "help/help_viewer.h"

#include <algorithm>

#include "tv/base/commands.h"
#include "tv/base/draw_buffer.h"
#include "tv/views/group.h"

namespace help {
namespace {

// A function-local static is constructed on first use, so a shower can be installed even during
// another file's static initialisation. Until then it is an empty std::function, which tests
// false.
PictureShower& InstalledShower() {
    static PictureShower shower;
    return shower;
}

void ShowHelpPicture() {
    if (const PictureShower& show = InstalledShower()) show(HelpPictureFile);
}

}  // namespace

void SetPictureShower(PictureShower shower) { InstalledShower() = std::move(shower); }

HelpViewer::HelpViewer(const tv::TRect& bounds, tv::TScrollBar* hScrollBar, tv::TScrollBar* vScrollBar,
                       std::unique_ptr<HelpFile> file, uint16_t context)
    : tv::TScroller(bounds, hScrollBar, vScrollBar), RefFile(std::move(file)) {
    Options |= tv::ofSelectable;
    GrowMode = tv::gfGrowHiX | tv::gfGrowHiY;
    Topic = RefFile->ReadTopic(context);
    // Wrapping comes before CountLines, because the vertical limit is the number of wrapped lines.
    Topic->SetWrapWidth(int16_t(Size.X));
    SetLimit(TextWidthLimit, Topic->CountLines());
    HistoryContext[0] = context;
    HistoryRef[0] = 1;
}

HelpViewer::~HelpViewer() {
    // The file is closed before the topic read from it goes.
    RefFile.reset();
    Topic.reset();
}

void HelpViewer::ChangeBounds(const tv::TRect& bounds) {
    // The base class goes first so that Size.X below is already the new width.
    tv::TScroller::ChangeBounds(bounds);
    Topic->SetWrapWidth(int16_t(Size.X));
    // Delta stays; the scroll bars pull it back into the new ranges.
    SetLimit(Limit.X, Topic->CountLines());
}

const tv::TPalette* HelpViewer::GetPalette() const {
    // Colours 1 to 3 of this view map to entries 6 to 8 of the owner's palette, the last three of
    // the help window's eight.
    static const tv::TPalette palette = "\x06\x07\x08";
    return &palette;
}

void HelpViewer::Draw() {
    const uint8_t normal = uint8_t(GetColor(1));
    const uint8_t ref = uint8_t(GetColor(2));
    const uint8_t selected = uint8_t(GetColor(3));
    const int width = std::max(int(Size.X), 0);
    Topic->SetWrapWidth(int16_t(Size.X));

    // One forward pass over the cross-references, which are stored in text
    // order: start at the first one on or below the top row.
    const int16_t count = Topic->CountCrossRefs();
    // From here on n is the number of the reference held in `place`, and it must stay in step with
    // it because it is compared with Selected. If every reference lies above the top row, `place`
    // ends on the last one, whose line matches no row below.
    int16_t n = 0;
    CrossRefPlace place;
    if (count > 0) {
        do {
            ++n;
            place = Topic->LocateCrossRef(n);
        } while (n < count && place.Line <= Delta.Y);
    }

    for (int row = 0; row < Size.Y; ++row) {
        const int line = row + 1 + Delta.Y;
        tv::TDrawBuffer b;
        b.MoveChar(0, ' ', normal, width);
        const std::string text = Topic->LineText(int16_t(line));
        // substr throws when its start lies past the end, so a line scrolled out on the left stays
        // blank.
        if (int(text.size()) > Delta.X)
            b.MoveStr(0, std::string_view(text).substr(std::size_t(Delta.X), std::size_t(width)), normal);
        while (place.Line == line) {
            int column = place.Column;
            int length = place.Length;
            // Cuts off what is scrolled out on the left: with Delta.X 5, a reference at column 3
            // of length 6 becomes column 5, length 4, and colours cells 0 to 3.
            if (column < Delta.X) {
                length -= Delta.X - column;
                column = Delta.X;
            }
            const uint8_t colour = n == Selected ? selected : ref;
            for (int cell = column - Delta.X; cell < column - Delta.X + length && cell < width; ++cell)
                b.PutAttribute(cell, colour);
            ++n;
            if (n <= count)
                place = Topic->LocateCrossRef(n);
            else
                place.Line = 0;
        }
        // Painted after the references, so a text selection or search match shows over their
        // colours.
        PaintExtras(b, line, width);
        WriteLine(0, row, width, 1, b);
    }
}

void HelpViewer::HandleEvent(tv::TEvent& event) {
    tv::TScroller::HandleEvent(event);
    const int16_t count = Topic->CountCrossRefs();
    switch (event.what) {
        case tv::evKeyDown:
            switch (event.keyDown.keyCode) {
                case tv::kbTab:
                    if (count > 0) {
                        if (++Selected > count) Selected = 1;
                        RevealSelection();
                    }
                    break;
                case tv::kbShiftTab:
                    if (count > 0) {
                        if (--Selected == 0) Selected = count;
                        RevealSelection();
                    }
                    break;
                case tv::kbEnter:
                    // A topic without references still has Selected at 1, so the test keeps Enter
                    // from locating a reference that does not exist.
                    if (Selected <= count) FollowCrossRef(Topic->LocateCrossRef(Selected));
                    break;
                case tv::kbEsc:
                    // A selection goes first, then a search's match; then the window.
                    if (SelectionStart != SelectionEnd) {
                        ClearSelection();
                        break;
                    }
                    if (ShownMatch() != nullptr) {
                        // The results and the current match are kept, so Shift-F7 can go on from
                        // here.
                        Search.Shown = false;
                        break;
                    }
                    // The window ends its run when the loop hands it the close.
                    event.what = tv::evCommand;
                    event.message.command = tv::cmClose;
                    event.message.infoPtr = nullptr;
                    PutEvent(event);
                    break;
                default:
                    if (!HandleReaderKey(event.keyDown)) return;  // for the scroll bars
                    break;
            }
            DrawView();
            ClearEvent(event);
            break;
        case tv::evMouseDown: {
            const int16_t hit = CrossRefAt(MakeLocal(event.mouse.where));
            if (hit == 0) {
                // When nothing was dragged over, SelectByDragging has put the original mouse-down
                // back in `event`, and it is left uncleared for other views.
                if (SelectByDragging(event)) ClearEvent(event);
                return;
            }
            Selected = hit;
            DrawView();
            if (event.mouse.doubleClick) FollowCrossRef(Topic->LocateCrossRef(hit));
            ClearEvent(event);
            break;
        }
        case tv::evCommand:
            if (event.message.command == cmHelpBack) {
                GoBack();  // left uncleared
            } else if (event.message.command == tv::cmClose && Owner != nullptr &&
                       Owner->GetState(tv::sfModal)) {
                EndModal(tv::cmClose);
                ClearEvent(event);
            }
            break;
        default:
            break;
    }
}

int16_t HelpViewer::CrossRefAt(tv::TPoint local) {
    // Only the part of a reference on its first line can be hit.
    const int column = local.X + Delta.X;
    const int line = local.Y + Delta.Y + 1;
    for (int16_t n = 1, count = Topic->CountCrossRefs(); n <= count; ++n) {
        const CrossRefPlace place = Topic->LocateCrossRef(n);
        // The column after the last character no longer counts: a reference at column 10 of length
        // 4 is hit at columns 10 to 13.
        if (place.Line == line && place.Column <= column && column < place.Column + place.Length) return n;
    }
    return 0;
}

void HelpViewer::FollowCrossRef(const CrossRefPlace& place) { StepTo(place.Target); }

void HelpViewer::StepTo(uint16_t context) {
    Forward.clear();
    // Must precede OpenTopic, which resets Selected to 1: the number stored is that of the
    // reference being left through.
    PushHistory(context, Selected);
    OpenTopic(context);
}

void HelpViewer::GoBack() {
    // Taken before PopHistory overwrites entry 0. At HistorySize steps the oldest one is dropped.
    if (recordForward_) {
        if (Forward.size() == std::size_t(HistorySize)) Forward.erase(Forward.begin());
        Forward.push_back({HistoryContext[0], HistoryRef[0], Selected});
    }
    uint16_t context = 0;
    int16_t ref = 0;
    PopHistory(context, ref);
    OpenTopic(context);
    // The Tabs wrap past the last reference where needed; the final
    // Shift-Tab lands on reference `ref`, scrolled into view.
    for (int16_t i = 0; i < ref; ++i) SendKeyToSelf(tv::kbTab);
    SendKeyToSelf(tv::kbShiftTab);
}

// Calls HandleEvent directly instead of queueing, so the key has taken effect on return and GoBack
// can send several in a row.
void HelpViewer::SendKeyToSelf(uint16_t keyCode) {
    tv::TEvent key;
    key.what = tv::evKeyDown;
    key.keyDown.keyCode = keyCode;
    HandleEvent(key);
}

void HelpViewer::PushHistory(uint16_t context, int16_t ref) {
    // The ranges overlap and move towards the end, hence copy_backward; the oldest entry falls
    // off.
    std::copy_backward(HistoryContext.begin(), HistoryContext.end() - 1, HistoryContext.end());
    std::copy_backward(HistoryRef.begin(), HistoryRef.end() - 1, HistoryRef.end());
    HistoryContext[0] = context;
    HistoryRef[0] = ref;
}

void HelpViewer::PopHistory(uint16_t& context, int16_t& ref) {
    // Read before the shift, while `context` is read after it: the reference number is stored with
    // the topic being left but counts within the topic returned to.
    ref = HistoryRef[0];
    std::copy(HistoryContext.begin() + 1, HistoryContext.end(), HistoryContext.begin());
    std::copy(HistoryRef.begin() + 1, HistoryRef.end(), HistoryRef.begin());
    HistoryContext.back() = 0;
    HistoryRef.back() = 1;
    context = HistoryContext[0];
}

// Callers update the history first: ShownMatch compares against HistoryContext[0], and the picture
// topic's way back pops the entry just pushed.
void HelpViewer::OpenTopic(uint16_t context) {
    Topic.reset();
    Topic = RefFile->ReadTopic(context);
    Topic->SetWrapWidth(int16_t(Size.X));
    // These positions refer to the old topic's text and mean nothing in the new one.
    SelectionStart = SelectionEnd = 0;
    Search.Shown = false;
    typed_.clear();
    ScrollTo(0, 0);
    SetLimit(Limit.X, Topic->CountLines());
    Selected = 1;
    DrawView();
    if (context != hcPicture) return;
    // The picture topic only leads to its picture: show it, go back to where
    // the reader came from, and let the status line's F5 toggle the zoom.
    ShowHelpPicture();
    recordForward_ = false;  // the reader never chose to leave the picture topic
    // Message delivers at once, so GoBack and a nested OpenTopic finish inside this call and Topic
    // is already the earlier one afterwards. The F5 below is queued instead and is handled later.
    tv::Message(this, tv::evCommand, cmHelpBack, nullptr);
    recordForward_ = true;
    tv::TEvent zoom;
    zoom.what = tv::evKeyDown;
    zoom.keyDown.keyCode = tv::kbF5;
    PutEvent(zoom);
}

int HelpViewer::ColumnToReveal(int column, int length) const {
    // A text that ends past the right edge then ends one column before it.
    if (column < Delta.X) return column;
    // With width 50 and Delta.X 0, a text at column 45 of length 10 gives 6: columns 6 to 55 show,
    // and the text ends at 54.
    if (column + length > Delta.X + Size.X) return column + length - Size.X + 1;
    return Delta.X;
}

void HelpViewer::RevealSelection() {
    const CrossRefPlace place = Topic->LocateCrossRef(Selected);
    const int dx = ColumnToReveal(place.Column, place.Length);
    int dy = Delta.Y;
    if (place.Line <= dy) dy = place.Line - 1;
    if (dy + Size.Y < place.Line) dy = place.Line - Size.Y;
    if (dx != Delta.X || dy != Delta.Y) ScrollTo(dx, dy);
}

}  // namespace help
