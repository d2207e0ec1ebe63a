#pragma once
// Spending coins on an action of the table (undo, relive): the coins go only when the player has them
// and the action succeeds. Main thread.
#include <functional>

namespace Game::Screens {

class CoinSpend {
public:
    /// False, coins kept: too few coins opens the coin shop ("BuyCoinWindow"; the tip of word 67 where
    /// no shop can be opened), the action refused shows the tip of word `refusedTip`. Otherwise the coins are
    /// spent and true.
    static bool Spend(int price, const std::function<bool()>& action, int refusedTip);
};

}  // namespace Game::Screens
