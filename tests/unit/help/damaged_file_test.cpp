// Reference files damaged in every way the tests can think of: the reader
// reads and allocates only what the file holds, and never crashes.
#include <gtest/gtest.h>

#include "allocation_probe.h"
#include "help_file_fixture.h"

namespace {

// Opens the bytes and walks everything a viewer would touch.
void WalkEverything(const std::string& bytes) {
    // Registration comes first because the HelpFile constructor already reads typed records. The
    // loops below call this function many times, so repeated registration must do no harm.
    help::RegisterHelpTypes();
    help::HelpFile f(std::make_unique<tv::TMemoryStream>(bytes));
    // The range is cut by EntryCount, not by the vector's size, so spare slots are left out. It
    // relies on the loader never leaving an EntryCount larger than ContextNumbers; otherwise the
    // end iterator would lie past the array.
    std::vector<uint16_t> contexts(f.TopicIndex->ContextNumbers.begin(),
                                   f.TopicIndex->ContextNumbers.begin() + f.TopicIndex->EntryCount);
    // The highest possible context also asks for the place behind the last entry, and it gives an
    // empty index one request to answer.
    contexts.push_back(0xFFFF);
    for (uint16_t c : contexts) {
        auto topic = f.ReadTopic(c);
        // ReadTopic must hand back a topic object even when the read fails. The assertion leaves
        // only this function, so the calling test still goes on to its allocation check.
        ASSERT_NE(topic, nullptr);
        // One topic is rewrapped from a single column up to wider than the text. Each new width
        // has to discard whatever was cached for the previous one.
        for (int16_t width : {1, 13, 46, 78, 300}) {
            topic->SetWrapWidth(width);
            for (int16_t n = 1, lines = topic->CountLines(); n <= lines; ++n) topic->LineText(n);
            for (int16_t i = 1; i <= topic->CountCrossRefs(); ++i) topic->LocateCrossRef(i);
        }
    }
}

// Memory a reader may need beyond the file's own bytes: a few small objects.
constexpr std::size_t Slack = 1024;

// The cuts run from an empty file to one missing only its last byte, so header, topics and index
// are each broken at every position.
TEST(DamagedHelpFile, CutShortAtEveryOffset) {
    const std::string whole = SmallHelpFileBytes();
    for (std::size_t cut = 0; cut < whole.size(); ++cut) {
        std::string bytes = whole.substr(0, cut);
        // The probe starts after the copy is made, but the stream inside WalkEverything may copy
        // the bytes again. That is why the limit is the file size plus Slack: a file cut at 20 may
        // cause no single allocation above 1044 bytes.
        AllocationProbe probe;
        WalkEverything(bytes);
        EXPECT_LE(probe.Largest(), bytes.size() + Slack) << "cut at " << cut;
    }
}

// The values are zero, one, the largest positive signed byte, the sign bit alone and all bits set.
// In the high byte of a 16-bit count, 0x7F makes a huge positive number and 0x80 a negative one.
TEST(DamagedHelpFile, EveryByteChangedToEveryInterestingValue) {
    const std::string whole = SmallHelpFileBytes();
    for (std::size_t at = 0; at < whole.size(); ++at) {
        for (unsigned char value : {0x00, 0x01, 0x7F, 0x80, 0xFF}) {
            // Each run starts from the whole file again, so exactly one byte differs, or none
            // where the value was already there.
            std::string bytes = whole;
            bytes[at] = char(value);
            AllocationProbe probe;
            WalkEverything(bytes);
            EXPECT_LE(probe.Largest(), bytes.size() + Slack) << "byte " << at << " = " << int(value);
        }
    }
}

// Twelve bytes: the magic at 0, a length field at 4 and the index position at 8. The length stays
// 0 in these files.
std::string Header(int32_t indexAt) {
    tv::TMemoryStream s;
    s.WriteU32(help::HelpMagic);
    s.WriteI32(0);
    s.WriteI32(indexAt);
    return s.Bytes();
}

// Appends an index record to a body that must begin with a header. The two counts are written as
// given and never compared with the vectors, which lets a case claim more than it stores.
std::string WithIndex(std::string body, uint16_t entries, uint16_t capacity,
                      const std::vector<uint16_t>& contexts, const std::vector<int32_t>& positions) {
    tv::TMemoryStream s(body);
    s.Seek(int32_t(body.size()));
    int32_t at = s.GetPos();
    s.WriteU16(help::HelpIndexType);
    s.WriteU16(entries);
    s.WriteU16(capacity);
    for (uint16_t c : contexts) s.WriteU16(c);
    for (int32_t p : positions) s.WriteI32(p);
    // Bytes 8 to 11 are the header's index position, so whatever value was passed to Header is
    // replaced here.
    s.Seek(8);
    s.WriteI32(at);
    return s.Bytes();
}

// A reference takes five bytes, so the count claims 13107 * 5 = 65535 bytes. The finished file has
// 36 bytes, of which 18 follow the count: room for three references at most.
TEST(DamagedHelpFile, RefCount13107InATwentyByteTopicFailsCleanly) {
    // Topic at 12: type, no paragraphs, RefCount 13107 and only a few bytes.
    std::string body = Header(0);
    tv::TMemoryStream t;
    t.WriteU16(help::HelpTopicType);
    t.WriteI16(0);
    t.WriteI16(13107);
    t.Write("\x01\x00\x01\x00\x01\x00", 6);
    body += t.Bytes();
    ASSERT_EQ(body.size(), 24u);
    std::string bytes = WithIndex(body, 1, 1, {3}, {12});

    help::RegisterHelpTypes();
    AllocationProbe probe;
    help::HelpFile f(std::make_unique<tv::TMemoryStream>(bytes));
    auto topic = f.ReadTopic(3);
    EXPECT_LT(probe.Largest(), 13107u * 5);
    EXPECT_EQ(f.FileStream->Status, tv::stReadError);
    // References that could still be read before the data ran out are not kept; the table is all
    // or nothing.
    EXPECT_EQ(topic->CountCrossRefs(), 0);
}

// A failed topic must not block the stream for the next one: the error from reading topic 3 may
// not stop topic 10 from loading.
TEST(DamagedHelpFile, ATopicCutShortDoesNotHideTheSoundOnes) {
    // Topic 3 claims a paragraph longer than the file; topic 10 behind it is whole.
    std::string body = Header(0);
    tv::TMemoryStream t;
    t.WriteU16(help::HelpTopicType);
    t.WriteI16(1);
    t.WriteU16(0xFFFF);
    t.WriteU8(1);
    // Taken before Put, while t holds only the seven bytes of the broken topic, so the sound one
    // starts at 12 + 7 = 19. Index positions point at the type number, which Put writes first.
    const int32_t soundAt = int32_t(body.size() + t.Bytes().size());
    help::RegisterHelpTypes();
    t.Put(MakeTopic({{false, "Ten\r"}}).get());
    body += t.Bytes();
    std::string bytes = WithIndex(body, 2, 2, {3, 10}, {12, soundAt});

    help::HelpFile f(std::make_unique<tv::TMemoryStream>(bytes));
    ASSERT_EQ(f.FileStream->Status, tv::stOk);
    EXPECT_EQ(f.ReadTopic(3)->CountLines(), 0);
    auto sound = f.ReadTopic(10);
    sound->SetWrapWidth(46);
    EXPECT_EQ(sound->LineText(1), "Ten");
}

TEST(DamagedHelpFile, LyingCountsAndPositionsOutside) {
    struct Case {
        const char* Name;
        std::string Bytes;
    };
    std::string paragraphs = Header(0);
    {
        tv::TMemoryStream t;
        t.WriteU16(help::HelpTopicType);
        t.WriteI16(32767);   // paragraphs claimed
        t.WriteU16(0xFFFF);  // a first paragraph longer than the file
        t.WriteU8(1);
        t.Write("abc", 3);
        paragraphs += t.Bytes();
    }
    // With a bare header as body the index itself lands at 12, so cases that give topic position
    // 12 make ReadTopic meet an index record. A capacity of 16383 claims 16383 * 6 = 98298 bytes
    // in a file of 24.
    const Case cases[] = {
        {"paragraph count and length lie", WithIndex(paragraphs, 1, 1, {3}, {12})},
        {"capacity lies", WithIndex(Header(0), 1, 16383, {3}, {12})},
        {"entry count above capacity", WithIndex(Header(0), 9, 1, {3}, {12})},
        {"position beyond the end", WithIndex(Header(0), 1, 1, {3}, {0x7FFFFFF0})},
        {"position inside the header", WithIndex(Header(0), 1, 1, {3}, {2})},
        {"index position negative", Header(-5) + std::string(8, '\0')},
        {"index position beyond the end", Header(1 << 30) + std::string(8, '\0')},
        {"index position at the magic", Header(0) + std::string(8, '\0')},
        {"unordered contexts", WithIndex(Header(0), 3, 3, {302, 3, 10}, {12, 12, 12})},
    };
    for (const Case& c : cases) {
        AllocationProbe probe;
        WalkEverything(c.Bytes);
        EXPECT_LE(probe.Largest(), c.Bytes.size() + Slack) << c.Name;
    }
}

}  // namespace
