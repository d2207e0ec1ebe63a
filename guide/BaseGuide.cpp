#include "guide/BaseGuide.h"

#include "engine/core/SceneObject.h"
#include "engine/gfx/Input.h"
#include "engine/platform/TemplateRegistry.h"

namespace Game::UI::Guide {

void BaseGuide::OnInitProperty(UIWindowProperty& property) {
    property.windowType = UIWindowType::Top;
    property.bgMaskMode = UIWindowBgMaskMode::None;
}

void BaseGuide::InitBubbleText() {
    auto tmpl = Engine::TemplateRegistry::Find(BubbleText::kResPath);
    Engine::SceneObject* root = gameObject();
    if (!tmpl || !root) return;
    Engine::SceneObject& go = Engine::Instantiate(*tmpl, root);
    m_Bubble = go.GetComponent<BubbleText>();
    go.transform().SetPosition(kParkedPosition);
}

void BaseGuide::OnUpdate() {
    CheckPress();
    OnCheckUpdate();
}

void BaseGuide::CheckPress() {
    for (const Engine::Touch& touch : Engine::Input::touches()) {
        if (touch.phase == Engine::TouchPhase::Ended) {
            OnAnyPress();
            return;
        }
    }
}

void BaseGuide::BeginDelayShow() {
    StartCoroutine(DelayShowRoutine());
}

Engine::Routine BaseGuide::DelayShowRoutine() {
    co_await Engine::NextFrame{};
    DelayShow();
}

void BaseGuide::Finish() {
    // A copy: the manager may replace the callback of a window it reuses while this one runs.
    if (FinishCallback callback = m_OnFinish) callback(*this);
}

void BaseGuide::ShowBubble(ArrowDir dir, glm::vec3 uiWorldPos) {
    BubbleText* bubble = m_Bubble.Get();
    if (!bubble) return;
    bubble->sceneObject().SetActive(true);
    bubble->SetLocalizationText(GuideId(), dir, uiWorldPos);
}

Engine::SceneObject* BaseGuide::Child(const std::string& path) const {
    Engine::SceneObject* root = const_cast<BaseGuide*>(this)->gameObject();
    return root ? root->FindChild(path) : nullptr;
}

glm::vec3 BaseGuide::ChildPosition(const std::string& path) const {
    if (Engine::SceneObject* child = Child(path)) return child->transform().position();
    Engine::SceneObject* root = const_cast<BaseGuide*>(this)->gameObject();
    return root ? root->transform().position() : glm::vec3(0.f);
}

}  // namespace Game::UI::Guide
