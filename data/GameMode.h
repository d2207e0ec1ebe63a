#pragma once
// The ways to play.
enum class GameMode {
    PlayAlone = 0,          ///< arcade levels
    PlayWithAI = 1,         ///< 8-ball against the computer
    PlayWithPlayer = 2,     ///< two players on one device
    PlayWithNetPlayer = 3,  ///< network opponent; no screen leads to it
    PlayForGuid = 4,        ///< the guided tutorial match
};
