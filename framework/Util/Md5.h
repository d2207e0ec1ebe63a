#pragma once
// MD5 message digest (RFC 1321), for file checksums. Not for security: MD5 is broken for that.
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

namespace Game {

class Md5 {
public:
    Md5();
    void Update(const void* data, size_t size);
    /// Finishes the digest; the object must not be updated afterwards.
    std::array<uint8_t, 16> Finish();
    /// Lowercase hexadecimal, two digits per byte (32 characters).
    static std::string ToHex(const std::array<uint8_t, 16>& digest);

private:
    void Transform(const uint8_t block[64]);

    std::array<uint32_t, 4> m_State;
    uint64_t m_Length = 0;  ///< bytes hashed so far
    std::array<uint8_t, 64> m_Buffer{};
    size_t m_Buffered = 0;
};

}  // namespace Game
