// What the program does first when a desktop file lay in the current
// directory at start.
#pragma once

namespace tv {
struct TEvent;
}  // namespace tv

namespace shell {

// cmStartupShow: the start-up picture, the restored desktop (with its
// messages), then the FidoNet menu dropped down through a pending Alt-F.
void StartupShow(tv::TEvent& event);

}  // namespace shell
