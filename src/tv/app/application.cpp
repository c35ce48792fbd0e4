// TApplication: the program plus the standard window commands.
#include "tv/app/application.h"

#include "tv/app/desktop.h"
#include "tv/base/commands.h"
#include "tv/system/os/os_process.h"

namespace tv {

TApplication::TApplication(ScreenDriver& driver) : TProgram(driver) {}

void TApplication::HandleEvent(TEvent& event) {
    // The inherited handler runs first, so a command that it has already cleared, cmQuit among
    // them, does not get as far as this switch.
    TProgram::HandleEvent(event);
    if (event.what != evCommand) return;
    switch (event.message.command) {
        case cmTile: Tile(); break;
        case cmCascade: Cascade(); break;
        case cmDosShell: DosShell(); break;
        default: return;
    }
    // Only the three commands handled above get here; any other returns uncleared, so the caller
    // can still act on it.
    ClearEvent(event);
}

void TApplication::DosShell() {
    Suspend();
    // Runs strictly between Suspend and Resume, so that the shell has the terminal to itself and
    // the frame is drawn again afterwards.
    RunShell("Type EXIT to return...\n");
    Resume();
}

void TApplication::Tile() {
    if (DeskTop != nullptr) DeskTop->Tile(GetTileRect());
}

void TApplication::Cascade() {
    if (DeskTop != nullptr) DeskTop->Cascade(GetTileRect());
}

TRect TApplication::GetTileRect() { return DeskTop != nullptr ? DeskTop->GetExtent() : GetExtent(); }

}  // namespace tv
