#pragma once
// A small binary writer and reader over one byte stream. Integers are little-endian; floats and doubles
// are written with their bytes in big-endian order. A buffer made empty is a writer; one made over
// bytes reads them. Reading past the end gives zeros (and ReadBytes fewer bytes). One thread at a time.
#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

class ByteBuffer {
public:
    ByteBuffer() = default;
    explicit ByteBuffer(std::span<const uint8_t> data) : m_Stream(data.begin(), data.end()) {}

    void WriteByte(uint8_t v) { m_Stream.push_back(v); }
    void WriteShort(int16_t v) { WriteLittle(static_cast<uint16_t>(v), 2); }
    void WriteInt(int32_t v) { WriteLittle(static_cast<uint32_t>(v), 4); }
    void WriteUInt32(uint32_t v) { WriteLittle(v, 4); }
    void WriteLong(int64_t v) { WriteLittle(static_cast<uint64_t>(v), 8); }
    void WriteFloat(float v);
    void WriteDouble(double v);
    /// A 16-bit little-endian byte count, then the UTF-8 bytes (at most 65535 of them).
    void WriteString(std::string_view utf8);
    /// The bytes as they are, without a count.
    void WriteBytes(std::span<const uint8_t> bytes) {
        m_Stream.insert(m_Stream.end(), bytes.begin(), bytes.end());
    }

    uint8_t ReadByte() { return static_cast<uint8_t>(ReadLittle(1)); }
    int16_t ReadShort() { return static_cast<int16_t>(ReadLittle(2)); }
    int32_t ReadInt() { return static_cast<int32_t>(ReadLittle(4)); }
    uint32_t ReadUInt32() { return static_cast<uint32_t>(ReadLittle(4)); }
    int64_t ReadLong() { return static_cast<int64_t>(ReadLittle(8)); }
    float ReadFloat();
    double ReadDouble();
    std::vector<uint8_t> ReadBytes(std::size_t len);

    /// The whole stream, written and unread bytes alike.
    std::vector<uint8_t> ToBytes() const { return m_Stream; }
    /// Nothing is held back: every write lands in the stream at once.
    void Flush() {}
    std::size_t GetLength() const { return m_Stream.size(); }
    /// Forgets the stream; the buffer is empty afterwards.
    void Close();

private:
    void WriteLittle(uint64_t v, int bytes);
    uint64_t ReadLittle(int bytes);

    std::vector<uint8_t> m_Stream;
    std::size_t m_ReadPos = 0;
};
