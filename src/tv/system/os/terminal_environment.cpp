/*
 * Gathers the terminal's name, its program and the names of marker variables with a non-empty
 * value; an unset variable reads as empty.
 */
#include "tv/system/os/terminal_environment.h"

#include "tv/system/os/os_process.h"

namespace tv {

TerminalEnvironment CurrentTerminalEnvironment() {
    TerminalEnvironment env;
    env.term = GetEnv("TERM").value_or("");
    env.termProgram = GetEnv("TERM_PROGRAM").value_or("");
    for (std::string& name : TerminalMarkerVariables())
        if (!GetEnv(name.c_str()).value_or("").empty()) env.markers.push_back(std::move(name));
    return env;
}

}  // namespace tv
