// The manager on a running engine: the whole chain into the socket against real local servers, replies
// handed to the main thread within a budget per frame, and what happens without settings.
#include <gtest/gtest.h>

#include "NetTestSupport.h"
#include "engine/core/HeadlessHost.h"
#include "engine/platform/Paths.h"
#include "engine/platform/Preferences.h"
#include "framework/AppConst.h"
#include "framework/Singleton/SingletonRegistry.h"
#include "services/net/HTTPClient.h"
#include "services/net/NetMgr.h"
#include "support/TempDir.h"

namespace {

using NetTest::ResetAppConst;

// Runs the login chain with a headless host between a scripted HTTP server and a recording TCP
// server. The reply to kind 2 carries the TCP server's port, which is how the chain finds its way
// to the socket. Tests wait until a reply is queued and then step the host, so a frame never races
// the network. The manager singleton, the preference store and AppConst outlive a test, so the
// fixture resets them both before and after.
class NetMgrTest : public ::testing::Test {
public:
    void OnNet(int mid, const std::string& text) { received.emplace_back(mid, text); }

protected:
    NetMgrTest() {
        ResetAppConst();
        Game::SingletonRegistry::ResetAllForTests();
        // The path is set before Reload so that the preferences are read from this test's own
        // directory.
        Engine::Paths::SetPersistentDataPath(dir.str());
        Engine::Preferences::Reload();
        http.Script(0, {R"({"s":1,"nt":1700000000})", ""});
        http.Script(1, {R"({"s":1,"uid":4242})", ""});
        http.Script(5000, {R"({"s":1,"se":[{"id":"7"}]})", ""});
        // The port is only known at run time, so this reply is pieced together here. Its
        // login_token comes back as 'lk' in the login packet.
        http.Script(
            2,
            {R"({"s":1,"login_token":"T0k","ts":["127.0.0.1",)" + std::to_string(socket.Port()) + "]}", ""});
    }
    ~NetMgrTest() override {
        // The host goes first, then the singletons. The servers and the directory are members, so
        // they are still alive until this body has ended.
        host.reset();
        Game::SingletonRegistry::ResetAllForTests();
        Engine::Paths::SetPersistentDataPath("");
        Engine::Preferences::Reload();
        ResetAppConst();
    }
    Net::NetConfig Config() const {
        Net::NetConfig config;
        config.httpEndpoint = http.Endpoint();
        config.userName = "qv";
        config.loginFlag = "qvtest";
        return config;
    }
    /// Runs frames until the chain has no request in flight, one frame per reply.
    void RunChain(NetMgr& net) {
        while (net.httpClient()->IsBusy()) {
            // Waiting before the step means that no frame is spent without a reply. On a timeout
            // the assertion leaves only this helper, not the calling test.
            ASSERT_TRUE(net.httpClient()->Finished().WaitForSize(1, NetTest::WaitLimit));
            host->Step();
        }
    }
    TestSupport::TempDir dir;
    NetTest::LogWaiter log;
    NetTest::LoopbackSocketServer socket;
    NetTest::LoopbackHttpServer http;
    std::unique_ptr<Engine::HeadlessHost> host = std::make_unique<Engine::HeadlessHost>();
    std::vector<std::pair<int, std::string>> received;
};

TEST_F(NetMgrTest, ChainConnectsTheSocketAndRepliesArriveInOrderWithinAFrameBudget) {
    NetMgr& net = *NetMgr::Instance();
    net.ConnectServer(Config());
    RunChain(net);
    ASSERT_NE(net.socketClient(), nullptr);
    net.ConnectServer(Config());  // started before: nothing more
    const std::string login = "{'m':1, 'uid':'4242', 'lk':'T0k' ,'__etc':";
    // 17 bytes of header, the known text, then 11 bytes for a ten-digit time and the closing
    // brace. The time varies, so only the text before it is compared.
    NetTest::Bytes bytes = socket.WaitForBytes(17 + login.size() + 11);
    // The wait can end early with fewer bytes, and begin() + 17 below needs at least the header.
    ASSERT_GT(bytes.size(), 17u);
    EXPECT_EQ(std::string(bytes.begin() + 17, bytes.end()).rfind(login, 0), 0u);
    EXPECT_EQ(AppConst::SelectServerID, 7);

    auto callback = SocketClient::NetCallBack::Bind(this, &NetMgrTest::OnNet);
    net.RegisterNetCallBack(callback);
    // More replies than one frame hands on: the budget's worth now, the rest next frame, in order.
    const int count = NetMgr::RepliesPerFrame + 8;
    NetTest::Bytes replies;
    for (int i = 0; i < count; ++i) {
        const NetTest::Bytes packet = NetTest::Frame(R"({"m":)" + std::to_string(100 + i) + R"(,"s":1})");
        replies.insert(replies.end(), packet.begin(), packet.end());
    }
    socket.Send(replies);
    // With the full count queued before the step, the budget alone decides how many replies the
    // frame hands on, and the 8 extra ones must wait.
    ASSERT_TRUE(net.NetCallBackQueue().WaitForSize(count, NetTest::WaitLimit));
    host->Step();
    ASSERT_EQ(received.size(), static_cast<std::size_t>(NetMgr::RepliesPerFrame));
    EXPECT_EQ(received[0], std::make_pair(100, std::string(R"({"m":100,"s":1})")));
    host->Step();
    ASSERT_EQ(received.size(), static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) EXPECT_EQ(received[static_cast<std::size_t>(i)].first, 100 + i);
    net.RemoveNetCallBack(callback);

    net.SendNetMessage("  \t ");  // blanks only: nothing is sent
    net.SendNetMessage("'m':10");
    const std::size_t loginSize = bytes.size();
    const std::string sent = "{'m':10 ,'__etc':";
    // WaitForBytes returns everything since the connection began, so the new packet starts at
    // loginSize. A packet for the blank message would shift this text and make the total too long.
    bytes = socket.WaitForBytes(loginSize + 17 + sent.size() + 11);
    EXPECT_EQ(std::string(bytes.begin() + static_cast<long>(loginSize) + 17, bytes.end()).rfind(sent, 0), 0u);
    EXPECT_EQ(bytes.size(), loginSize + 17 + sent.size() + 11);
}

TEST_F(NetMgrTest, WithoutSettingsTheChainStopsAtItsFirstStep) {
    NetMgr& net = *NetMgr::Instance();
    net.ConnectServer();
    RunChain(net);
    // The chain logs its failure to get the server time once, and the HTTP server sees no request.
    EXPECT_EQ(log.Count("获取服务器时间失败"), 1);
    EXPECT_EQ(net.socketClient(), nullptr);
    EXPECT_TRUE(http.Requests().empty());
}

TEST_F(NetMgrTest, SettingsComeFromThePreferenceStore) {
    Engine::Preferences::SetString(Net::NetConfig::KeyHttpEndpoint, http.Endpoint());
    Engine::Preferences::SetString(Net::NetConfig::KeyUserName, "qv");
    Engine::Preferences::SetString(Net::NetConfig::KeyLoginFlag, "qvtest");
    NetMgr& net = *NetMgr::Instance();
    net.ConnectServer();
    RunChain(net);
    // The size is asserted first because the next check indexes the second request.
    ASSERT_EQ(http.Requests().size(), 4u);
    EXPECT_EQ(http.Requests()[1].body,
              "p={'m':1, 'username':'qv', 'token':'', 'pt':0, 'rt':1, 'flag':'qvtest'}");
}

}  // namespace
