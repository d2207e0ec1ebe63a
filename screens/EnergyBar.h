#pragma once
// EnergyBar: the energy as current over maximum and, while a point recovers, the time to the next one.
// It follows the profile's energy events from wake to destruction; the owning window calls Refresh
// before each show. Main thread.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace Engine {
class SceneObject;
}
namespace Engine::UI {
class UILabel;
}

namespace Game::Screens {

class EnergyBar final : public Engine::Component {
public:
    static constexpr int kEnergyChange = 5003;

    void Awake() override;
    void OnDestroy() override;
    void Refresh();
    void OnPlayerInfoChange(int id, int value);
    void OnPlayerEnergyRecover(float secondsLeft, bool full);

private:
    Engine::Ref<Engine::UI::UILabel> m_LB_Energy;
    Engine::Ref<Engine::UI::UILabel> m_LB_EnergyRecover;
    Engine::Ref<Engine::SceneObject> m_EnergyRecoverRoot;
};

}  // namespace Game::Screens
