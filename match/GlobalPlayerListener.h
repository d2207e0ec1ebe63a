#pragma once
// GlobalPlayerListener: listens for the whole run to the profile. Remembers the unfinished level the
// saved profile had (offered for continuing) and reports first passes of levels. Purchases are credited
// by the platform services' PurchaseCrediting, the one handler of the purchase bridge. Static; main
// thread.

#include "data/LevelInfo.h"

namespace Game {

class GlobalPlayerListener {
public:
    static inline bool shouldCheckContinueLevel = true;
    static inline LevelInfoPtr continueLevel;
    static inline int newPassedLevelId = 0;

    /// Subscribes once to the profile's events and to the three leave and lose messages.
    static void Init();
    static void ResetForTests();
};

}  // namespace Game
