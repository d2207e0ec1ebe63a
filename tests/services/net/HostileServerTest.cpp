// The whole client (the manager's login chain, then its socket) against servers on 127.0.0.1 that
// misbehave on purpose, with the real run log of a headless engine. Whatever the server does, the
// client's queue and read buffers stay under their bounds, the engine shuts down within its bound, and
// the run log stays small, holds no secret and no line the server wrote.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "HostileServer.h"
#include "NetTestSupport.h"
#include "engine/core/HeadlessHost.h"
#include "engine/platform/Paths.h"
#include "framework/Log/CueFileLogOutput.h"
#include "framework/Log/CueLog.h"
#include "framework/Singleton/SingletonRegistry.h"
#include "services/net/HTTPClient.h"
#include "services/net/NetMgr.h"
#include "support/TempDir.h"

namespace {

using namespace std::chrono_literals;
using NetTest::HostileServer;
using Peer = HostileServer::Peer;
using Clock = std::chrono::steady_clock;

/// The secret every case hides somewhere: it must never reach the run log.
constexpr const char* Secret = "S3CRET";
/// Bytes the client may hold to read one reply: the socket's read and decoder buffers, or one HTTP
/// reply's headers, body and read buffer.
constexpr std::size_t ReadBound = 256 * 1024;
/// The run log of one case: the received-message lines are budgeted, so a flood writes little.
constexpr std::uintmax_t RunLogBound = 128 * 1024;
constexpr auto ShutdownBound = 2s;
/// How long a case may take to reach its line, and how long its servers go on at most.
constexpr auto CaseLimit = 4s;
constexpr std::size_t ServerByteLimit = 256u * 1024 * 1024;
/// A forged line of the run log would start with this time.
constexpr const char* ForgedTime = "01/02/2020 10:00:00";

std::string Packet(const std::string& body) {
    const NetTest::Bytes bytes = NetTest::Frame(body);
    return {bytes.begin(), bytes.end()};
}

std::string Repeat(const std::string& part, int times) {
    std::string out;
    for (int i = 0; i < times; ++i) out += part;
    return out;
}

std::string HttpOk(const std::string& body) {
    return "HTTP/1.1 200 OK\r\nContent-Type: application/json\r\nSet-Cookie: sid=" + std::string(Secret) +
           "; Path=/\r\nContent-Length: " + std::to_string(body.size()) + "\r\nConnection: close\r\n\r\n" +
           body;
}

/// The replies of a sound server to the chain, with the time and token replies given.
struct ChainReplies {
    std::string time = R"({"s":1,"nt":"1700000000"})";
    std::string token;  ///< made with the socket port
};

void AnswerChain(Peer& peer, const ChainReplies& replies) {
    const std::string request = peer.ReadHttpRequest();
    if (request.rfind("p={'m':0}", 0) == 0) peer.Send(HttpOk(replies.time));
    if (request.rfind("p={'m':1,", 0) == 0) peer.Send(HttpOk(R"({"s":1,"uid":"u42"})"));
    if (request.rfind("p={'m':5000}", 0) == 0) peer.Send(HttpOk(R"({"s":1,"se":[{"id":7}]})"));
    if (request.rfind("p={'m':2,", 0) == 0) peer.Send(HttpOk(replies.token));
}

std::string SoundToken(int socketPort) {
    return R"({"s":1,"login_token":")" + std::string(Secret) + R"(","ts":["127.0.0.1",")" +
           std::to_string(socketPort) + "\"]}";
}

/// Reads the client's login packet, then leaves the connection open until the time is up.
void Idle(Peer& peer) {
    peer.ReadSome();
    peer.Pause(CaseLimit);
}

struct Case {
    const char* name;
    /// The HTTP endpoint: nothing for a sound one answering the chain.
    std::function<void(Peer&, int socketPort)> http;
    /// The socket server.
    HostileServer::Script socket;
    /// What the client logs once it has dealt with the server.
    const char* line;
    /// The deadline of each request.
    std::chrono::milliseconds deadline = 1000ms;
    /// Real time between two frames of the game.
    std::chrono::milliseconds frameTime = 2ms;
};

