// The login chain against a real HTTP server on 127.0.0.1 with scripted replies: the exact requests,
// cookies, the values it takes from the replies, and every way a step can fail.
#include <gtest/gtest.h>

#include "NetTestSupport.h"
#include "engine/core/HeadlessHost.h"
#include "framework/AppConst.h"
#include "services/net/HTTPClient.h"

namespace {

using NetTest::LoopbackHttpServer;

// The time arrives as a string of digits in milliseconds, not as a JSON number.
constexpr const char* TimeReply = R"({"s":1,"nt":"1700000000123"})";
constexpr const char* LoginReply = R"({"s":1,"uid":"u42"})";
constexpr const char* ListReply = R"({"s":1,"se":[{"id":7},{"id":8}]})";
constexpr const char* TokenReply = R"({"s":1,"login_token":"T0k","ts":["127.0.0.1","40123"]})";

using NetTest::ResetAppConst;

// Scripts one good reply per message number, the m of the request form: 0 for the time, 1 for the
// login, 5000 for the server list, 2 for the token. A test replaces a single reply to bend one
// step. The chain stores its results in the global AppConst, so it is reset before and after each
// test.
class HTTPClientTest : public ::testing::Test {
protected:
    HTTPClientTest() {
        ResetAppConst();
        // The one reply that sets a cookie. The client must send back sid=abc without the
        // attributes Path and HttpOnly.
        server.Script(0, {TimeReply, "sid=abc; Path=/; HttpOnly"});
        server.Script(1, {LoginReply, ""});
        server.Script(5000, {ListReply, ""});
        server.Script(2, {TokenReply, ""});
    }
    ~HTTPClientTest() override { ResetAppConst(); }

    Net::NetConfig Config() const {
        Net::NetConfig config;
        config.httpEndpoint = server.Endpoint();
        config.userName = "qv";
        config.loginFlag = "qvtest";
        config.timeout = std::chrono::milliseconds(2000);
        return config;
    }
    /// Runs the chain to its end, handling each reply on this (the main) thread as it arrives.
    void RunChain(HTTPClient& client) {
        client.GetServerTime([this] { ++callbacks; });
        // Update() handles a finished reply and starts the next request, so the client stays busy
        // from step to step until the chain succeeds or fails.
        while (client.IsBusy()) {
            // On a timeout this leaves RunChain but not the calling test, whose own checks still
            // run.
            ASSERT_TRUE(client.Finished().WaitForSize(1, NetTest::WaitLimit));
            client.Update();
        }
    }

