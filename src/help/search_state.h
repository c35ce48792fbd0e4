// Where the reader is in the results of a search over the reference.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "help/reference_search.h"

namespace help {

struct SearchState {
    std::string Query;  // CP866, as typed
    std::vector<SearchResult> Results;
    std::size_t Result = 0;  // the result being read
    std::size_t Match = 0;   // its match shown
    bool Shown = false;      // false once the reader cleared the match or moved away

    const SearchResult* Current() const { return Result < Results.size() ? &Results[Result] : nullptr; }
};

}  // namespace help
