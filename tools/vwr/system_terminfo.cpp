/*
 * Looks up a terminal type's colour count in terminfo.
 */
#include "system_terminal.h"

#include <unistd.h>

#include <curses.h>
#include <term.h>

namespace vwr {

int TerminfoColours(const std::string& term) {
    if (term.empty()) return 0;
    int status = 0;
    // Given a status pointer, setupterm returns an error for unknown types instead of exiting.
    if (setupterm(term.c_str(), STDOUT_FILENO, &status) != OK) return 0;
    const int colours = tigetnum(const_cast<char*>("colors"));
    del_curterm(cur_term);
    return colours > 0 ? colours : 0;
}

}  // namespace vwr
