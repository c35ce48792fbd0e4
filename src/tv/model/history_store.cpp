/*
 * Keeps all history lists in one byte vector and finds entries by walking it from the front. Walk
 * is the single parser: lookups go through it by way of ForEachEntry, and Assign uses it to
 * validate foreign bytes before they replace the store. Add rebuilds the whole vector with the new
 * entry first, which gives the newest-first order. The free functions work on one shared store,
 * and the stream pair saves and restores its bytes.
 */
#include "tv/model/history_store.h"

#include "tv/model/editor_text.h"
#include "tv/streams/stream.h"

namespace tv {

namespace {

constexpr std::size_t EntryOverhead = 3;  // 0 byte, id, length

// Checks the layout and calls f(at, id, text) for each entry; false when
// the bytes are not a store.
template <class F>
bool Walk(const std::vector<uint8_t>& b, F&& f) {
    // Entries are reported as they are reached, so f may already have run when a later entry
    // proves bad and false is returned.
    if (b.empty() || b.size() > HistoryStore::Capacity || b[0] != 0) return false;
    std::size_t at = 1;
    while (at < b.size()) {
        if (at + EntryOverhead > b.size() || b[at] != 0) return false;
        const std::size_t len = b[at + 2];
        if (at + EntryOverhead + len > b.size()) return false;
        f(at, b[at + 1], std::string_view(reinterpret_cast<const char*>(&b[at + EntryOverhead]), len));
        at += EntryOverhead + len;
    }
    return true;
}

}  // namespace

template <class F>
void HistoryStore::ForEachEntry(F&& f) const {
    Walk(bytes_, [&](std::size_t at, uint8_t id, std::string_view text) { f(Entry{at, id, text}); });
}

void HistoryStore::Clear() { bytes_.assign(1, 0); }

void HistoryStore::Add(uint8_t id, std::string_view text) {
    if (text.empty()) return;
    // The length is stored in one byte, hence 255; cutting between characters keeps a placeholder
    // from being split.
    text = editor_text::CutToCharacters(text, 255);
    std::vector<uint8_t> rebuilt{0, 0, id, uint8_t(text.size())};
    rebuilt.insert(rebuilt.end(), text.begin(), text.end());
    bool full = false;  // from the first entry that no longer fits, the older ones are dropped
    // Entry texts are views into bytes_, so it must stay unchanged until the walk ends. The new
    // entry needs at most 1 + 3 + 255 = 259 bytes and so always fits.
    ForEachEntry([&](const Entry& e) {
        if (full || (e.id == id && e.text == text)) return;
        const std::size_t end = e.at + EntryOverhead + e.text.size();
        full = rebuilt.size() + (end - e.at) > Capacity;
        if (!full) rebuilt.insert(rebuilt.end(), bytes_.begin() + long(e.at), bytes_.begin() + long(end));
    });
    bytes_ = std::move(rebuilt);
}

int HistoryStore::Count(uint8_t id) const {
    int n = 0;
    ForEachEntry([&](const Entry& e) { n += e.id == id; });
    return n;
}

std::string HistoryStore::At(uint8_t id, int index) const {
    std::string found;
    int n = 0;
    ForEachEntry([&](const Entry& e) {
        // The count advances only for entries of this list, because && skips n++ for other ids.
        if (e.id == id && n++ == index) found = e.text;
    });
    return found;
}

bool HistoryStore::Assign(std::vector<uint8_t> bytes) {
    if (!Walk(bytes, [](std::size_t, uint8_t, std::string_view) {})) return false;
    bytes_ = std::move(bytes);
    return true;
}

HistoryStore& History() {
    static HistoryStore store;
    return store;
}

void HistoryAdd(uint8_t id, std::string_view text) { History().Add(id, text); }
int HistoryCount(uint8_t id) { return History().Count(id); }
std::string HistoryStr(uint8_t id, int index) { return History().At(id, index); }
void ClearHistory() { History().Clear(); }

void StoreHistory(TStream& s) {
    const std::vector<uint8_t>& b = History().Bytes();
    s.WriteU16(uint16_t(b.size()));
    s.Write(b.data(), b.size());
}

void LoadHistory(TStream& s) {
    // Clearing first means that every failure below leaves an empty store, not the previous lists.
    History().Clear();
    const uint16_t size = s.ReadU16();
    if (s.Status != stOk) return;
    if (size == 0 || size > HistoryStore::Capacity || !s.CanRead(size)) {
        s.Error(stReadError, 0);
        return;
    }
    std::vector<uint8_t> bytes(size);
    s.Read(bytes.data(), size);
    if (s.Status == stOk && !History().Assign(std::move(bytes))) s.Error(stReadError, 0);
}

}  // namespace tv
