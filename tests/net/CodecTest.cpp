/*
 * Pins down the wire format: a marker byte, a four-byte length with its low byte first, then a
 * body that opens with the message id.
 */
#include <gtest/gtest.h>

#include <vector>

#include "net/BufferIO.h"

using namespace std::string_view_literals;

// The length counts the body alone: 4 for the id, 2 + 2 for "ab", 2, 1, and 2 for the empty string
// make 13.
TEST(Codec, WritesFramesAsTheServerReadsThem) {
    EXPECT_EQ(BufferIO(MessageId::Heartbeat).bytes(), "\x2F\x04\0\0\0\x09\0\0\0"sv);
    EXPECT_EQ(BufferIO(MessageId::SetName, "ab", Short{-2}, Byte{5}, "").bytes(),
              "\x2F\x0D\0\0\0\xEB\x03\0\0\x02\0ab\xFE\xFF\x05\0\0"sv);
}

TEST(Codec, ReadsSignedFieldsAndZerosPastTheEnd) {
    Buffer in("\x80\xFF\xFF\xFF\xFF\x34\x12"sv);
    EXPECT_EQ(in.readByte(), -128);
    EXPECT_EQ(in.readShort(), -1);
    EXPECT_EQ(in.readUTF(), "");  // a negative count
    EXPECT_FALSE(in.wasReadPastEnd());
    // Only 34 12 is left, so the two upper bytes read as zero.
    EXPECT_EQ(in.readInt(), 0x1234);
    EXPECT_TRUE(in.wasReadPastEnd());
    EXPECT_EQ(in.readUTF(), "");
}

// 2 + 2042 bytes leave 3 of 2047: four-byte fields are dropped whole, and smaller ones still go
// in.
TEST(Codec, RefusesWholeFieldsThatDoNotFit) {
    Buffer out;
    out.addUTF(std::string(2042, 'x'));
    out.addInt(1);
    out.addUTF("ab");
    EXPECT_EQ(out.getDataUsed(), 2044);
    out.addShort(1);
    out.addByte(1);
    out.addByte(1);
    EXPECT_EQ(out.getDataUsed(), 2047);
}

// The count claims 2147483647 entries, but reading stops after the two bytes present.
TEST(Codec, FollowsACountOnlyAsFarAsTheBodyReaches) {
    Buffer in("\xFF\xFF\xFF\x7F\x01\x02"sv);
    std::vector<int> entries;
    in.readEntries(in.readInt(), [&] { entries.push_back(in.readByte()); });
    EXPECT_EQ(entries, (std::vector{1, 2}));
}

// The first and last splits feed one empty piece.
TEST(FrameReader, CutsFramesWhereverTheStreamIsSplit) {
    constexpr auto kStream = "\x2F\x04\0\0\0\x09\0\0\0?\x05\0\0\0\x3F\x1F\0\0\x07"sv;
    for (size_t split = 0; split <= kStream.size(); ++split) {
        FrameReader reader;
        std::vector<std::string> bodies;
        const auto keep = [&](Buffer& body) { bodies.emplace_back(body.bytes()); };
        ASSERT_TRUE(reader.feed(kStream.substr(0, split), keep) && reader.feed(kStream.substr(split), keep));
        EXPECT_EQ(bodies, (std::vector{std::string("\x09\0\0\0"sv), std::string("\x3F\x1F\0\0\x07"sv)})) << split;
    }
}

// Lengths 0, -1 and 2048 fail on the header alone, before a body byte comes.
TEST(FrameReader, GivesUpOnAnImpossibleLength) {
    for (const auto header : {"\x2F\0\0\0\0"sv, "\x2F\xFF\xFF\xFF\xFF"sv, "\x2F\0\x08\0\0"sv}) {
        EXPECT_FALSE(FrameReader().feed(header, [](Buffer&) {}));
    }
}
