// Stored objects: type numbers, Get and Put, and what happens with types
// nobody registered.
#include <gtest/gtest.h>

#include "tv/streams/stream_memory.h"

namespace {

class Pair : public tv::TStreamable {
public:
    Pair(uint16_t a, std::string b) : A(a), B(std::move(b)) {}
    static std::unique_ptr<Pair> Load(tv::TStream& s) {
        // A is read into a local before B, because the order in which function arguments are
        // evaluated is unspecified and two reads inside make_unique could swap. The reads must
        // mirror the order of the writes in Store.
        uint16_t a = s.ReadU16();
        return std::make_unique<Pair>(a, s.ReadStr());
    }
    void Store(tv::TStream& s) const override {
        s.WriteU16(A);
        s.WriteStr(B);
    }
    uint16_t A;
    std::string B;
};

class Stranger : public tv::TStreamable {
public:
    void Store(tv::TStream&) const override {}
};

// Inherits Store and the constructors, so nothing but its class sets it apart from a registered
// Pair.
class Other : public Pair {
    using Pair::Pair;
};

constexpr uint16_t PairType = 0x7A01;

class StreamRegistry : public ::testing::Test {
protected:
    // Runs before each test, so within one process the same record is registered again and again.
    // That works only because an identical registration is accepted.
    void SetUp() override { ASSERT_TRUE(tv::RegisterType(tv::MakeStreamRec<Pair>(PairType))); }
};

TEST_F(StreamRegistry, PutWritesTheTypeNumberThenTheRecordAndGetReadsItBack) {
    tv::TMemoryStream s;
    Pair p(0x0102, "ab");
    s.Put(&p);
    s.Put(nullptr);
    // Numbers go low byte first: 0x7A01 as 01 7A, A as 02 01, then the length byte 02, "ab", and
    // two zero bytes for the null pointer. The explicit 9 keeps those zeros in the string, and the
    // split literal keeps "ab" out of the hex escape.
    EXPECT_EQ(s.Bytes(), std::string("\x01\x7A\x02\x01\x02" "ab" "\x00\x00", 9));
    s.Seek(0);
    std::unique_ptr<Pair> back = s.GetAs<Pair>();
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->A, 0x0102);
    EXPECT_EQ(back->B, "ab");
    EXPECT_EQ(s.Get(), nullptr) << "type number 0 is no object";
    EXPECT_EQ(s.Status, tv::stOk);
}

TEST_F(StreamRegistry, UnregisteredTypeNumberGivesGetError) {
    tv::TMemoryStream s(std::string("\x34\x12\x00\x00", 4));
    EXPECT_EQ(s.Get(), nullptr);
    EXPECT_EQ(s.Status, tv::stGetError);
    EXPECT_EQ(uint16_t(s.ErrorInfo), 0x1234);
}

TEST_F(StreamRegistry, PutOfAnUnregisteredClassGivesPutErrorAndWritesNothing) {
    tv::TMemoryStream s;
    Stranger x;
    s.Put(&x);
    EXPECT_EQ(s.Status, tv::stPutError);
    EXPECT_TRUE(s.Bytes().empty());
    Other derived(1, "x");  // a subclass is a class of its own
    tv::TMemoryStream t;
    t.Put(&derived);
    EXPECT_EQ(t.Status, tv::stPutError);
}

TEST_F(StreamRegistry, GetAsRejectsAnObjectOfAnotherClass) {
    tv::TMemoryStream s;
    Pair p(1, "x");
    s.Put(&p);
    s.Seek(0);
    EXPECT_EQ(s.GetAs<Stranger>(), nullptr);
}

TEST_F(StreamRegistry, ConflictingRegistrationsAreRefused) {
    EXPECT_TRUE(tv::RegisterType(tv::MakeStreamRec<Pair>(PairType))) << "same record again";
    EXPECT_FALSE(tv::RegisterType(tv::MakeStreamRec<Pair>(PairType + 1)));
    EXPECT_FALSE(tv::RegisterType(tv::MakeStreamRec<Other>(PairType)));
    EXPECT_FALSE(tv::RegisterType(tv::MakeStreamRec<Other>(0)));
    // A refused registration must leave nothing behind under the number it asked for.
    EXPECT_EQ(tv::FindStreamRec(PairType + 1), nullptr);
}

}  // namespace
