#pragma once
// FreeCoinButton: the free-coin video button of the lobby, the level list and the shops. It shows one
// of three states: not ready (no video to watch, the button greyed), ready, or cooling down with the
// time left ("in 02:05"). The cooldown reports and the video availability come from the advert
// services from wake to destruction; the owning window calls CheckState before each show. A watched
// video credits the coins per video, shows the reward popup and starts the next cooldown. Main thread.
#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace Engine {
class SceneObject;
}
namespace Engine::UI {
class UIButton;
class UILabel;
}  // namespace Engine::UI

namespace Game::Screens {

class FreeCoinButton final : public Engine::Component {
public:
    /// Word of the cooling label, {0} = the time left.
    static constexpr int kCoolingWord = 40041;

    /// When set, replaces the default click (the video). No screen sets it.
    std::function<void(FreeCoinButton&)> overrideClick;

    void Awake() override;
    void OnDestroy() override;

    /// Enabled when a video can be watched, else greyed with the not-ready label.
    void CheckState();
    void Enable(bool forceRefresh);
    void Disable();
    void OnFreeCoinVideoCooldownChanged(float secondsLeft, bool ready);
    void OnIsCanWatchVideoChanged(bool canWatch);
    void _OnButtonClick();
    void DoClick();
    /// The reward of a watched video.
    void WatchVideoSuc();

    bool IsEnabled() const;

private:
    Engine::Ref<Engine::SceneObject> m_FreeCoin_NoReady;
    Engine::Ref<Engine::SceneObject> m_FreeCoin_Ready;
    Engine::Ref<Engine::SceneObject> m_FreeCoin_Cooling;
    Engine::Ref<Engine::UI::UILabel> m_LB_FreeCoin_CoolTime;
    Engine::Ref<Engine::UI::UIButton> m_Btn_FreeCoin;
    std::function<void()> m_Unsubscribe;
};

}  // namespace Game::Screens
