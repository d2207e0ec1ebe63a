/*
 * Runs a two-player table on top of the base cue controller: a turn clock, a cue ball placed by
 * hand after fouls, and the judging of strokes. While balls roll, the contact and pocket callbacks
 * fill records; OnRoundMoment reads them, settles foul, groups and next player, and then ends the
 * game or goes through OnNextRound to OnStartRound, which resets the contact marks. A timeout
 * enters the same path from Update. Match state lives in pvpData, table state in
 * cueControllerData. Init must precede the player set-up, because it creates pvpData.
 */
#include "table/CueControlPVP.h"

#include <algorithm>
#include <charconv>
#include <limits>

#include "controls3d/MenuControllerGenerator.h"
#include "data/DataMgr.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/gfx/Camera.h"
#include "engine/gfx/Mesh.h"
#include "engine/gfx/MeshRenderer.h"
#include "framework/Localization/LocalizationManager.h"
#include "table/BallController.h"
#include "table/BodyInitializer.h"
#include "table/CueControllerData.h"
#include "table/CuePlayer.h"
#include "table/GameResponse.h"
#include "table/VectorOperator.h"

namespace Game {
namespace {

using VO = VectorOperator;

// Raises the facade event named by a member pointer. Without a living GameResponse or a subscriber
// it does nothing, so the rules below need no check of their own before reporting.
template <class EventT, class... Args>
void Fire(EventT GameResponse::*event, Args&&... args) {
    GameResponse* facade = GameResponse::InstanceIfAlive();
    if (facade && (facade->*event).HasSubscribers()) (facade->*event).Invoke(std::forward<Args>(args)...);
}

// A missing word becomes an empty string, which AddTipLine drops, so absent text leaves no blank
// line in the tip.
std::string Word(int id) {
    return LocalizationManager::GetWordMsgByID(id).value_or("");
}

/// The referee's tip is shown as lines: each call adds one below the others (an empty one adds none).
void AddTipLine(std::string& tip, const std::string& line) {
    if (line.empty()) return;
    if (!tip.empty()) tip += '\n';
    tip += line;
}

// RoundList gives null for a round in which nothing was recorded, so null and an empty list mean
// the same to the judging code.
bool Empty(const CueControlPVP::BallList* list) {
    return !list || list->empty();
}

bool HoldsCueBall(const CueControlPVP::BallList* list) {
    return list && std::any_of(list->begin(), list->end(), [](BallController* b) { return b->isMain; });
}

/// Word 89 with "{0}" replaced by the name; the bare name when the word is missing or empty.
std::string TurnText(const std::string& name) {
    std::string text = Word(89);
    if (text.empty()) return name;
    // The search resumes behind the inserted name, so a name that itself contains "{0}" cannot
    // loop for ever. With "{0} plays" and the name "P1", the next search starts at index 2.
    for (size_t at = text.find("{0}"); at != std::string::npos; at = text.find("{0}", at + name.size()))
        text.replace(at, 3, name);
    return text;
}

}  // namespace

// ---------------------------------------------------------------- set-up

int CueControlPVP::ReadTurnLimit() {
    DataMgr* data = DataMgr::Instance();
    const std::optional<std::string> text = data ? data->GameGlobalInfo().GetGlobalMsgByID(2) : std::nullopt;
    int limit = 0;
    if (text && !text->empty()) {
        const char* end = text->data() + text->size();
        auto [ptr, ec] = std::from_chars(text->data(), end, limit);
        // from_chars accepts a numeric prefix, so the end pointer is checked as well: "30" gives
        // 30, while "30s" stops early and is set to 0. Zero and negative values fail the test
        // below too, and all of them end in the default.
        if (ec != std::errc() || ptr != end) limit = 0;
    }
    if (limit > 0) return limit;
    Engine::Log::Warning(
        "CueControlPVP.Init: the turn time (global constant 2) is not a whole number of seconds: \"" +
        text.value_or("") + "\"; a turn lasts " + std::to_string(kDefaultTurnLimit) + " s");
    return kDefaultTurnLimit;
}

void CueControlPVP::Init(CueControllerData* data) {
    CueController::Init(data);
    // Must exist before InitBallHitWallDict, which writes to it unchecked, and before
    // SetUpPlayers, which returns without making players when it is null.
    pvpData = std::make_unique<CuePVPData>(ReadTurnLimit());
    if (!data) return;
    InitBallHitWallDict();
    data->CountcuePlayTime = true;
    // The hook captures nothing and recognizes a versus table by the cast, so it keeps no pointer
    // to this controller. It returns false and leaves `own` untouched for other controllers; true
    // means that `own` was filled in.
    GameResponse::OwnDeskQuery() = [](CueController& c, bool& own) {
        auto* pvp = dynamic_cast<CueControlPVP*>(&c);
        if (!pvp || !pvp->pvpData) return false;
        own = pvp->IsOwnDesk();
        return true;
    };
    BuildMarkers();
}

// Expects CueControllerData to be on the rig already, since Init takes it from there. Any mode
// other than the two with human opponents gets the computer player.
CueController* CueControlPVP::AddTo(Engine::SceneObject& rig, GameMode mode) {
    auto& pvp = rig.AddComponent<CueControlPVP>();
    pvp.Init(rig.GetComponent<CueControllerData>());
    if (mode == GameMode::PlayWithPlayer)
        pvp.InitWithPlayer();
    else if (mode == GameMode::PlayWithNetPlayer)
        pvp.InitWithNetPlayer();
    else
        pvp.InitWithAIPlayer();
    return &pvp;
}

// Word id 0 stands for no name, as InitWithNetPlayer uses it for both players. Player 1 opens the
// match.
void CueControlPVP::SetUpPlayers(GameMode mode, int word1, int word2, bool computer) {
    if (!pvpData) return;
    pvpData->mode = mode;
    auto p1 = std::make_shared<CuePlayer>(1, this, true, word1 ? Word(word1) : std::string());
    auto p2 = std::make_shared<CuePlayer>(2, this, false, word2 ? Word(word2) : std::string());
    p2->OpenAI(computer);
    pvpData->cuePlayerMap.Clear();
    pvpData->cuePlayerMap.Set(1, p1);
    pvpData->cuePlayerMap.Set(2, p2);
    pvpData->cuePlayers = std::make_unique<CuePlayerDict>(&pvpData->cuePlayerMap);
    pvpData->SetCurrentID(1);
    // Only a raw pointer is handed over; the shared pointer in cuePlayerMap keeps the player alive
    // once this method returns.
    pvpData->SetCurrentPlayer(p1.get());
}

void CueControlPVP::InitWithAIPlayer() {
    SetUpPlayers(GameMode::PlayWithAI, 75, 77, true);
}

void CueControlPVP::InitWithPlayer() {
    SetUpPlayers(GameMode::PlayWithPlayer, 75, 76, false);
}

void CueControlPVP::InitWithNetPlayer() {
    SetUpPlayers(GameMode::PlayWithNetPlayer, 0, 0, false);
}

// Decides whether touches count on this turn. Two players on one device share the desk, so it is
// their own in both turns; in the other modes only a local player's turn qualifies. Before the
// set-up the answer is true.
bool CueControlPVP::IsOwnDesk() const {
    if (!pvpData) return true;
    const CuePlayer* p = pvpData->CurrentPlayer();
    return (p && p->IsLocalPlayer()) || pvpData->mode == GameMode::PlayWithPlayer;
}

void CueControlPVP::InitBallHitWallDict() {
    pvpData->ballHitWallMap.Clear();
    for (BallController* b : cueControllerData->ballControllers) pvpData->ballHitWall.Set(b->id, 0);
    pvpData->ballHitWallCount = 0;
}

// Marks and count must go back to zero together: OnBallHitEnter raises the count only when a mark
// changes from 0 to 1, and the cushion rules would otherwise judge the next stroke by this one's
// contacts.
void CueControlPVP::ResetBallHitWallDict() {
    for (BallController* b : cueControllerData->ballControllers) pvpData->ballHitWall.Set(b->id, 0);
    pvpData->ballHitWallCount = 0;
}

// ---------------------------------------------------------------- snapshots

void CueControlPVP::SaveRound(int round) {
    // The base call has to come first: the id is written into CueRoundStates[round] without a null
    // check and relies on the entry being there.
    CueController::SaveRound(round);
    // A versus table without level rules records the level id -1.
    CueControllerData* d = cueControllerData;
    d->CueRoundStates[round]->id = d->levelSetInfo && d->m_gpInfo ? d->m_gpInfo->id : -1;
}

// Puts the balls back to the snapshot taken for `round` and forgets what was pocketed in it.
// Without a snapshot it only sets the round number and logs.
void CueControlPVP::GoBackLastCueState(int round, bool /*isFoul*/) {
    CueControllerData* d = cueControllerData;
    // Set before the lookups because RoundList reads the records of the current roundNumber.
    d->roundNumber = round;
    auto it = d->CueRoundStates.find(round);
    if (it == d->CueRoundStates.end() || !it->second) {
        Engine::Log::Info("撤回失败,没有数据");
        return;
    }
    d->isBackRound = true;
    auto findIn = [](const BallList* list, int id) -> BallController* {
        if (!list) return nullptr;
        auto found =
            std::find_if(list->begin(), list->end(), [id](BallController* b) { return b->id == id; });
        return found == list->end() ? nullptr : *found;
    };
    const BallList* L = RoundList(d->BallInHolleRecords);
    const BallList* H = RoundList(d->OtherBallInHolleRecords);
    const std::vector<BallInfo> balls = it->second->balls.value_or(std::vector<BallInfo>{});
    for (const BallInfo& info : balls) {
        BallController* b = findIn(&d->ballControllers, info.ballId);
        const bool onTable = b != nullptr;
        // A ball missing from the table list is sought among those pocketed in this round; one
        // found in neither list is left as it is.
        if (!b) b = findIn(L, info.ballId);
        if (!b) b = findIn(H, info.ballId);
        if (!b) continue;
        b->transform().SetLocalPosition({info.posX, d->ballRadius, info.posZ});
        // Balls returning from a pocket must be woken. The cue ball is woken in either case, even
        // when it is still in the table list.
        if (!onTable || b->isMain) b->AwakeBall();
        if (b->bodyInitializer) b->bodyInitializer->position = b->transform().position();
        b->UpdateShadow();
    }
    // Replaying the round would otherwise add to the old records. Pointers obtained from RoundList
    // for this round dangle from here on, so a caller must drop them.
    d->BallInHolleRecords.erase(round);
    d->OtherBallInHolleRecords.erase(round);
}

// ---------------------------------------------------------------- round cycle

void CueControlPVP::OnStartRound(int /*round*/) {
    CueControllerData* d = cueControllerData;
    if (!d || !pvpData || !pvpData->CurrentPlayer()) return;
    CuePlayer* current = pvpData->CurrentPlayer();
    d->roundStarted = true;
    // Played only when the turn really passed to a human, not when the same player goes on.
    if (!current->IsAIOpen() && isChangeOwner) PlaySound(CueControllerData::OnTurn, 1.f);
    Fire(&GameResponse::OnTimeUpdate, pvpData->timeOwner, 0);
    current->CheckBlackIsTarget();
    // Has to run before mainBallLastPos is overwritten below and before isMainInHole is cleared:
    // it puts a pocketed cue ball back on the position stored earlier.
    if (d->isMainInHole) ResetMainBall();
    if (d->ballController) pvpData->mainBallLastPos = d->ballController->transform().position();
    if (pvpData->moveBall) ShowHandEff(true);
    pvpData->isTimeOut = false;
    d->inRoundFirstTouch = false;
    d->isMainInHole = false;
    d->CountcuePlayTime = true;
    ShowCue(true);
    // The cue is turned by itself from the second stroke on, and only after the cue ball is back
    // in place, because the direction is measured from it.
    if (!d->isFirsTime) ControleCueLookAtMinBall();
    MyDrawLineAndSphere(glm::vec3(0.f), glm::vec3(0.f), false);
    ResetBallHitWallDict();
    pvpData->isballHitBall = false;
    d->isMainInHole = false;
    auto info = std::make_shared<GameRoundInfo>();
    info->CueNumber = d->cueNumber;
    info->Round = d->roundNumber;
    SetPVPBase(*info);
    Fire(&GameResponse::OnStartRound, info);
    // Comes after the round's state is reset and announced, so the computer decides on the new
    // round.
    if (current->IsAIOpen()) StepAI();
    // Cleared at the end, once the turn sound has used it; ChangeOwner sets it again.
    isChangeOwner = false;
}

void CueControlPVP::OnNextRound() {
    CueControllerData* d = cueControllerData;
    const int r = d->roundNumber;
    auto info = std::make_shared<GameRoundInfo>();
    info->CueNumber = std::max(0, d->cueNumber);
    info->Round = r;
    SetPVPBase(*info);
    // Reports the round that has just ended, before the number advances. With r = 3 this event
    // carries 3, the snapshot is stored under 4 and OnStartRound announces 4, so going back to
    // round 4 restores the layout from which it began.
    Fire(&GameResponse::OnGameRound, info);
    SaveRound(r + 1);
    d->roundNumber = r + 1;
    OnStartRound(r + 1);
}

void CueControlPVP::Update() {
    CueControllerData* d = cueControllerData;
    if (!d || !pvpData || !d->CountcuePlayTime) return;
    CuePVPData& p = *pvpData;
    p.countTimeOwner += sceneObject().engine().time().deltaTime;
    // Tested before counting, so the timeout comes one frame after the last second: with a limit
    // of 30, the 30th tick reports 0 left and the next Update passes the turn.
    if (p.countTimeSecond >= p.timeOwner) {
        p.isTimeOut = true;
        // Stopped before judging. OnStartRound switches the clock on again for the next turn; if
        // the game ends instead, it stays off.
        d->CountcuePlayTime = false;
        // A cue ball still held when the time runs out is let go where it lies: the finger's release
        // may come on the other side's turn, which ignores it.
        if (p.touchMainBall && d->ballController) DropHeldBall();
        ResetTime();
        Fire(&GameResponse::OnTimeUpdate, 0, p.timeOwner);
        AddWord(96);
        // With isTimeOut set, both foul checks return true at once, so the opponent gets the cue
        // ball in hand.
        OnRoundMoment();
    } else if (p.countTimeOwner > 1.f) {
        // One second at most is counted per frame and the rest is carried over: after a 3.5 s
        // frame, 2.5 s remain and are worked off in the following frames.
        p.countTimeOwner -= 1.f;
        p.countTimeSecond += 1;
        Fire(&GameResponse::OnTimeUpdate, p.timeOwner - p.countTimeSecond, p.countTimeSecond);
    }
}

void CueControlPVP::ResetTime() {
    pvpData->countTimeOwner = 0.f;
    pvpData->countTimeSecond = 0;
}

// ---------------------------------------------------------------- while the balls roll

const CueControlPVP::BallList* CueControlPVP::RoundList(const std::map<int, BallList>& records) const {
    auto it = records.find(cueControllerData->roundNumber);
    return it == records.end() ? nullptr : &it->second;
}

void CueControlPVP::BallInHoleCallBack(BallController* ball, int holeid) {
    CueControllerData* d = cueControllerData;
    const int r = d->roundNumber;
    // Ids 1 to 8 go to one list, higher ids and the cue ball to the other. A filled list alone
    // therefore does not prove that a group ball fell: ball 8 counts as low and the cue ball as
    // high, and the judging has to rule both out first.
    if (ball->isMain || ball->id > 8)
        d->OtherBallInHolleRecords[r].push_back(ball);
    else
        d->BallInHolleRecords[r].push_back(ball);
    auto info = std::make_shared<BallInHoleInfo>();
    // Points at the live list, not a copy, so a subscriber that keeps the record sees later
    // changes to the table.
    info->ballControllers = &d->ballControllers;
    info->BallId = ball->id;
    info->HoleId = holeid;
    info->Round = r;
    info->levelSetInfoDetail = d->levelSetInfo;
    info->holleWorldPos = transform().position();
    SetPVPBase(*info);
    Fire(&GameResponse::OnBallInHole, info);
}

void CueControlPVP::OnBallHitEnter(BallController* ball, const std::string& layerName,
                                   BallController* other) {
    if (!ball || !pvpData) return;
    if (layerName == "Wall") {
        const int* mark = pvpData->ballHitWallMap.Find(ball->id);
        // Only a ball's first cushion contact counts, so the total is the number of different
        // balls. If ball 3 touches twice and ball 5 once, it is 2.
        if (!mark || *mark == 0) {
            pvpData->ballHitWall.Set(ball->id, 1);
            ++pvpData->ballHitWallCount;
        }
    } else if (layerName == "Ball") {
        pvpData->isballHitBall = true;
        // Only the cue ball's own contacts name the first ball hit: resting balls that touch report
        // contacts of their own as they wake.
        CueControllerData* d = cueControllerData;
        if (ball->isMain && !d->firstHitBall && other) d->firstHitBall = other;
    }
}

// ---------------------------------------------------------------- judging

void CueControlPVP::AddWord(int wordId) {
    AddTipLine(pvpData->tip, Word(wordId));
}

// Judges the stroke, or the timeout, that has just ended. The order matters: records are read for
// the shooter first, then the turn may pass, then the tip is sent, and only then is the end of the
// game tested.
void CueControlPVP::OnRoundMoment() {
    CueControllerData* d = cueControllerData;
    if (!d || !pvpData || !pvpData->CurrentPlayer()) return;
    CuePVPData& p = *pvpData;
    ResetTime();
    // Stopped before the turn can pass, so that a computer stroke still waiting does not fall into
    // the next round.
    StopAI();
    p.isFoul = false;
    const int round = d->roundNumber;
    // L holds this round's balls 1 to 8, H the higher ids and the cue ball; each is null when
    // nothing of its kind fell.
    const BallList* L = RoundList(d->BallInHolleRecords);
    const BallList* H = RoundList(d->OtherBallInHolleRecords);
    // Done while CurrentPlayer is still the shooter; after ChangeOwner the pocketed balls would be
    // credited to the opponent.
    p.CurrentPlayer()->CheckBallInHole(round, L, H);
    // The break has its own rules. A foul gives the opponent the cue ball in hand, a dry break
    // only passes the turn, and a pocketed black restores the table and lets the opponent break
    // again. Otherwise the shooter stays on and the groups may be settled.
    if (d->isFirsTime) {
        bool breakAgain = false;
        if (CheckOpenFoul(L, H)) {
            ChangeOwner();
            p.moveBall = true;
        } else if (CheckOpenHitOwner(L, H)) {
            if (d->isBlackInHole) {
                // The table goes back to before the break; what that stroke pocketed no longer counts.
                p.CurrentPlayer()->blackAndTargetBothInHole = false;
                GoBackLastCueState(round, true);
                // GoBackLastCueState has erased the vectors these pointed to.
                L = H = nullptr;
                AddWord(93);
                // Without this, CheckGameEnd would take the black that was put back for a finished
                // game.
                d->isBlackInHole = false;
                breakAgain = true;
            }
            ChangeOwner();
        } else if (!p.ensureBallGroup) {
            CheckBallGroup(L, H);
        }
        // Kept true when the break is repeated, so the next stroke is again judged and placed as a
        // break.
        if (!breakAgain) d->isFirsTime = false;
    } else if (CheckFoul(L, H)) {
        p.moveBall = true;
        ChangeOwner();
        // CheckGameEnd reads this flag: a black pocketed with a foul loses the game.
        p.isFoul = true;
    } else if (CheckHitOwner(L, H)) {
        ChangeOwner();
    }
    OnGameTip();
    if (CheckGameEnd()) {
        auto end = std::make_shared<LevelEndInfo>();
        end->LevelId = d->levelSetInfo && d->m_gpInfo ? d->m_gpInfo->id : kVersusTable;
        end->levelSetInfoDetail = d->levelSetInfo;
        SetPVPBase(*end);
        Fire(&GameResponse::OnGameEnd, end);
        // No new round begins after the end, so the clock and the computer are not started again
        // from here.
        return;
    }
    OnNextRound();
}

bool CueControlPVP::CheckOpenFoul(const BallList* /*L*/, const BallList* H) {
    if (pvpData->isTimeOut) return true;
    // A black on the break is no foul, even if the cue ball fell as well; CheckOpenHitOwner deals
    // with it.
    if (cueControllerData->isBlackInHole) return false;
    bool foul = false;
    if (HoldsCueBall(H)) {
        AddWord(41);
        foul = true;
    }
    // At least four different balls must have reached a cushion, whatever was pocketed. With three
    // or fewer it is a foul, and word 92 may then follow word 41 in the same tip.
    if (pvpData->ballHitWallCount > 3) return foul;
    AddWord(92);
    return true;
}

// The turn passes after a break that pocketed nothing or that pocketed the black.
bool CueControlPVP::CheckOpenHitOwner(const BallList* L, const BallList* H) {
    if (Empty(L) && Empty(H)) return true;
    return cueControllerData->isBlackInHole;
}

// The first rule that applies ends the check, so a stroke gets one foul message at most. A timeout
// adds none here, because Update has already written its word.
bool CueControlPVP::CheckFoul(const BallList* L, const BallList* H) {
    CueControllerData* d = cueControllerData;
    if (pvpData->isTimeOut) return true;
    if (d->isMainInHole) {
        AddWord(41);
        return true;
    }
    if (!pvpData->isballHitBall) {
        AddWord(94);
        return true;
    }
    // Can still be missing although balls touched: isballHitBall is set by any ball's contact,
    // firstHitBall only by the cue ball's. The id is then 0.
    const int first = d->firstHitBall ? d->firstHitBall->id : 0;
    if (!pvpData->CurrentPlayer()->IsTargetBall(first)) {
        AddWord(42);
        return true;
    }
    if (CheckNoTargetInHoleAndNoTouchWall(L, H)) {
        AddWord(95);
        return true;
    }
    return false;
}

bool CueControlPVP::CheckNoTargetInHoleAndNoTouchWall(const BallList* L, const BallList* H) {
    const BallList* own = pvpData->CurrentPlayer()->IsSolidBall() ? L : H;
    if (!Empty(own)) return false;
    // Applies only once the groups are settled: with none of the shooter's own balls pocketed, at
    // least one ball must have touched a cushion. On an open table the result is false.
    return pvpData->ballHitWallCount == 0 && pvpData->ensureBallGroup;
}

bool CueControlPVP::CheckHitOwner(const BallList* L, const BallList* H) {
    if (pvpData->ensureBallGroup) return pvpData->CurrentPlayer()->IsSolidBall() ? Empty(L) : Empty(H);
    // On an open table any pocketed ball keeps the turn, whichever group it belongs to. If balls 3
    // and 11 both fall, the shooter goes on, but CheckBallGroup finds both kinds and leaves the
    // groups open.
    const bool passes = Empty(L) && Empty(H);
    CheckBallGroup(L, H);
    return passes;
}

bool CueControlPVP::CheckBallGroup(const BallList* L, const BallList* H) {
    CueControllerData* d = cueControllerData;
    if (d->isBlackInHole) return false;
    const bool low = !Empty(L), high = !Empty(H);
    // Either nothing fell or both kinds did, so the stroke does not settle the groups.
    if (low == high) return false;
    const bool solids = low;
    auto own = std::make_shared<CuePlayer::BallList>();
    auto others = std::make_shared<CuePlayer::BallList>();
    for (BallController* b : d->ballControllers) {
        if (b->isMain) continue;
        // The black goes into both lists, as either player may have to pocket it in the end.
        if (b->isBlack) {
            own->push_back(b);
            others->push_back(b);
        } else if ((b->id < 8) == solids) {
            own->push_back(b);
        } else {
            others->push_back(b);
        }
    }
    CuePlayer* shooter = pvpData->CurrentPlayer();
    CuePlayer* other = pvpData->OtherPlayer();
    shooter->CheckBallGroup(own, solids);
    if (other) other->CheckBallGroup(others, !solids);
    // Callers test this flag first, so groups are settled once and later strokes do not reassign
    // them.
    pvpData->ensureBallGroup = true;
    AddTipLine(pvpData->tip, shooter->Name() + Word(solids ? 91 : 90));
    AddTipLine(pvpData->tip, (other ? other->Name() : std::string()) + Word(solids ? 90 : 91));
    return true;
}

void CueControlPVP::ChangeOwner() {
    CueControllerData* d = cueControllerData;
    // With the black down after the break the game is about to end, and CheckGameEnd needs
    // CurrentPlayer to be still the shooter. On the break the turn must pass all the same.
    if (d->isBlackInHole && !d->isFirsTime) return;
    isChangeOwner = true;
    const int next = pvpData->CurrentID() == 1 ? 2 : 1;
    pvpData->SetCurrentID(next);
    pvpData->SetCurrentPlayer(pvpData->Player(next));
    AddTipLine(pvpData->tip,
               TurnText(pvpData->CurrentPlayer() ? pvpData->CurrentPlayer()->Name() : std::string()));
}

bool CueControlPVP::CheckGameEnd() {
    if (!cueControllerData || !pvpData || !cueControllerData->isBlackInHole) return false;
    CuePlayer* shooter = pvpData->CurrentPlayer();
    CuePlayer* other = pvpData->OtherPlayer();
    if (!shooter) return false;
    // The shooter wins with the black only if the stroke was no foul, the black was already a
    // target, and black and target did not fall together. In the other cases the opponent wins.
    const bool won = !pvpData->isFoul && shooter->BlackIsTarget() && !shooter->BlackAndTargetBothInhole();
    shooter->isWin = won;
    if (other) other->isWin = !won;
    return true;
}

void CueControlPVP::OnGameTip() {
    if (!pvpData->tip.empty()) Fire(&GameResponse::OnGameUITip, pvpData->tip);
    // Emptied even if nobody listens, so that this round's lines do not turn up in the next tip.
    pvpData->tip.clear();
}

void CueControlPVP::SetPVPBase(PVPBase& record) const {
    if (!pvpData) return;
    auto players = std::make_shared<CuePlayers>();
    for (const auto& [id, player] : pvpData->cuePlayerMap)
        if (player) (*players)[id] = player->Clone();
    record.SetPVPBase(players, pvpData->CurrentID());
}

// ---------------------------------------------------------------- the computer's turn

void CueControlPVP::StepAI() {
    // Stopping by name first keeps two computer turns from running at the same time.
    StopCoroutine("StartAI");
    StartCoroutine(StartAI(), "StartAI");
}

Engine::Routine CueControlPVP::StartAI() {
    CuePlayer* player = pvpData ? pvpData->CurrentPlayer() : nullptr;
    if (!player) co_return;
    Engine::Routine turn = player->StepAI();
    co_await std::move(turn);
}

void CueControlPVP::StopAI() {
    StopCoroutine("StartAI");
    // The cue's turn was started as a separate routine on this controller, so stopping StartAI
    // alone would leave the cue moving.
    StopCoroutine("AITurnCue");
}

// ---------------------------------------------------------------- aiming helpers

bool CueControlPVP::IsTargetBall(int ballid) const {
    const CuePlayer* p = pvpData ? pvpData->CurrentPlayer() : nullptr;
    return p && p->IsTargetBall(ballid);
}

// Points the cue at the playable ball with the lowest id. Without a group it considers the whole
// table, skipping the cue ball, balls that are out and a black that is not yet a target.
void CueControlPVP::ControleCueLookAtMinBall() {
    CueControllerData* d = cueControllerData;
    const CuePlayer* p = pvpData ? pvpData->CurrentPlayer() : nullptr;
    if (!d->controleCueLookAtMinBall || !p || !d->ballController || !d->cuePivot) return;
    std::vector<BallController*> candidates;
    if (const CuePlayer::BallList* group = p->TargetBalls())
        for (const Engine::Ref<BallController>& b : *group)
            if (b) candidates.push_back(b.Get());
    if (!p->TargetBalls()) candidates = d->ballControllers;
    BallController* best = nullptr;
    int lowest = 10000;
    for (BallController* b : candidates) {
        if (b->ballIsOut || b->isMain || (b->isBlack && !p->BlackIsTarget())) continue;
        if (b->id < lowest) {
            lowest = b->id;
            best = b;
        }
    }
    if (!best) return;
    const glm::vec3 dir =
        VO::getProjectXZ(best->transform().position() - d->ballController->transform().position(), false);
    // With the two balls practically on one spot there is no direction to look along, so the cue
    // keeps its rotation.
    if (glm::length(dir) > 1e-6f) d->cuePivot->transform().SetRotation(Engine::Transform::LookRotation(dir));
}

void CueControlPVP::showTargetBallEff(BallController* hitBall) {
    CueControllerData* d = cueControllerData;
    d->curIsAimTargetBall = hitBall && IsTargetBall(hitBall->id);
    // A ball that is not (or no longer, after a turn passed without a stroke) a target of the player at
    // the table loses its marker too.
    for (BallController* b : d->ballControllers) {
        if (b->isMain) continue;
        // Markers help to find a target, so they show only while the cue is not aimed at one. As
        // soon as it is, each ball's marker is cleared.
        if (!d->curIsAimTargetBall && IsTargetBall(b->id))
            b->PlayTargetEff(CueControllerData::targetBallEff, b->transform().position());
        else
            b->ClearTargetEff();
    }
}

void CueControlPVP::OnShotCue() {
    CueController::OnShotCue();
    if (!pvpData) return;
    // The right to place the cue ball ends with the stroke; OnRoundMoment grants it again after a
    // foul.
    pvpData->moveBall = false;
    HideMoveBallEff();
    ShowHandEff(false);
}

// ---------------------------------------------------------------- ball in hand

BallController* CueControlPVP::TouchBeginDispatcher(const glm::vec3& curTouch) {
    BallController* ball = CueController::TouchBeginDispatcher(curTouch);
    if (!pvpData || !IsOwnDesk()) return ball;
    CueControllerData* d = cueControllerData;
    if (pvpData->moveBall && ball && ball->isMain) {
        pvpData->touchMainBall = true;
        // The drag should move the ball and not swing the cue. DropHeldBall gives control back.
        if (MenuController* menu = MenuControllerGenerator::controller()) menu->canControlCue = false;
        d->ballCurrentPosition = ball->transform().position();
        // The ball's starting point serves as the fallback until a move has found another free
        // spot.
        m_LastFreeSpot = d->ballCurrentPosition;
        ShowCue(false);
        ShowMoveBallEff();
    }
    ShowHandEff(false);
    return ball;
}

void CueControlPVP::TouchMoveDispatcher(const glm::vec3& lastTouch, const glm::vec3& curTouch) {
    cueControllerData->TouchIsMoving = true;
    if (!pvpData || !IsOwnDesk()) return;
    if (pvpData->touchMainBall && pvpData->moveBall)
        OnMoveMainBall(lastTouch, curTouch);
    else if (isCanDrawLineAndSphere())
        MyDrawLineAndSphere(lastTouch, curTouch, false);
}

void CueControlPVP::OnMoveMainBall(const glm::vec3& /*lastTouch*/, const glm::vec3& curTouch) {
    CueControllerData* d = cueControllerData;
    // The break allows only the start area, later strokes the whole move area; ShowMoveBallEff
    // makes the same choice, so the area shown is the one in force.
    Engine::SceneObject* area = d->isFirsTime ? d->StartCube : d->MoveCube;
    if (!area || !d->currentCamera || !d->ballController) return;
    glm::vec3 point = d->currentCamera->ScreenToWorldPoint(curTouch);
    point.y = d->ballRadius;
    // Limits the wanted point to the area; the result is read back from ballCurrentPosition.
    VO::MoveBallInQuad(area->transform(), d->ballRadius, point, d->ballCurrentPosition);
    PlaceCueBall(d->ballCurrentPosition);
    float nearest = 0.f;
    // The ball may be dragged across others, but only spots where it overlaps none are remembered.
    // With r = 0.5, a nearest centre at 1.2 is stored and one at 0.9 is not.
    if (!NearestBall(d->ballCurrentPosition, nearest) || nearest > 2.f * d->ballRadius)
        m_LastFreeSpot = d->ballController->transform().position();
}

void CueControlPVP::PlaceCueBall(const glm::vec3& at) {
    CueControllerData* d = cueControllerData;
    BallController* cue = d->ballController;
    cue->transform().SetPosition({at.x, d->ballRadius, at.z});
    // The initializer has a position of its own, so each move of the ball's transform has to be
    // copied to it.
    if (cue->bodyInitializer) cue->bodyInitializer->position = cue->transform().position();
    cue->UpdateShadow();
}

// Measures in the table plane and ignores the cue ball and balls that are out. With no other ball
// it returns null and leaves `distance` at the largest float, so callers look at the pointer as
// well.
BallController* CueControlPVP::NearestBall(const glm::vec3& at, float& distance) const {
    BallController* best = nullptr;
    distance = std::numeric_limits<float>::max();
    for (BallController* b : cueControllerData->ballControllers) {
        if (b->isMain || b->ballIsOut) continue;
        const float dist =
            glm::distance(VO::getProjectXZ(b->transform().position() - at, false), glm::vec3(0.f));
        if (dist < distance) {
            distance = dist;
            best = b;
        }
    }
    return best;
}

void CueControlPVP::TouchEndDispatcher(const glm::vec3& /*curTouch*/) {
    if (!pvpData || !IsOwnDesk()) return;
    LookAtTargetBall();
    CueControllerData* d = cueControllerData;
    if (pvpData->moveBall && pvpData->touchMainBall && d->ballController) {
        // The ball must be settled before the cue is shown and aimed, since both depend on where
        // it finally lies. After a timeout the held flag is already cleared and a late release
        // skips this block.
        DropHeldBall();
        ShowCue(true);
        ControleCueLookAtMinBall();
        MyDrawLineAndSphere(glm::vec3(0.f), glm::vec3(0.f), false);
    }
    // Safe to ask for in any case: ShowHandEff ignores the request unless the cue ball may be
    // moved.
    ShowHandEff(true);
}

// Lets go of the held cue ball and makes sure it does not lie on another one. It also gives cue
// control back, so both the finger's release and the timeout have to come through here.
void CueControlPVP::DropHeldBall() {
    CueControllerData* d = cueControllerData;
    HideMoveBallEff();
    const float r = d->ballRadius, clear = 2.f * r + 0.1f;
    const glm::vec3 centre = d->centerPoint ? d->centerPoint->transform().position() : glm::vec3(0.f);
    float dist = 0.f;
    // Moving clear of one ball may end on another, hence several passes. The push goes from the
    // blocking ball towards the table centre, away from the cushions: with r = 0.5 the gap is 1.1,
    // so beside a ball at x = 4 and with the centre at 0 the cue ball lands at x = 2.9.
    for (int pass = 0; pass < kClearancePasses; ++pass) {
        BallController* near = NearestBall(d->ballController->transform().position(), dist);
        if (!near || dist > clear) break;
        const glm::vec3 from = near->transform().position();
        glm::vec3 away = VO::getProjectXZ(centre - from, false);
        // A ball lying exactly on the centre gives a zero vector, which cannot be normalized; the
        // x axis is used instead.
        away = glm::length(away) > 1e-6f ? glm::normalize(away) : glm::vec3(1.f, 0.f, 0.f);
        PlaceCueBall(from + clear * away);
    }
    // Still on a ball after every pass: back to where it last lay free.
    if (NearestBall(d->ballController->transform().position(), dist) && dist < 2.f * r)
        PlaceCueBall(m_LastFreeSpot);
    pvpData->touchMainBall = false;
    if (MenuController* menu = MenuControllerGenerator::controller()) menu->canControlCue = true;
    // If the next stroke pockets the cue ball, ResetMainBall brings it back to this spot.
    pvpData->mainBallLastPos = d->ballController->transform().position();
}

void CueControlPVP::ResetMainBall() {
    CueControllerData* d = cueControllerData;
    BallController* cue = d->ballController;
    if (!cue || !pvpData) return;
    // The balls' parent is the world frame, so the stored world position serves as a local one.
    cue->transform().SetLocalPosition(
        {pvpData->mainBallLastPos.x, d->ballRadius, pvpData->mainBallLastPos.z});
    cue->AwakeBall();
    if (cue->bodyInitializer) cue->bodyInitializer->position = cue->transform().position();
    cue->UpdateShadow();
}

// ---------------------------------------------------------------- markers

void CueControlPVP::BuildMarkers() {
    CueControllerData* d = cueControllerData;
    // Builds the markers once. When an area box is missing, the three pointers stay null, and the
    // show and hide methods test for that.
    if (StartCube_UI || !d->StartCube || !d->MoveCube) return;
    Engine::Engine& engine = sceneObject().engine();
    auto marker = [&](const std::string& name, std::shared_ptr<Engine::Mesh> mesh, const glm::vec4& color) {
        Engine::SceneObject& o = engine.CreateObject(name);
        auto mat = std::make_shared<Engine::Material>(Engine::ShaderKind::Unlit);
        mat->color = color;
        mat->MakeTransparent();
        o.AddComponent<Engine::MeshRenderer>(std::move(mesh), std::move(mat));
        o.SetActive(false);
        return &o;
    };
    // The areas lie flat on the cloth, just above it, over the boxes' extent.
    auto area = [&](const std::string& name, Engine::SceneObject& box) {
        Engine::SceneObject* o = marker(name, Engine::Mesh::Quad(), {1.f, 1.f, 1.f, 0.16f});
        const glm::vec3 c = box.transform().position(), s = box.transform().localScale();
        o->transform().SetPosition({c.x, 0.01f, c.z});
        // The quad stands upright, so it is tipped by 90 degrees to lie flat. Its local y then
        // runs along the box's z, which is why a box scaled (4, 1, 2) gives a quad scaled (4, 2,
        // 1).
        o->transform().SetEulerAngles({90.f, box.transform().eulerAngles().y, 0.f});
        o->transform().SetLocalScale({s.x, s.z, 1.f});
        return o;
    };
    StartCube_UI = area("StartCube_UI", *d->StartCube);
    MoveCube_UI = area("MoveCube_UI", *d->MoveCube);
    const float r = d->ballRadius;
    // The ring mesh lies flat on the cloth already.
    Hand_UI = marker("Hand_UI", Engine::Mesh::Ring(3.2f * r, 4.f * r, 48), {1.f, 0.86f, 0.3f, 1.f});
}

void CueControlPVP::ShowHandEff(bool isShow) {
    if (!Hand_UI) return;
    if (!isShow) {
        Hand_UI->SetActive(false);
        return;
    }
    CueControllerData* d = cueControllerData;
    // Hiding works at any time, but showing needs the right to move the ball, so callers may ask
    // without checking.
    if (!pvpData || !pvpData->moveBall || !d->ballController) return;
    if (!Hand_UI->activeSelf()) Hand_UI->SetActive(true);
    // Set once per call and not updated while the ball is dragged; TouchBeginDispatcher hides the
    // ring for that time.
    Hand_UI->transform().SetPosition(d->ballController->transform().position() +
                                     glm::vec3(0.f, d->ballRadius + 0.1f, 0.f));
    StartFade(Hand_UI);
}

void CueControlPVP::ShowMoveBallEff() {
    if (!StartCube_UI || !MoveCube_UI) return;
    const bool atBreak = cueControllerData->isFirsTime;
    StartCube_UI->SetActive(atBreak);
    MoveCube_UI->SetActive(!atBreak);
    StartFade(atBreak ? StartCube_UI : MoveCube_UI);
}

void CueControlPVP::HideMoveBallEff() {
    if (StartCube_UI) StartCube_UI->SetActive(false);
    if (MoveCube_UI) MoveCube_UI->SetActive(false);
}

void CueControlPVP::StartFade(Engine::SceneObject* marker) {
    // One fade per marker: a new one replaces the running one.
    const std::string name = "Fade_" + marker->name();
    // The routine's name is built from the marker's name, so markers need different names or they
    // would stop each other's fade.
    StopCoroutine(name);
    StartCoroutine(Fade(marker), name);
}

Engine::Routine CueControlPVP::Fade(Engine::SceneObject* markerPtr) {
    // A reference rather than the raw pointer, because the marker may be destroyed between two
    // frames; the loop then ends. Hiding the marker does not end it.
    Engine::Ref<Engine::SceneObject> marker(markerPtr);
    for (float t = 0.f;;) {
        if (!marker) co_return;
        if (auto* r = marker->GetComponent<Engine::MeshRenderer>()) {
            // Alpha rises for one second and falls for the next: t = 0.25 gives 0.25, and t = 1.5
            // gives 2 - 1.5 = 0.5.
            const float phase = std::fmod(t, 2.f);
            r->material().SetFloat("_Alpha", phase < 1.f ? phase : 2.f - phase);
        }
        co_await Engine::NextFrame{};
        t += Engine::Time::deltaTime();
    }
}

}  // namespace Game
