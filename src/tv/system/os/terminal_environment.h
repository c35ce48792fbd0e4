// What this process's environment tells of its terminal, for the
// known-terminals table.
#pragma once

#include "tv/system/core/known_terminals.h"

namespace tv {

// TERM, TERM_PROGRAM and the marker variables set to something.
TerminalEnvironment CurrentTerminalEnvironment();

}  // namespace tv
