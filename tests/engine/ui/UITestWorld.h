#pragma once
// Fixture pieces for widget tests: a headless engine with a fake clock, a UI root whose screen is the
// design size (one pixel = one UI unit), a UI camera, synthetic touches and a fake font.
#include <memory>
#include <string>

#include "engine/core/HeadlessHost.h"
#include "engine/ui/UICamera.h"
#include "engine/ui/UIFont.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UIRoot.h"
#include "engine/ui/UIWidget.h"

namespace UITest {

/// Every character is `size` wide, Chinese (from U+3000) twice that; "AV" kerns by -2; U+0001 is
/// missing. Glyph shapes are one quad per character.
class FakeFont : public Engine::UI::UIFont {
public:
    bool GetGlyph(char32_t ch, int size, bool, Engine::UI::GlyphInfo& out) override {
        if (ch == U'\x01') return false;
        out.advance = static_cast<float>(ch >= 0x3000 ? 2 * size : size);
        out.hasQuad = ch != U' ';
        out.v0 = {0.f, 0.f};
        out.v1 = {out.advance, static_cast<float>(size) * 0.8f};
        return true;
    }
    float GetKerning(char32_t prev, char32_t ch, int, bool) override {
        return prev == U'A' && ch == U'V' ? -2.f : 0.f;
    }
    float Ascent(int size) const override { return static_cast<float>(size) * 0.8f; }
};

class World {
public:
    World() {
        Engine::UI::UIRoot::SetScreenSize(
            {Engine::UI::UIRoot::kDesignWidth, Engine::UI::UIRoot::kDesignHeight});
        Engine::UI::UILabel::SetDefaultFont(std::make_shared<FakeFont>());
        Engine::Engine& e = host.engine();
        rootObject = &e.CreateObject("UI Root");
        root = &rootObject->AddComponent<Engine::UI::UIRoot>();
        camera = &e.CreateObject("Camera", rootObject).AddComponent<Engine::UI::UICamera>();
    }
    ~World() { Engine::UI::UILabel::SetDefaultFont(nullptr); }

    Engine::Engine& engine() { return host.engine(); }
    void Step(int frames = 1, double dt = 1.0 / 60.0) { host.Step(frames, dt); }

    Engine::SceneObject& Object(const std::string& name, Engine::SceneObject* parent = nullptr,
                                glm::vec2 pos = {}) {
        Engine::SceneObject& o = host.engine().CreateObject(name, parent ? parent : rootObject);
        o.transform().SetLocalPosition({pos, 0.f});
        return o;
    }
    Engine::UI::UIPanel& Panel(const std::string& name, int depth, Engine::SceneObject* parent = nullptr) {
        auto& p = Object(name, parent).AddComponent<Engine::UI::UIPanel>();
        p.SetDepth(depth);
        return p;
    }
    template <class W = Engine::UI::UIWidget>
    W& Widget(const std::string& name, Engine::SceneObject* parent, glm::vec2 pos, glm::ivec2 size,
              int depth = 0) {
        auto& w = Object(name, parent, pos).AddComponent<W>();
        w.SetDimensions(size.x, size.y);
        w.SetDepth(depth);
        return w;
    }

    /// Screen point (pixels from the bottom-left) of a UI position.
    glm::vec2 Screen(glm::vec2 ui) const { return camera->UIToScreen({ui, 0.f}); }
    void Touch(Engine::TouchPhase phase, glm::vec2 ui, int id = 0) {
        camera->SubmitTouch(id, phase, Screen(ui));
    }
    /// Down and up at a UI point, one frame each.
    void Tap(glm::vec2 ui) {
        Touch(Engine::TouchPhase::Began, ui);
        Step();
        Touch(Engine::TouchPhase::Ended, ui);
        Step();
    }

    Engine::HeadlessHost host;
    Engine::SceneObject* rootObject = nullptr;
    Engine::UI::UIRoot* root = nullptr;
    Engine::UI::UICamera* camera = nullptr;
};

}  // namespace UITest
