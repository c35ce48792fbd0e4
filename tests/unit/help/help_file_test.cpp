// Opening a reference file, reading topics, and writing a new index back.
#include <gtest/gtest.h>

#include "../help/scratch_dir.h"
#include "help_file_fixture.h"
#include "tv/streams/stream_file.h"

namespace {

// Opens help files from bytes in memory or from disk, reads topics through the index, and compares
// the wrapped lines with expected text. The damage tests start from a good image, change a few
// bytes or one index position, and expect the text below in place of a topic. The disposal tests
// let the HelpFile go out of scope before they look at the disk, because its header and index are
// written back at that point.
const std::vector<std::string> NoHelp = {"", " No help available in this context."};

// Registers the help types first, since records in the stream are read by type number. Tests that
// build their own file stream have to do the same.
std::unique_ptr<help::HelpFile> Open(const std::string& bytes) {
    help::RegisterHelpTypes();
    return std::make_unique<help::HelpFile>(std::make_unique<tv::TMemoryStream>(bytes));
}

TEST(HelpFileOpen, ReadsTheIndexAndTheTopics) {
    auto f = Open(SmallHelpFileBytes());
    EXPECT_EQ(f->FileStream->Status, tv::stOk);
    EXPECT_FALSE(f->IndexIsNew);
    EXPECT_EQ(f->TopicIndex->EntryCount, 2);
    auto three = f->ReadTopic(3);
    EXPECT_EQ(AllLines(*three, 46), (std::vector<std::string>{"Three", "", "See ten."}));
    EXPECT_EQ(three->LocateCrossRef(1), (help::CrossRefPlace{4, 3, 3, 10}));
    EXPECT_EQ(AllLines(*f->ReadTopic(4), 46), (std::vector<std::string>{"Ten"})) << "next higher context";
    EXPECT_EQ(AllLines(*f->ReadTopic(11), 46), NoHelp) << "above the highest: the spare slot";
    EXPECT_EQ(AllLines(*f->ReadTopic(3), 46), AllLines(*three, 46)) << "read again from the file";
}

TEST(HelpFileOpen, FourBytesFbhfCountAsNoMagic) {
    auto f = Open("FBHF");
    EXPECT_TRUE(f->IndexIsNew);
    EXPECT_EQ(f->IndexOffset, 12);
    EXPECT_EQ(f->TopicIndex->EntryCount, 0);
    EXPECT_EQ(AllLines(*f->ReadTopic(3), 46), NoHelp);
}

TEST(HelpFileOpen, PositionsZeroNegativeAndTopBitGiveTheNoHelpTopic) {
    std::string bytes = SmallHelpFileBytes();
    // With its top bit dropped the last value would be 16, a place inside the file, so it must be
    // refused as negative and not masked.
    for (int32_t position : {0, -1, int32_t(0x80000010)}) {
        auto f = Open(bytes);
        f->TopicIndex->TopicPositions[0] = position;
        EXPECT_EQ(AllLines(*f->ReadTopic(3), 46), NoHelp) << position;
        // The stream staying at stOk tells "no topic here" apart from a failed read.
        EXPECT_EQ(f->FileStream->Status, tv::stOk);
    }
}

TEST(HelpFileOpen, UnregisteredTypeAtAPositionGivesNoHelpAndGetError) {
    std::string bytes = SmallHelpFileBytes();
    auto probe = Open(bytes);
    // Slot 1 belongs to context 10. The first open only finds where that record starts, and its
    // first byte is part of the type number.
    int32_t at = probe->TopicIndex->TopicPositions[1];
    bytes[std::size_t(at)] = '\x99';
    auto f = Open(bytes);
    EXPECT_EQ(AllLines(*f->ReadTopic(10), 46), NoHelp);
    EXPECT_EQ(f->FileStream->Status, tv::stGetError);
}

TEST(HelpFileOpen, IndexPositionOutsideTheFileLeavesTheStreamInError) {
    std::string bytes = SmallHelpFileBytes();
    // Bytes 8 to 11 hold the position, low byte first. The file is shorter than 127 bytes, so the
    // changed low byte gives position 127, past its end.
    bytes[8] = '\x7F';  // index position far beyond the end
    auto f = Open(bytes);
    EXPECT_NE(f->FileStream->Status, tv::stOk);
    ASSERT_NE(f->TopicIndex, nullptr);
    EXPECT_EQ(AllLines(*f->ReadTopic(3), 46), NoHelp);
}

TEST(HelpFileOpen, ATopicWhereTheIndexShouldBeIsRejected) {
    std::string bytes = SmallHelpFileBytes();
    auto probe = Open(bytes);
    int32_t topicAt = probe->TopicIndex->TopicPositions[0];
    // Stores the position low byte first, as the header has it, so the index is looked for at a
    // valid record of the wrong type.
    for (int i = 0; i < 4; ++i) bytes[std::size_t(8 + i)] = char((topicAt >> (8 * i)) & 0xFF);
    auto f = Open(bytes);
    EXPECT_EQ(f->FileStream->Status, tv::stGetError);
    EXPECT_EQ(f->TopicIndex->EntryCount, 0);
}

TEST(HelpFileDisposal, WritableFileWithoutMagicGetsAHeaderAndAnEmptyIndex) {
    ScratchDir dir;
    std::string path = dir.Write("x.hlp", "plain text, no magic");
    help::RegisterHelpTypes();
    { help::HelpFile f(std::make_unique<tv::TBufStream>(path, tv::stOpen)); }
    std::string after = ScratchDir::Read(path);
    // 12 header bytes, then the type number and two zero counts over the old
    // text; the file keeps its length of 20.
    ASSERT_EQ(after.size(), 20u);
    EXPECT_EQ(after.substr(0, 4), "FBHF");
    EXPECT_EQ(after.substr(4, 4), std::string("\x0C\x00\x00\x00", 4)) << "length minus 8";
    EXPECT_EQ(after.substr(8, 4), std::string("\x0C\x00\x00\x00", 4));
    // Type number 0x2711, then entry count 0 and capacity 0. These six bytes end at 18, so the
    // last two of the old text remain.
    EXPECT_EQ(after.substr(12, 6), std::string("\x11\x27\x00\x00\x00\x00", 6));

    // The written file opens as a reference with an empty index.
    help::HelpFile again(std::make_unique<tv::TDosStream>(path, tv::stOpenRead));
    EXPECT_EQ(again.FileStream->Status, tv::stOk);
    EXPECT_FALSE(again.IndexIsNew);
}

TEST(HelpFileDisposal, ReadOnlyFileIsLeftUnchanged) {
    ScratchDir dir;
    const std::string content = "plain text, no magic";
    std::string path = dir.Write("x.hlp", content);
    help::RegisterHelpTypes();
    {
        help::HelpFile f(std::make_unique<tv::TDosStream>(path, tv::stOpenRead));
        EXPECT_EQ(f.FileStream->Status, tv::stOk);
        // The index is new here as well, yet a stream opened for reading must leave the old bytes
        // alone on disposal.
        EXPECT_TRUE(f.IndexIsNew);
    }
    EXPECT_EQ(ScratchDir::Read(path), content);
}

TEST(HelpFileDisposal, MissingFileIsInitErrorAndNothingIsCreated) {
    ScratchDir dir;
    help::RegisterHelpTypes();
    {
        help::HelpFile f(std::make_unique<tv::TDosStream>(dir.File("MARVOLIN.HLP"), tv::stOpenRead));
        EXPECT_EQ(f.FileStream->Status, tv::stInitError);
        EXPECT_TRUE(f.IndexIsNew);
        // A failed open still leaves an object that can be asked for topics.
        EXPECT_EQ(AllLines(*f.ReadTopic(0), 46), NoHelp);
    }
    EXPECT_FALSE(std::filesystem::exists(dir.File("MARVOLIN.HLP")));
}

}  // namespace
