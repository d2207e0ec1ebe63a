#pragma once
// The busy indicator: a sprite "indicator" turning 300 degrees per second of game time while shown.
#include "engine/core/Ref.h"
#include "ui/Core/BaseWindow.h"

namespace Game::UI::Generic {

class GenericActiveIndicatorWindow final : public BaseWindow {
public:
    static constexpr const char* kResPath = "UI/Prefabs/_Generic/Panel_ActiveIndicator";
    static constexpr float kDegreesPerSecond = 300.f;

protected:
    void OnInitProperty(UIWindowProperty& property) override;
    void OnInit() override;
    void OnUpdate() override;

private:
    Engine::Ref<Engine::SceneObject> m_SP_Indicator;
};

}  // namespace Game::UI::Generic
