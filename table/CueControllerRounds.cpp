// The round snapshots of CueController: the table at the start of every round (ball positions in the
// frame of the balls' parent and the counters), the restore after a foul (counters kept) or an undo
// (counters restored), and the copy handed to the profile as the level to continue. Main thread.
#include <algorithm>

#include "data/LevelSetInfo.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "table/BallController.h"
#include "table/BodyInitializer.h"
#include "table/CueController.h"
#include "table/CueControllerData.h"
#include "table/FacadeEvents.h"

namespace Game {

void CueController::SaveRound(int round) {
    CueControllerData* d = cueControllerData;
    auto snap = std::make_shared<LevelInfo>();
    snap->id = d->levelSetInfo ? d->levelSetInfo->LevelID() : -1;
    snap->balls.emplace();
    for (BallController* b : d->ballControllers) {
        const glm::vec3 local = b->transform().localPosition();
        snap->balls->push_back({b->ballType, b->id, local.x, local.z});
    }
    snap->CueRound = round;
    snap->Cuetime = d->_cuePlayTime;
    snap->CueNumber = d->cueNumber;
    snap->CueScore = d->score;
    d->CueRoundStates[round] = snap;
}

void CueController::GoBackLastCueState(int round, bool isFoul) {
    CueControllerData* d = cueControllerData;
    auto it = d->CueRoundStates.find(round);
    // Looked up first: without a snapshot nothing changes, the round number included.
    if (it == d->CueRoundStates.end() || !it->second) {
        Engine::Log::Info("撤回失败,没有数据");
        return;
    }
    const LevelInfoPtr snap = it->second;
    d->roundNumber = round;
    d->isBackRound = true;
    auto findIn = [](const std::vector<BallController*>* list, int id) -> BallController* {
        if (!list) return nullptr;
        auto found =
            std::find_if(list->begin(), list->end(), [id](BallController* b) { return b->id == id; });
        return found == list->end() ? nullptr : *found;
    };
    auto roundList = [round](std::map<int, std::vector<BallController*>>& records) {
        auto rec = records.find(round);
        return rec == records.end() ? nullptr : &rec->second;
    };
    for (const BallInfo& info : snap->balls.value_or(std::vector<BallInfo>{})) {
        // On the table, else pocketed in this round; a ball pocketed in an earlier round stays out.
        BallController* b = findIn(&d->ballControllers, info.ballId);
        if (!b) b = findIn(roundList(d->BallInHolleRecords), info.ballId);
        if (!b) b = findIn(roundList(d->OtherBallInHolleRecords), info.ballId);
        if (!b) continue;
        // Back to rest without a body, so the body of the settled stroke cannot carry it off.
        b->AwakeBall();
        b->transform().SetLocalPosition({info.posX, d->ballRadius, info.posZ});
        if (b->bodyInitializer) b->bodyInitializer->position = b->transform().position();
        b->UpdateShadow();
    }
    d->BallInHolleRecords.erase(round);
    d->OtherBallInHolleRecords.erase(round);
    // The solids of the round may be back: the round start decides the black's target state again.
    d->blackIsTarget = false;
    if (isFoul) {
        // The penalty and the score reset of the foul stand.
        UpdateUI(CurrentRoundRecord(d->cueNumber, d->_cuePlayTime));
    } else {
        d->_cuePlayTime = snap->Cuetime;
        d->cuePlayTime = static_cast<float>(snap->Cuetime);
        d->timeSecond = 0.f;  // the snapshot keeps whole seconds
        d->cueNumber = snap->CueNumber;
        d->SetScore(snap->CueScore);
        UpdateUI(snap->Clone());
    }
    OnStartRound(d->roundNumber);
}

LevelInfoPtr CueController::SaveProgress(int round) const {
    const auto& states = cueControllerData->CueRoundStates;
    auto it = states.find(round);
    if (it == states.end() || !it->second) {
        Engine::Log::Info("保存进度失败!没有数据");
        return nullptr;
    }
    return it->second->Clone();
}

void CueController::UpdateUI(const LevelInfoPtr& gpInfo) {
    FireFacadeEvent(&GameResponse::OnGameFallBack, gpInfo);
}

LevelInfoPtr CueController::CurrentRoundRecord(int cues, int seconds) const {
    const CueControllerData* d = cueControllerData;
    auto it = d->CueRoundStates.find(d->roundNumber);
    const LevelInfoPtr snap = it == d->CueRoundStates.end() ? nullptr : it->second;
    auto record = std::make_shared<LevelInfo>();
    record->id = snap ? snap->id : (d->levelSetInfo ? d->levelSetInfo->LevelID() : -1);
    if (snap && snap->balls) record->balls = snap->balls;
    record->CueNumber = cues;
    record->Cuetime = seconds;
    record->CueScore = d->score;
    record->CueRound = d->roundNumber;
    return record;
}

}  // namespace Game
