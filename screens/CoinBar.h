#pragma once
// CoinBar: the coin balance in a window's corner. It follows the profile's coin changes from wake to
// destruction; the owning window calls Refresh before each show. Main thread.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace Engine::UI {
class UILabel;
}

namespace Game::Screens {

class CoinBar final : public Engine::Component {
public:
    static constexpr int kGoldChange = 5002;

    void Awake() override;
    void OnDestroy() override;
    void Refresh();
    void OnPlayerInfoChange(int id, int value);

private:
    Engine::Ref<Engine::UI::UILabel> m_LB_Coin;
};

}  // namespace Game::Screens
