/*
 * Runs the two-button choice and the pop animation shared by the windows derived from it. The
 * choice arrives with the show data and is looked up on a click; the animations scale "bg" and
 * report through onComplete, which must be callable because it runs even when there is no "bg".
 */
#include "screens/common/PopupWindow.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/TweenTypes.h"
#include "framework/Sound/SoundHelper.h"

namespace Game::Screens {

void PopupWindow::OnClickCollider(Engine::SceneObject& go) {
    const bool ok = m_OkButton && go.name() == m_OkButton;
    if (!ok && !(m_NoButton && go.name() == m_NoButton)) return;
    // Held in a local, so dropping m_Choice while the action runs, as OnAfterHide does, does not
    // take it away.
    UI::UIWindowContextData::Action action = m_Choice ? m_Choice->GetAction(ok ? "ok" : "no") : nullptr;
    if (!action) return;
    if (ok) {
        SoundHelper::OkButton();
    } else {
        SoundHelper::CancelButton();
    }
    action();
}

void PopupWindow::OnInit() {
    m_Bg = gameObject()->FindChild("bg");
}

void PopupWindow::EnterAnimation(std::function<void()> onComplete) {
    Engine::SceneObject* bg = m_Bg.Get();
    if (!bg) {
        onComplete();
        return;
    }
    bg->transform().SetLocalScale(glm::vec3(0.f));
    auto& tween = Engine::UI::TweenScale::Begin(*bg, kPopSeconds, glm::vec3(1.f));
    tween.ease = Engine::UI::Ease::OutBack;
    tween.ignoreTimeScale = m_RealTime;
    tween.onFinished = [onComplete](Engine::UI::TweenResult) { onComplete(); };
}

void PopupWindow::ExitAnimation(std::function<void()> onComplete) {
    Engine::SceneObject* bg = m_Bg.Get();
    if (!bg) {
        onComplete();
        return;
    }
    auto& tween = Engine::UI::TweenScale::Begin(*bg, kPopSeconds, glm::vec3(0.f));
    tween.ease = Engine::UI::Ease::InBack;
    tween.ignoreTimeScale = m_RealTime;
    Engine::Ref<Engine::SceneObject> ref(bg);
    tween.onFinished = [onComplete, ref](Engine::UI::TweenResult) {
        // The Ref is tested because "bg" may be gone by now. Full scale is restored before
        // onComplete runs.
        if (ref) ref->transform().SetLocalScale(glm::vec3(1.f));
        onComplete();
    };
}

}  // namespace Game::Screens
