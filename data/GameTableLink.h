#pragma once
// What the profile needs of the table facade, which lives in a higher layer: the end of a game and the
// continue snapshot of the table in play. The table fills the snapshot provider and raises the events
// when it starts; without a table the snapshot is none. Main thread.
#include <functional>

#include "data/LevelInfo.h"
#include "framework/Core/Event.h"

namespace Game {

/// What the profile reads of the table's end-of-game record.
struct LevelEndSummary {
    bool isWin = false;
    int Score = 0;
};

class GameTableLink {
public:
    /// Raised by the table at the end of a level or match, before its own game listeners hear of it.
    static Event<const LevelEndSummary&>& OnGameEnd();
    /// Declared for the table's progress saves; nothing raises it.
    static Event<const LevelInfo&>& OnGameSaveProgress();

    /// The table's continue snapshot of the level in play, or nullptr (logged) when no table runs.
    static LevelInfoPtr SaveProgress();
    /// The table's provider; an empty function removes it.
    static void SetSaveProgressProvider(std::function<LevelInfoPtr()> provider);

    static void ResetForTests();
};

}  // namespace Game
