/*
 * Keeps one versus player's side of the match: the group, whether the black may be played, and the
 * balls dropped per round. CheckBallGroup hands over the group; after that CheckBallInHole records
 * each stroke and prunes the list, and CheckBlackIsTarget opens the black. IsTargetBall combines
 * this state with the match record, reached through the controller.
 */
#include "table/CuePlayer.h"

#include <algorithm>

#include "table/BallController.h"
#include "table/CueAI.h"
#include "table/CueControlPVP.h"
#include "table/CueControllerData.h"

namespace Game {
namespace {

// The black and the cue ball belong to neither group.
bool InGroup(int id, bool solids) {
    return solids ? (id >= 1 && id <= 7) : (id >= 9 && id <= 15);
}

bool Holds(const std::vector<BallController*>* balls, int lo, int hi) {
    if (!balls) return false;
    return std::any_of(balls->begin(), balls->end(),
                       [&](BallController* b) { return b->id >= lo && b->id <= hi; });
}

}  // namespace

// The record wraps a raw pointer to the map, so the map must be built first and outlive it. The
// CueAI gets a pointer to this player, so each player needs its own.
CuePlayer::CuePlayer(int id, CueController* controller, bool local, std::string playerName)
    : ID(id),
      isLocalPlayer(local),
      name(std::move(playerName)),
      ballInHoleMap(std::make_shared<OrderedMap<int, ListInt>>()),
      ballInHoleRecord(std::make_shared<PlayerBallInHoleRecord>(ballInHoleMap.get())),
      cueAI(std::make_unique<CueAI>(controller, this)),
      cueController(controller) {}

// Defined here, where CueAI is a complete type, as the unique_ptr needs to delete it.
CuePlayer::~CuePlayer() = default;

bool CuePlayer::GroupsAssigned() const {
    // The cast fails for a controller that is not the versus one, and the groups then count as not
    // assigned.
    const auto* pvp = dynamic_cast<const CueControlPVP*>(cueController);
    return pvp && pvp->PVPData() && pvp->PVPData()->ensureBallGroup;
}

bool CuePlayer::IsTargetBall(int ballid) const {
    if (ballid == 0) return false;
    const bool assigned = GroupsAssigned();
    if (ballid == 8) return assigned && blackIsTarget;
    if (!assigned) return true;
    // For solids, ball 3 gives true != false, a target, and ball 12 gives true != true, none. On
    // an open table every ball but 0 and 8 has already been accepted above.
    return isSolidBall != (ballid > 7);
}

bool CuePlayer::IsValidBall(const BallController* bc) const {
    return bc && IsTargetBall(bc->id) && !bc->ballIsOut;
}

void CuePlayer::CheckBallGroup(std::shared_ptr<BallList> targets, bool isSolid) {
    // The list is shared, not copied: UpdateBallGroup erases in place, and a clone sees the
    // change.
    targetsBalls = std::move(targets);
    isSolidBall = isSolid;
}

void CuePlayer::UpdateBallGroup() {
    if (!targetsBalls) return;
    std::erase_if(*targetsBalls, [](const Engine::Ref<BallController>& b) { return !b; });
}

void CuePlayer::CheckBlackIsTarget() {
    if (!GroupsAssigned() || !cueController || !cueController->cueControllerData) return;
    const auto& balls = cueController->cueControllerData->ballControllers;
    // Looks at the balls on the table, not at targetsBalls. The flag is only ever set here, never
    // cleared.
    if (std::none_of(balls.begin(), balls.end(),
                     [&](BallController* b) { return InGroup(b->id, isSolidBall); }))
        blackIsTarget = true;
}

void CuePlayer::CheckInHoleRecord(int round, const std::vector<BallController*>* targetBcs,
                                  const std::vector<BallController*>* notargetBcs) {
    // Creates the entry even for a round without drops. A second call for the same round appends
    // the ids again.
    ListInt& entry = (*ballInHoleMap)[round];
    for (const auto* list : {targetBcs, notargetBcs})
        if (list)
            for (BallController* b : *list) entry.Targets.push_back(b->id);
}

void CuePlayer::CheckBallInHole(int round, const std::vector<BallController*>* targetBcs,
                                const std::vector<BallController*>* notargetBcs) {
    CheckInHoleRecord(round, targetBcs, notargetBcs);
    UpdateBallGroup();
    const CueControllerData* d = cueController ? cueController->cueControllerData : nullptr;
    // Recording and pruning above happen for every stroke; the rest matters only once the black is
    // down.
    if (!d || !d->isBlackInHole) return;
    if (targetBcs && isSolidBall) {
        if (Holds(targetBcs, 1, 7)) blackAndTargetBothInHole = true;
    } else if (Holds(notargetBcs, 9, 15)) {
        blackAndTargetBothInHole = true;
    }
}

std::optional<std::vector<int>> CuePlayer::GetLeftTargets() const {
    // No value means no group list was handed over yet; an empty vector means no ball of the group
    // is left.
    if (!targetsBalls) return std::nullopt;
    std::vector<int> ids;
    for (const Engine::Ref<BallController>& b : *targetsBalls)
        if (b && !b->ballIsOut) ids.push_back(b->id);
    std::sort(ids.begin(), ids.end());
    return ids;
}

std::shared_ptr<CuePlayer> CuePlayer::Clone() const {
    // The constructor gives the copy its own CueAI. The ball list, the map and its record are then
    // shared with the original, so a drop recorded through one shows in both.
    auto copy = std::make_shared<CuePlayer>(ID, cueController, false, std::string());
    copy->isLocalPlayer = isLocalPlayer;
    copy->targetsBalls = targetsBalls;
    copy->isSolidBall = isSolidBall;
    copy->blackIsTarget = blackIsTarget;
    copy->blackAndTargetBothInHole = blackAndTargetBothInHole;
    copy->isWin = isWin;
    copy->ballInHoleMap = ballInHoleMap;
    copy->ballInHoleRecord = ballInHoleRecord;
    copy->openAI = openAI;
    copy->debugAI = debugAI;
    copy->debugNext = debugNext;
    copy->name = name;
    return copy;
}

Engine::Routine CuePlayer::StepAI() {
    return cueAI->StepAI();
}

void CuePlayer::setTargetBall(const BallController* ball) {
    // -1 stands for no target.
    targetBallID = ball ? ball->id : -1;
}

}  // namespace Game
