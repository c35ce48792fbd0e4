/*
 * Sets up the application and routes its events. The constructor builds the views, registers the
 * stream types, adds the clock and heap gauge, and opens the clipboard and the files from the
 * command line, in an order where later steps rely on earlier ones. At run time GetEvent takes out
 * help requests before any view sees them, HandleEvent runs the shell's commands that the
 * framework left over, and Idle refreshes the gauges and the window commands.
 */
#include "shell/marvolin_app.h"

#include "help/help_types.h"
#include "help/help_viewer.h"
#include "shell/about_box.h"
#include "shell/ask_change_dir.h"
#include "shell/colour_settings.h"
#include "shell/commands.h"
#include "shell/desktop_file.h"
#include "shell/editor_request.h"
#include "shell/editor_windows.h"
#include "shell/files.h"
#include "shell/help_request.h"
#include "shell/messages.h"
#include "shell/mouse_settings.h"
#include "shell/palettes.h"
#include "shell/pictures.h"
#include "shell/startup_show.h"
#include "shell/tool_windows.h"
#include "text/cp866.h"
#include "tv/app/desktop.h"
#include "tv/base/commands.h"
#include "tv/editor/editor_dialog.h"
#include "tv/gadgets/gadgets.h"
#include "tv/registration/stream_types.h"

namespace shell {

using namespace text::literals;

const tv::TCommandSet StartupDisabled{tv::cmCut,  tv::cmCopy, tv::cmPaste,   tv::cmUndo,        tv::cmClear,
                                      tv::cmSave, tv::cmSaveAs, tv::cmFind, tv::cmReplace, tv::cmSearchAgain,
                                      cmHelpBack};

tv::TWindow* ClipboardWindow = nullptr;
bool HelpRunning = false;

namespace {

constexpr uint8_t DesktopPattern = 219;  // a full block
constexpr int GadgetWidth = 9;

}  // namespace

MarvolinApp::MarvolinApp(tv::ScreenDriver& driver, const std::vector<std::string>& args)
    : tv::TApplication(driver) {
    // Called from this body, the virtual calls inside reach this class's overrides, such as
    // InitDesktop; from the base constructor they would not.
    InitViews();

    // Stream types, before any file that may hold them is read.
    tv::RegisterViewTypes();
    tv::RegisterDialogTypes();
    help::RegisterHelpTypes();
    tv::RegisterCalendarTypes();
    tv::RegisterCalculatorTypes();
    tv::RegisterEditorTypes();
    help::SetPictureShower(ShowPicture);
    // Must come before the first picture, since ShowPicture looks in the current directory for
    // "marvolin.vwr" only.
    RecoverViewerName();

    tv::TRect r = GetExtent();
    // On an 80-column screen the clock takes columns 71 to 79 of the top row. The lambda holds a
    // reference to the driver, which must outlive the gadget.
    ClockGadget = new tv::TClockView(tv::TRect(r.B.X - GadgetWidth, r.A.Y, r.B.X, r.A.Y + 1),
                                     [&driver] { return driver.timeOfDay(); });
    ClockGadget->GrowMode = tv::gfGrowLoX | tv::gfGrowHiX;
    Insert(ClockGadget);

    HeapGadget = new tv::THeapView(tv::TRect(r.B.X - GadgetWidth - 1, r.B.Y - 1, r.B.X - 1, r.B.Y),
                                   [&driver] { return driver.freeHeapBytes(); });
    HeapGadget->GrowMode = tv::gfGrowAll;
    Insert(HeapGadget);

    DisableCommands(StartupDisabled);

    // Editors ask their questions through the shell from the first one on.
    tv::EditorDialog = EditorRequest;
    // The clipboard window comes before the command line's files, so it is there when their
    // editors open.
    OpenClipboardWindow();
    OpenCommandLineFiles(args);
}

void MarvolinApp::GetEvent(tv::TEvent& event) {
    tv::TApplication::GetEvent(event);
    TakeHelpRequest(*this, event);
}

void MarvolinApp::ScreenEvent(tv::TEvent& event) {
    // The comparison is exact, so a press with left and right held together is dropped too. Other
    // mouse events pass unchanged.
    if (event.what == tv::evMouseDown && event.mouse.buttons != tv::mbLeftButton) event.what = tv::evNothing;
}

void MarvolinApp::HandleEvent(tv::TEvent& event) {
    tv::TApplication::HandleEvent(event);
    if (event.what != tv::evCommand) return;
    switch (event.message.command) {
        case cmAbout: ShowAboutBox(); break;
        case cmEmblem: ShowPicture("marvolin.emb"); break;
        case cmCalendar: OpenCalendar(); break;
        case cmCalculator: OpenCalculator(); break;
        case cmMouse: MouseSettings(); break;
        case cmColors: ColourSettings(); break;
        case tv::cmNew: OpenEditorWindow({}, true); break;
        case tv::cmOpen: OpenChosenFile("*.*"); break;
        case tv::cmChangeDir: AskChangeDir(); break;
        case tv::cmCloseAll: CloseAllWindows(); break;
        case cmShowClip: ShowClipboardWindow(); break;
        case cmSaveDesktop: SaveDesktop(); break;
        case cmRestoreDesktop: RestoreDesktop(); break;
        case cmStartupShow: StartupShow(event); break;
        case cmSearchReference: SearchReference(*this, event); break;
        // An unknown command leaves here uncleared, so that others can still handle it.
        default: return;
    }
    ClearEvent(event);
}

// Points into the shared writable array, not at a copy, so edited colours are used at the next
// drawing. AppPalette must be 0 to 2.
const tv::TPalette* MarvolinApp::GetPalette() const { return &AppPalettes()[std::size_t(AppPalette)]; }

void MarvolinApp::InitDesktop() {
    tv::TApplication::InitDesktop();
    DeskTop->Background->Pattern = DesktopPattern;
    // Queued, not run at once: the show restores a desktop, and the constructor registers the
    // stream types only after InitViews.
    if (FileExists("marvolin.dsk")) PutCommand(cmStartupShow);
}

int MarvolinApp::IdleWaitMs() { return ClockGadget->MsUntilChange(); }

void MarvolinApp::Idle() {
    tv::TApplication::Idle();
    ClockGadget->Update();
    HeapGadget->Update();
    // Visibility does not count: the hidden clipboard window is tileable too.
    bool tileable = DeskTop->FirstThat([](tv::TView* v) { return (v->Options & tv::ofTileable) != 0; });
    if (tileable) EnableCommands({tv::cmTile, tv::cmCascade});
    else DisableCommands({tv::cmTile, tv::cmCascade});
}

void MarvolinApp::OutOfMemory() { ShowError("Hедостаточно памяти для завершения операции."_cp); }

}  // namespace shell
