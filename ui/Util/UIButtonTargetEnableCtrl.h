#pragma once
// UIButtonTargetEnableCtrl: a two-state switch (music on/off). Setting the state shows one target and
// hides the other without notifying; a click (with checkClick) toggles and notifies.
#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/UIEventHandler.h"
#include "engine/ui/UIMath.h"

namespace Engine::UI {
class UILabel;
class UIWidget;
}  // namespace Engine::UI

namespace Game::UI::Util {

class UIButtonTargetEnableCtrl final : public Engine::Component, public Engine::UI::UIEventHandler {
public:
    struct TitleInfo {
        Engine::Ref<Engine::UI::UILabel> titleLabel;
        Engine::UI::Color enableTextColor{1.f};
        Engine::UI::Color disableTextColor{1.f};
    };

    Engine::Ref<Engine::UI::UIWidget> enableTarget, disableTarget;
    TitleInfo titleInfo;
    bool checkClick = false;
    std::function<void(bool)> onStateChanged;

    bool IsTargetEnable() const { return m_IsEnable; }
    void SetIsTargetEnable(bool enable);
    /// Toggles first when `changeState`; applies the state; after a toggle, notifies.
    void CheckState(bool changeState);
    void OnClick() override;

private:
    bool m_IsEnable = false;
};

}  // namespace Game::UI::Util
