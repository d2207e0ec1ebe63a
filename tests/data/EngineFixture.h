#pragma once
// An engine with a manual clock over fresh singletons, a temporary persistent data folder and the
// shipped package, for the save cycle and the start-up.
#include <functional>
#include <memory>

#include "DataTestSupport.h"
#include "data/DataMaster.h"
#include "data/GameMgr.h"
#include "engine/core/HeadlessHost.h"
#include "engine/platform/Preferences.h"
#include "engine/platform/WebRequest.h"
#include "framework/AppConst.h"
#include "framework/Localization/LocalizationManager.h"
#include "framework/Singleton/SingletonRegistry.h"

namespace DataTest {

class EngineFixture {
public:
    EngineFixture() {
        ResetProcessState();
        Engine::Paths::SetPersistentDataPath(m_Dir.str());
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

    /// Blocks until the background reads started so far (the save file, package files by URL) are
    /// finished, so that the next frames hand them over however slow the disk or the machine is.
    void WaitForReads() {
        if (auto* master = engine().FindObjectOfType<Game::DataMaster>()) master->WaitForReads();
        if (auto* requests = engine().GetModule<Engine::WebRequestModule>()) requests->WaitForReads();
    }
    /// Steps frames, each after the reads started so far are finished, until `done` holds or
    /// `maxFrames` frames have run. Returns `done()`.
    bool StepUntil(const std::function<bool()>& done, int maxFrames = 1000) {
        for (int i = 0; i < maxFrames && !done(); ++i) {
            WaitForReads();
            host->Step();
        }
        return done();
    }
    std::filesystem::path SavePath() const { return m_Dir.path() / "fecazl" / "plca.txt"; }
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
};

}  // namespace DataTest
