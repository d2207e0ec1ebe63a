// The socket client against a real TCP server on 127.0.0.1: the login packet, replies and pushes, the
// ways a connection ends, and many sends at once.
#include <gtest/gtest.h>

#include "NetTestSupport.h"
#include "framework/AppConst.h"
#include "services/net/PacketCodec.h"
#include "services/net/SocketClient.h"

namespace {

using NetTest::Bytes;
using NetTest::Frame;

/// Bodies of the complete packets in `stream`.
std::vector<std::string> Bodies(const Bytes& stream) {
    // The decoder starts empty on each call, so `stream` must begin at a packet boundary. A true
    // result from Feed is recorded as a failure, but the bodies gathered so far are still
    // returned.
    Net::PacketDecoder decoder;
    std::vector<std::string> bodies;
    EXPECT_FALSE(decoder.Feed(stream, [&](std::string body) { bodies.push_back(std::move(body)); }));
    return bodies;
}

class SocketClientTest : public ::testing::Test {
protected:
    // LoginSize() repeats these two literals, so a change here must be made there too, or the
    // waits for the login packet expect the wrong byte count.
    SocketClientTest() {
        AppConst::UserID = "u42";
        AppConst::SocketServerToken = "T0k";
        // Zeroed for each test because one of them sets it to 1000 and the destructor does not put
        // it back.
        AppConst::ServerTimeDifferToClientTime = 0;
    }
    ~SocketClientTest() override {
        AppConst::UserID.clear();
        AppConst::SocketServerToken.clear();
    }
    /// Connects and waits for the login packet.
    void ConnectAndLogin() {
        // The ASSERT below returns from this helper only; after a failed login the calling test
        // still runs on.
        client.ConnectServer("127.0.0.1", server.Port());
        ASSERT_EQ(Bodies(server.WaitForBytes(LoginSize())).size(), 1u);
    }
    static std::size_t LoginSize() {
        // Only the digit count of the time matters here: any ten-digit number of seconds gives a
        // packet of the same length as the one really sent.
        return Net::EncodePacket("'m':1, 'uid':'u42', 'lk':'T0k'", 1700000000).size();
    }

    // Members are destroyed in reverse order, so the client goes first, while the server and the
    // log waiter it may still touch exist.
    NetTest::LogWaiter log;
    NetTest::LoopbackSocketServer server;
    std::shared_ptr<Net::LockedQueue<NetStruct>> queue = std::make_shared<Net::LockedQueue<NetStruct>>();
    SocketClient client{queue};
};

TEST_F(SocketClientTest, LoginPacketCarriesTheUserIdTokenAndServerTime) {
    // Must be set before connecting, since the login packet is stamped with the server time.
    AppConst::ServerTimeDifferToClientTime = 1000;
    client.ConnectServer("127.0.0.1", server.Port());
    const std::vector<std::string> bodies = Bodies(server.WaitForBytes(LoginSize()));
    ASSERT_EQ(bodies.size(), 1u);
    const std::string prefix = "{'m':1, 'uid':'u42', 'lk':'T0k' ,'__etc':";
    ASSERT_EQ(bodies[0].rfind(prefix, 0), 0u) << bodies[0];
    // stoll stops at the first character that is not a digit, so the rest of the body after the
    // number needs no trimming.
    const long long sent = std::stoll(bodies[0].substr(prefix.size()));
    const long long now =
        std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch())
            .count();
    // Five seconds allow for the delay between stamping and reading the clock; a client that
    // ignored the offset would be about 1000 off and fail.
    EXPECT_NEAR(static_cast<double>(sent), static_cast<double>(now + 1000), 5.0);
    EXPECT_TRUE(log.WaitFor("连接Socket服务器成功........"));
    EXPECT_EQ(log.Count("连接服务器........127.0.0.1: " + std::to_string(server.Port())), 1);
    EXPECT_EQ(log.Count("T0k"), 0);  // the token is never logged
}

TEST_F(SocketClientTest, OnlyRepliesWithStatusOneAreQueuedInOrder) {
    ConnectAndLogin();
    Bytes stream;
    // Nested deeper than any message of the game: refused by the reader before it could recurse.
    const std::string deep = R"({"m":10,"s":1,"x":)" + std::string(100, '[') + std::string(100, ']') + "}";
    // Of these eight bodies two are queued (the first and m 11), m 2 is only logged as a push,
    // status 0 is logged as an error, and four are dropped: the text that is not JSON, the one
    // without m, the one without s and the deep one.
    for (const std::string& body :
         {std::string(R"({"m":10,"s":1,"a":1})"), std::string(R"({"m":2,"s":1,"note":"push"})"),
          std::string(R"({"m":10,"s":0})"), std::string("not json"), std::string(R"({"s":1})"),
          std::string(R"({"m":12})"), deep, std::string(R"({"m":11,"s":1})")}) {
        const Bytes packet = Frame(body);
        stream.insert(stream.end(), packet.begin(), packet.end());
    }
    server.Send(stream);
    // The m 11 reply is last in the stream, so once two replies are queued the bodies before it
    // have been handled and the log can be counted without waiting.
    ASSERT_TRUE(queue->WaitForSize(2, NetTest::WaitLimit));
    EXPECT_EQ(queue->TryPop()->content, R"({"m":10,"s":1,"a":1})");
    EXPECT_EQ(queue->TryPop()->mid, 11);
    EXPECT_FALSE(queue->TryPop());
    // By default a received message is logged by kind and size only.
    EXPECT_EQ(log.Count("推送消息----------> m 2, 27 bytes"), 1);
    EXPECT_EQ(log.Count("收到服务器消息--------->m 10, 20 bytes"), 1);
    EXPECT_EQ(log.Count("note"), 0);
    EXPECT_EQ(log.Count("服务器消息返回错误, MID = 10"), 1);
    EXPECT_EQ(log.Count("dropped a message"), 4);
    EXPECT_TRUE(client.IsConnected());  // a bad message costs only itself
}

