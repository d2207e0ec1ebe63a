#pragma once
// GamePlayMultiWindow: the play HUD of every mode but arcade levels (against the computer, two players
// on one device, the guided match): the base's play controls and two player cards, the local player on
// the left ("Anchor_TopCenter/player_status_left") and the other on the right. The versus listener drives
// it through IVersusHud: whose turn it is, the turn clock, the targets left after each pocketed ball. In
// the guided match the cards and the bar between them are hidden but still follow. Normal layer, no mask.
#include "data/GameMode.h"
#include "match/MatchHooks.h"
#include "screens/play/GamePlayWindowBase.h"

namespace Game::Screens {

class GameRoleStatus;

class GamePlayMultiWindow final : public GamePlayWindowBase, public IVersusHud {
public:
    static constexpr const char* kResPath = "UI/Prefabs/Panel_GamePlayMulti";

    /// -1 marks nobody; 0 the left card; any other side the right card.
    void SetCurrentRoleTurn(int playerIndex) override;
    /// The turn clock of that side: `remainSeconds` over the versus turn time (global constant 2).
    void SetRemainTime(int remainSeconds, int playerIndex) override;
    void BallIsInHole(int ballId, const std::vector<int>& remaining, int playerIndex) override;
    void UpdateTargetBall(const std::vector<int>& ids, int playerIndex) override;
    void SetBallAimLineActive(bool) override {}
    void SetBallAimLineData(const IBallAimData&) override {}

    /// `remainBallIds`: the pocketing side's target balls left. Sorted for sides 0 and 1; the black is
    /// left out while other targets remain.
    void OnBallInHole(int ballId, std::vector<int> remainBallIds, bool hasPureBallRemain,
                      bool hasBlackBallExist, int playerIndex);
    /// The names and portraits of the play mode.
    void ShowRoleInfo();
    /// The word naming the right card's player: 77 (the computer) against the computer, 76 (the second
    /// player) in the two-player and the guided match, 0 in the other modes (names left as they are).
    static int OpponentWordId(GameMode mode);
    /// The right card for side 1, else the left.
    GameRoleStatus* GetRoleStatus(int playerIndex) const;

protected:
    void OnInitProperty(UI::UIWindowProperty& property) override;
    void OnInit() override;
    void OnShow(const UI::ShowData& data) override;
    void OnClickCollider(Engine::SceneObject& go) override;

private:
    Engine::Ref<GameRoleStatus> m_RoleStatusLeft, m_RoleStatusRight;
};

}  // namespace Game::Screens
