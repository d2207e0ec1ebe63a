#pragma once
// EnergyBar: energy as current over maximum ("label_energy") and, while a point is recovering, the time
// left to the next one (the row "energy_recover" with its "Label"). The owner calls Refresh before each
// show; between shows the bar follows the profile's energy changes and the energy timer's progress
// reports by itself. The countdown row is hidden at wake and first shows at the timer's next report.
// Main thread.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace Game {
class DataMgr;
}

namespace Game::Screens {

class EnergyBar final : public Engine::Component {
public:
    /// Shows the profile's energy over its maximum; the countdown row is left as it is.
    void Refresh();
    /// A profile change: energy (5003) shows `newValue` over the current maximum; other ids are ignored.
    void OnPlayerInfoChange(int changeId, int newValue);
    /// The energy timer's report: `full` hides the countdown row, else it shows the whole seconds left.
    void OnPlayerEnergyRecover(float secondsLeft, bool full);

    void Awake() override;
    void OnDestroy() override;

private:
    void Show(int energy);
    Engine::Ref<DataMgr> m_Data;  ///< the profile subscribed to; gone when the data manager is
    Engine::Ref<Engine::SceneObject> m_EnergyRecoverRoot;
};

}  // namespace Game::Screens