TEST_F(SocketClientTest, BrokenFramingDisconnectsWithException) {
    // A well-formed packet with only its first byte changed, so nothing but the marker can be the
    // cause of the refusal.
    Bytes badMarker = Frame("{}");
    badMarker[0] = 0xFF;
    const struct {
        const char* name;
        Bytes packet;
    } cases[] = {
        {"length 3", Frame("", 3)},
        {"2 MiB length", Frame("", 2u * 1024 * 1024 + 4)},
        {"bad marker", badMarker},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case has its own log waiter, server and socket, so the expected counts of 1 belong
        // to that case alone; only the queue is the fixture's.
        NetTest::LogWaiter lines;
        NetTest::LoopbackSocketServer peer;
        SocketClient socket(queue);
        socket.ConnectServer("127.0.0.1", peer.Port());
        peer.WaitForBytes(LoginSize());
        peer.Send(c.packet);
        // The close is awaited first because the checks after it do not wait: they depend on the
        // client having logged and dropped its connected state by then.
        EXPECT_TRUE(peer.WaitForPeerClose());
        EXPECT_EQ(lines.Count("Distype:>Exception"), 1);
        EXPECT_EQ(lines.Count("Connection was closed by the server:>"), 1);
        EXPECT_FALSE(socket.IsConnected());
    }
}

TEST_F(SocketClientTest, ServerClosingIsADisconnectAndLaterSendsAreDropped) {
    ConnectAndLogin();
    server.CloseConnection();
    // The client notices the close on its own time, so the log line is the signal to go on. An
    // orderly close reads as Disconnect, unlike the Exception of broken framing.
    ASSERT_TRUE(log.WaitFor("Connection was closed by the server:>bytesRead < 1 Distype:>Disconnect"));
    EXPECT_FALSE(client.IsConnected());
    client.SendMessage("'m':10");
    EXPECT_EQ(log.Count("client.connected----->>false"), 1);
}

TEST_F(SocketClientTest, SendBeforeConnectingOnlyLogs) {
    client.SendMessage("'m':10");
    EXPECT_EQ(log.Count("client.connected----->>false"), 1);
}

TEST_F(SocketClientTest, RefusedConnectionLogsTheError) {
    int closedPort = 0;
    {
        // Borrows a port the system has free and gives it up at the end of the block, so nothing
        // listens there when the client connects.
        NetTest::LoopbackSocketServer gone;
        closedPort = gone.Port();
    }
    client.ConnectServer("127.0.0.1", closedPort);
    EXPECT_TRUE(log.WaitFor("SocketClient : ConnectServer() : "));
    EXPECT_FALSE(client.IsConnected());
}

TEST_F(SocketClientTest, UnansweredConnectHitsTheTimeLimit) {
    // A listener whose accept queue is full drops new connection requests, so the connect hangs.
    asio::io_context io;
    // Port 0 lets the system choose. This constructor already listens with the default queue
    // length, so the listen(0) below is what shrinks it.
    asio::ip::tcp::acceptor full(io, asio::ip::tcp::endpoint(asio::ip::make_address("127.0.0.1"), 0), false);
    full.listen(0);
    asio::ip::tcp::socket queued(io);
    // Takes the one place in the queue and keeps it, since nothing ever calls accept; `queued`
    // must stay open until the test ends.
    queued.connect(full.local_endpoint());
    client.SetConnectTimeout(std::chrono::milliseconds(300));
    client.ConnectServer("127.0.0.1", full.local_endpoint().port());
    EXPECT_TRUE(log.WaitFor("SocketClient : ConnectServer() : the connection timed out"));
    EXPECT_FALSE(client.IsConnected());
}

TEST_F(SocketClientTest, ConcurrentSendsNeverInterleaveOnTheWire) {
    ConnectAndLogin();
    // Large packets, sent faster than the socket drains them, so that several are pending at once.
    constexpr int Count = 200;
    std::vector<std::string> contents;
    // Starts at the login packet because WaitForBytes returns everything received since the
    // connection opened, not just what is new.
    std::size_t expectedBytes = LoginSize();
    for (int i = 0; i < Count; ++i) {
        // Length and letter change with i (packet 27 has 40027 times 'b'), so bytes of one packet
        // landing inside another would show up in the comparison.
        contents.push_back("'m':10, 'n':" + std::to_string(i) + ", 'pad':'" +
                           std::string(40000 + i, 'a' + i % 26) + "'");
        client.SendMessage(contents.back());
        expectedBytes += Net::EncodePacket(contents.back(), 1700000000).size();
    }
    // The server time has the same digit count in every packet, so the byte total is known up front.
    const std::vector<std::string> bodies = Bodies(server.WaitForBytes(expectedBytes));
    ASSERT_EQ(bodies.size(), static_cast<std::size_t>(Count + 1));
    for (int i = 0; i < Count; ++i) {
        // Body 0 is the login, so message i is body i + 1; this also checks that packets leave in
        // the order they were sent.
        const std::string& body = bodies[static_cast<std::size_t>(i + 1)];
        EXPECT_EQ(body.rfind("{" + contents[static_cast<std::size_t>(i)] + " ,'__etc':", 0), 0u)
            << "packet " << i;
    }
}

}  // namespace
