#include "shell/startup_show.h"

#include "shell/desktop_file.h"
#include "shell/pictures.h"
#include "tv/app/program.h"

namespace shell {

void StartupShow(tv::TEvent& event) {
    ShowPicture("marvolin.ill");
    RestoreDesktop();
    // The menu bar takes Alt-F as the FidoNet menu's hotkey.
    event = {};
    event.what = tv::evKeyDown;
    event.keyDown.keyCode = tv::kbAltF;
    tv::TProgram::Application->PutEvent(event);
}

}  // namespace shell
