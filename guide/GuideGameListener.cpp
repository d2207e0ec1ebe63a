/*
 * Connects one guided match to the tutorial and the HUD: round starts become step requests,
 * aim-line calls go on to the versus HUD, and the end of the match leads to the lobby through a
 * hook. When a hook is not filled, the call that needs it does nothing. The delayed exit after the
 * end and a direct one both pass through ExitLevel, where m_CurrentGameState lets just the first
 * through.
 */
#include "guide/GuideGameListener.h"

#include "framework/MsgEvent/MessageEvent.h"
#include "framework/MsgEvent/MessageType.h"
#include "guide/GuideManager.h"
#include "match/GameHelper.h"
#include "match/MatchHooks.h"

namespace Game {

namespace {

IVersusHud* VersusHud() {
    const auto& hud = MatchHooks::Get().versusHud;
    return hud ? hud(false) : nullptr;
}

}  // namespace

void GuideGameListener::OnStartRound(GameRoundInfoPtr roundInfo) {
    if (roundInfo) GuideHelper::PlayGuide(GuideStepFor(roundInfo->Round));
}

void GuideGameListener::OnGameRound(GameRoundInfoPtr) {
    MsgEvent::MessageEvent::SendMsg(MsgEvent::MessageType::ResetBallHitPoint);
    PlaySound("TimeEnd #1");
}

void GuideGameListener::OnShowAimLine(bool isShow) {
    if (IVersusHud* hud = VersusHud()) hud->SetBallAimLineActive(isShow);
}

void GuideGameListener::OnDrawAimLine(const IBallAimData& data) {
    if (IVersusHud* hud = VersusHud()) hud->SetBallAimLineData(data);
}

void GuideGameListener::OnGameEnd(LevelEndInfoPtr info) {
    GameListener::OnGameEnd(info);
    // A null info counts as a loss, since && binds tighter than ?: here.
    m_CurrentGameState = info && info->isWin ? GameState::Win : GameState::Lose;
    // Cancelled with this listener: a scene left meanwhile does not load the lobby a second time.
    Delay(1.f, [this] { ExitLevel(); });
}

void GuideGameListener::AskLeaveGame(bool /*animate*/, bool pauseGame) {
    AskLeaveMatch(pauseGame);
}

void GuideGameListener::ExitLevel() {
    // The state changes before the hook runs, so a repeated call stops here even while the lobby
    // is loading.
    if (m_CurrentGameState == GameState::Exit) return;
    m_CurrentGameState = GameState::Exit;
    if (MatchHooks::Get().loadLobby) MatchHooks::Get().loadLobby(MatchHooks::LobbyShow::GameMatch);
}

void GuideGameListener::AskResetGame(bool /*animate*/, bool /*pauseGame*/) {
    ResetLevel();
}

void GuideGameListener::ResetLevel() {
    GameHelper::StartGameWithGameMode(GameMode::PlayForGuid);
}

}  // namespace Game
