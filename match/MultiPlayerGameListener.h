#pragma once
// MultiPlayerGameListener: the listener of the versus modes (against the computer, two players on one
// device, network). Marks whose turn it is on the versus HUD, runs its clocks and opens the versus result
// window; leaving asks first. Side 0 is the local player (player 1), side 1 the other, -1 between strokes.
// Main thread.
#include <optional>
#include <vector>

#include "match/GameListener.h"
#include "table/TableEventRecords.h"

namespace Game {

class CuePlayer;
class IVersusHud;

class MultiPlayerGameListener : public GameListener {
public:
    /// The side of a player id: player 1 is local (0), any other player is the other side (1).
    static int SideOf(int playerId) { return playerId == 1 ? 0 : 1; }
    /// The side of a player: the local player's card is side 0.
    static int SideOf(const CuePlayer& player);
    /// The player's group balls still on the table without the cue ball; none before groups are set.
    static std::optional<std::vector<int>> LeftTargets(const CuePlayer& player);
    /// The countdown ticks for two players on one device, or against the computer on the local turn.
    static bool ShouldTick(GameMode mode, int side, int remainSeconds, int passSeconds);

    void OnGameEnd(LevelEndInfoPtr info) override;
    void OnStartRound(GameRoundInfoPtr roundInfo) override;
    void OnTimeUpdate(int remainSeconds, int passSeconds) override;
    void OnGameRound(GameRoundInfoPtr roundInfo) override;
    void OnBallInHole(BallInHoleInfoPtr info) override;
    void OnShowAimLine(bool isShow) override;
    void OnDrawAimLine(const IBallAimData& data) override;
    /// Word 78; OK (word 58) plays on, cancel (word 57) leaves.
    void AskLeaveGame(bool animate, bool pauseGame) override;
    void ExitLevel() override;
    /// The menu's restart: a new match of the current mode at once (it costs nothing, so nothing is
    /// asked); the scene change ends the menu's pause.
    void AskResetGame(bool animate, bool pauseGame) override;
    /// Restarts the match of the current mode.
    void ResetLevel() override;
    /// Sends each player's remaining group balls to its side of the HUD; players without a group are
    /// left out, and a null table does nothing.
    void RefreshAllPlayerTargetBalls(const CuePlayers* players);

    int CurrentSide() const { return m_Side; }

private:
    IVersusHud* Hud(bool create = true) const;
    int m_Side = -1;
};

}  // namespace Game
