/*
 * Collects a depth component per particle effect once, on wake, and afterwards pushes the widget's
 * depth to them when it differs from the last one passed on. Effects added later are not picked
 * up.
 */
#include "ui/Util/UIEffectDepth.h"

#include "engine/gfx/ParticleEffect.h"
#include "engine/ui/UIWidget.h"
#include "ui/Util/UIRendererDepth.h"

namespace Game::UI::Util {

void UIEffectDepth::Awake() {
    m_Widget = Engine::Ref<Engine::UI::UIWidget>(sceneObject().GetComponent<Engine::UI::UIWidget>());
    for (auto* effect : sceneObject().GetComponentsInChildren<Engine::ParticleEffect>(false))
        m_RendererDepths.emplace_back(&effect->sceneObject().GetOrAddComponent<UIRendererDepth>());
    if (Engine::UI::UIWidget* w = m_Widget.Get()) {
        m_OldDepth = w->depth();
        // Applied right away, because LateUpdate reacts only to a difference from m_OldDepth.
        ApplyDepth(m_OldDepth);
    }
}

void UIEffectDepth::LateUpdate() {
    Engine::UI::UIWidget* w = m_Widget.Get();
    if (!w || w->depth() == m_OldDepth) return;
    m_OldDepth = w->depth();
    ApplyDepth(m_OldDepth);
}

void UIEffectDepth::ApplyDepth(int depth) {
    for (auto& r : m_RendererDepths)
        if (UIRendererDepth* d = r.Get()) d->SetDepth(depth);
}

}  // namespace Game::UI::Util