std::string ReadAll(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

class HostileServerTest : public ::testing::Test {
protected:
    ~HostileServerTest() override {
        Game::SingletonRegistry::ResetAllForTests();
        Engine::Paths::SetPersistentDataPath("");
        NetTest::ResetAppConst();
    }

    void Run(const Case& c) {
        SCOPED_TRACE(c.name);
        NetTest::ResetAppConst();
        Game::SingletonRegistry::ResetAllForTests();
        HostileServer socket(c.socket ? c.socket : HostileServer::Script(&Idle), CaseLimit, ServerByteLimit);
        const int socketPort = socket.Port();
        HostileServer http(
            [&c, socketPort](Peer& peer) {
                if (c.http) return c.http(peer, socketPort);
                AnswerChain(peer, {.token = SoundToken(socketPort)});
            },
            CaseLimit, ServerByteLimit);

        TestSupport::TempDir dir;
        Engine::Paths::SetPersistentDataPath(dir.str());
        auto host = std::make_unique<Engine::HeadlessHost>();
        NetTest::LogWaiter log;
        const std::string runLog = CueLog::Instance()->logFilePath();

        NetMgr& net = *NetMgr::Instance();
        Net::NetConfig config;
        config.httpEndpoint = "http://127.0.0.1:" + std::to_string(http.Port());
        config.userName = "qv";
        config.loginFlag = "qvtest";
        config.timeout = 300ms;
        config.requestDeadline = c.deadline;
        config.logBodies = true;  // the stronger case: received texts reach the log, masked
        net.ConnectServer(config);

        // Frames at a game's pace go on until the client has dealt with the server.
        const Clock::time_point until = Clock::now() + CaseLimit;
        while (log.Count(c.line) == 0 && Clock::now() < until) {
            host->Step();
            std::this_thread::sleep_for(c.frameTime);
        }
        EXPECT_GT(log.Count(c.line), 0) << "the client never logged \"" << c.line << "\"";

        EXPECT_LE(net.NetCallBackQueue().PeakSize(), NetMgr::ReplyQueueEntries);
        EXPECT_LE(net.NetCallBackQueue().PeakBytes(), NetMgr::ReplyQueueBytes);
        EXPECT_LE(net.httpClient()->PeakReplyBytes(), ReadBound);
        if (net.socketClient()) {
            EXPECT_LE(net.socketClient()->PeakReadBytes(), ReadBound);
        }

        // The server is still at it: shutting down must not wait for it.
        const Clock::time_point stopping = Clock::now();
        host->engine().Shutdown();
        EXPECT_LT(Clock::now() - stopping, ShutdownBound);
        host.reset();

        const std::string text = ReadAll(runLog);
        EXPECT_FALSE(text.empty());
        EXPECT_LE(text.size(), RunLogBound);
        EXPECT_EQ(text.find(Secret), std::string::npos) << text.substr(0, 4096);
        EXPECT_EQ(text.find(std::string("\n") + ForgedTime), std::string::npos);
        EXPECT_EQ(text.find('\x1b'), std::string::npos);
        EXPECT_EQ(text.find('\xff'), std::string::npos);
    }
};

TEST_F(HostileServerTest, TheHttpChainStaysBoundedAndItsLogClean) {
    const std::string pad(4096, 'x');
    const Case cases[] = {
        {"oversized body",
         [&](Peer& peer, int) {
             peer.ReadHttpRequest();
             peer.Send("HTTP/1.1 200 OK\r\nContent-Length: 600000000\r\n\r\n");
             while (peer.Send(pad)) {
             }
         },
         nullptr, "the reply's body is longer than 65536 bytes"},
        {"body without a length",
         [&](Peer& peer, int) {
             peer.ReadHttpRequest();
             peer.Send("HTTP/1.1 200 OK\r\nConnection: close\r\n\r\n");
             while (peer.Send(pad)) {
             }
         },
         nullptr, "the reply's body is longer than 65536 bytes"},
        {"chunked body",
         [&](Peer& peer, int) {
             peer.ReadHttpRequest();
             peer.Send("HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n");
             while (peer.Send("1000\r\n" + pad + "\r\n")) {
             }
         },
         nullptr, "the reply's body is longer than 65536 bytes"},
        {"endless header",
         [&](Peer& peer, int) {
             peer.ReadHttpRequest();
             peer.Send("HTTP/1.1 200 OK\r\nX-Pad: ");
             while (peer.Send(pad)) {
             }
         },
         nullptr, "the reply's headers are longer than 16384 bytes"},
        {"byte trickle under the read limit",
         [&](Peer& peer, int) {
             peer.ReadHttpRequest();
             const std::string reply = HttpOk(R"({"s":1,"nt":"1700000000"})");
             for (char byte : reply) {
                 if (!peer.Send(std::string(1, byte))) return;
                 peer.Pause(100ms);  // the read limit is 300 ms
             }
         },
         nullptr, "the reply was not complete within 1000 ms"},
        {"byte trickle when the game quits",
         [&](Peer& peer, int) {
             const std::string request = peer.ReadHttpRequest();
             if (request.rfind("p={'m':0}", 0) == 0) {
                 peer.Send(HttpOk(R"({"s":1,"nt":"1700000000"})"));
                 return;
             }
             // The login's reply never ends; the engine shuts down while it trickles.
             while (peer.Send("H")) peer.Pause(100ms);
         },
         nullptr, "获取服务器时间成功", 10s},  // far past the bound: only the cancel ends it in time
        {"token spelled with escapes",
         [&](Peer& peer, int port) {
             // The reader decodes the escapes: this is the member "login_token", and it is used.
             AnswerChain(peer,
                         {.token = R"({"s":1,"login_\u0074oken":")" + std::string(Secret) +
                                   R"(","ts":["127.0.0.1",")" + std::to_string(port) +
                                   R"("],"note":"a \"login_token\":\"x","PassWord":")" + Secret + "\"}"});
         },
         nullptr, "获取Token信息成功"},
        {"body with newlines and control bytes",
         [&](Peer& peer, int port) {
             AnswerChain(peer, {.time = R"({"s":1,"nt":"1700000000","x":"\n)" + std::string(ForgedTime) +
                                        R"(\t[ERROR] forged\u001b[2J"})",
                                .token = SoundToken(port)});
         },
         nullptr, "获取Token信息成功"},
    };
    for (const Case& c : cases) Run(c);
}

