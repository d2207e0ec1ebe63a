/*
 * Connects the profile's continue-level and first-pass events to handlers that store what they
 * receive in GlobalPlayerListener's static fields; a first pass is also forwarded to the
 * sendFirstPassLevel hook. Init does the subscribing behind a file-local flag, so repeated calls
 * add nothing.
 */
#include "match/GlobalPlayerListener.h"

#include "data/DataMgr.h"
#include "framework/Core/Delegate.h"
#include "framework/MsgEvent/MessageCenter.h"
#include "match/EventMsgHelper.h"
#include "match/MatchHooks.h"

namespace Game {

namespace {

bool s_Initialised = false;

void OnPlayerContinueLevelInfo(const LevelInfo& level) {
    // A clone is stored because the event only lends a reference.
    GlobalPlayerListener::continueLevel = level.Clone();
}

void OnNewPassedLv(int levelId) {
    GlobalPlayerListener::newPassedLevelId = levelId;
    if (MatchHooks::Get().sendFirstPassLevel) MatchHooks::Get().sendFirstPassLevel(levelId);
}

/// The leave and lose messages need a listener; nothing else is done with them here.
void Ignore(MsgEvent::MessageEvent&) {}

}  // namespace

void GlobalPlayerListener::Init() {
    if (s_Initialised) return;
    DataMgr* data = DataMgr::Instance();
    // Returning before the flag is set lets a later call subscribe once the data manager exists.
    if (!data) return;
    s_Initialised = true;
    PlayerInfo& player = data->GamePlayerInfo();
    player.ContinueLevel += Delegate<void(const LevelInfo&)>(&OnPlayerContinueLevelInfo);
    player.AddNewPassedLv += Delegate<void(int)>(&OnNewPassedLv);
    auto* bus = MsgEvent::MessageCenter::Instance();
    for (const char* message :
         {EventMsgHelper::kGameReallyLose, EventMsgHelper::kGameManualRetry, EventMsgHelper::kGameManualQuit})
        bus->AddListener(message, Delegate<void(MsgEvent::MessageEvent&)>(&Ignore), -1);
}

void GlobalPlayerListener::ResetForTests() {
    s_Initialised = false;
    shouldCheckContinueLevel = true;
    continueLevel.reset();
    newPassedLevelId = 0;
}

}  // namespace Game
