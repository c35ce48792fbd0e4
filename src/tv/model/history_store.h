// The input lines' history lists, all kept in one block of at most 1024
// bytes exactly as the desktop file stores it: a leading 0 byte, then the
// entries newest first, each a 0 byte, the list's id byte and a length-
// prefixed string. A full store drops its oldest entries; adding a text the
// list already has moves it to the front.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace tv {

class TStream;

class HistoryStore {
public:
    static constexpr std::size_t Capacity = 1024;

    HistoryStore() { Clear(); }

    void Add(uint8_t id, std::string_view text);  // empty texts are not kept
    int Count(uint8_t id) const;
    std::string At(uint8_t id, int index) const;  // 0 = newest; empty when out of range
    void Clear();
    const std::vector<uint8_t>& Bytes() const { return bytes_; }
    // False (and nothing changed) unless the bytes are a well-formed store.
    bool Assign(std::vector<uint8_t> bytes);

private:
    struct Entry {
        std::size_t at;  // of its leading 0 byte
        uint8_t id;
        std::string_view text;
    };
    template <class F>
    void ForEachEntry(F&& f) const;
    std::vector<uint8_t> bytes_;
};

// The program's one store.
HistoryStore& History();
void HistoryAdd(uint8_t id, std::string_view text);
int HistoryCount(uint8_t id);
std::string HistoryStr(uint8_t id, int index);
void ClearHistory();

// A 16-bit byte count, then the store's bytes. A count above the capacity
// (or 0), or bytes that are no store, set stReadError and leave the store
// empty.
void StoreHistory(TStream& s);
void LoadHistory(TStream& s);

}  // namespace tv
