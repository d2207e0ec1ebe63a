#pragma once
// SinglePlayerGameListener: the listener of an arcade level. Keeps the arcade HUD in step with the
// table (clock or cue counter, score with flying stars, target balls), starts the tutorial steps of the
// first levels, opens the win window or the lose chain at the end, and asks before leaving or
// restarting (the game is paused while it asks). Main thread.
#include "match/GameListener.h"

namespace Game {

class IArcadeHud;

class SinglePlayerGameListener : public GameListener {
public:
    static constexpr float kEndDelay = 1.f;        ///< game seconds before the lose window or the win stars
    static constexpr float kWinWindowDelay = 1.f;  ///< game seconds from the win stars to the window

    /// Big stars at a win: one per 10 s left (rounded up) in a time level, two per cue left otherwise.
    static int BigStarCount(bool timeLevel, int leftTime, int leftCue);
    /// Small stars of a pocketed ball: one per 100 points, rounded up.
    static int SmallStarCount(int ballScore);
    /// The countdown ticks while 1 to 3 s have passed or 1 to 10 s remain.
    static bool ShouldTickCountdown(int remainSeconds, int passSeconds);
    /// The tutorial step of a round start, or 0. For level 10002 after round 1 the step waits for the
    /// solids to be gone while the black is still on the table.
    static int GuideStepFor(int levelId, int round, bool solidLeft, bool blackLeft);

    void OnGameEnd(LevelEndInfoPtr info) override;
    void OnStartRound(GameRoundInfoPtr roundInfo) override;
    void OnTimeUpdate(int remainSeconds, int passSeconds) override;
    void OnGameRound(GameRoundInfoPtr roundInfo) override;
    void OnBallInHole(BallInHoleInfoPtr info) override;
    void OnGameRefreshFallBack(LevelInfoPtr level) override;
    void OnShowAimLine(bool isShow) override;
    void OnDrawAimLine(const IBallAimData& data) override;

    bool CanGoBackLastCueState() override;
    bool GoBakLastCueState() override;
    /// The lost level goes on with its relive allowance; play resumes, so the state is Playing again.
    bool Relive() override;
    void AskLeaveGame(bool animate, bool pauseGame) override;
    void AskResetGame(bool animate, bool pauseGame) override;
    void ExitLevel() override;
    void ResetLevel() override;
    bool HasAlreadyRelived() override { return m_HasRelived; }
    int GetCurrentLevelId() override;

private:
    IArcadeHud* Hud(bool create = true) const;
    bool IsTimeLevel() const;
    void ShowWinStars(LevelEndInfoPtr info);

    bool m_HasRelived = false;
};

}  // namespace Game
