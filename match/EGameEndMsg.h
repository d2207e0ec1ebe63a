#pragma once
// "OnGameEnd": the end of a game as the listeners report it on the message bus, after the profile has
// booked the result.
#include <string>
#include <vector>

#include "data/GameMode.h"
#include "framework/MsgEvent/MessageEvent.h"

namespace Game::MsgEvent {

class EGameEndMsg : public MessageEvent {
public:
    explicit EGameEndMsg(std::string messageType, const void* sender = nullptr)
        : MessageEvent(std::move(messageType), sender) {}

    GameMode gameMode = GameMode::PlayAlone;
    int levelId = -1;  ///< -1 when the game has no level (versus, tutorial)
    bool isWin = false;
    bool hasRelived = false;
    std::vector<int> remainBallsId;  ///< the balls left on the table, in the end record's order
};

}  // namespace Game::MsgEvent
