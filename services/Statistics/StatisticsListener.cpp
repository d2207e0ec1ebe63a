/*
 * Counts how often the player enters a mode and plays a match, and reports each step of a counter
 * as an event. Init connects two sources: window shows reach _OnWindowShow and game ends reach
 * OnGameFinishedMsg. Both go through Count, which reads the profile counter, stores it plus one
 * and sends the new value. A lost solo game changes no counter but is reported with the number of
 * balls left.
 */
#include "services/Statistics/StatisticsListener.h"

#include <string>

#include "framework/MsgEvent/MessageCenter.h"
#include "framework/MsgEvent/MessageType.h"
#include "framework/Singleton/SingletonRegistry.h"
#include "services/ServiceData.h"
#include "services/ServiceHooks.h"
#include "services/Statistics/StatisticsHelper.h"

namespace Game {
namespace {

using Mode = StatisticsHelper::ModeEnterType;

struct ListenerState {
    bool initialised = false;
    std::function<void()> unsubscribeWindows;
};

ListenerState& State() {
    static ListenerState state;
    return state;
}

int Read(Mode counter) {
    PlayerInfo* player = ServiceData::Profile();
    return player ? player->GetPlayerLogicCountSumDict(StatisticsHelper::ModeEnterTypeName(counter), 0) : 0;
}

/// Adds one to a counter and sends its "mode_enter" event with the new value.
void Count(Mode counter) {
    // Without a profile Read gives 0 and nothing is stored, so the event still goes out, with the
    // value 1 each time.
    const int value = Read(counter) + 1;
    if (PlayerInfo* player = ServiceData::Profile())
        player->SetPlayerLogicCountSumDict(StatisticsHelper::ModeEnterTypeName(counter), value);
    StatisticsHelper::SendModeEnter(counter, value);
}

}  // namespace

void StatisticsListener::Init() {
    ListenerState& state = State();
    if (state.initialised) return;
    SingletonRegistry::Register(&ResetForTests);
    state.initialised = true;
    const ServiceHooks& hooks = ServiceHooks::Get();
    // The flag is already set here, so a later Init does not look at this hook again: it has to be
    // in place before the first call.
    if (hooks.subscribeWindowEvents) {
        // Hides and destroys change no counter.
        auto ignore = [](const std::string&) {};
        state.unsubscribeWindows = hooks.subscribeWindowEvents(&_OnWindowShow, ignore, ignore);
    }
    MsgEvent::MessageCenter::Instance()->AddListener(MsgEvent::MessageType::OnGameEnd,
                                                     MsgEvent::MessageHandler(&OnGameFinishedMsg), -1);
}

int StatisticsListener::mode_select() {
    return Read(Mode::mode_select);
}
int StatisticsListener::mode_arcade() {
    return Read(Mode::mode_arcade);
}
int StatisticsListener::mode_vs_ai() {
    return Read(Mode::mode_vs_ai);
}
int StatisticsListener::play_vs_ai() {
    return Read(Mode::play_vs_ai);
}
int StatisticsListener::mode_vs_player() {
    return Read(Mode::mode_vs_player);
}
int StatisticsListener::play_vs_player() {
    return Read(Mode::play_vs_player);
}

void StatisticsListener::_OnWindowShow(const std::string& windowClass) {
    if (windowClass == "LobbyWindow") {
        Count(Mode::mode_select);
    } else if (windowClass == "LevelListWindow") {
        Count(Mode::mode_arcade);
    } else if (windowClass == "GameMatchWindow") {
        const auto& modeOf = ServiceHooks::Get().gameMatchWindowMode;
        // With no hook or no known mode the optional is empty and equals neither mode below, so
        // nothing is counted.
        const std::optional<GameMode> mode = modeOf ? modeOf() : std::nullopt;
        if (mode == GameMode::PlayWithAI) Count(Mode::mode_vs_ai);
        if (mode == GameMode::PlayWithPlayer) Count(Mode::mode_vs_player);
    }
}

void StatisticsListener::OnGameFinishedMsg(MsgEvent::MessageEvent& message) {
    const ServiceHooks& hooks = ServiceHooks::Get();
    const std::optional<GameEndRecord> end = hooks.readGameEnd ? hooks.readGameEnd(message) : std::nullopt;
    if (!end) return;
    // Only PlayAlone goes on past the switch; matches against the AI or a player end at their
    // counter.
    switch (end->gameMode) {
        case GameMode::PlayWithPlayer:
            Count(Mode::play_vs_player);
            return;
        case GameMode::PlayWithAI:
            Count(Mode::play_vs_ai);
            return;
        case GameMode::PlayAlone:
            break;
        default:
            return;
    }
    // Wins and games continued with a relive send no loss event, and without the hook the balls
    // cannot be sorted by kind.
    if (end->isWin || end->hasRelived || !hooks.ballIdToBallType) return;
    // For example, remaining balls of kinds 0, 1, 1, 2 and -1 give left = 3, sent as "lose_3".
    int left = 0;
    for (int id : end->remainBallsId) {
        const int kind = hooks.ballIdToBallType(id);
        if (kind != 0 && kind != -1) ++left;  // solids and the black
    }
    StatisticsHelper::SendLevelLose(end->levelId, left);
}

void StatisticsListener::ResetForTests() {
    ListenerState& state = State();
    // The unsubscribe function lives in the state, so it has to run before the state is replaced.
    if (state.unsubscribeWindows) state.unsubscribeWindows();
    state = ListenerState{};
}

}  // namespace Game
