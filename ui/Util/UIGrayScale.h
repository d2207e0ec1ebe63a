#pragma once
// UIGrayScale: the grey look of a disabled control. Every widget under the object that is not a label
// becomes a target; SetGrayScale(amount) draws the targets grey by that amount (0 normal, 1 grey).
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace Engine::UI {
class UIWidget;
}

namespace Game::UI::Util {

class UIGrayScale final : public Engine::Component {
public:
    struct TargetInfo {
        Engine::Ref<Engine::UI::UIWidget> widget;
        float grayScale = 0.f;
    };

    /// The object's component, added and initialised when missing; nullptr for no object.
    static UIGrayScale* Get(Engine::SceneObject* target);
    /// Once: collects the targets (inactive ones too).
    void Init();
    /// Stores the amount, clamped to 0..1, in every target and draws them with it.
    void SetGrayScale(float grayScale);
    const std::vector<TargetInfo>& targets() const { return m_TargetList; }

    void OnDestroy() override;

private:
    std::vector<TargetInfo> m_TargetList;
    bool m_IsInit = false;
};

}  // namespace Game::UI::Util
