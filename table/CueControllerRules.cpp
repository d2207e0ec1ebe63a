// The single-player rules of CueController: the fouls of a judged stroke, the penalties of cue-count
// and time levels, the points of each pocketed ball with its combo, sequence and double-pocket bonuses,
// the stars, the level clock, the end of the level with its bonus, and the relive. Main thread.
#include <algorithm>

#include "data/DataMgr.h"
#include "data/LevelSetInfo.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "framework/Localization/LocalizationManager.h"
#include "table/BallController.h"
#include "table/CueController.h"
#include "table/CueControllerData.h"
#include "table/CueFSMController.h"
#include "table/FacadeEvents.h"
#include "table/HolleController.h"

namespace Game {
namespace {

// These two are compared with the level's LevelType(). A level of another type gets no cue or time
// penalty and no end bonus from the code below.
constexpr int kCueLevel = 0;
constexpr int kTimeLevel = 1;
constexpr int kPenaltySeconds = 10;

// A word id without a text gives an empty string, so the tips built from it stay valid but lose
// that part.
std::string Word(int id) {
    return LocalizationManager::GetWordMsgByID(id).value_or("");
}

// Uses find, not operator[], so asking about a round without drops adds no empty entry to the
// records. The result points into the map and is null when the round has none.
const std::vector<BallController*>* RoundList(const std::map<int, std::vector<BallController*>>& records,
                                              int round) {
    auto it = records.find(round);
    return it == records.end() ? nullptr : &it->second;
}

bool IsSolid(const BallController* b) {
    return b->id >= 1 && b->id <= 7;
}

}  // namespace

// ---------------------------------------------------------------- fouls and penalties

bool CueController::CheckFoul(int round) {
    // The tests run in order and the first that matches sets FoulContent: cue ball down, then the
    // black, then the wrong first contact. A clean stroke returns false and leaves the old
    // FoulContent in place.
    const CueControllerData* d = cueControllerData;
    static const std::vector<BallController*> none;
    const auto* targetsPtr = RoundList(d->BallInHolleRecords, round);
    const auto* othersPtr = RoundList(d->OtherBallInHolleRecords, round);
    const auto& targets = targetsPtr ? *targetsPtr : none;
    const auto& others = othersPtr ? *othersPtr : none;
    auto foul = [this](int word) {
        FoulContent = Word(word);
        return true;
    };
    // The cue ball is looked for among the others because BallInHoleCallBack files it there,
    // together with the balls above 8.
    if (std::any_of(others.begin(), others.end(), [](BallController* b) { return b->isMain; }))
        return foul(41);
    // The black drops alone, in a stroke after the last solid.
    const bool black =
        std::any_of(targets.begin(), targets.end(), [](BallController* b) { return b->id == 8; });
    // Both tests are needed. blackIsTarget can turn true in the middle of a stroke, when the last
    // solid drops, so 7 and then 8 in one stroke passes the flag test and is caught only by the
    // size, 2 > 1.
    if (black && (targets.size() > 1 || !d->blackIsTarget)) return foul(43);
    // A first contact with a ball from 9 up counts only if something dropped in the stroke.
    // Without a contact firstHitBall is null and this test is skipped.
    if ((!targets.empty() || !others.empty()) && d->firstHitBall && d->firstHitBall->id >= 9) return foul(42);
    return false;
}

// Appends to the FoulContent that CheckFoul has set, so it must run after it and once per foul.
// Without level rules it returns at once: no penalty, no tip and no score change.
void CueController::Punishment() {
    CueControllerData* d = cueControllerData;
    const LevelSetInfoDetail* rules = d->levelSetInfo;
    if (!rules) return;
    if (rules->LevelType() == kCueLevel) {
        d->cueNumber -= 1;
        FoulContent += " " + Engine::Format(Word(18), 1);
    } else if (rules->LevelType() == kTimeLevel) {
        // The exact clock and its whole-second copy go down together, or the display would drift
        // from the time that ends the level. With 6 seconds left the exact clock falls to -4, and
        // the next CountPlayTime sets both to 0 and ends the level.
        d->cuePlayTime -= static_cast<float>(kPenaltySeconds);
        d->_cuePlayTime -= kPenaltySeconds;
        FoulContent += " " + Engine::Format(Word(17), kPenaltySeconds);
        FireFacadeEvent(&GameResponse::OnTimeUpdate, d->_cuePlayTime, d->playTime - d->_cuePlayTime);
    }
    FireFacadeEvent(&GameResponse::OnGameUITip, FoulContent);
    // The points of the judged stroke are lost.
    auto snap = d->CueRoundStates.find(d->roundNumber);
    // Puts the score back to the snapshot stored under this round, so roundNumber must still be
    // that of the judged stroke. With no snapshot the score stays as it is.
    if (snap != d->CueRoundStates.end() && snap->second) d->SetScore(snap->second->CueScore);
}

// ---------------------------------------------------------------- points

bool CueController::IsAllPureBallInHole() const {
    // Relies on ballControllers holding just the balls still in play. An empty list also answers
    // true.
    const auto& balls = cueControllerData->ballControllers;
    return std::none_of(balls.begin(), balls.end(), IsSolid);
}

bool CueController::CheckComboBall(const BallController* bc) const {
    // True when the ball one number lower dropped in the round before: 3 in round 4, then 4 in
    // round 5. The reverse order does not count, nor do 3 and 4 in the same round, and the black
    // is left out, so 7 then 8 is no sequence.
    if (!bc || bc->id == 8) return false;
    const auto* before = RoundList(cueControllerData->BallInHolleRecords, cueControllerData->roundNumber - 1);
    return before && std::any_of(before->begin(), before->end(),
                                 [bc](BallController* b) { return b->id + 1 == bc->id; });
}

bool CueController::CheckDoubleGoldHole(int holeId) const {
    const LevelSetInfoDetail* rules = cueControllerData->levelSetInfo;
    // A holeId of -1 is refused first, because DoubleScorePocket also gives -1 for a round without
    // a double pocket and the two would match.
    return rules && holeId != -1 && rules->DoubleScorePocket(cueControllerData->roundNumber) == holeId;
}

// Files the ball under the current round, works out its points, then updates score and stars and
// reports them. The two record lists filled here are what CheckFoul, CheckComboBall and the
// round-start markers read later. The base is 100, or 200 in a combo, doubled for a sequence and
// again for the double pocket: at most 200 * 2 * 2 = 800.
void CueController::BallInHoleCallBack(BallController* ball, int holeid) {
    CueControllerData* d = cueControllerData;
    const int r = d->roundNumber;
    int points = 0;
    if (ball->isMain || ball->id > 8) {
        d->OtherBallInHolleRecords[r].push_back(ball);
    } else {
        d->BallInHolleRecords[r].push_back(ball);
        // Must come before the test of the black below, which reads the flag. It is only ever
        // switched on here, once no solid is left.
        if (!d->blackIsTarget && IsAllPureBallInHole()) d->blackIsTarget = true;
        // A black that drops too early scores nothing and breaks the combo. Balls of the other
        // list score nothing either but leave the combo count alone.
        if (ball->id == 8 && !d->blackIsTarget) {
            d->cueCombo = 0;
        } else {
            // No bonus in the replay after a foul: every target scores the base.
            const bool replay = d->isFoulRound;
            // Asks about the round before, not about earlier balls of this stroke. The count rises
            // per ball, so two targets in one combo stroke raise cueCombo by 2.
            const bool combo = !replay && CheckBallInHoleByRound(r - 1);
            if (combo) {
                ++d->cueCombo;
                points = 200;
            } else {
                d->cueCombo = 0;
                points = 100;
            }
            const bool sequence = !replay && CheckComboBall(ball);
            if (sequence) points *= 2;
            if (!replay && CheckDoubleGoldHole(holeid)) points *= 2;
            // The figure sent with the event leaves out the pocket's doubling: a combo in sequence
            // into the double pocket adds 800 points and sends 400.
            if (combo && sequence)
                FireFacadeEvent(&GameResponse::OnCueCombo, ComboEffType::SequenceCombo, d->cueCombo, 400);
            else if (combo)
                FireFacadeEvent(&GameResponse::OnCueCombo, ComboEffType::Combo, d->cueCombo, 200);
        }
    }
    // The score is set before the stars are worked out, since CalculateStart reads it, and both
    // before the record below copies them.
    d->SetScore(d->score + points);
    CalculateStart();

    auto info = std::make_shared<BallInHoleInfo>();
    // Points at the live list, not a copy, so a receiver that keeps the record sees later changes.
    info->ballControllers = &d->ballControllers;
    info->BallId = ball->id;
    info->HoleId = holeid;
    info->Round = r;
    info->levelSetInfoDetail = d->levelSetInfo;
    info->Score = d->score;
    info->Cur_Score = points;
    info->Start = d->start;
    info->holleWorldPos = transform().position();
    FireFacadeEvent(&GameResponse::OnBallInHole, info);
}

// ---------------------------------------------------------------- round-start markers

void CueController::CheckDoubleHoleAndBallInRound() {
    // Marks the balls and the pocket that would earn a doubling in this round. It uses the same
    // roundNumber as CheckComboBall and CheckDoubleGoldHole, so the number must already be that of
    // the new round.
    CueControllerData* d = cueControllerData;
    // With 3 down in the last round, ball 4 is marked. The limit of 7 keeps the black unmarked
    // after a 7, as CheckComboBall gives it no bonus.
    if (const auto* before = RoundList(d->BallInHolleRecords, d->roundNumber - 1)) {
        for (const BallController* down : *before)
            for (BallController* b : d->ballControllers)
                if (!b->isMain && b->id <= 7 && b->id == down->id + 1)
                    b->PlayEff(CueControllerData::dbBallEff, b->transform().position());
    }
    const int hole = d->levelSetInfo ? d->levelSetInfo->DoubleScorePocket(d->roundNumber) : -1;
    if (hole == -1) return;
    for (HolleController* h : d->HolleControllers)
        if (h && h->id == hole) h->PlayEff(CueControllerData::dbHoleEff, h->transform().position());
}

void CueController::ClearDoublHoleEff() {
    for (HolleController* h : cueControllerData->HolleControllers)
        if (h) h->ClearEff();
}

void CueController::ClearBallEff() {
    for (BallController* b : cueControllerData->startBallControllers) {
        b->ClearEff();
        b->ClearTargetEff();
    }
}

// Null when the level has no rules or no pocket is found for this round. The transform belongs to
// the pocket.
Engine::Transform* CueController::GetDoubleGoldHolle() const {
    const LevelSetInfoDetail* rules = cueControllerData->levelSetInfo;
    HolleController* hole =
        rules ? GetHoleById(rules->DoubleScorePocket(cueControllerData->roundNumber)) : nullptr;
    return hole ? &hole->transform() : nullptr;
}

// ---------------------------------------------------------------- stars, clock and end

int CueController::CalculateStart() {
    CueControllerData* d = cueControllerData;
    const LevelSetInfoDetail* rules = d->levelSetInfo;
    if (!rules) return 0;
    const int s = d->score;
    // Tested from the highest limit down, each limit included. With limits of 1000, 2000 and 3000,
    // a score of 2000 gives 2 stars. Without rules the method returns 0 and d->start keeps its
    // value.
    d->start = s >= rules->LevelStar3Point()   ? 3
               : s >= rules->LevelStar2Point() ? 2
               : s >= rules->LevelStar1Point() ? 1
                                               : 0;
    return d->start;
}

// The bonus for what is left: 3 cues give 3000, 40 whole seconds give 2000. After a time-out the
// seconds are 0, and so is the bonus.
int CueController::CalculateEndScore() const {
    const CueControllerData* d = cueControllerData;
    const LevelSetInfoDetail* rules = d->levelSetInfo;
    if (!rules) return 0;
    if (rules->LevelType() == kCueLevel) return d->cueNumber * 1000;
    if (rules->LevelType() == kTimeLevel) return d->_cuePlayTime * 50;
    return 0;
}

// Runs two clocks: cuePlayTime, exact, decides the end, while _cuePlayTime, in whole seconds,
// feeds the screens and the bonus. On time-out it only sets the result; CheckGameEnd then calls
// EndGame.
void CueController::CountPlayTime(float dt) {
    CueControllerData* d = cueControllerData;
    // Tested before the subtraction, so the exact clock is never left below zero by this method.
    if (d->cuePlayTime - dt < 0.f) {
        d->isEnd = true;
        d->cuePlayTime = 0.f;
        d->_cuePlayTime = 0;
        d->CountcuePlayTime = false;
        Engine::Log::Info("Game is Fail(时间到了)!");
        d->isWin = false;
        return;
    }
    d->cuePlayTime -= dt;
    d->timeSecond += dt;
    // The remainder is carried over: 0.98 + 0.03 leaves 0.01 for the next second. At most one
    // second is taken per call, so a frame longer than that is caught up by later calls.
    if (d->timeSecond > 1.f) {
        d->timeSecond -= 1.f;
        d->_cuePlayTime = std::max(0, d->_cuePlayTime - 1);
        FireFacadeEvent(&GameResponse::OnTimeUpdate, d->_cuePlayTime, d->playTime - d->_cuePlayTime);
    }
}

// Also drives the level clock: each call on a running time level takes one frame's time off, so
// calling it twice in a frame would run the clock twice as fast.
bool CueController::CheckGameEnd() {
    CueControllerData* d = cueControllerData;
    // An ended level is not ended again (the end record and its event go out once).
    if (d->isEnd) return true;
    const LevelSetInfoDetail* rules = d->levelSetInfo;
    // Tested before the cue count, so a black potted properly with the last cue wins although
    // cueNumber is 0.
    if (d->isBlackInHole && d->blackIsTarget) {
        Engine::Log::Info("Game is Win!");
        d->isEnd = true;
        d->isWin = true;
    } else if (rules && rules->LevelType() == kCueLevel && d->cueNumber < 1) {
        d->isEnd = true;
        d->isWin = false;
        Engine::Log::Info("Game is Fail(没有杆数)!");
    } else if (rules && rules->LevelType() == kTimeLevel && d->CountcuePlayTime) {
        // The clock runs only while the player aims: the judging of a stroke takes no time.
        CountPlayTime(sceneObject().engine().time().deltaTime);
    }
    // CountPlayTime may have set isEnd just above, so the flag is read again here instead of
    // returning from the branches.
    if (!d->isEnd) return false;
    EndGame();
    return true;
}

void CueController::EndGame() {
    CueControllerData* d = cueControllerData;
    // The screens show no cues and no time left.
    if (!d->isWin) UpdateUI(CurrentRoundRecord(0, 0));
    auto end = std::make_shared<LevelEndInfo>();
    end->isWin = d->isWin;
    // The bonus is taken first, added to the score, and only then are the stars counted. A score
    // of 1500 with 2 cues left becomes 3500, and the stars are those of 3500.
    end->Cur_Score = CalculateEndScore();
    d->SetScore(d->score + end->Cur_Score);
    end->Score = d->score;
    end->Start = CalculateStart();  // stars after the bonus
    // Without level rules the id comes from m_gpInfo, and is 0 if that is missing too.
    end->LevelId = d->levelSetInfo ? d->levelSetInfo->LevelID() : (d->m_gpInfo ? d->m_gpInfo->id : 0);
    end->levelSetInfoDetail = d->levelSetInfo;
    end->Left_Cue = d->cueNumber;
    end->Left_Time = d->_cuePlayTime;
    end->ballControllers = &d->ballControllers;
    FireFacadeEvent(&GameResponse::OnGameEnd, end);
    ShowCue(false);
    d->canSaveProgress = false;
    // Stops the per-frame Update of the table. RestartGame switches it on again.
    if (d->cueFSMController) d->cueFSMController->SetEnabled(false);
    d->CountcuePlayTime = false;
}

// ---------------------------------------------------------------- relive

void CueController::RestartGame(const LevelInfoPtr& /*gpInfo*/) {
    CueControllerData* d = cueControllerData;
    if (!d) return;
    // What the relive offer showed and the player paid for: the configured relive cues and seconds.
    // The caller's record is the level as it started, whose whole budget is not on offer.
    int cues = 0, seconds = 0;
    // Without a DataMgr both grants stay 0.
    if (DataMgr* data = DataMgr::Instance()) {
        cues = data->GamePlayerInfo().PlayerRnum();
        seconds = data->GamePlayerInfo().PlayerRtime();
    }
    // CheckGameEnd returns early while isEnd is set, so the level could not go on without clearing
    // it. The score is not reset here.
    d->isEnd = false;
    d->isWin = false;
    d->canSaveProgress = true;
    if (d->cueFSMController) d->cueFSMController->SetEnabled(true);
    const bool timeLevel = d->levelSetInfo && d->levelSetInfo->LevelType() == kTimeLevel;
    // EndGame and the time-out both stop the clock, so a time level has to start it again.
    if (timeLevel) d->CountcuePlayTime = true;
    // The grants replace what was left and are not added to it. Both clocks get the same seconds,
    // so they start in step.
    d->cueNumber = cues;
    d->_cuePlayTime = seconds;
    d->cuePlayTime = static_cast<float>(seconds);
    d->timeSecond = 0.f;  // the granted seconds start whole
    UpdateUI(CurrentRoundRecord(cues, seconds));

    OnNextRound();
    d->SetCanGoBackLstCueState(false);
}

}  // namespace Game
