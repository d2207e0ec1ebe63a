#pragma once
// CoinBar: the coin balance in a window's corner ("label_coin" under its object). The owner calls
// Refresh before each show; between shows the bar follows the profile's coin changes by itself, so a
// purchase or a payment shows at once in every open bar. Main thread.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace Game {
class DataMgr;
}

namespace Game::Screens {

class CoinBar final : public Engine::Component {
public:
    /// Shows the profile's coins.
    void Refresh();
    /// A profile change: coins (5002) show `newValue`; other ids are ignored.
    void OnPlayerInfoChange(int changeId, int newValue);

    void Awake() override;
    void OnDestroy() override;

private:
    void Show(int coins);
    Engine::Ref<DataMgr> m_Data;  ///< the profile subscribed to; gone when the data manager is
};

}  // namespace Game::Screens
