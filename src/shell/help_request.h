// The help part of the application's GetEvent: the help key and the FidoNet
// menu's two help commands open the reference in a modal help window.
#pragma once

#include <cstdint>

#include "tv/app/program.h"

namespace shell {

// Looks at an event that the application's GetEvent has just taken. While no
// help window runs, cmHelp opens the topic of the focused view (the
// highlighted menu item or title, else the focused window or dialog, else 0),
// cmIntroNet and cmAboutProgram open their topics zoomed.
void TakeHelpRequest(tv::TProgram& app, tv::TEvent& event);

// Opens the reference on `context` and runs the help window over the whole
// screen until it is closed. A reference that can't be opened gives an error
// message and leaves the event as it was; otherwise the event is cleared.
void OpenHelp(tv::TProgram& app, tv::TEvent& event, uint16_t context, bool zoomed);

// The FidoNet menu's search: the search dialog over the desktop, and the
// chosen topic in a zoomed help window at its first match.
void SearchReference(tv::TProgram& app, tv::TEvent& event);

}  // namespace shell
