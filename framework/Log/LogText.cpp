/*
 * Turns arbitrary bytes into text that fits on one log line. Escape walks the input one character
 * at a time: Utf8CharLength checks the bytes at the current position, and its answer decides
 * whether they are copied, escaped as a code point or escaped as a single byte. All positions are
 * byte offsets, and the output may be longer than the input.
 */
#include "framework/Log/LogText.h"

#include <cstdint>
#include <cstdio>

namespace LogText {
namespace {

// Four characters, as in "\x1b", and the terminator fill the buffer.
void AppendHexByte(std::string& out, unsigned char byte) {
    char text[5];
    std::snprintf(text, sizeof text, "\\x%02x", byte);
    out += text;
}

// Four hex digits suffice because the only code points sent here are C1 controls, U+2028 and
// U+2029.
void AppendCodePoint(std::string& out, uint32_t codePoint) {
    char text[7];
    std::snprintf(text, sizeof text, "\\u%04x", static_cast<unsigned>(codePoint));
    out += text;
}

/// The code point of the valid character of `length` bytes at `p`.
uint32_t Decode(const unsigned char* p, std::size_t length) {
    if (length == 1) return p[0];
    // The shift leaves just the lead byte's payload bits: 0x1F for two bytes, 0x0F for three, 0x07
    // for four. C2 85 gives 2, then (2 << 6) | 5 = 0x85.
    uint32_t value = p[0] & (0x7F >> length);
    for (std::size_t i = 1; i < length; ++i) value = (value << 6) | (p[i] & 0x3F);
    return value;
}

bool IsLineOrControl(uint32_t codePoint) {
    return (codePoint >= 0x80 && codePoint <= 0x9F) || codePoint == 0x2028 || codePoint == 0x2029;
}

}  // namespace

std::size_t Utf8CharLength(std::string_view text, std::size_t at) {
    const auto* p = reinterpret_cast<const unsigned char*>(text.data()) + at;
    const std::size_t left = text.size() - at;
    if (left == 0) return 0;
    if (p[0] < 0x80) return 1;
    std::size_t length = 0;
    uint32_t min = 0;
    if ((p[0] & 0xE0) == 0xC0) {
        length = 2;
        min = 0x80;
    } else if ((p[0] & 0xF0) == 0xE0) {
        length = 3;
        min = 0x800;
    } else if ((p[0] & 0xF8) == 0xF0) {
        length = 4;
        min = 0x10000;
    } else {
        return 0;
    }
    // Checked before the continuation bytes are read, so a character cut off at the end stays
    // within the view.
    if (left < length) return 0;
    for (std::size_t i = 1; i < length; ++i)
        if ((p[i] & 0xC0) != 0x80) return 0;
    const uint32_t value = Decode(p, length);
    // C0 80 has a valid shape but decodes to 0, below the two-byte minimum 0x80, and is refused as
    // overlong.
    if (value < min || value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF)) return 0;
    return length;
}

std::string Escape(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        const auto byte = static_cast<unsigned char>(text[i]);
        const std::size_t length = Utf8CharLength(text, i);
        if (length == 0) {
            AppendHexByte(out, byte);
            // Moves on one byte only, so a valid character right after a bad byte is still
            // recognised.
            ++i;
            continue;
        }
        if (length == 1) {
            switch (byte) {
                case '\n':
                    out += "\\n";
                    break;
                case '\r':
                    out += "\\r";
                    break;
                case '\t':
                    out += "\\t";
                    break;
                default:
                    if (byte < 0x20 || byte == 0x7F)
                        AppendHexByte(out, byte);
                    else
                        out += static_cast<char>(byte);
            }
            ++i;
            continue;
        }
        const uint32_t codePoint = Decode(reinterpret_cast<const unsigned char*>(text.data()) + i, length);
        if (IsLineOrControl(codePoint))
            AppendCodePoint(out, codePoint);
        else
            out.append(text.substr(i, length));
        i += length;
    }
    return out;
}

}  // namespace LogText
