// Pictures are shown by an external viewer program that lies in the current
// directory as "marvolin.vwr" and is run, for each showing, as "bitmap.exe"
// through the command interpreter.
#pragma once

#include <string_view>

#include "tv/app/program.h"

namespace shell {

// Hands the terminal to the command interpreter with the DOS command tail
// (" /C program arguments"), waits for it, then takes the terminal back and
// redraws the whole screen. The child's outcome is not looked at.
void RunExternal(tv::TProgram& app, std::string_view tail);

// Shows "marvolin.emb", "marvolin.ill" or "marvolin.nbr". Does nothing when
// the viewer or the picture is missing, or when the viewer can't take the
// name "bitmap.exe" (a file of that name exists, the directory is read-only):
// it is never run under the wrong name and no file is overwritten.
void ShowPicture(std::string_view picture);

// At start: a "bitmap.exe" in the current directory that is this program's
// viewer, left so by a program killed while a picture showed, takes the
// viewer's name again when no "marvolin.vwr" is there.
void RecoverViewerName();

}  // namespace shell
