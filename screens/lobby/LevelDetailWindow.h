#pragma once
// LevelDetailWindow: the pop-up that introduces an arcade level before it is played: its number, a time
// or cue-count condition and the number of target balls. Play spends one energy point (or, without it,
// leaves the energy message box over the window); close hides it in the lobby and leaves the level in
// the game scene. Popup layer over a black mask; its body pops on game time.
#include <string>
#include <vector>

#include "screens/common/PopupWindow.h"

namespace Game {
struct BallInfo;
}

namespace Game::Screens {

class LevelDetailWindow final : public PopupWindow {
public:
    static constexpr const char* kResPath = "UI/Prefabs/Panel_LevelDetail";
    LevelDetailWindow() : PopupWindow(false) {}

    int levelId() const { return m_LevelId; }

    /// The condition line: word 7 with the time for a time level, word 45 with the cue budget else; the
    /// argument in green bold.
    struct Line {
        int word = 0;
        std::vector<std::string> args;
    };
    static Line ConditionLine(int levelType, int timeMax, int cueMax);
    /// Word 8 with the number of targets (balls neither cue ball nor stripe) and "s" above one.
    static Line GoalLine(const std::vector<BallInfo>& balls);

protected:
    void OnInitProperty(UI::UIWindowProperty& property) override;
    void OnShow(const UI::ShowData& data) override;
    void OnClickCollider(Engine::SceneObject& go) override;

private:
    void LoadData(int levelId);
    void DoClose();
    void DoPlay();
    int m_LevelId = 0;
};

}  // namespace Game::Screens
