#pragma once
// An engine with a manual clock over fresh singletons, a temporary persistent data folder and the
// shipped package, for the save cycle and the start-up.
#include <memory>

#include "DataTestSupport.h"
#include "data/GameMgr.h"
#include "engine/core/HeadlessHost.h"
#include "engine/platform/Preferences.h"
#include "framework/AppConst.h"
#include "framework/Localization/LocalizationManager.h"
#include "framework/Singleton/SingletonRegistry.h"

namespace DataTest {

class EngineFixture {
public:
    EngineFixture() : EngineFixture(std::filesystem::path()) {}
    /// On a data folder of the caller's (a folder several processes take turns on); empty: a
    /// temporary folder of its own.
    explicit EngineFixture(const std::filesystem::path& dataDir)
        : m_DataDir(dataDir.empty() ? m_Dir.path() : dataDir) {
        ResetProcessState();
        Engine::Paths::SetPersistentDataPath(m_DataDir.string());
        Engine::Preferences::Reload();
        Start();
    }
    ~EngineFixture() {
        Stop();
        ResetProcessState();
        Engine::Paths::SetPersistentDataPath("");
        Engine::Preferences::Reload();
    }

    /// A new process on the same data folder: the old engine shuts down (its quit save included).
    void Restart() {
        Stop();
        ResetProcessState();
        Engine::Preferences::Reload();
        Start();
    }
    void Start() { host = std::make_unique<Engine::HeadlessHost>(); }
    void Stop() {
        if (!host) return;
        host->engine().Shutdown();
        host.reset();
    }
    Engine::Engine& engine() { return host->engine(); }
    std::filesystem::path SavePath() const { return m_DataDir / "fecazl" / "plca.txt"; }
    /// The save file's text, unscrambled.
    std::string SaveText() const {
        std::string text = ReadFile(SavePath());
        for (char& c : text) c = static_cast<char>(static_cast<uint8_t>(c) ^ AppConst::DataKey);
        return text;
    }
    const TempDir& dir() const { return m_Dir; }

    std::unique_ptr<Engine::HeadlessHost> host;

private:
    static void ResetProcessState() {
        Game::SingletonRegistry::ResetAllForTests();
        Game::GlobalData::ResetForTests();
        Game::GameTableLink::ResetForTests();
        Game::LocalizationManager::SetLanguageSource(nullptr);
        Game::PlayerInfo::IsCanRecover = false;
        AppConst::GameVerison = "alpha";
    }

    TempDir m_Dir;
    std::filesystem::path m_DataDir;
};

}  // namespace DataTest
