/*
 * Drives the arcade HUD, tutorial steps, star flights and end windows from the table's events, and
 * passes undo and relive requests to GameResponse. The screens and services are reached through
 * MatchHooks, where empty slots are skipped. Star arrivals and confirmation answers come later, so
 * they hold an Engine::Ref to the listener and test it before use. A finished level goes from
 * OnGameEnd through a delay either to ShowWinStars and, after a second delay, the win window, or
 * to a lose window chosen by m_HasRelived.
 */
#include "match/SinglePlayerGameListener.h"

#include "data/DataMgr.h"
#include "data/GlobalData.h"
#include "engine/core/Log.h"
#include "framework/MsgEvent/MessageEvent.h"
#include "framework/Util/GameUtil.h"
#include "match/EventMsgHelper.h"
#include "match/GameHelper.h"
#include "match/MatchHooks.h"
#include "table/BallController.h"
#include "table/BallType.h"
#include "table/GameResponse.h"

namespace Game {

namespace {

// Keeps the order of the balls and skips null entries; a null list gives an empty result.
std::vector<int> IdsOf(const std::vector<BallController*>* balls) {
    std::vector<int> ids;
    if (!balls) return ids;
    ids.reserve(balls->size());
    for (const BallController* ball : *balls)
        if (ball) ids.push_back(ball->id);
    return ids;
}

// Rounds up without floating point: 21 by 10 is 30 / 10 = 3, while 20 by 10 is 29 / 10 = 2. Zero
// and negative values give 0, and step must be positive.
int CeilDiv(int value, int step) {
    return value <= 0 ? 0 : (value + step - 1) / step;
}

}  // namespace

int SinglePlayerGameListener::BigStarCount(bool timeLevel, int leftTime, int leftCue) {
    // In a time level 21 s left give 3 stars; otherwise 2 cues left give 4. Negative leftovers
    // count as 0 in both cases.
    return timeLevel ? CeilDiv(leftTime, 10) : std::max(0, leftCue) * 2;
}

int SinglePlayerGameListener::SmallStarCount(int ballScore) {
    return CeilDiv(ballScore, 100);
}

bool SinglePlayerGameListener::ShouldTickCountdown(int remainSeconds, int passSeconds) {
    // Both ranges leave out 0, so a clock that has run out is silent unless only 1 to 3 s have
    // passed.
    return (passSeconds >= 1 && passSeconds <= 3) || (remainSeconds >= 1 && remainSeconds <= 10);
}

int SinglePlayerGameListener::GuideStepFor(int levelId, int round, bool solidLeft, bool blackLeft) {
    struct Step {
        int level, round, step;
    };
    // Searched by exact level and round, so an entry answers only for its own round. Level 10003
    // has two: round 1 gives 20007 and round 2 gives 20025.
    static constexpr Step kSteps[] = {{10001, 1, 20001}, {10002, 1, 20005}, {10003, 1, 20007},
                                      {10003, 2, 20025}, {10004, 1, 20008}, {10006, 1, 20009},
                                      {10009, 1, 20010}, {10013, 1, 20015}, {10017, 1, 20020}};
    for (const Step& s : kSteps)
        if (s.level == levelId && s.round == round) return s.step;
    // This step depends on the balls left, not on a fixed round, so it cannot be a table entry. It
    // is reached only after the table found no match.
    if (levelId == 10002 && round != 1 && !solidLeft && blackLeft) return 20006;
    return 0;
}

IArcadeHud* SinglePlayerGameListener::Hud(bool create) const {
    const auto& hook = MatchHooks::Get().arcadeHud;
    return hook ? hook(create) : nullptr;
}

int SinglePlayerGameListener::GetCurrentLevelId() {
    DataMgr* data = DataMgr::Instance();
    // -1 means that no level is loaded; GuideStepFor has no entry for it and answers 0.
    return data && data->GameLevelInfo() ? data->GameLevelInfo()->id : -1;
}

bool SinglePlayerGameListener::IsTimeLevel() const {
    DataMgr* data = DataMgr::Instance();
    if (!data || !data->GameLevelInfo()) return false;
    const LevelSetInfoDetail* rules =
        data->GameLevelSetInfo().GetLevelSetInfoDetail(data->GameLevelInfo()->id);
    // A level without rules counts as a cue level, the same answer as when no level is loaded.
    return rules && rules->LevelType() != 0;
}

void SinglePlayerGameListener::OnGameEnd(LevelEndInfoPtr info) {
    GameListener::OnGameEnd(info);
    if (!info) return;
    m_CurrentGameState = info->isWin ? GameState::Win : GameState::Lose;
    Engine::Log::Info(Engine::Format("SinglePlayerGameListener : OnGameEnd() : level {0} {1}, score {2}",
                                     info->LevelId, info->isWin ? "won" : "lost", info->Score));
    MatchHooks& hooks = MatchHooks::Get();
    // Called at once for a win and a loss alike, ahead of the delayed stars or window.
    if (hooks.showInterstitial) hooks.showInterstitial();
    if (info->isWin) {
        GlobalData::last_passed_levelId = info->LevelId;
        if (hooks.sendGetStar) hooks.sendGetStar(info->LevelId, info->Start, info->Start);
        if (hooks.sendLevelFinish) hooks.sendLevelFinish(info->LevelId, true);
        Delay(kEndDelay, [this, info] { ShowWinStars(info); });
        return;
    }
    // Chosen now and carried into the delayed call. The first loss opens the window with the
    // relive offer; a loss after a relive opens the final one.
    const char* window = m_HasRelived ? "GameLoseWindow" : "GameLoseReliveWindow";
    // A first loss is not reported as finished, because the level can still go on through Relive.
    if (m_HasRelived && hooks.sendLevelFinish) hooks.sendLevelFinish(info->LevelId, false);
    Delay(kEndDelay, [info, window] {
        if (MatchHooks::Get().showResultWindow) MatchHooks::Get().showResultWindow(window, info);
        PlaySound("FoulCatcall");
    });
}

void SinglePlayerGameListener::ShowWinStars(LevelEndInfoPtr info) {
    MatchHooks& hooks = MatchHooks::Get();
    IArcadeHud* hud = Hud();
    const int count = BigStarCount(IsTimeLevel(), info->Left_Time, info->Left_Cue);
    if (hud && hooks.showStarEff) {
        Engine::Ref<SinglePlayerGameListener> self(this);
        // The score is written when the first star arrives, and the HUD is fetched again then
        // because the present one may be gone. With a count of 0 the hook calls back at once, so
        // the final score still appears.
        hooks.showStarEff(hud->TimeCueLabelPosition(), hud->ScoreBarThumb(), count, MatchHooks::StarKind::Big,
                          [self, info] {
                              if (!self) return;
                              if (IArcadeHud* h = self->Hud()) h->UpdateScore(info->Score, true);
                          });
    } else if (hud) {
        hud->UpdateScore(info->Score, true);
    }
    // Timed separately from the stars, so the window opens even without a HUD or a star flight.
    Delay(kWinWindowDelay, [info] {
        if (MatchHooks::Get().showResultWindow) MatchHooks::Get().showResultWindow("GameWinWindow", info);
        PlaySound("7Combo #1");
    });
}

void SinglePlayerGameListener::OnStartRound(GameRoundInfoPtr roundInfo) {
    if (!roundInfo || !MatchHooks::Get().playGuide) return;
    bool solidLeft = false, blackLeft = false;
    // Without table data both flags stay false, which rules out the ball-dependent step but leaves
    // the fixed entries working.
    if (GameRuntimeInfo* runtime = GetGameRuntimeInfo(); runtime && runtime->bc) {
        for (const BallController* ball : *runtime->bc) {
            if (!ball) continue;
            solidLeft |= ball->ballType == BallType::pure;
            blackLeft |= ball->ballType == BallType::black;
        }
    }
    if (int step = GuideStepFor(GetCurrentLevelId(), roundInfo->Round, solidLeft, blackLeft))
        MatchHooks::Get().playGuide(step);
}

void SinglePlayerGameListener::OnTimeUpdate(int remainSeconds, int passSeconds) {
    if (IArcadeHud* hud = Hud()) hud->SetRemainTime(remainSeconds);
    if (ShouldTickCountdown(remainSeconds, passSeconds)) PlaySound("Countdown #1");
}

void SinglePlayerGameListener::OnGameRound(GameRoundInfoPtr roundInfo) {
    // A time level shows its clock instead, so the cue count is sent only for the other levels.
    if (roundInfo && !IsTimeLevel()) {
        if (IArcadeHud* hud = Hud()) hud->SetRemainCueCount(roundInfo->CueNumber);
    }
    MsgEvent::MessageEvent::SendMsg("ResetBallHitPoint");
    PlaySound("TimeEnd #1");
}

void SinglePlayerGameListener::OnBallInHole(BallInHoleInfoPtr info) {
    if (!info) return;
    Engine::Log::Info(
        Engine::Format("SinglePlayerGameListener : OnBallInHole() : ball {0} in pocket {1}, score {2}",
                       info->BallId, info->HoleId, info->Score));
    IArcadeHud* hud = Hud();
    if (!hud) return;
    // Sent before the score check below, so a ball worth nothing still leaves the HUD's rack. The
    // arcade HUD has one player, index 0.
    hud->BallIsInHole(info->BallId, IdsOf(info->ballControllers), 0);
    // Cur_Score sets the number of stars, while Score is the value shown when they land: a
    // Cur_Score of 250 gives 349 / 100 = 3 stars.
    const int count = SmallStarCount(info->Cur_Score);
    if (count == 0) return;  // a ball worth nothing leaves the score as it is
    const int score = info->Score;
    Engine::Ref<SinglePlayerGameListener> self(this);
    // Runs at the first star's arrival, or directly when there is no star hook. It carries the
    // score of this moment and fetches the HUD again, since both listener and HUD may be gone by
    // then.
    auto update = [self, score] {
        if (!self) return;
        if (IArcadeHud* h = self->Hud()) h->UpdateScore(score, true);
    };
    if (MatchHooks::Get().showStarEff) {
        MatchHooks::Get().showStarEff(GameUtil::TransformWorldPos_To_UIWorldPos(info->holleWorldPos),
                                      hud->ScoreBarThumb(), count, MatchHooks::StarKind::Small, update);
    } else {
        update();
    }
}

// Rewrites the HUD from a level snapshot: clock or cue count, then score, then target balls. The
// score is passed with isNew false, so putting back an earlier value plays no score sound.
void SinglePlayerGameListener::OnGameRefreshFallBack(LevelInfoPtr level) {
    if (!level) return;
    IArcadeHud* hud = Hud();
    if (!hud) return;
    if (IsTimeLevel()) {
        hud->SetRemainTime(level->Cuetime);
    } else {
        hud->SetRemainCueCount(level->CueNumber);
    }
    hud->UpdateScore(level->CueScore, false);
    std::vector<int> ids;
    // A snapshot without balls still sends an empty list, which replaces the targets shown before.
    if (level->balls)
        for (const BallInfo& ball : *level->balls) ids.push_back(ball.ballId);
    hud->UpdateTargetBall(ids, 0);
}

void SinglePlayerGameListener::OnShowAimLine(bool isShow) {
    // Passing false means that aiming never creates the HUD.
    if (IArcadeHud* hud = Hud(false)) hud->SetBallAimLineActive(isShow);
}

void SinglePlayerGameListener::OnDrawAimLine(const IBallAimData& data) {
    if (IArcadeHud* hud = Hud(false)) hud->SetBallAimLineData(data);
}

bool SinglePlayerGameListener::CanGoBackLastCueState() {
    GameResponse* r = GameResponse::InstanceIfAlive();
    // Without a live GameResponse there is no stroke to take back, so the answer is false.
    return r && r->CanGoBackLastCueState();
}

bool SinglePlayerGameListener::GoBakLastCueState() {
    GameResponse* r = GameResponse::InstanceIfAlive();
    return r && r->GoBakLastCueState();
}

bool SinglePlayerGameListener::Relive() {
    GameResponse* r = GameResponse::InstanceIfAlive();
    DataMgr* data = DataMgr::Instance();
    if (!r || !data) return false;
    r->ReStartGame(data->GameLevelInfo());
    // Set only after both instances were found, so a refused relive leaves state and offer
    // unchanged. From here on a loss leads to GameLoseWindow and is reported as finished.
    m_HasRelived = true;
    m_CurrentGameState = GameState::Playing;
    return true;
}

namespace {
/// The "play on" answer: resume a pause made for the question and put the question away.
std::function<void()> PlayOn(std::function<void()> resume) {
    // Captures resume by value, because the answer comes after the asking method has returned.
    return [resume] {
        resume();
        if (MatchHooks::Get().hideQuitOrReset) MatchHooks::Get().hideQuitOrReset(nullptr);
    };
}
}  // namespace

void SinglePlayerGameListener::AskLeaveGame(bool animate, bool pauseGame) {
    MatchHooks& hooks = MatchHooks::Get();
    // Checked before pausing: without a window nobody could answer, and the pause would not be
    // lifted.
    if (!hooks.showQuitOrReset) return;
    auto resume = PauseForQuestion(pauseGame);
    Engine::Ref<SinglePlayerGameListener> self(this);
    hooks.showQuitOrReset(
        "quit", animate,
        [self, resume] {
            // The pause ends before the quit event goes out and before the level is left.
            resume();
            EventMsgHelper::SendEvent_OnGameManualQuit();
            // Leaving waits until the confirmation is hidden, or happens at once without a hide
            // hook. If the listener is gone by then, nothing is left to exit.
            auto exit = [self] {
                if (self) self->ExitLevel();
            };
            if (MatchHooks::Get().hideQuitOrReset) {
                MatchHooks::Get().hideQuitOrReset(exit);
            } else {
                exit();
            }
        },
        PlayOn(resume));
}

void SinglePlayerGameListener::AskResetGame(bool animate, bool pauseGame) {
    MatchHooks& hooks = MatchHooks::Get();
    if (!hooks.showQuitOrReset) return;
    auto resume = PauseForQuestion(pauseGame);
    Engine::Ref<SinglePlayerGameListener> self(this);
    hooks.showQuitOrReset(
        "reset", animate,
        [self, resume] {
            if (!GameHelper::CheckPlayerEnergyForPlay(1)) {
                // The game stays paused under the message and the confirmation: the player answers
                // the confirmation again (play on or leave).
                GameHelper::ShowNoEnergyMessage(false);
                return;
            }
            // Reached only with enough energy; the question's pause is lifted before the retry
            // event and the restart.
            resume();
            EventMsgHelper::SendEvent_OnGameManualRetry();
            if (self) self->ResetLevel();
        },
        PlayOn(resume));
}

void SinglePlayerGameListener::ExitLevel() {
    m_CurrentGameState = GameState::Exit;
    if (MatchHooks::Get().loadLobby) MatchHooks::Get().loadLobby(MatchHooks::LobbyShow::LevelList);
}

void SinglePlayerGameListener::ResetLevel() {
    GameHelper::StartLevel(GetCurrentLevelId(), 1, true);
}

}  // namespace Game
