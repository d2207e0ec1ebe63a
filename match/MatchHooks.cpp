/*
 * Holds one hook table, built on first use; a reset empties its slots in place, so references stay
 * valid.
 */
#include "match/MatchHooks.h"

namespace Game {

MatchHooks& MatchHooks::Get() {
    static MatchHooks hooks;
    return hooks;
}

void MatchHooks::ResetForTests() {
    Get() = MatchHooks{};
}

}  // namespace Game
