// The history store's bytes, as the desktop file keeps them: a leading 0,
// then entries newest first (0, list id, length, text); 1024 bytes at most,
// the oldest dropped first; a repeated text moves to the front of its list.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tv/model/history_store.h"
#include "tv/streams/stream_memory.h"

namespace {

using namespace tv;

std::vector<uint8_t> Bytes(std::initializer_list<int> v) { return std::vector<uint8_t>(v.begin(), v.end()); }

TEST(HistoryStore, EmptyStoreIsOneZeroByte) {
    HistoryStore h;
    EXPECT_EQ(h.Bytes(), Bytes({0}));
    h.Add(10, "");  // empty texts are not kept
    EXPECT_EQ(h.Bytes(), Bytes({0}));
}

TEST(HistoryStore, EntriesNewestFirstAndRepeatsMoveToTheFront) {
    HistoryStore h;
    h.Add(100, "a.txt");
    h.Add(101, "/tmp");
    h.Add(100, "b");
    EXPECT_EQ(h.Bytes(), Bytes({0, 0, 100, 1, 'b', 0, 101, 4, '/', 't', 'm', 'p', 0, 100, 5, 'a', '.', 't', 'x', 't'}));
    h.Add(100, "a.txt");
    EXPECT_EQ(h.Bytes(), Bytes({0, 0, 100, 5, 'a', '.', 't', 'x', 't', 0, 100, 1, 'b', 0, 101, 4, '/', 't', 'm', 'p'}));
    // The same text in another list is another entry.
    h.Add(101, "b");
    EXPECT_EQ(h.Count(100), 2);
    EXPECT_EQ(h.Count(101), 2);
    EXPECT_EQ(h.At(100, 0), "a.txt");
    EXPECT_EQ(h.At(100, 1), "b");
    EXPECT_EQ(h.At(101, 0), "b");
    EXPECT_EQ(h.At(101, 1), "/tmp");
    EXPECT_EQ(h.At(101, 2), "");
}

// « — as input lines hold them (a 0 mark, then UTF-8) are kept, and a text
// too long is cut between characters, never inside one.
TEST(HistoryStore, CharactersOutsideCp866AreKeptWhole) {
    using namespace std::string_literals;
    HistoryStore h;
    h.Add(7, "\0«x\0»"s);
    h.Add(8, std::string(253, 'a') + "\0—"s);
    EXPECT_EQ(h.At(7, 0), "\0«x\0»"s);
    EXPECT_EQ(h.At(8, 0), std::string(253, 'a'));
    EXPECT_TRUE(HistoryStore().Assign(h.Bytes()));
}

TEST(HistoryStore, FullStoreDropsTheOldestEntries) {
    HistoryStore h;
    // Entries of 3 + 97 = 100 bytes: ten fill 1001 bytes with the leading 0.
    for (char c = 'a'; c <= 'j'; ++c) h.Add(10, std::string(97, c));
    ASSERT_EQ(h.Bytes().size(), 1001u);
    h.Add(11, std::string(20, 'z'));  // 23 more would make 1024: still fits
    EXPECT_EQ(h.Bytes().size(), 1024u);
    EXPECT_EQ(h.Count(10), 10);
    h.Add(11, "y");  // 4 more: the oldest ('a') goes
    EXPECT_EQ(h.Bytes().size(), 1024u - 100 + 4);
    EXPECT_EQ(h.Count(10), 9);
    EXPECT_EQ(h.At(10, 8), std::string(97, 'b'));
    EXPECT_EQ(h.At(11, 0), "y");
    // A text longer than a length byte can say is cut to 255.
    h.Add(12, std::string(300, 'q'));
    EXPECT_EQ(h.At(12, 0).size(), 255u);
    EXPECT_LE(h.Bytes().size(), HistoryStore::Capacity);
}

TEST(HistoryStore, StoreAndLoadThroughAStream) {
    ClearHistory();
    HistoryAdd(10, "find me");
    HistoryAdd(100, "/home/a.txt");
    TMemoryStream out;
    StoreHistory(out);
    ASSERT_EQ(out.Status, stOk);
    const std::vector<uint8_t> stored = History().Bytes();
    ClearHistory();

    out.Seek(0);
    EXPECT_EQ(out.ReadU16(), stored.size());
    out.Seek(0);
    LoadHistory(out);
    EXPECT_EQ(out.Status, stOk);
    EXPECT_EQ(History().Bytes(), stored);
    EXPECT_EQ(HistoryStr(100, 0), "/home/a.txt");
    ClearHistory();
}

TEST(HistoryStore, DamagedStoredHistoryIsRefused) {
    struct Case {
        const char* what;
        std::string bytes;
    };
    const Case cases[] = {
        {"size above the capacity", std::string("\x01\x04", 2) + std::string(1025, '\0')},
        {"size beyond the stream", std::string("\x10\x00\x00", 3)},
        {"no leading zero", std::string("\x01\x00\x07", 3)},
        {"entry running past the end", std::string("\x05\x00\x00\x00\x0A\x09x", 7)},
        {"entry without its zero byte", std::string("\x04\x00\x00\x01\x0A\x00", 6)},
        {"zero size", std::string("\x00\x00", 2)},
    };
    for (const Case& c : cases) {
        HistoryAdd(10, "kept?");
        TMemoryStream s(c.bytes);
        LoadHistory(s);
        EXPECT_NE(s.Status, stOk) << c.what;
        EXPECT_EQ(History().Bytes(), Bytes({0})) << c.what;
    }
}

}  // namespace
