#pragma once
// Fixture of the framework core tests: a fresh headless engine with a manual clock, every singleton and
// process-wide state cleared before and after, and the log lines of the test captured.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/HeadlessHost.h"
#include "engine/core/Log.h"
#include "engine/platform/TemplateRegistry.h"
#include "framework/Resource/ResourceManager.h"
#include "framework/Singleton/SingletonRegistry.h"
#include "framework/UIHooks/IWindowService.h"

namespace FrameworkTest {

struct LogLine {
    Engine::LogType type;
    std::string text;
};

class CoreFixture : public ::testing::Test {
protected:
    CoreFixture() {
        Game::SingletonRegistry::ResetAllForTests();
        m_Host = std::make_unique<Engine::HeadlessHost>();
        m_HookId = Engine::Log::AddMainThreadHook(
            [this](const std::string& text, const std::string&, Engine::LogType type) {
                logs.push_back({type, text});
            });
    }
    ~CoreFixture() override {
        Game::SingletonRegistry::ResetAllForTests();
        m_Host.reset();  // destroys every object: OnDestroy hooks run now
        Engine::Log::RemoveHook(m_HookId);
        Game::SingletonRegistry::ResetAllForTests();
        Game::ResourceManager::SetAssetSource(nullptr);
        Game::UIHooks::SetWindowService(nullptr);
        Engine::TemplateRegistry::Clear();
    }

    Engine::HeadlessHost& host() { return *m_Host; }
    Engine::Engine& engine() { return m_Host->engine(); }
    /// One frame of one fixed step (0.02 s of real and scaled time).
    void Frame(int frames = 1) { m_Host->Step(frames, 0.02); }

    /// Lines of that type whose text equals `text`.
    int CountLog(Engine::LogType type, std::string_view text) const {
        return static_cast<int>(std::count_if(
            logs.begin(), logs.end(), [&](const LogLine& l) { return l.type == type && l.text == text; }));
    }

    std::vector<LogLine> logs;

private:
    std::unique_ptr<Engine::HeadlessHost> m_Host;
    int m_HookId = 0;
};

}  // namespace FrameworkTest
