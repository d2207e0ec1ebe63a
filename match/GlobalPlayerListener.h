#pragma once
// GlobalPlayerListener: listens for the whole run to the profile and to the purchase bridge. Remembers
// the unfinished level the saved profile had (offered for continuing), reports first passes of levels,
// and credits bought coins or energy with the reward window; a failed purchase is told in a message box.
// Static; main thread (the bridge delivers its callbacks there).
#include <optional>
#include <string>

#include "data/LevelInfo.h"

namespace Game {

class GlobalPlayerListener {
public:
    static constexpr const char* kProductPrefix = "cuesportsplay_product";

    static inline bool shouldCheckContinueLevel = true;
    static inline LevelInfoPtr continueLevel;
    static inline int newPassedLevelId = 0;

    /// Subscribes once to the profile's events and to the three leave and lose messages.
    static void Init();
    /// The purchase bridge's result. A bought id outside the product table is logged and credits nothing.
    static void OnPayCallBack(const std::string& goodsId, bool success);

    /// The product's number 1..7, or none for an id outside the product table.
    static std::optional<int> ProductNumber(const std::string& goodsId);
    /// Coins credited for coin products 1..6 ("…1" credits pack 6, "…6" pack 1); 0 otherwise.
    static int CoinsOf(int product);

    static void ResetForTests();

private:
    static void OnBuyCoinSucess(int product);
    static void OnBuyEnergySucess();
};

}  // namespace Game
