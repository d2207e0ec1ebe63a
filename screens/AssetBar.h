#pragma once
// AssetBar: the coin or energy counter of a screen ("label" under its object). It shows the profile's
// balance when refreshed and follows the profile's change messages by itself while its object lives.
// Main thread.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace Game {
class DataMgr;
}

namespace Game::Screens {

class AssetBar final : public Engine::Component {
public:
    enum class Kind { Coin, Energy };
    Kind kind = Kind::Coin;

    /// Writes the current balance into the label.
    void Refresh();

    void Awake() override;
    void OnDestroy() override;

private:
    void OnPlayerInfoChange(int updateMsgId, int newValue);
    void Show(int value);
    Engine::Ref<DataMgr> m_Data;  ///< the profile subscribed to; gone when the data manager is
};

}  // namespace Game::Screens
