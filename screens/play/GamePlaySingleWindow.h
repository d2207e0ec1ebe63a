#pragma once
// GamePlaySingleWindow: the arcade level's play HUD: level number, target balls, the clock or the cue
// counter, the score panel, and the base's play controls. The arcade listener drives it through
// IArcadeHud. Normal layer, no mask, no animation.
#include "match/MatchHooks.h"
#include "screens/play/GamePlayWindowBase.h"

namespace Game::Screens {

class ScorePanel;

class GamePlaySingleWindow final : public GamePlayWindowBase, public IArcadeHud {
public:
    static constexpr const char* kResPath = "UI/Prefabs/Panel_GamePlaySingle";

    void SetRemainTime(int seconds) override;
    void SetRemainCueCount(int cues) override;
    void UpdateScore(int score, bool isNew) override;
    void BallIsInHole(int ballId, const std::vector<int>& remaining, int playerIndex) override;
    void UpdateTargetBall(const std::vector<int>& ids, int playerIndex) override;
    void SetBallAimLineActive(bool isShow) override { GamePlayWindowBase::SetBallAimLineActive(isShow); }
    void SetBallAimLineData(const IBallAimData& data) override {
        GamePlayWindowBase::SetBallAimLineData(data);
    }
    glm::vec3 TimeCueLabelPosition() const override;
    Engine::SceneObject* ScoreBarThumb() const override;

    ScorePanel* scorePanel() const { return m_ScorePanel.Get(); }
    const std::vector<int>& targets() const { return m_Targets; }

protected:
    void OnInitProperty(UI::UIWindowProperty& property) override;
    void OnInit() override;
    void OnBeforeShow(const UI::ShowData& data) override;
    void OnClickCollider(Engine::SceneObject& go) override;

private:
    void SetLimitText(const std::string& text);
    bool IsTimeLevel() const;

    int m_LevelId = 0;
    std::vector<int> m_Targets;
    Engine::Ref<ScorePanel> m_ScorePanel;
    Engine::Ref<Engine::SceneObject> m_TimeCueLabel, m_TargetBalls;
};

}  // namespace Game::Screens
