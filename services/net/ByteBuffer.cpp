/*
 * Encodes numbers by shifting, so the byte order does not depend on the machine. Writes append to
 * m_Stream and reads advance m_ReadPos, which never passes the stream's end. Values carry no type
 * tag, so a reader has to ask for them in the order they were written.
 */
#include "services/net/ByteBuffer.h"

#include <algorithm>
#include <bit>
#include <string>

void ByteBuffer::WriteLittle(uint64_t v, int bytes) {
    // The lowest byte goes first: 0x1234 in 2 bytes is stored as 34 12.
    for (int i = 0; i < bytes; ++i) m_Stream.push_back(static_cast<uint8_t>(v >> (8 * i)));
}

uint64_t ByteBuffer::ReadLittle(int bytes) {
    uint64_t v = 0;
    // A read cut off by the end keeps the low bytes it got: a lone 0x34 read as a short gives
    // 0x0034.
    for (int i = 0; i < bytes && m_ReadPos < m_Stream.size(); ++i, ++m_ReadPos)
        v |= static_cast<uint64_t>(m_Stream[m_ReadPos]) << (8 * i);
    return v;
}

void ByteBuffer::WriteFloat(float v) {
    const uint32_t bits = std::bit_cast<uint32_t>(v);
    // The highest byte goes first: 1.0f has the bits 0x3F800000 and is stored as 3F 80 00 00.
    for (int i = 3; i >= 0; --i) m_Stream.push_back(static_cast<uint8_t>(bits >> (8 * i)));
}

void ByteBuffer::WriteDouble(double v) {
    const uint64_t bits = std::bit_cast<uint64_t>(v);
    for (int i = 7; i >= 0; --i) m_Stream.push_back(static_cast<uint8_t>(bits >> (8 * i)));
}

float ByteBuffer::ReadFloat() {
    uint32_t bits = 0;
    for (int i = 0; i < 4; ++i) bits = (bits << 8) | ReadByte();
    return std::bit_cast<float>(bits);
}

double ByteBuffer::ReadDouble() {
    uint64_t bits = 0;
    for (int i = 0; i < 8; ++i) bits = (bits << 8) | ReadByte();
    return std::bit_cast<double>(bits);
}

void ByteBuffer::WriteString(std::string_view utf8) {
    const std::size_t count = std::min<std::size_t>(utf8.size(), 0xFFFF);
    WriteLittle(count, 2);
    m_Stream.insert(m_Stream.end(), utf8.begin(), utf8.begin() + static_cast<std::ptrdiff_t>(count));
}

std::vector<uint8_t> ByteBuffer::ReadBytes(std::size_t len) {
    // The subtraction cannot wrap, because m_ReadPos is at most the stream's size.
    const std::size_t n = std::min(len, m_Stream.size() - m_ReadPos);
    std::vector<uint8_t> out(m_Stream.begin() + static_cast<std::ptrdiff_t>(m_ReadPos),
                             m_Stream.begin() + static_cast<std::ptrdiff_t>(m_ReadPos + n));
    m_ReadPos += n;
    return out;
}

void ByteBuffer::Close() {
    m_Stream.clear();
    m_Stream.shrink_to_fit();
    // Must go back to 0 with the cleared stream, or the subtraction in ReadBytes would wrap.
    m_ReadPos = 0;
}
