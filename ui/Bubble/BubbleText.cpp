/*
 * Fills a bubble with text, fits its background around the label, shows one arrow and moves the
 * whole object so that the arrow's tip meets a point. The setters and ResetSize start with
 * InitIfNeed, so they also work before Awake. The overloads with a direction and a point run in a
 * fixed order: text, arrow, position. The position comes last because the tip's offset depends on
 * the background's size and on the chosen arrow.
 */
#include "ui/Bubble/BubbleText.h"

#include <algorithm>
#include <cmath>

#include "engine/core/SceneObject.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIWidget.h"
#include "framework/Localization/LocalizationAgent.h"

namespace Game::UI {

namespace {
// A missing child or component gives an empty Ref, which is why the users of these fields test
// Get() first.
template <class W>
Engine::Ref<W> Find(Engine::SceneObject& root, const char* path) {
    Engine::SceneObject* o = root.FindChild(path);
    return Engine::Ref<W>(o ? o->GetComponent<W>() : nullptr);
}
}  // namespace

// Runs its lookups once; a second pass would append the four side holders to m_AnchorList again.
void BubbleText::InitIfNeed() {
    if (m_IsAwaked) return;
    m_IsAwaked = true;
    Engine::SceneObject& go = sceneObject();
    m_Bg = Find<Engine::UI::UIWidget>(go, "bg");
    m_LB_Content = Find<Engine::UI::UILabel>(go, "content");
    m_ArrowDic[ArrowDir::Up] = Find<Engine::UI::UIWidget>(go, "bg/up/arrow_up");
    m_ArrowDic[ArrowDir::Down] = Find<Engine::UI::UIWidget>(go, "bg/down/arrow_down");
    m_ArrowDic[ArrowDir::Left] = Find<Engine::UI::UIWidget>(go, "bg/left/arrow_left");
    m_ArrowDic[ArrowDir::Right] = Find<Engine::UI::UIWidget>(go, "bg/right/arrow_right");
    for (const char* side : {"bg/up", "bg/down", "bg/left", "bg/right"})
        m_AnchorList.push_back(Find<Engine::UI::UIWidget>(go, side));
}

Engine::UI::UIWidget* BubbleText::arrow(ArrowDir dir) const {
    auto it = m_ArrowDic.find(dir);
    return it == m_ArrowDic.end() ? nullptr : it->second.Get();
}

void BubbleText::SetText(const std::string& text) {
    InitIfNeed();
    if (Engine::UI::UILabel* label = m_LB_Content.Get()) label->SetText(text);
    ResetSize();
}

void BubbleText::SetText(const std::string& text, ArrowDir dir, glm::vec3 pointTo) {
    SetText(text);
    SetArrowDir(dir);
    SetPointTo(pointTo);
}

void BubbleText::SetLocalizationText(int textId) {
    InitIfNeed();
    if (Engine::UI::UILabel* label = m_LB_Content.Get())
        LocalizationAgentOf(*label).SetText(textId, std::nullopt);
    ResetSize();
}

void BubbleText::SetLocalizationText(int textId, ArrowDir dir, glm::vec3 pointTo) {
    SetLocalizationText(textId);
    SetArrowDir(dir);
    SetPointTo(pointTo);
}

// The stored direction starts as Up, so a first call with Up returns early and leaves the arrows
// as the template has them.
void BubbleText::SetArrowDir(ArrowDir dir) {
    InitIfNeed();
    if (dir == m_ArrowDirection) return;
    m_ArrowDirection = dir;
    for (auto& [side, widget] : m_ArrowDic)
        if (Engine::UI::UIWidget* w = widget.Get()) w->sceneObject().SetActive(side == dir);
}

void BubbleText::SetPointTo(glm::vec3 target) {
    InitIfNeed();
    Engine::UI::UIWidget* a = arrow(m_ArrowDirection);
    // Without an arrow or a tip mark the offset is zero, and the bubble's own origin lands on the
    // target.
    Engine::SceneObject* tipMark = a ? a->sceneObject().FindChild("pos_point_to") : nullptr;
    const glm::vec3 here = transform().position();
    const glm::vec3 tip = tipMark ? tipMark->transform().position() : here;
    glm::vec3 pos = target;
    switch (m_ArrowDirection) {
        case ArrowDir::Up:
            // The tip lies above the origin, so the origin goes below the target by that distance.
            // With the origin at y 0, the tip at 0.5 and a target at 2, the bubble moves to 1.5
            // and its tip to 2. The other coordinates are the target's.
            pos.y = target.y - std::abs(tip.y - here.y);
            break;
        case ArrowDir::Down:
            pos.y = target.y + std::abs(tip.y - here.y);
            break;
        case ArrowDir::Left:
            pos.x = target.x + std::abs(tip.x - here.x);
            break;
        case ArrowDir::Right:
            pos.x = target.x - std::abs(tip.x - here.x);
            break;
    }
    transform().SetPosition(pos);
}

// Measures the label unwrapped first on every call, since an earlier long text may have left it at
// the fixed width.
void BubbleText::ResetSize() {
    InitIfNeed();
    Engine::UI::UIWidget* bg = m_Bg.Get();
    Engine::UI::UILabel* label = m_LB_Content.Get();
    if (!bg || !label) return;
    // One line while it fits, else lines of the widest text (a long translation stays on the screen).
    label->SetOverflow(Engine::UI::UILabel::Overflow::ResizeFreely);
    label->printedSize();  // brings the label's size up to date with its text
    if (label->width() > kMaxTextWidth) {
        label->SetOverflow(Engine::UI::UILabel::Overflow::ResizeHeight);
        label->SetWidth(kMaxTextWidth);
        label->printedSize();
    }
    const float labelW = static_cast<float>(label->width());
    const float labelH = static_cast<float>(label->height());
    // The minimum applies after the padding. A 200 x 40 label needs 304 x 146 and gets 378 x 146;
    // a 760 wide one gets 864.
    const int w = static_cast<int>(
        std::floor(std::max(labelW + m_PaddingInfo.left + m_PaddingInfo.right, m_MinSize.x)));
    const int h = static_cast<int>(
        std::floor(std::max(labelH + m_PaddingInfo.top + m_PaddingInfo.bottom, m_MinSize.y)));
    // An unchanged size skips the anchor refresh, so m_AnchorRefreshes counts real size changes
    // only.
    if (w == bg->width() && h == bg->height()) return;
    bg->SetDimensions(w, h);
    for (auto& side : m_AnchorList)
        if (Engine::UI::UIWidget* holder = side.Get()) holder->ResetAndUpdateAnchors();
    ++m_AnchorRefreshes;
}

}  // namespace Game::UI
