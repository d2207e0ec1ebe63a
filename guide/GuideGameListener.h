#pragma once
// GuideGameListener: the listener of the guided practice match (mode PlayForGuid), the one-time match
// the lobby starts instead of the first versus match. Plays the versus tutorial steps at round starts
// (20026 in round 1, 20028 later), draws the aim line on the versus HUD, goes back to the lobby's match
// window one second after the end (no result window) and asks before the player leaves. Main thread.
#include "match/GameListener.h"

namespace Game {

class GuideGameListener final : public GameListener {
public:
    /// The step requested at the start of `round` (from 1).
    static int GuideStepFor(int round) { return round == 1 ? 20026 : 20028; }

    void OnGameEnd(LevelEndInfoPtr info) override;
    void OnStartRound(GameRoundInfoPtr roundInfo) override;
    void OnGameRound(GameRoundInfoPtr roundInfo) override;
    void OnShowAimLine(bool isShow) override;
    void OnDrawAimLine(const IBallAimData& data) override;
    /// Word 78; OK (word 58) plays on, cancel (word 57) leaves.
    void AskLeaveGame(bool animate, bool pauseGame) override;
    /// To the lobby with the match window open; a second call does nothing.
    void ExitLevel() override;
    /// The menu's restart: the guided match starts again at once; the scene change ends the pause.
    void AskResetGame(bool animate, bool pauseGame) override;
    /// The guided match starts again.
    void ResetLevel() override;
};

}  // namespace Game
