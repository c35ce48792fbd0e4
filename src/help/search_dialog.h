// "Поиск в справочнике": an input line with its history, and the topics
// that hold the words typed, found again at every change of the words.
#pragma once

#include <cstdint>

#include "help/reference_search.h"
#include "help/search_state.h"

namespace help {

// The history list of the words searched for.
constexpr uint8_t SearchHistoryId = 12;

// Runs the dialog over the whole application, starting from the words and
// results in `state`. True when the reader chose a result: `state` then
// holds the words, the results and the chosen one, at its first match.
bool RunSearchDialog(const ReferenceSearch& search, SearchState& state);

}  // namespace help
