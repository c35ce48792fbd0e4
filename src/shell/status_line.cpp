// The keys of the status line, one definition for every help context.
#include "shell/commands.h"
#include "shell/marvolin_app.h"
#include "text/cp866.h"
#include "tv/base/commands.h"
#include "tv/menus/status_line.h"

namespace shell {

using namespace text::literals;
using tv::NewStatusKey;

// Uses the bottom row, row 24 of 25. Entries with an empty text show nothing, but their keys still
// work. The F5 entry must stay: RunHelpWindow zooms a help window by queueing F5, which becomes
// cmZoom here. Alt-F1 has an effect only while help runs, since cmHelpBack is disabled otherwise.
void MarvolinApp::InitStatusLine() {
    tv::TRect r = GetExtent();
    r.A.Y = r.B.Y - 1;
    StatusLine = new tv::TStatusLine(
        r, {tv::NewStatusDef(0, 0xFFFF,
                             {
                                 NewStatusKey("~Alt-X~ Выход"_cp, tv::kbAltX, tv::cmQuit),
                                 NewStatusKey("~F1~ Помощь"_cp, tv::kbF1, tv::cmHelp),
                                 NewStatusKey("~Alt-F1~ Пред.помощь"_cp, tv::kbAltF1, cmHelpBack),
                                 NewStatusKey("~Alt-F3~ Закрыть"_cp, tv::kbAltF3, tv::cmClose),
                                 NewStatusKey("", tv::kbF5, tv::cmZoom),
                                 NewStatusKey("~F10~ Меню"_cp, tv::kbF10, tv::cmMenu),
                                 NewStatusKey("", tv::kbCtrlF5, tv::cmResize),
                             })});
}

}  // namespace shell
