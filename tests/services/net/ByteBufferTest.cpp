// The binary writer and reader: byte orders of each width and a round trip of the whole family.
#include <gtest/gtest.h>

#include "services/net/ByteBuffer.h"

namespace {

// Writes one value of each kind and compares the whole byte sequence, so a wrong width shifts
// everything after it. The integer digits all differ, which makes a swapped byte visible.
TEST(ByteBufferTest, IntegersAreLittleEndianAndFloatsBigEndian) {
    ByteBuffer out;
    out.WriteShort(0x0102);
    out.WriteInt(0x01020304);
    out.WriteUInt32(0xA1B2C3D4u);
    out.WriteLong(0x0102030405060708LL);
    out.WriteFloat(1.0f);   // 3F 80 00 00
    out.WriteDouble(2.0);   // 40 00 00 00 00 00 00 00
    out.WriteString("hé");  // 3 UTF-8 bytes
    // The string starts with a 16-bit little-endian length that counts bytes, not characters: "hé"
    // gives 03 00, then 68 C3 A9.
    const std::vector<uint8_t> expected = {0x02, 0x01, 0x04, 0x03, 0x02, 0x01, 0xD4, 0xC3, 0xB2,
                                           0xA1, 0x08, 0x07, 0x06, 0x05, 0x04, 0x03, 0x02, 0x01,
                                           0x3F, 0x80, 0x00, 0x00, 0x40, 0x00, 0x00, 0x00, 0x00,
                                           0x00, 0x00, 0x00, 0x03, 0x00, 'h',  0xC3, 0xA9};
    EXPECT_EQ(out.ToBytes(), expected);
    EXPECT_EQ(out.GetLength(), expected.size());
}

TEST(ByteBufferTest, ReaderGivesBackWhatTheWriterWroteAndZerosPastTheEnd) {
    ByteBuffer out;
    out.WriteByte(0xFE);
    out.WriteShort(-2);
    out.WriteInt(-123456);
    // Above the largest signed 32-bit value, so a signed read would come back negative.
    out.WriteUInt32(4000000000u);
    out.WriteLong(-9000000000LL);
    out.WriteFloat(-3.5f);
    out.WriteDouble(6.25e10);
    out.WriteBytes(std::vector<uint8_t>{9, 8, 7});
    const std::vector<uint8_t> bytes = out.ToBytes();

    ByteBuffer in(bytes);
    EXPECT_EQ(in.ReadByte(), 0xFE);
    EXPECT_EQ(in.ReadShort(), -2);
    EXPECT_EQ(in.ReadInt(), -123456);
    EXPECT_EQ(in.ReadUInt32(), 4000000000u);
    EXPECT_EQ(in.ReadLong(), -9000000000LL);
    EXPECT_EQ(in.ReadFloat(), -3.5f);
    EXPECT_EQ(in.ReadDouble(), 6.25e10);
    // Asks for 5 bytes when 3 are left and gets those 3; WriteBytes stores no length of its own.
    EXPECT_EQ(in.ReadBytes(5), (std::vector<uint8_t>{9, 8, 7}));
    EXPECT_EQ(in.ReadInt(), 0);
    in.Close();
    EXPECT_EQ(in.GetLength(), 0u);
}

}  // namespace
