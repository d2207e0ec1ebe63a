/*
 * Shows the combo banner and sends stars flying to a target object. Stars come from one pool per
 * kind: an idle star is used again and a new one is built only when none is idle. The banner is a
 * single object that is restarted at each combo, with a delayed action that begins its fade.
 * Callbacks that outlive the call hold references they test before use.
 */
#include "screens/play/NumEffWindow.h"

#include <memory>

#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/DelayedAction.h"
#include "engine/ui/TweenTypes.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIRoot.h"
#include "engine/ui/UIWidget.h"
#include "framework/Sound/SoundHelper.h"
#include "screens/play/StarEff.h"
#include "ui/Core/TemplateKit.h"

namespace Game::Screens {

void NumEffWindow::OnInitProperty(UI::UIWindowProperty& property) {
    property.windowType = UI::UIWindowType::Popup;
    property.bgMaskMode = UI::UIWindowBgMaskMode::None;
}

void NumEffWindow::OnInit() {
    // The path must match the tree that the window's template builds; if it is not found,
    // ShowCombo does nothing.
    m_Combo = gameObject()->FindChild("Anchor_Right/combo_num");
    if (m_Combo) m_Combo->SetActive(false);
    for (int i = 0; i < kPreloadedStars; ++i) {
        TakeStar(MatchHooks::StarKind::Small);
        TakeStar(MatchHooks::StarKind::Big);
    }
}

StarEff& NumEffWindow::TakeStar(MatchHooks::StarKind kind) {
    auto& pool = kind == MatchHooks::StarKind::Big ? m_Big : m_Small;
    // References that have become empty are passed over; they stay in the pool but are never
    // handed out.
    for (auto& star : pool)
        if (star && !star->flying()) return *star;
    UI::Core::TemplateKit kit(*gameObject());
    const int size = kind == MatchHooks::StarKind::Big ? 96 : 48;
    auto& sprite =
        kit.Sprite(*gameObject(), kind == MatchHooks::StarKind::Big ? "star_eff_big" : "star_eff_small",
                   "Common", "star_small", {}, {size, size}, 40);
    StarEff& star = sprite.sceneObject().AddComponent<StarEff>();
    // A new star starts inactive, and from here on it can be found in its pool by later calls.
    sprite.sceneObject().SetActive(false);
    pool.emplace_back(&star);
    return star;
}

int NumEffWindow::flyingStars() const {
    int n = 0;
    for (const auto* pool : {&m_Small, &m_Big})
        for (const auto& star : *pool) n += star && star->flying() ? 1 : 0;
    return n;
}

void NumEffWindow::ShowStarEff(glm::vec3 start, Engine::SceneObject* end, int count,
                               MatchHooks::StarKind kind, std::function<void()> onAny) {
    // With nothing to fly the callback runs before this function returns, so a caller must be
    // ready for it at once.
    if (count <= 0 || !end) {
        if (onAny) onAny();
        return;
    }
    // The flights share one callback: whichever star arrives first must be able to empty it for
    // the others.
    auto once = std::make_shared<std::function<void()>>(std::move(onAny));
    // The design height in interface world units: stars cross the screen in about a second.
    float unitsPerSecond = 1.f;
    // For example, a root 720 units high at scale 0.005 gives 3.6 world units a second. Without a
    // root the speed stays at 1.
    if (Engine::UI::UIRoot* root = Engine::UI::UIRoot::Find())
        unitsPerSecond = root->activeHeight() * root->transform().lossyScale().y;
    for (int i = 0; i < count; ++i) {
        TakeStar(kind).Fly(start, end, m_Random, unitsPerSecond, [once] {
            // The slot is emptied before the callback runs, so later arrivals, or one caused by
            // the callback itself, find nothing to run.
            if (auto run = std::exchange(*once, nullptr)) run();
        });
    }
}

void NumEffWindow::ShowCombo(ComboEffType type, int combo, int percent, float seconds) {
    Engine::SceneObject* root = m_Combo.Get();
    if (!root) return;
    root->SetActive(true);
    // The last banner's fade left the alpha at 0; without this the next one would stay invisible.
    if (auto* w = root->GetComponent<Engine::UI::UIWidget>()) w->SetAlpha(1.f);
    if (Engine::SceneObject* a = root->FindChild("sp_Combo")) a->SetActive(type == ComboEffType::Combo);
    if (Engine::SceneObject* b = root->FindChild("sp_SequenceCombo"))
        b->SetActive(type == ComboEffType::SequenceCombo);
    if (Engine::SceneObject* n = root->FindChild("label_num"))
        if (auto* l = n->GetComponent<Engine::UI::UILabel>()) l->SetText(std::to_string(combo));
    if (Engine::SceneObject* p = root->FindChild("label_percent"))
        if (auto* l = p->GetComponent<Engine::UI::UILabel>()) l->SetText("x" + std::to_string(percent) + "%");
    // The banner grows from 0.6 to full size in 0.2 s; the OutBack ease carries it slightly past
    // full size before it settles.
    root->transform().SetLocalScale(glm::vec3(0.6f));
    auto& pop = Engine::UI::TweenScale::Begin(*root, 0.2f, glm::vec3(1.f));
    pop.ease = Engine::UI::Ease::OutBack;
    SoundHelper::Combo(combo);
    Engine::Ref<Engine::SceneObject> ref(root);
    m_ComboFade.Cancel();  // a new banner starts its own time
    m_ComboFade = Engine::UI::DelayedActions::Run(
        seconds,
        [ref] {
            // The banner may be gone by the time the delay or the fade ends, so both closures test
            // the reference.
            if (!ref) return;
            auto& fade = Engine::UI::TweenAlpha::Begin(*ref, kFadeSeconds, 0.f);
            fade.onFinished = [ref](Engine::UI::TweenResult) {
                if (ref) ref->SetActive(false);
            };
        },
        false, root);
}

}  // namespace Game::Screens
