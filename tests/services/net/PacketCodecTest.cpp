// The packet framing: the exact bytes of an outgoing packet, and the decoder on every way the stream
// can be cut, on broken streams and on random input.
#include <random>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "NetTestSupport.h"
#include "services/net/PacketCodec.h"
#include "services/net/SocketClient.h"

namespace {

using NetTest::Bytes;
using NetTest::Frame;

// Checks EncodePacket against fixed bytes and PacketDecoder against whole, cut, broken and random
// streams. The decoder keeps its state between calls to Feed, passes finished bodies to a callback
// and returns an error once the stream is refused. Decoded gathers both results, so a test can
// compare one stream under many cuts. The header and random tests drive the decoder directly,
// because they also look at what it holds between calls.
struct Decoded {
    std::vector<std::string> bodies;
    std::optional<std::string> error;
};

/// Feeds `stream` cut at the given offsets (each a chunk end).
Decoded FeedInChunks(const Bytes& stream, const std::vector<std::size_t>& cuts) {
    Net::PacketDecoder decoder;
    Decoded out;
    std::size_t from = 0;
    std::vector<std::size_t> ends = cuts;
    // The stream's end closes the last chunk, so no cuts means a single read. Cuts must ascend and
    // stay within the stream, or end - from would wrap around: for 10 bytes, {3} gives chunks of 3
    // and 7.
    ends.push_back(stream.size());
    for (std::size_t end : ends) {
        auto error = decoder.Feed(std::span<const uint8_t>(stream.data() + from, end - from),
                                  [&](std::string body) { out.bodies.push_back(std::move(body)); });
        from = end;
        // Feeding stops at the first error, but bodies delivered before it are kept.
        if (error) {
            out.error = error;
            break;
        }
    }
    return out;
}

TEST(PacketCodecTest, LoginPacketIsByteForByteTheDocumentedExample) {
    const Bytes packet = Net::EncodePacket("'m':1, 'uid':'u42', 'lk':'T0k'", 1700000000);
    const std::string body = "{'m':1, 'uid':'u42', 'lk':'T0k' ,'__etc':1700000000}";
    ASSERT_EQ(body.size(), 52u);
    // The length word counts the body and the 4 bytes of the word after it: 52 + 4 = 56 = 0x38.
    // That last word is 10001 = 0x2711, and the 17 header bytes bring the packet to 69.
    Bytes expected = {0x00, 0x01, 0x02, 0x03, 0x04, 0x00, 0x00, 0x00, 0x05,
                      0x00, 0x00, 0x00, 0x38, 0x00, 0x00, 0x27, 0x11};
    expected.insert(expected.end(), body.begin(), body.end());
    EXPECT_EQ(packet.size(), 69u);
    EXPECT_EQ(packet, expected);
    EXPECT_EQ(SocketClient::ReverseBytes(0x11223344u), 0x44332211u);
}

TEST(PacketCodecTest, EveryCutOfTwoPacketsDecodesTheSameTwoBodies) {
    const std::string first = R"({"m":10,"s":1})";
    const std::string second = R"({"m":11,"s":1,"name":"é"})";
    Bytes stream = Frame(first);
    const Bytes tail = Frame(second);
    stream.insert(stream.end(), tail.begin(), tail.end());
    const std::vector<std::string> expected = {first, second};

    EXPECT_EQ(FeedInChunks(stream, {}).bodies, expected);  // several packets in one read
    // The packets take 31 and 43 bytes, so the cuts run from 1 to 73 and neither chunk is empty.
    // Cut 71 falls between the two bytes of "é", which shows that bodies are joined as bytes, not
    // characters.
    for (std::size_t cut = 1; cut < stream.size(); ++cut)
        EXPECT_EQ(FeedInChunks(stream, {cut}).bodies, expected) << "cut at " << cut;
    // The second cut moves in steps of 7 to limit the number of runs. It starts right after the
    // first, so one-byte middle chunks are covered too.
    for (std::size_t a = 1; a < stream.size(); ++a)
        for (std::size_t b = a + 1; b < stream.size(); b += 7)
            ASSERT_EQ(FeedInChunks(stream, {a, b}).bodies, expected) << "cuts at " << a << ", " << b;
    std::vector<std::size_t> everyByte;
    for (std::size_t i = 1; i < stream.size(); ++i) everyByte.push_back(i);
    EXPECT_EQ(FeedInChunks(stream, everyByte).bodies, expected);
}

TEST(PacketCodecTest, HeaderAloneIsConsumedAndTheBodyFollows) {
    const std::string body = R"({"m":10,"s":1})";
    const Bytes packet = Frame(body);
    Net::PacketDecoder decoder;
    std::vector<std::string> got;
    auto collect = [&](std::string b) { got.push_back(std::move(b)); };
    EXPECT_FALSE(decoder.Feed(std::span(packet.data(), Net::PacketHeaderSize), collect));
    EXPECT_TRUE(got.empty());
    // Nothing stays buffered, so the decoder itself has to remember the body length for the next
    // call.
    EXPECT_EQ(decoder.Buffered(), 0u);
    EXPECT_FALSE(decoder.Feed(std::span(packet.data() + Net::PacketHeaderSize, body.size()), collect));
    EXPECT_EQ(got, std::vector<std::string>{body});
}

TEST(PacketCodecTest, BrokenStreamsAreRefused) {
    Bytes badMarker = Frame("{}");
    // Offset 3 lies in the leading marker bytes, where Frame writes 3.
    badMarker[3] = 0x07;
    const struct {
        const char* name;
        Bytes stream;
        const char* reason;
    } cases[] = {
        {"length 3", Frame("", 3), "below 4"},
        {"2 MiB body", Frame("", 2u * 1024 * 1024 + 4), "over the limit"},
        {"bad marker", badMarker, "marker"},
    };
    // The two length cases send a header without a body, so the decoder must refuse them from the
    // length word alone, before it waits for or stores any body.
    for (const auto& c : cases) {
        Decoded out = FeedInChunks(c.stream, {});
        ASSERT_TRUE(out.error) << c.name;
        EXPECT_NE(out.error->find(c.reason), std::string::npos) << c.name << ": " << *out.error;
        EXPECT_TRUE(out.bodies.empty()) << c.name;
    }
    // A body of exactly the limit is still accepted; an empty body (length 4) too.
    Net::PacketDecoder decoder;
    // Only the header is sent, so this shows that the length is not refused; no body is completed.
    EXPECT_FALSE(decoder.Feed(Frame("", Net::PacketMaxBody + 4), [](std::string) {}));
    // An empty body is still delivered, as one empty string rather than as nothing.
    EXPECT_EQ(FeedInChunks(Frame(""), {}).bodies, std::vector<std::string>{""});
}

TEST(PacketCodecTest, RandomStreamsNeverCrashNorBufferWithoutBound) {
    // The fixed seed makes a failing run repeatable with the same standard library.
    std::mt19937 random(20261230);
    std::uniform_int_distribution<int> byte(0, 255);
    std::uniform_int_distribution<int> chunkSize(1, 300);
    std::uniform_int_distribution<int> kind(0, 9);
    int broken = 0;
    int delivered = 0;
    int pieces = 0;
    Net::PacketDecoder decoder;
    for (int chunk = 0; chunk < 20000; ++chunk) {
        if (decoder.Failed()) decoder = Net::PacketDecoder();  // a new connection
        Bytes bytes;
        const int k = kind(random);
        if (k < 6) {
            // A well-formed packet with a random body, now and then with a random length word.
            std::string body(static_cast<std::size_t>(chunkSize(random)), 'x');
            for (char& c : body) c = static_cast<char>(byte(random));
            // A random length word is nearly always over the limit. One that passes makes the
            // decoder take the following chunks as part of this body.
            bytes = k == 0 ? Frame(body, static_cast<uint32_t>(random())) : Frame(body);
        } else {
            bytes.resize(static_cast<std::size_t>(chunkSize(random)));
            for (uint8_t& b : bytes) b = static_cast<uint8_t>(byte(random));
        }
        // Hand it over in random pieces.
        for (std::size_t from = 0; from < bytes.size() && !decoder.Failed();) {
            const std::size_t n = std::min<std::size_t>(bytes.size() - from, chunkSize(random));
            if (decoder.Feed(std::span(bytes.data() + from, n), [&](std::string) { ++delivered; })) ++broken;
            from += n;
            ++pieces;
            // Checked after each piece, so even a passing peak is caught: at most one largest body
            // and one header may be held.
            ASSERT_LE(decoder.Buffered(), Net::PacketMaxBody + Net::PacketHeaderSize);
        }
    }
    // Both outcomes occur, so the run exercised decoding and refusal alike.
    EXPECT_GT(broken, 0);
    EXPECT_GT(delivered, 0);
    // Each chunk has at least one byte and meets a working decoder, so 20000 chunks give at least
    // 20000 pieces.
    EXPECT_GT(pieces, 10000);
}

}  // namespace
