/*
 * Frames outgoing texts and cuts the incoming byte stream back into bodies. Feed() appends each
 * chunk, lets TakeHeader() check and consume a header, then waits until the whole body is there.
 * The read position and the pending length survive between calls, so a packet may be split
 * anywhere.
 */
#include "services/net/PacketCodec.h"

#include "services/net/ByteBuffer.h"

namespace Net {
namespace {

constexpr uint8_t Markers[5] = {0x00, 0x01, 0x02, 0x03, 0x04};
constexpr uint32_t SentWord1 = 5;
constexpr uint32_t SentWord3 = 10001;

uint32_t ReadBigEndian(const uint8_t* p) {
    return (uint32_t{p[0]} << 24) | (uint32_t{p[1]} << 16) | (uint32_t{p[2]} << 8) | uint32_t{p[3]};
}

}  // namespace

uint32_t ReverseBytes(uint32_t v) {
    return (v >> 24) | ((v >> 8) & 0xFF00u) | ((v << 8) & 0xFF0000u) | (v << 24);
}

std::vector<uint8_t> EncodePacket(std::string_view content, int64_t serverTime) {
    // content comes without outer braces. For "'m':1" at time 100 the body is "{'m':1
    // ,'__etc':100}", 20 bytes, so the length word is 24 and the packet 37 bytes.
    const std::string body = "{" + std::string(content) + " ,'__etc':" + std::to_string(serverTime) + "}";
    ByteBuffer buffer;
    for (uint8_t marker : Markers) buffer.WriteByte(marker);
    buffer.WriteUInt32(ReverseBytes(SentWord1));
    buffer.WriteUInt32(ReverseBytes(static_cast<uint32_t>(body.size() + 4)));
    buffer.WriteUInt32(ReverseBytes(SentWord3));
    buffer.WriteBytes({reinterpret_cast<const uint8_t*>(body.data()), body.size()});
    std::vector<uint8_t> packet = buffer.ToBytes();
    buffer.Close();
    return packet;
}

// Needs PacketHeaderSize bytes buffered. It changes the decoder only after its checks pass; on an
// error Feed() does the resetting.
std::optional<std::string> PacketDecoder::TakeHeader() {
    const uint8_t* header = m_Queue.data() + m_Head;
    for (std::size_t i = 0; i < sizeof(Markers); ++i) {
        if (header[i] != Markers[i]) return "bad packet marker at byte " + std::to_string(i);
    }
    // The length follows the five markers and the first word: 5 + 4 = 9.
    const uint32_t length = ReadBigEndian(header + 9);
    // Must come before the subtractions below, which would wrap around in unsigned arithmetic.
    // Exactly 4 means an empty body, so a stored length is never 0 and 0 can mean that no header
    // is taken.
    if (length < 4) return "packet length " + std::to_string(length) + " is below 4";
    if (length - 4 > PacketMaxBody)
        return "packet body of " + std::to_string(length - 4) + " bytes is over the limit";
    mCurrentDPIntactLen = length;
    m_Head += PacketHeaderSize;
    return std::nullopt;
}

std::optional<std::string> PacketDecoder::Feed(std::span<const uint8_t> bytes, const BodyHandler& onBody) {
    if (m_Failed) return "the stream is already broken";
    m_Queue.insert(m_Queue.end(), bytes.begin(), bytes.end());
    // One packet per pass; a read may carry any number of them.
    while (true) {
        if (mCurrentDPIntactLen == 0) {
            if (Buffered() < PacketHeaderSize) break;
            if (std::optional<std::string> error = TakeHeader()) {
                // Bodies completed earlier in this call have already been handed out; only the
                // unread bytes are thrown away.
                m_Failed = true;
                m_Queue.clear();
                m_Head = 0;
                return error;
            }
        }
        const std::size_t bodySize = mCurrentDPIntactLen - 4;
        if (Buffered() < bodySize) break;
        std::string body(reinterpret_cast<const char*>(m_Queue.data() + m_Head), bodySize);
        // The packet is marked consumed before the handler runs, so Buffered() called from there
        // no longer counts it.
        m_Head += bodySize;
        mCurrentDPIntactLen = 0;
        onBody(std::move(body));
    }
    // Drop the consumed front once it outweighs what is left, so the queue never grows past one packet.
    if (m_Head > 0 && m_Head >= Buffered()) {
        // With 30 bytes consumed and 20 left, 20 are moved; a move never exceeds what was
        // consumed. The capacity stays, so HeldBytes() does not fall.
        m_Queue.erase(m_Queue.begin(), m_Queue.begin() + static_cast<std::ptrdiff_t>(m_Head));
        m_Head = 0;
    }
    return std::nullopt;
}

}  // namespace Net
