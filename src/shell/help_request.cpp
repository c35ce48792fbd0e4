#include "shell/help_request.h"

#include <memory>

#include "help/help_file.h"
#include "help/help_viewer.h"
#include "help/help_window.h"
#include "help/search_dialog.h"
#include "shell/commands.h"
#include "shell/files.h"
#include "shell/marvolin_app.h"
#include "shell/messages.h"
#include "text/cp866.h"
#include "tv/base/commands.h"
#include "tv/streams/stream_file.h"

namespace shell {

namespace {

using namespace text::literals;

// From the acceptance of a request until its window is gone: the back
// command works and no second help window opens. Undone on every way out,
// also when a modal loop inside is left by an exception.
class RunningHelp {
public:
    RunningHelp() {
        tv::TView::EnableCommand(cmHelpBack);
        HelpRunning = true;
    }
    ~RunningHelp() {
        HelpRunning = false;
        tv::TView::DisableCommand(cmHelpBack);
    }
    RunningHelp(const RunningHelp&) = delete;
    RunningHelp& operator=(const RunningHelp&) = delete;
};

// The reference, opened afresh; null after telling the reader it can't be.
std::unique_ptr<help::HelpFile> OpenReference() {
    auto file = std::make_unique<help::HelpFile>(std::make_unique<tv::TDosStream>(FindHelpFile(), tv::stOpenRead));
    if (file->FileStream->Status == tv::stOk) return file;
    ShowError("Hевозможно открыть файл помощи."_cp);
    return nullptr;
}

void RunHelpWindow(tv::TProgram& app, tv::TEvent& event, help::HelpWindow* window, bool zoomed) {
    if (zoomed) {
        // The window's own loop reads this first; the status line makes it cmZoom.
        event.what = tv::evKeyDown;
        event.keyDown.keyCode = tv::kbF5;
        event.keyDown.controlKeyState = 0;
        app.PutEvent(event);
    }
    std::unique_ptr<tv::TView> valid(app.ValidView(window));
    if (valid) app.ExecView(valid.get());
    app.ClearEvent(event);
}

}  // namespace

void OpenHelp(tv::TProgram& app, tv::TEvent& event, uint16_t context, bool zoomed) {
    RunningHelp running;
    std::unique_ptr<help::HelpFile> file = OpenReference();
    if (!file) return;
    RunHelpWindow(app, event, new help::HelpWindow(std::move(file), context), zoomed);
}

void SearchReference(tv::TProgram& app, tv::TEvent& event) {
    if (HelpRunning) return;
    std::unique_ptr<help::HelpFile> file = OpenReference();
    if (!file) return;
    auto search = std::make_unique<help::ReferenceSearch>(*file);
    help::SearchState state;
    if (!help::RunSearchDialog(*search, state)) return;
    RunningHelp running;
    auto* window = new help::HelpWindow(std::move(file), state.Current()->Context);
    window->Viewer()->AdoptSearch(std::move(search), std::move(state));
    RunHelpWindow(app, event, window, true);
}

void TakeHelpRequest(tv::TProgram& app, tv::TEvent& event) {
    if (event.what != tv::evCommand || HelpRunning) return;
    switch (event.message.command) {
        case tv::cmHelp: OpenHelp(app, event, app.GetHelpCtx(), false); break;
        case cmIntroNet: OpenHelp(app, event, hcIntroNet, true); break;
        case cmAboutProgram: OpenHelp(app, event, hcAboutProgram, true); break;
        default: break;
    }
}

}  // namespace shell
