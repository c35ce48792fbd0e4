// Byte order, strings and the buffered stream's bookkeeping around its
// buffer's edges.
#include <gtest/gtest.h>

#include <string>

#include "../help/scratch_dir.h"
#include "tv/streams/stream_file.h"
#include "tv/streams/stream_memory.h"

namespace {

// Writes known bytes through memory and file streams and compares what is read back and, for
// files, what is on disk after closing. The test data depends on the position, so a block put in
// the wrong place shows: the i / 251 term makes byte 1024 a 4, where i * 7 alone would repeat the
// 0 of byte 0. Inner blocks end the writing stream's life before the file is read, since bytes may
// wait in its buffer until then.
std::string Pattern(std::size_t n) {
    std::string s(n, '\0');
    for (std::size_t i = 0; i < n; ++i) s[i] = char((i * 7 + i / 251) & 0xFF);
    return s;
}

TEST(StreamNumbers, AreLittleEndianAndSignedAsStored) {
    tv::TMemoryStream s;
    s.WriteU8(0x12);
    s.WriteU16(0x3456);
    s.WriteI16(-2);
    s.WriteU32(0x89ABCDEF);
    s.WriteI32(-100000);
    // Negative numbers are stored in two's complement: -2 is FE FF, and -100000 is 0xFFFE7960,
    // stored as 60 79 FE FF.
    EXPECT_EQ(s.Bytes(), std::string("\x12\x56\x34\xFE\xFF\xEF\xCD\xAB\x89\x60\x79\xFE\xFF", 13));
    s.Seek(0);
    EXPECT_EQ(s.ReadU8(), 0x12);
    EXPECT_EQ(s.ReadU16(), 0x3456);
    EXPECT_EQ(s.ReadI16(), -2);
    EXPECT_EQ(s.ReadU32(), 0x89ABCDEFu);
    EXPECT_EQ(s.ReadI32(), -100000);
    EXPECT_EQ(s.Status, tv::stOk);
}

TEST(StreamStrings, LengthByteThenBytesAndCutAt255) {
    tv::TMemoryStream s;
    s.WriteStr("");
    s.WriteStr("\x8F\xE0\xA8");  // CP866 bytes pass unchanged
    s.WriteStr(std::string(300, 'a'));
    // The length is given because the literal begins with a zero byte, which would otherwise end
    // it.
    EXPECT_EQ(s.Bytes().substr(0, 5), std::string("\x00\x03\x8F\xE0\xA8", 5));
    EXPECT_EQ(uint8_t(s.Bytes()[5]), 255);
    EXPECT_EQ(s.Bytes().size(), 5u + 1 + 255);
    s.Seek(0);
    EXPECT_EQ(s.ReadStr(), "");
    EXPECT_EQ(s.ReadStr(), "\x8F\xE0\xA8");
    EXPECT_EQ(s.ReadStr(), std::string(255, 'a'));
    EXPECT_EQ(s.Status, tv::stOk);
}

TEST(StreamStrings, ALengthBeyondTheEndFailsWithoutAllocating) {
    // The length byte claims 200 bytes and three follow. The literal is split because a, b and c
    // are hex digits and would be read as part of the escape.
    tv::TMemoryStream s(std::string("\xC8" "abc", 4));
    EXPECT_EQ(s.ReadStr(), "");
    EXPECT_EQ(s.Status, tv::stReadError);
}

TEST(BufferedStream, RoundTripAcrossTheBufferBoundaryMatchesUnbuffered) {
    ScratchDir dir;
    const std::string data = Pattern(5000);
    {
        tv::TBufStream out(dir.File("b"), tv::stCreate);
        // Pieces that straddle the 1024-byte edges in different ways.
        std::size_t pieces[] = {1, 1022, 3, 1024, 1025, 7, 1918};
        std::size_t at = 0;
        // The pieces end at 1, 1023, 1026, 2050, 3075, 3082 and 5000, so edges are crossed by
        // short pieces and by ones as long as the buffer or longer.
        for (std::size_t n : pieces) {
            out.Write(data.data() + at, n);
            at += n;
        }
        ASSERT_EQ(at, data.size());
        EXPECT_EQ(out.GetPos(), 5000);
        EXPECT_EQ(out.GetSize(), 5000) << "the size counts bytes still in the buffer";
        EXPECT_EQ(out.Status, tv::stOk);
    }
    EXPECT_EQ(ScratchDir::Read(dir.File("b")), data);

    tv::TBufStream in(dir.File("b"), tv::stOpenRead);
    std::string back(5000, '\0');
    in.Read(back.data(), 1000);
    // Runs from 1000 to 1048, across the first edge; the next read spans several buffers.
    in.Read(back.data() + 1000, 48);
    in.Read(back.data() + 1048, 3952);
    EXPECT_EQ(in.Status, tv::stOk);
    EXPECT_EQ(back, data);
    in.ReadU8();
    EXPECT_EQ(in.Status, tv::stReadError);
}

TEST(BufferedStream, SeekBackPatchesWhatWasWritten) {
    ScratchDir dir;
    {
        tv::TBufStream s(dir.File("p"), tv::stCreate);
        // Holds the place of a number known only once the body is written.
        s.WriteU32(0);
        std::string body = Pattern(3000);
        s.Write(body.data(), body.size());
        int32_t end = s.GetPos();
        // By now 3004 bytes are written, so the start has long left the buffer and must be patched
        // in the file.
        s.Seek(0);
        s.WriteI32(end);
        // Without this the next byte would land at offset 4, over the body.
        s.Seek(end);
        s.WriteU8(0xAA);
    }
    std::string f = ScratchDir::Read(dir.File("p"));
    ASSERT_EQ(f.size(), 3005u);
    EXPECT_EQ(f.substr(0, 4), std::string("\xBC\x0B\x00\x00", 4));  // 3004
    EXPECT_EQ(f.substr(4, 3000), Pattern(3000));
    EXPECT_EQ(uint8_t(f[3004]), 0xAA);
}

TEST(BufferedStream, ReadsAfterWritesSeeTheWrittenBytes) {
    ScratchDir dir;
    tv::TBufStream s(dir.File("rw"), tv::stCreate);
    std::string data = Pattern(1500);
    s.Write(data.data(), data.size());
    // The ten bytes from 1020 to 1029 lie on both sides of the edge at 1024.
    s.Seek(1020);
    std::string mid(10, '\0');
    s.Read(mid.data(), 10);
    EXPECT_EQ(mid, data.substr(1020, 10));
    // Goes where the read stopped, however far ahead the buffer was filled.
    s.Write("XY", 2);  // overwrites 1030 and 1031
    s.Seek(1028);
    std::string after(6, '\0');
    s.Read(after.data(), 6);
    EXPECT_EQ(after, data.substr(1028, 2) + "XY" + data.substr(1032, 2));
    EXPECT_EQ(s.GetSize(), 1500);
    EXPECT_EQ(s.Status, tv::stOk);
}

}  // namespace
