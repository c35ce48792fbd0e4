// Any bytes as the history part of a desktop file, then as texts added to the
// lists: the store stays within its block, keeps each new text at the front
// of its list, and comes back unchanged from being stored and loaded.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "tv/model/history_store.h"
#include "tv/streams/stream_memory.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    tv::TMemoryStream stored(input);
    tv::LoadHistory(stored);
    std::size_t at = 2;
    if (stored.Status == tv::stOk) {
        at = std::size_t(stored.GetPos());
        const std::vector<uint8_t>& b = tv::History().Bytes();
        if (input.substr(2, b.size()) != std::string_view(reinterpret_cast<const char*>(b.data()), b.size()))
            __builtin_trap();
    } else if (tv::History().Bytes() != std::vector<uint8_t>{0}) {
        __builtin_trap();  // a refused store leaves the lists empty
    }

    // Then: id, length, text; again and again.
    while (at + 2 <= size) {
        const uint8_t id = data[at];
        const std::string_view text = input.substr(at + 2, data[at + 1]);
        at += 2 + text.size();
        tv::HistoryAdd(id, text);
        if (tv::History().Bytes().size() > tv::HistoryStore::Capacity) __builtin_trap();
        if (!text.empty() && tv::HistoryStr(id, 0) != text) __builtin_trap();
        if (tv::HistoryStr(id, tv::HistoryCount(id)) != "") __builtin_trap();
    }

    const std::vector<uint8_t> before = tv::History().Bytes();
    tv::TMemoryStream again;
    tv::StoreHistory(again);
    again.Seek(0);
    tv::LoadHistory(again);
    if (again.Status != tv::stOk || tv::History().Bytes() != before) __builtin_trap();
    return 0;
}
