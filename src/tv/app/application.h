// The application: a program with the standard window commands (tile,
// cascade, shell) on top.
#pragma once

#include "tv/app/program.h"

namespace tv {

class TApplication : public TProgram {
public:
    explicit TApplication(ScreenDriver& driver);

    void HandleEvent(TEvent& event) override;  // cmTile, cmCascade, cmDosShell
    virtual void DosShell();  // suspends, prints the English prompt, runs the user's shell, resumes
    void Tile();
    void Cascade();
    virtual TRect GetTileRect();
};

}  // namespace tv
