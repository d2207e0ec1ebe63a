/*
 * Shows one arcade level: its number, its limit as a clock or a cue count, its score and the row
 * of balls still to pocket. OnBeforeShow loads the level and fills these in, then the arcade
 * listener's calls keep them current. The row is driven by m_Targets: BallIsInHole derives the
 * next list from it, and UpdateTargetBall rebuilds the sprites only when the filtered list
 * differs. SetRemainTime and SetRemainCueCount write to the same label, so a level uses one or the
 * other.
 */
#include "screens/play/GamePlaySingleWindow.h"

#include <algorithm>

#include "data/DataMgr.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/UIGrid.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "framework/Sound/SoundHelper.h"
#include "framework/Sound/SoundManager.h"
#include "framework/Util/GameUtil.h"
#include "match/GameListener.h"
#include "screens/play/GameMenuWindow.h"
#include "screens/play/ScorePanel.h"
#include "ui/Core/TemplateKit.h"
#include "ui/Core/UIManager.h"

namespace Game::Screens {

namespace {
constexpr const char* kTimeCue = "Anchor_TopCenter/bg_center/bg_time_cue/label_time_cue";
constexpr int kBallSize = 46;
}  // namespace

void GamePlaySingleWindow::OnInitProperty(UI::UIWindowProperty& property) {
    property.windowType = UI::UIWindowType::Normal;
    property.bgMaskMode = UI::UIWindowBgMaskMode::None;
}

void GamePlaySingleWindow::OnInit() {
    GamePlayWindowBase::OnInit();
    Engine::SceneObject* go = gameObject();
    if (Engine::SceneObject* score = go->FindChild("Anchor_TopCenter/bg_score"))
        m_ScorePanel = &score->AddComponent<ScorePanel>();
    m_TimeCueLabel = go->FindChild(kTimeCue);
    m_TargetBalls = go->FindChild("Anchor_TopCenter/bg_left/target_balls");
}

// Depends on m_LevelId, so OnBeforeShow has to store the id before asking. Any level type other
// than 0 counts as timed, and a level without rules counts as one limited by cues.
bool GamePlaySingleWindow::IsTimeLevel() const {
    DataMgr* data = DataMgr::Instance();
    const LevelSetInfoDetail* rules =
        data ? data->GameLevelSetInfo().GetLevelSetInfoDetail(m_LevelId) : nullptr;
    return rules && rules->LevelType() != 0;
}

void GamePlaySingleWindow::OnBeforeShow(const UI::ShowData&) {
    DataMgr* data = DataMgr::Instance();
    const LevelInfoPtr level = data ? data->GameLevelInfo() : nullptr;
    m_LevelId = level ? level->id : 0;
    // The number shown is the id less 10000, so 10012 reads 12. With no level the id is 0, and the
    // clamp shows 0 instead of -10000.
    if (Engine::SceneObject* label = gameObject()->FindChild("Anchor_TopCenter/bg_left/label_level"))
        if (auto* l = label->GetComponent<Engine::UI::UILabel>())
            l->SetText(std::to_string(std::max(0, m_LevelId - 10000)));
    const LevelSetInfoDetail* rules =
        data ? data->GameLevelSetInfo().GetLevelSetInfoDetail(m_LevelId) : nullptr;
    const bool time = IsTimeLevel();
    if (Engine::SceneObject* icon = gameObject()->FindChild("Anchor_TopCenter/bg_center/icon_time"))
        icon->SetActive(time);
    if (Engine::SceneObject* icon = gameObject()->FindChild("Anchor_TopCenter/bg_center/icon_cue_count"))
        icon->SetActive(!time);
    // Without rules the limit label and the star thresholds keep whatever they held; the targets
    // below are still set.
    if (rules) {
        if (time) {
            SetRemainTime(rules->LevelTimeMax());
        } else {
            SetRemainCueCount(rules->LevelCueMax());
        }
        if (m_ScorePanel)
            m_ScorePanel->SetThresholds(rules->LevelStar1Point(), rules->LevelStar2Point(),
                                        rules->LevelStar3Point());
    }
    // The first targets: the solids of the layout.
    std::vector<int> ids;
    // All the layout's balls go in, and FilterTargets inside UpdateTargetBall cuts the list down
    // to the arcade player's own.
    if (level && level->balls)
        for (const BallInfo& ball : *level->balls) ids.push_back(ball.ballId);
    UpdateTargetBall(ids, 0);
}

void GamePlaySingleWindow::SetLimitText(const std::string& text) {
    if (auto* l = m_TimeCueLabel ? m_TimeCueLabel->GetComponent<Engine::UI::UILabel>() : nullptr)
        l->SetText(text);
}

void GamePlaySingleWindow::SetRemainTime(int seconds) {
    SetLimitText(GameUtil::TimeSecondsToString(std::max(0, seconds), false));
}

void GamePlaySingleWindow::SetRemainCueCount(int cues) {
    SetLimitText(std::to_string(std::max(0, cues)));
}

void GamePlaySingleWindow::UpdateScore(int score, bool isNew) {
    // Without a panel the sound is skipped as well, since it belongs to a score that is seen to
    // change.
    if (!m_ScorePanel) return;
    m_ScorePanel->SetScore(score, GameUtil::CalculateStarCount(m_LevelId, score), isNew);
    if (isNew)
        if (SoundManager* sound = SoundManager::Instance()) sound->PlaySound2D("GetScore", 1.f);
}

void GamePlaySingleWindow::BallIsInHole(int ballId, const std::vector<int>& remaining, int playerIndex) {
    // Solids are ids 1 to 7, and while one is left the new list is the shown one less the pocketed
    // ball. With targets {2, 5}, pocketing 5 and leaving {2, 8, 11} gives {2}; pocketing 2 next
    // and leaving {8, 11} gives {8}; once the 8 is gone too the row is empty.
    const bool solidLeft =
        std::any_of(remaining.begin(), remaining.end(), [](int id) { return id >= 1 && id <= 7; });
    const bool blackLeft = std::find(remaining.begin(), remaining.end(), 8) != remaining.end();
    if (solidLeft) {
        std::vector<int> left = m_Targets;
        std::erase(left, ballId);
        UpdateTargetBall(left, playerIndex);
    } else if (blackLeft) {
        UpdateTargetBall({8}, playerIndex);
    } else {
        UpdateTargetBall({}, playerIndex);
    }
}

void GamePlaySingleWindow::UpdateTargetBall(const std::vector<int>& ids, int) {
    std::vector<int> targets = FilterTargets(ids, false);
    // A plain comparison is enough because FilterTargets returns its list sorted, so the order of
    // `ids` does not matter.
    if (targets == m_Targets) return;  // the same balls keep their items
    // Stored before the row is checked, so targets() and the next BallIsInHole stay right even if
    // the template has no row.
    m_Targets = std::move(targets);
    Engine::SceneObject* row = m_TargetBalls.Get();
    if (!row) return;
    // The loop runs over a copy of the child list, so destroying a child cannot upset the
    // iteration.
    for (Engine::SceneObject* child :
         std::vector<Engine::SceneObject*>(row->children().begin(), row->children().end()))
        row->engine().Destroy(child);
    UI::Core::TemplateKit kit(*row);
    const float step = kBallSize + 6.f;
    // Centres the row on its parent: the step is 46 + 6 = 52, so three balls start at -52 and sit
    // at -52, 0 and 52, and a single ball sits at 0. The size is unsigned, so subtracting 1 from
    // an empty list would wrap to a huge number; hence the 0 in that case.
    const float x0 = -0.5f * step * static_cast<float>(m_Targets.size() - (m_Targets.empty() ? 0 : 1));
    for (size_t i = 0; i < m_Targets.size(); ++i) {
        const std::string id = std::to_string(m_Targets[i]);
        kit.Sprite(*row, "PF_ball_" + id, "Balls", id, {x0 + step * static_cast<float>(i), 0.f},
                   {kBallSize, kBallSize}, 6);
    }
}

glm::vec3 GamePlaySingleWindow::TimeCueLabelPosition() const {
    return m_TimeCueLabel ? m_TimeCueLabel->transform().position() : glm::vec3(0.f);
}

Engine::SceneObject* GamePlaySingleWindow::ScoreBarThumb() const {
    return m_ScorePanel ? m_ScorePanel->ScroeBarThumb() : nullptr;
}

void GamePlaySingleWindow::OnClickCollider(Engine::SceneObject& go) {
    // The menu button is dealt with here and returns; other names go on to the base.
    if (go.name() == "btn_menu") {
        if (MatchHooks::Get().showInterstitial) MatchHooks::Get().showInterstitial();
        SoundHelper::OpenWindow();
        UI::UIManager::Instance()->ShowWindow<GameMenuWindow>();
        return;
    }
    GamePlayWindowBase::OnClickCollider(go);
}

}  // namespace Game::Screens
