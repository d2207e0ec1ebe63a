#pragma once
// BubbleText: the speech bubble of the tutorial: a background that grows with its text, a content label,
// and four arrows of which one is shown, its tip placed on a point of the screen.
// Children: "bg" (background), "content" (label), side holders "bg/up" .. "bg/right" anchored to the
// background, arrows "bg/up/arrow_up" .. "bg/right/arrow_right", each with a tip mark "pos_point_to".
#include <map>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace Engine::UI {
class UILabel;
class UIWidget;
}  // namespace Engine::UI

namespace Game::UI {

class BubbleText final : public Engine::Component {
public:
    static constexpr const char* kResPath = "UI/Prefabs/Props/BubbleText";
    /// The widest line (design units) of a bubble's text: a longer text wraps into lines.
    static constexpr int kMaxTextWidth = 760;
    enum class ArrowDir { Up = 0, Down = 1, Left = 2, Right = 3 };
    struct PaddingInfo {
        float left = 39.f, right = 65.f, top = 39.f, bottom = 67.f;
    };

    void SetText(const std::string& text);
    void SetText(const std::string& text, ArrowDir dir, glm::vec3 pointTo_uiWorldPos);
    /// The localised word, kept current across language changes.
    void SetLocalizationText(int textId);
    void SetLocalizationText(int textId, ArrowDir dir, glm::vec3 pointTo_uiWorldPos);
    void SetArrowDir(ArrowDir dir);
    /// Moves the bubble along one axis so that the arrow's tip lands on the point (UI world space).
    void SetPointTo(glm::vec3 uiWorldPos);
    /// Background = label + padding, at least 378 x 146.
    void ResetSize();

    ArrowDir arrowDirection() const { return m_ArrowDirection; }
    Engine::UI::UIWidget* background() const { return m_Bg.Get(); }
    Engine::UI::UILabel* content() const { return m_LB_Content.Get(); }
    Engine::UI::UIWidget* arrow(ArrowDir dir) const;
    /// Times the side holders refreshed their anchors (tests).
    int anchorRefreshes() const { return m_AnchorRefreshes; }

    void Awake() override { InitIfNeed(); }

private:
    void InitIfNeed();

    Engine::Ref<Engine::UI::UIWidget> m_Bg;
    Engine::Ref<Engine::UI::UILabel> m_LB_Content;
    std::map<ArrowDir, Engine::Ref<Engine::UI::UIWidget>> m_ArrowDic;
    std::vector<Engine::Ref<Engine::UI::UIWidget>> m_AnchorList;
    glm::vec2 m_MinSize{378.f, 146.f};
    PaddingInfo m_PaddingInfo;
    ArrowDir m_ArrowDirection = ArrowDir::Up;
    bool m_IsAwaked = false;
    int m_AnchorRefreshes = 0;
};

}  // namespace Game::UI
