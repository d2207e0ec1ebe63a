#pragma once
// The socket's packet format, both directions: five marker bytes 00 01 02 03 04, three unsigned 32-bit
// big-endian words (5, the length L = body bytes + 4, 10001), then the UTF-8 body. The decoder takes
// the byte stream in chunks of any size and hands out each complete body. No threads of its own.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Net {

constexpr std::size_t PacketHeaderSize = 17;
/// Largest body accepted from the server: a longer one would have to be buffered whole.
constexpr std::size_t PacketMaxBody = 1024 * 1024;

/// The value with its four bytes in reverse order: written by a little-endian writer it lands big-endian.
uint32_t ReverseBytes(uint32_t value);

/// The outgoing body "{" + content + " ,'__etc':" + serverTime + "}" framed as a packet.
std::vector<uint8_t> EncodePacket(std::string_view content, int64_t serverTime);

class PacketDecoder {
public:
    using BodyHandler = std::function<void(std::string body)>;

    /// Appends `bytes` and hands every body now complete to `onBody`, in order. Returns the reason
    /// when the stream is broken (bad marker, length below 4 or body over the limit); the decoder then
    /// takes nothing more.
    std::optional<std::string> Feed(std::span<const uint8_t> bytes, const BodyHandler& onBody);

    /// Bytes received and not yet handed out.
    std::size_t Buffered() const { return m_Queue.size() - m_Head; }
    /// Bytes the decoder's buffer holds room for.
    std::size_t HeldBytes() const { return m_Queue.capacity(); }
    bool Failed() const { return m_Failed; }

private:
    std::optional<std::string> TakeHeader();

    std::vector<uint8_t> m_Queue;  ///< received bytes; those before m_Head are consumed
    std::size_t m_Head = 0;
    /// The length word of the packet being assembled; 0 while no header has been taken.
    uint32_t mCurrentDPIntactLen = 0;
    bool m_Failed = false;
};

}  // namespace Net
