#pragma once
// UIEffectDepth: keeps the particle effects under a widget drawn at that widget's depth. On wake every
// active particle effect below gets a UIRendererDepth (added when missing); each late frame a changed
// depth of the widget (a restacked window) is passed on to them. Main thread.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace Engine::UI {
class UIWidget;
}

namespace Game::UI::Util {

class UIRendererDepth;

class UIEffectDepth final : public Engine::Component {
public:
    const std::vector<Engine::Ref<UIRendererDepth>>& rendererDepths() const { return m_RendererDepths; }

    void Awake() override;
    void LateUpdate() override;

private:
    void ApplyDepth(int depth);

    std::vector<Engine::Ref<UIRendererDepth>> m_RendererDepths;
    int m_OldDepth = 0;
    Engine::Ref<Engine::UI::UIWidget> m_Widget;
};

}  // namespace Game::UI::Util