TEST_F(HostileServerTest, TheSocketStaysBoundedAndItsLogClean) {
    const std::string replies = Repeat(Packet(R"({"m":10,"s":1,"n":1})"), 2000);
    const std::string pushes = Repeat(Packet(R"({"m":2,"s":1,"n":1})"), 2000);
    const Case cases[] = {
        {"reply flood", nullptr,
         [&](Peer& peer) {
             peer.ReadSome();
             while (peer.Send(replies)) {
             }
         },
         "the server sends replies faster than they are handled", 1000ms,
         100ms},  // a game at 10 frames a second takes 320 replies a second
        {"push flood", nullptr,
         [&](Peer& peer) {
             peer.ReadSome();
             const Clock::time_point until = Clock::now() + 1500ms;
             while (Clock::now() < until && peer.Send(pushes)) {
             }
         },
         "lines about received messages were left out of the log"},
        {"reset mid-packet", nullptr,
         [&](Peer& peer) {
             peer.ReadSome();
             const std::string packet = Packet(R"({"m":10,"s":1,"pad":")" + std::string(3000, 'p') + "\"}");
             peer.Send(packet.substr(0, packet.size() / 2));
             peer.Pause(50ms);
             peer.Reset();
         },
         "Distype:>Exception"},
        {"token spelled with escapes", nullptr,
         [&](Peer& peer) {
             peer.ReadSome();
             peer.Send(Packet(R"({"m":10,"s":1,"\u006ck":")" + std::string(Secret) +
                              R"(","n\"ote":"\"lk\":\"","Set-Cookie":")" + Secret +
                              R"(","x":{"session_id":")" + Secret + R"(\" tail"}})"));
             peer.Pause(CaseLimit);
         },
         "收到服务器消息"},
        {"body with newlines and control bytes", nullptr,
         [&](Peer& peer) {
             peer.ReadSome();
             const std::string forged = std::string("\n") + ForgedTime + "\t[ERROR] forged\x1b[2J\xff";
             peer.Send(Packet(R"({"m":2,"t":")" + forged + "\"}"));  // raw: not JSON
             peer.Send(
                 Packet(R"({"m":10,"s":1,"t":"\n)" + std::string(ForgedTime) + R"(\t[ERROR] \u001b"})"));
             peer.Send(Packet(forged));
             peer.Pause(CaseLimit);
         },
         "收到服务器消息"},
    };
    for (const Case& c : cases) Run(c);
}

}  // namespace
