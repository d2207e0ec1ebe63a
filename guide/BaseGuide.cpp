#include "guide/BaseGuide.h"

#include <algorithm>

#include "engine/core/SceneObject.h"
#include "engine/gfx/Input.h"
#include "engine/platform/TemplateRegistry.h"
#include "engine/ui/UIRoot.h"
#include "engine/ui/UIWidget.h"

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
    KeepBubbleOnScreen(uiWorldPos);
}

namespace {

using Box = Engine::UI::Rect;

/// The arrow sprite of a side ("bg/up/arrow_up"), free to slide along its holder's edge.
Engine::SceneObject* ArrowSprite(BubbleText& bubble, BubbleText::ArrowDir dir) {
    static constexpr const char* kPaths[] = {"bg/up/arrow_up", "bg/down/arrow_down", "bg/left/arrow_left",
                                             "bg/right/arrow_right"};
    return bubble.sceneObject().FindChild(kPaths[static_cast<int>(dir)]);
}

Box BubbleBox(const BubbleText& bubble) {
    const Engine::UI::UIWidget* bg = bubble.background();
    const glm::vec3 centre = bg->transform().position();
    const glm::vec3 scale = bg->transform().lossyScale();
    const glm::vec2 half(bg->width() * 0.5f * scale.x, bg->height() * 0.5f * scale.y);
    return {glm::vec2(centre) - half, glm::vec2(centre) + half};
}

}  // namespace

void BaseGuide::KeepBubbleOnScreen(glm::vec3 target) {
    BubbleText* bubble = m_Bubble.Get();
    const Engine::UI::UIRoot* root = Engine::UI::UIRoot::Find();
    if (!bubble || !bubble->background() || !root) return;
    // The root stays at the origin with scale 1: its screen rectangle is in UI world units.
    const Box screen = root->screenRect();

    // A bubble that would leave the screen on its far side points from the other side instead.
    const ArrowDir dir = bubble->arrowDirection();
    Box box = BubbleBox(*bubble);
    const bool horizontal = dir == ArrowDir::Left || dir == ArrowDir::Right;
    const int axis = horizontal ? 0 : 1;
    const bool past = box.max[axis] > screen.max[axis] || box.min[axis] < screen.min[axis];
    if (past) {
        static constexpr ArrowDir kOpposite[] = {ArrowDir::Down, ArrowDir::Up, ArrowDir::Right,
                                                 ArrowDir::Left};
        bubble->SetArrowDir(kOpposite[static_cast<int>(dir)]);
        bubble->SetPointTo(target);
        const Box flipped = BubbleBox(*bubble);
        if (flipped.max[axis] > screen.max[axis] || flipped.min[axis] < screen.min[axis]) {
            bubble->SetArrowDir(dir);  // no room either way: keep the step's own side
            bubble->SetPointTo(target);
        }
        box = BubbleBox(*bubble);
    }

    // Along the edge that carries the arrow, slide the bubble inside the screen and the arrow back over
    // the target, as far as the bubble's edge reaches.
    const int along = 1 - axis;
    float shift = 0.f;
    if (box.min[along] < screen.min[along]) shift = screen.min[along] - box.min[along];
    if (box.max[along] > screen.max[along]) shift = screen.max[along] - box.max[along];
    if (shift == 0.f) return;
    glm::vec3 move(0.f);
    move[along] = shift;
    bubble->transform().SetPosition(bubble->transform().position() + move);
    if (Engine::SceneObject* arrow = ArrowSprite(*bubble, bubble->arrowDirection())) {
        const float scale = bubble->transform().lossyScale()[along];
        const float halfSpan = (box.max[along] - box.min[along]) * 0.5f - 40.f * scale;
        const float back = std::clamp(-shift, -halfSpan, halfSpan) / (scale != 0.f ? scale : 1.f);
        glm::vec3 local = arrow->transform().localPosition();
        local[along] = back;
        arrow->transform().SetLocalPosition(local);
    }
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
