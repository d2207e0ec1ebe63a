#pragma once
// BallAimLineWindow: the aim picture drawn over the table in UI space, under the play HUD: the ghost
// ball's ring, the line from the cue ball to it, and the paths of the cue ball and of the struck ball
// after the contact. Each line's draw hands the ring's size and world-to-local transform to the line's
// clip shader, which leaves out the part of the line inside the ring. While this window is shown the
// table's own picture on the cloth stays off. Bottom layer, no mask. Main thread.
#include <glm/glm.hpp>

#include "engine/core/Ref.h"
#include "table/BallAimData.h"
#include "ui/Core/BaseWindow.h"

namespace Engine::UI {
class UIWidget;
struct UIMaterial;
}  // namespace Engine::UI

namespace Game::Screens {

class BallAimLineWindow final : public UI::BaseWindow {
public:
    static constexpr const char* kResPath = "UI/Prefabs/Panel_BallAimLine";
    /// Name of the lines' fragment shader, registered by RegisterClipShader.
    static constexpr const char* kClipShader = "BallAimLineClip";
    static constexpr const char* kPropertyClipArgs = "_ClipArgs";
    static constexpr const char* kPropertyClipMatrix = "_ClipMatrix";

    /// One line of two widgets: `bg` is placed, turned and stretched; `fg` follows it by its anchors.
    class LineInfo {
    public:
        LineInfo() = default;
        LineInfo(Engine::UI::UIWidget* bg, Engine::UI::UIWidget* fg) : bg(bg), fg(fg) {}
        /// Adds the clip data to the draw callbacks of both widgets, keeping callbacks already there.
        void Init();
        void SetActive(bool active);
        /// Puts `bg` at the start, turned to and as long as the end (UI positions of the world
        /// points), and stores the clip data for the next draws.
        void Set(const glm::vec3& start_world, const glm::vec3& end_world, const glm::vec4& clipArgs,
                 const glm::mat4& clipMatrix);

        Engine::UI::UIWidget* bgWidget() const { return bg.Get(); }
        const glm::vec4& clipArgs() const { return m_ClipArgs; }
        const glm::mat4& clipMatrix() const { return m_ClipMatrix; }

    private:
        void OnRender(Engine::UI::UIMaterial& material) const;

        Engine::Ref<Engine::UI::UIWidget> bg, fg;
        glm::vec4 m_ClipArgs{0.f};
        glm::mat4 m_ClipMatrix{1.f};
    };

    /// Registers the lines' clip shader with the UI renderer (once is enough; again is harmless).
    static void RegisterClipShader();

    /// Redraws the picture from the record; null does nothing.
    void SetLine(const IBallAimData* data);
    /// Moves the ring and the three lines far off screen, until the first picture arrives.
    void MoveWidgetsOutScreen();

    Engine::UI::UIWidget* circle() const { return m_CircleBg.Get(); }
    Engine::UI::UIWidget* circleFg() const { return m_CircleFg.Get(); }
    const LineInfo& line(int index) const { return *m_Lines[index]; }

protected:
    void OnInitProperty(UI::UIWindowProperty& property) override;
    void OnInit() override;
    void OnInitEnd() override;
    void OnShow(const UI::ShowData& data) override;
    void OnHide() override;
    void OnDestroyWindow() override;

private:
    Engine::Ref<Engine::UI::UIWidget> m_CircleBg, m_CircleFg;
    LineInfo m_Line_SrcArm, m_Line_SrcBall, m_Line_CollideBall;
    LineInfo* const m_Lines[3] = {&m_Line_SrcArm, &m_Line_SrcBall, &m_Line_CollideBall};
};

}  // namespace Game::Screens
