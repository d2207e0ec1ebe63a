#pragma once
// Spending coins on an action of the table (undo, relive): the coins go only when the player has them
// and the action succeeds. Main thread.
#include <functional>

namespace Game::Screens {

class CoinSpend {
public:
    /// False, coins kept, with a tip: too few coins (the coin shop is not there yet: word 67), or the
    /// action refused (`refusedTip`). Otherwise the coins are spent and true.
    static bool Spend(int price, const std::function<bool()>& action, const char* refusedTip);
};

}  // namespace Game::Screens
