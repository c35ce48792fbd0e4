// The error rule every stream kind shares: after the first error reads give
// zeros, seeks and writes are ignored, and position and size are -1.
#include <gtest/gtest.h>

#include <memory>

#include "../help/scratch_dir.h"
#include "tv/streams/stream_file.h"
#include "tv/streams/stream_memory.h"

namespace {

using tv::TStream;

// Each kind of stream over the same six bytes, opened for reading and writing.
struct StreamMaker {
    // Becomes part of the test's name, so it must be unique and made of letters, digits or
    // underscores.
    const char* Name;
    // A plain function pointer is enough because the makers capture nothing; what they need comes
    // in as the directory.
    std::unique_ptr<TStream> (*Make)(const ScratchDir& dir);
};

const std::string Six = "ABCDEF";

// The tiny variant has a buffer of 4, smaller than the six bytes, so even these short tests cross
// its edge.
const StreamMaker Makers[] = {
    {"TDosStream", [](const ScratchDir& d) -> std::unique_ptr<TStream> {
         return std::make_unique<tv::TDosStream>(d.Write("f", Six), tv::stOpen);
     }},
    {"TBufStream", [](const ScratchDir& d) -> std::unique_ptr<TStream> {
         return std::make_unique<tv::TBufStream>(d.Write("f", Six), tv::stOpen);
     }},
    {"TBufStreamTiny", [](const ScratchDir& d) -> std::unique_ptr<TStream> {
         return std::make_unique<tv::TBufStream>(d.Write("f", Six), tv::stOpen, 4);
     }},
    {"TMemoryStream", [](const ScratchDir&) -> std::unique_ptr<TStream> {
         return std::make_unique<tv::TMemoryStream>(Six);
     }},
};

class StreamErrorRule : public ::testing::TestWithParam<StreamMaker> {
protected:
    // Declared before the stream: the maker writes its file here, and the stream is destroyed
    // before the directory.
    ScratchDir dir;
    std::unique_ptr<TStream> s = GetParam().Make(dir);
};

TEST_P(StreamErrorRule, ShortReadZeroesTheBufferAndEverythingAfter) {
    ASSERT_EQ(s->GetSize(), 6);
    s->Seek(4);
    // Filled with "x" so that zeroing shows. Two bytes, "EF", could still be read from 4, but a
    // short read clears all four.
    char buf[4] = {'x', 'x', 'x', 'x'};
    s->Read(buf, 4);
    EXPECT_EQ(s->Status, tv::stReadError);
    EXPECT_EQ(std::string(buf, 4), std::string(4, '\0'));
    EXPECT_EQ(s->GetPos(), -1);
    EXPECT_EQ(s->GetSize(), -1);

    s->Seek(0);  // ignored
    EXPECT_EQ(s->ReadU8(), 0);
    EXPECT_EQ(s->ReadU32(), 0u);
    EXPECT_EQ(s->ReadStr(), "");
    EXPECT_EQ(s->Get(), nullptr);
    EXPECT_EQ(s->Status, tv::stReadError) << "the first error is kept";
}

TEST_P(StreamErrorRule, WritesAfterAnErrorChangeNothing) {
    char buf[8];
    s->Seek(0);
    s->Read(buf, 8);  // past the end
    ASSERT_NE(s->Status, tv::stOk);
    // Ignored like the write after it, because the error from the long read still stands.
    s->Seek(0);
    s->Write("zz", 2);
    s->Flush();
    // Clears the error, and only then does the size read 6 again. Had the write only been put off,
    // the bytes read back below would differ.
    s->Reset();
    EXPECT_EQ(s->GetSize(), 6);
    s->Seek(0);
    char back[6];
    s->Read(back, 6);
    EXPECT_EQ(s->Status, tv::stOk);
    EXPECT_EQ(std::string(back, 6), Six);
}

TEST_P(StreamErrorRule, NegativeSeekIsAnAccessError) {
    s->Seek(-1);
    EXPECT_EQ(s->Status, tv::stError);
    EXPECT_EQ(s->ReadU16(), 0);
}

TEST_P(StreamErrorRule, CanReadRefusesMoreThanRemainsWithoutTouchingData) {
    // Four of the six bytes remain after 2, so 4 is the largest count accepted. Asking for 5 sets
    // the error though nothing is read.
    s->Seek(2);
    EXPECT_TRUE(s->CanRead(4));
    EXPECT_EQ(s->Status, tv::stOk);
    EXPECT_FALSE(s->CanRead(5));
    EXPECT_EQ(s->Status, tv::stReadError);
}

INSTANTIATE_TEST_SUITE_P(AllKinds, StreamErrorRule, ::testing::ValuesIn(Makers),
                         [](const auto& p) { return std::string(p.param.Name); });

TEST(FileStreamOpen, MissingFileIsInitErrorWithSizeMinusOne) {
    ScratchDir dir;
    tv::TDosStream dos(dir.File("absent.hlp"), tv::stOpenRead);
    tv::TBufStream buf(dir.File("absent.hlp"), tv::stOpenRead);
    // The casts give the list one element type, so both kinds go through the same checks.
    for (TStream* s : {static_cast<TStream*>(&dos), static_cast<TStream*>(&buf)}) {
        EXPECT_EQ(s->Status, tv::stInitError);
        EXPECT_NE(s->ErrorInfo, 0);
        EXPECT_EQ(s->GetSize(), -1);
        EXPECT_EQ(s->ReadU32(), 0u);
    }
}

TEST(FileStreamOpen, DirectoryAndUnknownModeCannotBeOpened) {
    ScratchDir dir;
    dir.Write("f", "x");
    EXPECT_EQ(tv::TDosStream(dir.File(""), tv::stOpenRead).Status, tv::stInitError);
    // The file exists, so only the mode can be the cause.
    EXPECT_EQ(tv::TDosStream(dir.File("f"), 0x1234).Status, tv::stInitError);
}

TEST(FileStreamOpen, WritingAReadOnlyStreamFailsAndLeavesTheFile) {
    ScratchDir dir;
    std::string f = dir.Write("f", Six);
    {
        tv::TBufStream s(f, tv::stOpenRead);
        s.Write("zz", 2);
        // A buffered write may not reach the file until it is flushed, so the status is checked
        // after this. The unbuffered stream below is checked right after its write.
        s.Flush();
        EXPECT_EQ(s.Status, tv::stWriteError);
    }
    {
        tv::TDosStream s(f, tv::stOpenRead);
        s.Write("zz", 2);
        EXPECT_EQ(s.Status, tv::stWriteError);
    }
    // Read after both blocks have closed their streams, so nothing can still be waiting to be
    // written.
    EXPECT_EQ(ScratchDir::Read(f), Six);
}

TEST(FileStreamOpen, CreateTruncatesAnExistingFile) {
    ScratchDir dir;
    std::string f = dir.Write("f", Six);
    // The file holds six bytes at this point, so a size of 0 proves that it was emptied.
    tv::TDosStream s(f, tv::stCreate);
    EXPECT_EQ(s.Status, tv::stOk);
    EXPECT_EQ(s.GetSize(), 0);
}

}  // namespace
