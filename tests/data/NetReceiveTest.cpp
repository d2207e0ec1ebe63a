// The profile's hooks for game-server replies: the login reply asks for the player's data through the
// platform services; the player's data is read and a broken one is only logged.
#include <gtest/gtest.h>

#include "DataTestSupport.h"
#include "data/GameMgr.h"
#include "engine/core/HeadlessHost.h"
#include "framework/Platform/PlatformServices.h"
#include "framework/Singleton/SingletonRegistry.h"

namespace {

class RecordingServices final : public Game::IPlatformServices {
public:
    explicit RecordingServices(std::vector<std::string>& sent) : m_Sent(sent) {}
    void SendNetMessage(std::string_view content) override { m_Sent.emplace_back(content); }

private:
    std::vector<std::string>& m_Sent;
};

TEST(NetReceiveTest, LoginReplyAsksTheServerForThePlayerData) {
    Game::SingletonRegistry::ResetAllForTests();
    std::vector<std::string> sent;
    {
        Engine::HeadlessHost host;
        Game::PlatformServices::Install(std::make_unique<RecordingServices>(sent));
        Game::GameMgr& game = *Game::GameMgr::Instance();
        game.onReceive(1, R"({"m":1,"s":1})");
        game.onReceive(10, R"({"m":10,"s":1})");
        Game::PlatformServices::Install(nullptr);
        host.engine().Shutdown();
    }
    Game::SingletonRegistry::ResetAllForTests();
    EXPECT_EQ(sent, std::vector<std::string>{"'m':10"});
}

class PlayerNetReceiveTest : public ::testing::Test, public DataTest::ProfileFixture {};

TEST_F(PlayerNetReceiveTest, PlayerDataIsReadAndABrokenOneIsOnlyLogged) {
    DataTest::LogCapture log;
    player->OnReceive(10, R"({"m":10,"s":1,"name":"qv"})");
    EXPECT_EQ(log.Count("PlayerInfo : OnReceive()"), 0);
    player->OnReceive(10, "{broken");
    EXPECT_EQ(log.Count(Engine::LogType::Warning, "PlayerInfo : OnReceive() : the player data is not JSON"),
              1);
    player->OnReceive(11, "{broken");  // other kinds are not the profile's
    EXPECT_EQ(log.Count("PlayerInfo : OnReceive()"), 1);
}

}  // namespace
