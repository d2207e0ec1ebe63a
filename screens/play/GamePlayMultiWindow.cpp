/*
 * Feeds the two player cards from the versus listener's calls: turn, clock and remaining targets.
 * A pocketed ball travels from BallIsInHole, which drops ids that are no target, through
 * OnBallInHole, which decides about the black, to UpdateTargetBall, which filters once more and
 * fills the card. The cards are added in OnInit and may be missing, so each use tests its
 * reference. Names come from the play mode each time the window shows.
 */
#include "screens/play/GamePlayMultiWindow.h"

#include <algorithm>
#include <string>

#include "data/DataMgr.h"
#include "data/GlobalData.h"
#include "engine/core/SceneObject.h"
#include "framework/Sound/SoundHelper.h"
#include "screens/common/ScreenWidgets.h"
#include "screens/play/GameMenuMultiWindow.h"
#include "screens/play/GameRoleStatus.h"
#include "table/BallType.h"
#include "ui/Core/UIManager.h"

namespace Game::Screens {

namespace {

/// The versus turn time in seconds (global constant 2). Text that is not a number throws, as a broken
/// configuration must not pass unnoticed.
int TurnSeconds() {
    // Read and parsed again at each clock update, so an exception thrown here leaves through
    // SetRemainTime.
    DataMgr* data = DataMgr::Instance();
    const std::string text = data ? data->GameGlobalInfo().GetGlobalMsgByID(2).value_or("") : "";
    return std::stoi(text);
}
}  // namespace

void GamePlayMultiWindow::OnInitProperty(UI::UIWindowProperty& property) {
    property.windowType = UI::UIWindowType::Normal;
    property.bgMaskMode = UI::UIWindowBgMaskMode::None;
}

void GamePlayMultiWindow::OnInit() {
    GamePlayWindowBase::OnInit();
    Engine::SceneObject* go = gameObject();
    if (Engine::SceneObject* left = go->FindChild("Anchor_TopCenter/player_status_left"))
        m_RoleStatusLeft = &left->AddComponent<GameRoleStatus>();
    if (Engine::SceneObject* right = go->FindChild("Anchor_TopCenter/player_status_right"))
        m_RoleStatusRight = &right->AddComponent<GameRoleStatus>();
    // Only the scene objects are switched off. The references stay set, so later calls reach the
    // cards without asking for the mode.
    if (GlobalData::playMode == GameMode::PlayForGuid) {
        if (m_RoleStatusLeft) m_RoleStatusLeft->sceneObject().SetActive(false);
        if (m_RoleStatusRight) m_RoleStatusRight->sceneObject().SetActive(false);
        if (Engine::SceneObject* center = go->FindChild("Anchor_TopCenter/bg_center"))
            center->SetActive(false);
    }
}

void GamePlayMultiWindow::OnShow(const UI::ShowData& data) {
    GamePlayWindowBase::OnShow(data);
    ShowRoleInfo();
}

int GamePlayMultiWindow::OpponentWordId(GameMode mode) {
    switch (mode) {
        case GameMode::PlayWithAI:
            return 77;
        case GameMode::PlayWithPlayer:
        case GameMode::PlayForGuid:
            return 76;
        default:
            return 0;
    }
}

void GamePlayMultiWindow::ShowRoleInfo() {
    const int rightWord = OpponentWordId(GlobalData::playMode);
    // Word 0 skips both cards, the left one included, not just the opponent's.
    if (rightWord == 0) return;
    if (m_RoleStatusLeft) m_RoleStatusLeft->SetRoleInfo("玩家头像1", 75);
    if (m_RoleStatusRight) m_RoleStatusRight->SetRoleInfo("玩家头像2", rightWord);
}

GameRoleStatus* GamePlayMultiWindow::GetRoleStatus(int playerIndex) const {
    // Every index but 1 gives the left card, -1 included, so a caller that means nobody must not
    // rely on a null here.
    return playerIndex == 1 ? m_RoleStatusRight.Get() : m_RoleStatusLeft.Get();
}

void GamePlayMultiWindow::SetCurrentRoleTurn(int playerIndex) {
    if (m_RoleStatusLeft) m_RoleStatusLeft->SetCurrentTurn(playerIndex == 0);
    // Both cards are set on each call so that the previous turn's mark goes out: 0 lights the
    // left, 1 the right, and -1 neither.
    if (m_RoleStatusRight) m_RoleStatusRight->SetCurrentTurn(playerIndex != 0 && playerIndex != -1);
}

void GamePlayMultiWindow::SetRemainTime(int remainSeconds, int playerIndex) {
    // The casts keep the fraction, which integer division would cut to 0: 15 seconds left of a 30
    // second turn gives 0.5. A turn time of 0 or less gives an empty clock instead of a bad
    // division.
    const int turn = TurnSeconds();
    if (GameRoleStatus* card = GetRoleStatus(playerIndex))
        card->SetTimeProgress(turn > 0 ? static_cast<float>(remainSeconds) / static_cast<float>(turn) : 0.f);
}

void GamePlayMultiWindow::BallIsInHole(int ballId, const std::vector<int>& remaining, int playerIndex) {
    std::vector<int> targets;
    bool pure = false;
    bool black = false;
    // Keeps ids 1 to 15 and notes on the way whether a pure ball and the black are among them; {0,
    // 3, 8} becomes {3, 8} with the black flag set.
    for (int id : remaining) {
        if (id <= 0 || id > 15) continue;  // the cue ball is nobody's target
        targets.push_back(id);
        const int kind = BallType::BallID_To_BallType(id);
        pure = pure || kind == BallType::pure;
        black = black || kind == BallType::black;
    }
    OnBallInHole(ballId, std::move(targets), pure, black, playerIndex);
}

void GamePlayMultiWindow::OnBallInHole(int, std::vector<int> remainBallIds, bool, bool hasBlackBallExist,
                                       int playerIndex) {
    // The list is a copy owned by this method, so sorting and erasing leave the listener's list
    // untouched.
    if (playerIndex == 0 || playerIndex == 1) std::sort(remainBallIds.begin(), remainBallIds.end());
    // The black shows only as the last target.
    if (hasBlackBallExist && remainBallIds.size() > 1)
        std::erase_if(remainBallIds,
                      [](int id) { return BallType::BallID_To_BallType(id) == BallType::black; });
    UpdateTargetBall(remainBallIds, playerIndex);
}

void GamePlayMultiWindow::UpdateTargetBall(const std::vector<int>& ids, int playerIndex) {
    // The table's lists hold the black while it lies on the table: the card shows it only once it is
    // the player's last target, so no group ball is pushed off the card by it.
    const std::vector<int> shown = FilterTargets(ids, true);
    // The pointer leads to a local list, so it is valid only for the length of this call.
    if (GameRoleStatus* card = GetRoleStatus(playerIndex)) card->SetTargetBalls(&shown);
}

void GamePlayMultiWindow::OnClickCollider(Engine::SceneObject& go) {
    // The base handles the buttons both HUDs share and ignores btn_menu, so running it first
    // cannot open anything twice.
    GamePlayWindowBase::OnClickCollider(go);
    if (go.name() != "btn_menu") return;
    if (MatchHooks::Get().showInterstitial) MatchHooks::Get().showInterstitial();
    SoundHelper::OpenWindow();
    UI::UIManager::Instance()->ShowWindow<GameMenuMultiWindow>();
}

}  // namespace Game::Screens
