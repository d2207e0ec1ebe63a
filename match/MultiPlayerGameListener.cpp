/*
 * Turns the table events of a versus match into calls on the versus HUD, which is fetched through
 * the hook table for each event and may be absent. m_Side carries the turn from event to event:
 * OnStartRound sets it, OnGameRound puts it back to -1, and OnTimeUpdate ignores the clock while
 * it is negative. The end of the game is judged by the local player's own flag, and the result
 * window follows after a delay.
 */
#include "match/MultiPlayerGameListener.h"

#include "data/GlobalData.h"
#include "engine/core/Log.h"
#include "framework/Localization/LocalizationManager.h"
#include "framework/MsgEvent/MessageEvent.h"
#include "match/GameHelper.h"
#include "match/MatchHooks.h"
#include "match/SinglePlayerGameListener.h"
#include "table/BallType.h"
#include "table/CuePlayer.h"
#include "ui/Generic/MessageBox.h"
#include "ui/Generic/MessageBoxContent.h"

namespace Game {

bool MultiPlayerGameListener::ShouldTick(GameMode mode, int side, int remainSeconds, int passSeconds) {
    // Modes other than these two never tick, not even on side 0. With 5 s left on side 1,
    // PlayWithPlayer gives true and PlayWithAI gives false.
    const bool turnCounts = mode == GameMode::PlayWithPlayer || (mode == GameMode::PlayWithAI && side == 0);
    return turnCounts && SinglePlayerGameListener::ShouldTickCountdown(remainSeconds, passSeconds);
}

IVersusHud* MultiPlayerGameListener::Hud(bool create) const {
    const auto& hook = MatchHooks::Get().versusHud;
    return hook ? hook(create) : nullptr;
}

int MultiPlayerGameListener::SideOf(const CuePlayer& player) {
    return player.IsLocalPlayer() ? 0 : 1;
}

std::optional<std::vector<int>> MultiPlayerGameListener::LeftTargets(const CuePlayer& player) {
    std::optional<std::vector<int>> ids = player.GetLeftTargets();
    // Only the cue ball is dropped. A missing list stays missing, so callers can tell a player
    // without a group from one whose list is empty.
    if (ids) std::erase_if(*ids, [](int id) { return BallType::BallID_To_BallType(id) == BallType::white; });
    return ids;
}

void MultiPlayerGameListener::OnStartRound(GameRoundInfoPtr roundInfo) {
    if (!roundInfo) return;
    const CuePlayer* current = roundInfo->CurrentPlayer();
    // The player's own record decides when there is one; otherwise the id does, and only id 1 maps
    // to side 0.
    m_Side = current ? SideOf(*current) : SideOf(roundInfo->CurrentID());
    Engine::Log::Info("MultiPlayerGameListener : OnStartRound() : round " + std::to_string(roundInfo->Round) +
                      ", player " + std::to_string(roundInfo->CurrentID()) + " plays");
    if (IVersusHud* hud = Hud()) hud->SetCurrentRoleTurn(m_Side);
    RefreshAllPlayerTargetBalls(roundInfo->Players.get());
}

void MultiPlayerGameListener::RefreshAllPlayerTargetBalls(const CuePlayers* players) {
    if (!players) return;
    IVersusHud* hud = Hud();
    if (!hud) return;
    for (const auto& [id, player] : *players) {
        if (!player) continue;
        // An empty list is still sent, so the HUD can show that nothing is left; only a missing
        // one skips the player.
        if (auto ids = LeftTargets(*player)) hud->UpdateTargetBall(*ids, SideOf(*player));
    }
}

void MultiPlayerGameListener::OnTimeUpdate(int remainSeconds, int passSeconds) {
    // Between strokes there is no side whose clock could be set, so the update is dropped, sound
    // included.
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
    if (!info || !info->Players) return;
    IVersusHud* hud = Hud();
    if (!hud) return;
    for (const auto& [id, player] : *info->Players) {
        if (!player) continue;
        // The same ball is reported once per player, each time with that player's own remaining
        // balls. While no player has a group, the HUD hears nothing of the ball.
        if (auto ids = LeftTargets(*player)) hud->BallIsInHole(info->BallId, *ids, SideOf(*player));
    }
}

void MultiPlayerGameListener::OnGameEnd(LevelEndInfoPtr info) {
    GameListener::OnGameEnd(info);
    if (!info) return;
    // The local player's own flag decides (the record's win flag stays false in versus play); without
    // a local player the state stays as it is and the result still opens.
    if (info->Players)
        for (const auto& [id, player] : *info->Players)
            if (player && player->IsLocalPlayer()) {
                m_CurrentGameState = player->IsWin() ? GameState::Win : GameState::Lose;
                break;
            }
    // Fixed before the delay, so the sound matches the result at the end of the game even if the
    // state changes in the meantime, and the delayed call needs no access to the listener.
    const bool localWon = m_CurrentGameState == GameState::Win;
    Delay(1.f, [info, localWon] {
        if (MatchHooks::Get().showResultWindow)
            MatchHooks::Get().showResultWindow("GameWinMultiWindow", info);
        PlaySound(localWon ? "7Combo #1" : "FoulCatcall");
    });
}

void MultiPlayerGameListener::OnShowAimLine(bool isShow) {
    // Passing false keeps an aim line update from creating the HUD; without a shown one the update
    // is dropped.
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

void MultiPlayerGameListener::AskResetGame(bool /*animate*/, bool /*pauseGame*/) {
    ResetLevel();
}

void MultiPlayerGameListener::ResetLevel() {
    GameHelper::StartGameWithGameMode(GlobalData::playMode);
}

}  // namespace Game
