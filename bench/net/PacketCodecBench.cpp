// Packet framing on the socket's I/O thread: building one outgoing packet, and reassembling a stream
// of replies handed over in reads of the socket's 8192-byte buffer.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "services/net/PacketCodec.h"
#include "services/net/SocketClient.h"

namespace {

// Times the framing of one short message. The vector is created and destroyed inside the loop, so
// its allocation is part of the figure.
void BM_EncodeLoginPacket(benchmark::State& state) {
    for (auto _ : state) {
        std::vector<uint8_t> packet = Net::EncodePacket("'m':1, 'uid':'u42', 'lk':'T0k'", 1700000000);
        benchmark::DoNotOptimize(packet.data());
    }
}
BENCHMARK(BM_EncodeLoginPacket);

/// Replies of `bodySize` bytes back to back, decoded in reads of MAX_READ bytes.
void BM_DecodeStream(benchmark::State& state) {
    const std::size_t bodySize = static_cast<std::size_t>(state.range(0));
    std::vector<uint8_t> stream;
    // The fixed JSON text takes 19 characters before the filler and 2 after it, so the body is
    // exactly bodySize long. A bodySize below 21 would wrap the unsigned subtraction; the smallest
    // argument is 64.
    const std::string body = R"({"m":10,"s":1,"d":")" + std::string(bodySize - 21, 'x') + "\"}";
    for (int i = 0; i < 64; ++i) {
        // The length is written high byte first and equals the body plus the four bytes placed
        // between it and the body: a 4096-byte body gives 4100, stored as 0, 0, 16, 4.
        const uint32_t length = static_cast<uint32_t>(body.size() + 4);
        const std::vector<uint8_t> packet = {0,
                                             1,
                                             2,
                                             3,
                                             4,
                                             0,
                                             0,
                                             0,
                                             5,
                                             static_cast<uint8_t>(length >> 24),
                                             static_cast<uint8_t>(length >> 16),
                                             static_cast<uint8_t>(length >> 8),
                                             static_cast<uint8_t>(length),
                                             0x00,
                                             0x00,
                                             0x27,
                                             0x11};
        stream.insert(stream.end(), packet.begin(), packet.end());
        stream.insert(stream.end(), body.begin(), body.end());
    }
    for (auto _ : state) {
        Net::PacketDecoder decoder;
        std::size_t bodies = 0;
        // Reads cut the stream without regard to packet borders. With 17 bytes ahead of each body,
        // 64 packets with 64-byte bodies make 5184 bytes and fit in one 8192-byte read, while a
        // 100000-byte body spans many.
        for (std::size_t from = 0; from < stream.size(); from += SocketClient::MAX_READ) {
            const std::size_t n = std::min<std::size_t>(SocketClient::MAX_READ, stream.size() - from);
            decoder.Feed(std::span<const uint8_t>(stream.data() + from, n), [&](std::string) { ++bodies; });
        }
        benchmark::DoNotOptimize(bodies);
    }
    // Counts the headers as well as the bodies.
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(stream.size()));
}
BENCHMARK(BM_DecodeStream)->Arg(64)->Arg(4096)->Arg(100000);

}  // namespace
