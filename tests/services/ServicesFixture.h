#pragma once
// Shared pieces of the platform-service tests: a native activity that records every call and answers
// from a script, and an engine with a manual clock over fresh singletons and a temporary data folder.
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "data/DataMgr.h"
#include "data/GlobalData.h"
#include "engine/core/HeadlessHost.h"
#include "engine/platform/Paths.h"
#include "engine/platform/Preferences.h"
#include "framework/Singleton/SingletonRegistry.h"
#include "services/SDK/AdPlugins.h"
#include "services/SDK/NativeBridge.h"
#include "services/SDK/SDKManager.h"
#include "services/ServiceHooks.h"
#include "support/LogCapture.h"
#include "support/TempDir.h"

namespace ServicesTest {

using Game::Native::BridgeValue;

/// The native activity: records (method, arguments) and answers each method from `answers`
/// (monostate when not scripted).
class FakeBridge final : public Game::Native::INativeBridge {
public:
    struct CallRecord {
        std::string method;
        std::vector<BridgeValue> args;
    };
    BridgeValue Call(std::string_view method, std::span<const BridgeValue> args) override {
        calls.push_back({std::string(method), std::vector<BridgeValue>(args.begin(), args.end())});
        auto it = answers.find(std::string(method));
        return it == answers.end() ? BridgeValue{} : it->second;
    }
    /// The methods called, in order.
    std::vector<std::string> Methods() const {
        std::vector<std::string> out;
        for (const CallRecord& c : calls) out.push_back(c.method);
        return out;
    }
    /// The text arguments of every call of `method`, in order.
    std::vector<std::string> TextArgs(const std::string& method) const {
        std::vector<std::string> out;
        for (const CallRecord& c : calls) {
            if (c.method != method) continue;
            for (const BridgeValue& v : c.args) out.push_back(Game::Native::AsText(v));
        }
        return out;
    }

    std::vector<CallRecord> calls;
    std::map<std::string, BridgeValue> answers;
};

/// A fresh engine on a manual clock, fresh singletons and a temporary preference folder.
class ServicesFixture {
public:
    ServicesFixture() {
        Reset();
        Engine::Paths::SetPersistentDataPath(m_Dir.str());
        Engine::Preferences::Reload();
        host = std::make_unique<Engine::HeadlessHost>();
        bridge = std::make_shared<FakeBridge>();
        bridge->answers["InitGameSDK"] = true;
    }
    ~ServicesFixture() {
        host->engine().Shutdown();
        host.reset();
        Reset();
        Engine::Paths::SetPersistentDataPath("");
        Engine::Preferences::Reload();
    }
    /// The platform gets the fake activity and the bridge binds it; the binding's own call is forgotten.
    SDKManager& BindBridge() {
        Game::Native::NativePlatform::Get().currentActivity = bridge;
        SDKManager& sdk = *SDKManager::Instance();
        sdk.InitSDKManager();
        bridge->calls.clear();
        return sdk;
    }
    Engine::Engine& engine() { return host->engine(); }
    /// The profile of a data manager made for the test (no tables, no save file).
    Game::PlayerInfo& Profile() { return Game::DataMgr::Instance()->GamePlayerInfo(); }

    TestSupport::TempDir m_Dir;
    std::unique_ptr<Engine::HeadlessHost> host;
    std::shared_ptr<FakeBridge> bridge;

private:
    static void Reset() {
        Game::SingletonRegistry::ResetAllForTests();
        Game::GlobalData::ResetForTests();
        Game::Native::NativePlatform::ResetForTests();
        Game::Native::AdPlugins::ResetForTests();
        Game::ServiceHooks::ResetForTests();
        SDKManager::SetPayloadKey(0x5A);
    }
};

}  // namespace ServicesTest