    NetTest::LogWaiter log;
    LoopbackHttpServer server;
    // Counts instead of setting a flag, so a callback that runs twice would show.
    int callbacks = 0;
};

TEST_F(HTTPClientTest, FourStepsSendTheExactFormsAndFillTheSocketAddress) {
    HTTPClient client(Config());
    RunChain(client);
    const std::vector<LoopbackHttpServer::Request> requests = server.Requests();
    ASSERT_EQ(requests.size(), 4u);
    // The forms are compared as exact text, spaces and single quotes included. The sid of the last
    // one is the id of the first server in the list, 7, and has nothing to do with the sid cookie.
    const std::string bodies[] = {
        "p={'m':0}",
        "p={'m':1, 'username':'qv', 'token':'', 'pt':0, 'rt':1, 'flag':'qvtest'}",
        "p={'m':5000}",
        "p={'m':2, 'sid': 7}",
    };
    for (std::size_t i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(requests[i].path, "/tutorials/msg");
        EXPECT_EQ(requests[i].body, bodies[i]);
        EXPECT_EQ(requests[i].contentType, "application/x-www-form-urlencoded");
        EXPECT_EQ(requests[i].contentLength, std::to_string(bodies[i].size()));
        EXPECT_EQ(requests[i].cookie, i == 0 ? "" : "sid=abc");  // the first reply's cookie comes back
    }
    EXPECT_EQ(callbacks, 1);
    EXPECT_EQ(AppConst::UserID, "u42");
    EXPECT_EQ(AppConst::SelectServerID, 7);
    EXPECT_EQ(AppConst::SocketServerToken, "T0k");
    EXPECT_EQ(AppConst::SocketServerIP, "127.0.0.1");
    EXPECT_EQ(AppConst::SocketServerPort, "40123");
    // 13 digits of milliseconds: the first 10 are the seconds.
    EXPECT_NEAR(static_cast<double>(HTTPClient::GetReallServerTime()), 1700000000.0, 5.0);
    // The token reply is logged by its size alone: TokenReply is 54 bytes long.
    for (const char* line : {"获取服务器时间成功", "登录Http服务器:  user: qv", "登录Http服务器成功",
                             "获取服务器列表成功", "获取Token信息成功", "获取Token信息内容: 54 bytes"})
        EXPECT_EQ(log.Count(line), 1) << line;
    // Neither the login token nor the cookie's value may show up in the log.
    EXPECT_EQ(log.Count("T0k"), 0);
    EXPECT_EQ(log.Count("abc"), 0);
}

TEST_F(HTTPClientTest, AFailingStepLogsItsFailureLineAndEndsTheChain) {
    // The field requests is the number of the failing step, whose own request still goes out while
    // later ones must not: a bad server list gives 3. The short nt has 6 digits, fewer than the 10
    // that make up the seconds.
    const struct {
        const char* name;
        int kind;
        const char* reply;
        const char* failure;
        std::size_t requests;
    } cases[] = {
        {"bad JSON", 0, "<html>", "获取服务器时间失败", 1},
        {"short nt", 0, R"({"s":1,"nt":"170000"})", "获取服务器时间失败", 1},
        {"no status", 1, R"({"uid":"u42"})", "登录Http服务器失败", 2},
        {"quote in uid", 1, R"({"s":1,"uid":"u'42"})", "登录Http服务器失败", 2},
        {"list status 0", 5000, R"({"s":0,"se":[{"id":7}]})", "获取服务器列表失败", 3},
        {"empty list", 5000, R"({"s":1,"se":[]})", "获取服务器列表失败", 3},
        {"one ts entry", 2, R"({"s":1,"login_token":"T0k","ts":["127.0.0.1"]})", "获取Token信息失败", 4},
        {"no token", 2, R"({"s":1,"ts":["127.0.0.1","40123"]})", "获取Token信息失败", 4},
        {"quote in token", 2, R"({"s":1,"login_token":"T'0k","ts":["127.0.0.1","40123"]})",
         "获取Token信息失败", 4},
        {"port 0", 2, R"({"s":1,"login_token":"T0k","ts":["127.0.0.1","0"]})", "获取Token信息失败", 4},
        {"foreign host", 2, R"({"s":1,"login_token":"T0k","ts":["203.0.113.9","40123"]})",
         "获取Token信息失败", 4},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A server time left over from an earlier row would make the chain start at the login and
        // shift the request counts.
        ResetAppConst();
        NetTest::LogWaiter lines;
        LoopbackHttpServer peer;
        peer.Script(0, {TimeReply, ""});
        peer.Script(1, {LoginReply, ""});
        peer.Script(5000, {ListReply, ""});
        peer.Script(2, {TokenReply, ""});
        // Replaces one of the four good replies set just above, so it has to come last.
        peer.Script(c.kind, {c.reply, ""});
        Net::NetConfig config = Config();
        config.httpEndpoint = peer.Endpoint();
        HTTPClient client(config);
        callbacks = 0;
        RunChain(client);
        EXPECT_EQ(peer.Requests().size(), c.requests);
        EXPECT_EQ(lines.Count(c.failure), 1);
        EXPECT_EQ(callbacks, 0);
        // Holds even for the rows whose reply carries a token: with a bad address or port nothing
        // of the reply is kept.
        EXPECT_TRUE(AppConst::SocketServerToken.empty());
        EXPECT_EQ(lines.Count("T0k"), 0);
    }
}

// Host names are compared without regard to case, but AppConst keeps the server's spelling. The
// HTTP server's own address needs no such setting, as the other tests show.
TEST_F(HTTPClientTest, ConfiguredSocketHostIsAllowedToo) {
    server.Script(2, {R"({"s":1,"login_token":"T0k","ts":["Game.Example","40123"]})", ""});
    Net::NetConfig config = Config();
    config.socketHost = "game.example";
    HTTPClient client(config);
    RunChain(client);
    EXPECT_EQ(callbacks, 1);
    EXPECT_EQ(AppConst::SocketServerIP, "Game.Example");
}

// The name and flag go into a quoted value of a form, where a quote would end the value and & or =
// would split the field. The long name has 33 characters. The client has to refuse these itself,
// before it connects.
TEST_F(HTTPClientTest, BadUserNamesAndFlagsNeverReachTheWire) {
    const struct {
        const char* user;
        const char* flag;
    } cases[] = {{"", "qvtest"},    {"q v", "qvtest"},  {"a&b=c", "qvtest"},
                 {"x'y", "qvtest"}, {"名字", "qvtest"}, {"abcdefghijklmnopqrstuvwxyz0123456", "qvtest"},
                 {"qv", ""},        {"qv", "q%27"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.user + std::string(" / ") + c.flag);
        ResetAppConst();
        AppConst::ServerTimeDifferToClientTime = 5;  // known time: the chain starts at the login
        NetTest::LogWaiter lines;
        LoopbackHttpServer peer;
        Net::NetConfig config = Config();
        config.httpEndpoint = peer.Endpoint();
        config.userName = c.user;
        config.loginFlag = c.flag;
        HTTPClient client(config);
        RunChain(client);
        EXPECT_TRUE(peer.Requests().empty());
        EXPECT_EQ(lines.Count("登录Http服务器失败"), 1);
    }
}

TEST_F(HTTPClientTest, KnownServerTimeGoesStraightToTheLogin) {
    AppConst::ServerTimeDifferToClientTime = 42;
    HTTPClient client(Config());
    RunChain(client);
    const auto requests = server.Requests();
    ASSERT_EQ(requests.size(), 3u);
    // rfind with position 0 tests for a prefix: the first request is already the login.
    EXPECT_EQ(requests[0].body.rfind("p={'m':1, ", 0), 0u);
    EXPECT_EQ(callbacks, 1);
    // The login path must leave the known difference as it was.
    EXPECT_EQ(AppConst::ServerTimeDifferToClientTime, 42);
}

// The rows are an empty endpoint, a wrong scheme, a missing host and a port above 65535. They must
// end in the ordinary failure line, without an exception or a hanging chain.
TEST_F(HTTPClientTest, MissingOrBadEndpointFailsTheFirstStep) {
    for (const char* endpoint : {"", "ftp://127.0.0.1:1", "http://:80", "http://h:99999"}) {
        SCOPED_TRACE(endpoint);
        NetTest::LogWaiter lines;
        Net::NetConfig config = Config();
        config.httpEndpoint = endpoint;
        HTTPClient client(config);
        RunChain(client);
        EXPECT_EQ(lines.Count("获取服务器时间失败"), 1);
    }
}

TEST_F(HTTPClientTest, StalledServerHitsTheTimeLimitWhileFramesGoOn) {
    server.Stall(0);
    Net::NetConfig config = Config();
    config.timeout = std::chrono::milliseconds(300);
    Engine::HeadlessHost host;
    HTTPClient client(config);
    client.GetServerTime([this] { ++callbacks; });
    const long before = host.engine().time().frameCount;
    host.Step(10);  // the main loop is not held up by the request in flight
    EXPECT_EQ(host.engine().time().frameCount, before + 10);
    // The outcome is handled in Update(), which has not run yet, so the client still counts as
    // busy.
    EXPECT_TRUE(client.IsBusy());
    ASSERT_TRUE(client.Finished().WaitForSize(1, NetTest::WaitLimit));
    client.Update();
    EXPECT_FALSE(client.IsBusy());
    EXPECT_EQ(log.Count("获取服务器时间失败"), 1);
    EXPECT_EQ(log.Count("HTTPClient : GetServerTime() : the request failed"), 1);
    EXPECT_EQ(callbacks, 0);
    // Lets the stalled reply go, so the server is not left holding it when the fixture is
    // destroyed.
    server.Release();
}

TEST_F(HTTPClientTest, AClientDestroyedMidRequestCancelsItAtOnce) {
    server.Stall(0);  // the server never answers; the read limit alone would hold the worker 5 s
    Net::NetConfig config = Config();
    config.timeout = std::chrono::milliseconds(5000);
    auto client = std::make_unique<HTTPClient>(config);
    client->GetServerTime([this] { ++callbacks; });
    while (server.Requests().empty()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    // Measured from the moment the server has the request, so the worker is known to be waiting
    // for a reply.
    const auto stopping = std::chrono::steady_clock::now();
    client.reset();
    // Well under the 5 s timeout, so merely waiting for the read to run out would fail here.
    EXPECT_LT(std::chrono::steady_clock::now() - stopping, std::chrono::milliseconds(1000));
    // The callback refers to the test object, and destroying the client must not run it.
    EXPECT_EQ(callbacks, 0);
    server.Release();
}

}  // namespace
