#include "match/MultiPlayerGameListener.h"

#include "data/GlobalData.h"
#include "framework/Localization/LocalizationManager.h"
#include "framework/MsgEvent/MessageEvent.h"
#include "match/GameHelper.h"
#include "match/MatchHooks.h"
#include "match/SinglePlayerGameListener.h"
#include "table/BallController.h"
#include "ui/Generic/MessageBox.h"
#include "ui/Generic/MessageBoxContent.h"

namespace Game {

bool MultiPlayerGameListener::ShouldTick(GameMode mode, int side, int remainSeconds, int passSeconds) {
    const bool turnCounts = mode == GameMode::PlayWithPlayer || (mode == GameMode::PlayWithAI && side == 0);
    return turnCounts && SinglePlayerGameListener::ShouldTickCountdown(remainSeconds, passSeconds);
}

IVersusHud* MultiPlayerGameListener::Hud(bool create) const {
    const auto& hook = MatchHooks::Get().versusHud;
    return hook ? hook(create) : nullptr;
}

void MultiPlayerGameListener::OnStartRound(GameRoundInfoPtr roundInfo) {
    if (!roundInfo) return;
    m_Side = SideOf(roundInfo->CurrentID());
    if (IVersusHud* hud = Hud()) hud->SetCurrentRoleTurn(m_Side);
}

void MultiPlayerGameListener::OnTimeUpdate(int remainSeconds, int passSeconds) {
    if (m_Side < 0) return;
    if (IVersusHud* hud = Hud()) hud->SetRemainTime(remainSeconds, m_Side);
    if (ShouldTick(GlobalData::playMode, m_Side, remainSeconds, passSeconds)) PlaySound("Countdown #1");
}

void MultiPlayerGameListener::OnGameRound(GameRoundInfoPtr) {
    MsgEvent::MessageEvent::SendMsg("ResetBallHitPoint");
    m_Side = -1;
    if (IVersusHud* hud = Hud()) hud->SetCurrentRoleTurn(-1);
    PlaySound("TimeEnd #1");
}

void MultiPlayerGameListener::OnBallInHole(BallInHoleInfoPtr info) {
    if (!info || m_Side < 0) return;
    std::vector<int> remaining;
    if (info->ballControllers)
        for (const BallController* ball : *info->ballControllers)
            if (ball) remaining.push_back(ball->id);
    if (IVersusHud* hud = Hud()) hud->BallIsInHole(info->BallId, remaining, m_Side);
}

void MultiPlayerGameListener::OnGameEnd(LevelEndInfoPtr info) {
    GameListener::OnGameEnd(info);
    if (!info) return;
    // The end record names whose turn ended the match; the local player's result decides.
    const bool localWon = info->isWin;
    m_CurrentGameState = localWon ? GameState::Win : GameState::Lose;
    Delay(1.f, [info, localWon] {
        if (MatchHooks::Get().showResultWindow)
            MatchHooks::Get().showResultWindow("GameWinMultiWindow", info);
        PlaySound(localWon ? "7Combo #1" : "FoulCatcall");
    });
}

void MultiPlayerGameListener::OnShowAimLine(bool isShow) {
    if (IVersusHud* hud = Hud(false)) hud->SetBallAimLineActive(isShow);
}

void MultiPlayerGameListener::OnDrawAimLine(const IBallAimData& data) {
    if (IVersusHud* hud = Hud(false)) hud->SetBallAimLineData(data);
}

void MultiPlayerGameListener::AskLeaveGame(bool /*animate*/, bool pauseGame) {
    AskLeaveMatch(pauseGame);
}

void MultiPlayerGameListener::ExitLevel() {
    m_CurrentGameState = GameState::Exit;
    if (MatchHooks::Get().loadLobby) MatchHooks::Get().loadLobby(MatchHooks::LobbyShow::Normal);
}

void MultiPlayerGameListener::ResetLevel() {
    GameHelper::StartGameWithGameMode(GlobalData::playMode);
}

}  // namespace Game
