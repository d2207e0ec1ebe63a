#pragma once
// Fixture of the UI framework tests: a headless engine with a fake clock, fresh singletons, a UI root
// whose screen is the design size, synthetic touches and keys, a fake font, and the log lines captured.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/HeadlessHost.h"
#include "engine/core/Log.h"
#include "engine/gfx/Input.h"
#include "engine/platform/TemplateRegistry.h"
#include "engine/ui/UIAtlas.h"
#include "engine/ui/UICamera.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIRoot.h"
#include "framework/Resource/ResourceManager.h"
#include "framework/Singleton/SingletonRegistry.h"
#include "framework/UIHooks/IWindowService.h"
#include "ui/UIFramework.h"

namespace UITest {

/// Every character is `size` wide, Chinese (from U+3000) twice that.
class FakeFont : public Engine::UI::UIFont {
public:
    bool GetGlyph(char32_t ch, int size, bool, Engine::UI::GlyphInfo& out) override {
        out.advance = static_cast<float>(ch >= 0x3000 ? 2 * size : size);
        out.hasQuad = ch != U' ';
        out.v0 = {0.f, 0.f};
        out.v1 = {out.advance, static_cast<float>(size) * 0.8f};
        return true;
    }
    float GetKerning(char32_t, char32_t, int, bool) override { return 0.f; }
    float Ascent(int size) const override { return static_cast<float>(size) * 0.8f; }
};

struct LogLine {
    Engine::LogType type;
    std::string text;
};

class UIFixture : public ::testing::Test {
protected:
    UIFixture() {
        Game::SingletonRegistry::ResetAllForTests();
        m_Hook = Engine::Log::AddMainThreadHook(
            [this](const std::string& text, const std::string&, Engine::LogType type) {
                logs.push_back({type, text});
            });
        Engine::UI::UIRoot::SetScreenSize(
            {Engine::UI::UIRoot::kDesignWidth, Engine::UI::UIRoot::kDesignHeight});
        Engine::UI::UILabel::SetDefaultFont(std::make_shared<FakeFont>());
        // A mask atlas of one sprite, so that black masks can be built without the package.
        auto atlas = std::make_shared<Engine::UI::UIAtlas>();
        atlas->SetName("Mask");
        atlas->AddSprite({"黑罩", 0, 0, 4, 4});
        Engine::UI::UIAtlas::Register("UI/Atlas/Mask", atlas);
        host = std::make_unique<Engine::HeadlessHost>();
        engine().AddModule<Engine::Input>();
        Engine::SceneObject& root = engine().CreateObject("UI Root");
        uiRoot = &root.AddComponent<Engine::UI::UIRoot>();
        camera = &engine().CreateObject("UI Camera", &root).AddComponent<Engine::UI::UICamera>();
        Game::UI::UIFramework::RegisterGenericTemplates();
    }
    ~UIFixture() override {
        Game::SingletonRegistry::ResetAllForTests();
        host->engine().Shutdown();
        host.reset();
        Game::SingletonRegistry::ResetAllForTests();
        Game::UIHooks::SetWindowService(nullptr);
        Engine::TemplateRegistry::Clear();
        Engine::UI::UILabel::SetDefaultFont(nullptr);
        Engine::Log::RemoveHook(m_Hook);
    }

    Engine::Engine& engine() { return host->engine(); }
    /// Frames of `dt` seconds of real and scaled time.
    void Step(int frames = 1, double dt = 1.0 / 60.0) { host->Step(frames, dt); }
    void RunFor(double seconds, double dt = 1.0 / 60.0) { host->RunFor(seconds, dt); }

    glm::vec2 Screen(glm::vec3 world) const { return camera->UIToScreen(world); }
    /// A touch down and up on the object's world position, one frame each.
    void Tap(Engine::SceneObject& object) {
        const glm::vec2 at = Screen(object.transform().position());
        camera->SubmitTouch(0, Engine::TouchPhase::Began, at);
        Step();
        camera->SubmitTouch(0, Engine::TouchPhase::Ended, at);
        Step();
    }
    void PressBack() {
        Engine::Input::InjectKey(Engine::Key::Escape, true);
        Step();
        Engine::Input::InjectKey(Engine::Key::Escape, false);
        Step();
    }
    int CountLog(const std::string& part) const {
        return static_cast<int>(std::count_if(logs.begin(), logs.end(), [&](const LogLine& l) {
            return l.text.find(part) != std::string::npos;
        }));
    }

    std::unique_ptr<Engine::HeadlessHost> host;
    Engine::UI::UIRoot* uiRoot = nullptr;
    Engine::UI::UICamera* camera = nullptr;
    std::vector<LogLine> logs;

private:
    int m_Hook = 0;
};

}  // namespace UITest
