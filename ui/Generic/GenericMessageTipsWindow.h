#pragma once
// The toast: a line (wrapped when too wide for the screen) that fades in, stays, fades out and hides its
// window, on real time (it also runs while the game is paused). A new line while one is on screen replaces it
// at full alpha.
#include <optional>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Ref.h"
#include "ui/Core/BaseWindow.h"

namespace Game::MsgEvent {
class MessageEvent;
}

namespace Game::UI {

enum class MessageTipStyle { BottomRight = 0, Middle = 1 };

namespace Generic {

class GenericMessageTipsWindow final : public BaseWindow {
public:
    static constexpr const char* kResPath = "UI/Prefabs/_Generic/Panel_MessageTips";
    enum class ShowState { Hide = 0, Show = 1, FadeIn = 2, FadeOut = 3 };
    /// Design units from the screen's right edge to the centre of the corner tip's holder, and from the
    /// top edge to the top tip's upper edge (below the play HUD's top bar and its player cards).
    static constexpr float kCornerInset = 330.f;
    static constexpr float kTopInset = 180.f;
    /// The least room a tip keeps to the screen's edge, and the widest text of one line before it wraps,
    /// at the top centre and in the corner.
    static constexpr float kEdgeMargin = 24.f;
    static constexpr int kMaxMiddleTextWidth = 1400;
    static constexpr int kMaxCornerTextWidth = 900;
    /// The background's least size and its padding around the text.
    static constexpr int kMinWidth = 320, kMinHeight = 96;
    static constexpr glm::ivec2 kPadding{96, 48};

    void ShowTips(const std::string& tips, MessageTipStyle style, float duration, float fadeInTime,
                  float fadeOutTime);
    /// As above with word `word` (formatted with `args`), rewritten when the language changes while the
    /// line is on screen.
    void ShowWordTips(int word, std::optional<std::vector<std::string>> args, MessageTipStyle style,
                      float duration, float fadeInTime, float fadeOutTime);
    /// Advances the toast by `step` seconds of real time.
    void UpdateTips(float step);

    ShowState state() const { return m_ShowState; }
    float tipAlpha() const;
    Engine::SceneObject* tipBackground() const { return m_TipsBg.Get(); }

protected:
    void OnInitProperty(UIWindowProperty& property) override;
    void OnInit() override;
    void OnUpdate() override;
    void OnAfterHide() override;
    void OnDestroyWindow() override;

private:
    void SetAlpha(float alpha);
    void HideBackground();
    /// The line's text, wrapped to the screen, with the background grown to it.
    void SetTipText(const std::string& tips);
    void OnLanguageChanged(MsgEvent::MessageEvent& msg);
    std::string WordText() const;

    Engine::Ref<Engine::SceneObject> m_TipsBg;
    Engine::Ref<Engine::SceneObject> m_TipsLabel;
    float m_ShowTime = 0.f;
    float m_LifeTime = 3.f;
    float m_FadeInPercent = 0.f;
    float m_FadeOutPercent = 0.f;
    float m_FadeInTime = 0.5f;
    float m_FadeOutTime = 0.5f;
    Engine::Ref<Engine::SceneObject> m_Pos_Middle;
    Engine::Ref<Engine::SceneObject> m_Pos_BottomRight;
    ShowState m_ShowState = ShowState::Hide;
    bool m_Corner = false;   ///< the line shows in the bottom right corner
    glm::vec2 m_Shift{0.f};  ///< the background's offset from its holder, to stay on screen
    int m_Word = -1;         ///< word of the line on screen; -1: a text given as it is
    std::optional<std::vector<std::string>> m_WordArgs;
};

}  // namespace Generic
}  // namespace Game::UI
