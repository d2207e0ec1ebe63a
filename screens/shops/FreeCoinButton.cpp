/*
 * Switches the free-coin button between its not-ready, ready and cooling looks and starts the
 * video on a click. Video availability, asked for by CheckState or reported by the subscription,
 * decides between Enable and Disable; cooldown reports then choose the ready or cooling label, and
 * only while the button is enabled. Awake must run first, as it finds the labels and the button
 * and subscribes; OnDestroy ends the subscription. Contact with the advert side goes through the
 * optional functions of ScreenServices, while FreeCoinReward gives the reward.
 */
#include "screens/shops/FreeCoinButton.h"

#include <memory>

#include "data/DataMgr.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UIEventListener.h"
#include "engine/ui/UILabel.h"
#include "framework/Localization/LocalizationAgent.h"
#include "framework/Util/GameUtil.h"
#include "screens/common/ScreenServices.h"
#include "screens/common/ScreenWidgets.h"
#include "screens/shops/FreeCoinReward.h"
#include "ui/Util/UIGrayScale.h"
#include "ui/Util/UIHelper.h"

namespace Game::Screens {

namespace {

void SetActive(const Engine::Ref<Engine::SceneObject>& go, bool active) {
    if (go) go->SetActive(active);
}

void SetGray(Engine::SceneObject& button, bool gray) {
    if (UI::Util::UIGrayScale* grayScale = UI::Util::UIGrayScale::Get(&button))
        grayScale->SetGrayScale(gray ? 1.f : 0.f);
}

}  // namespace

void FreeCoinButton::Awake() {
    Engine::SceneObject& go = sceneObject();
    m_FreeCoin_NoReady = go.FindChild("label_free_coin_notready");
    m_FreeCoin_Ready = go.FindChild("label_free_coin_ready");
    m_FreeCoin_Cooling = go.FindChild("label_free_coin_cooling");
    m_LB_FreeCoin_CoolTime = Widgets::LabelAt(&go, "label_free_coin_cooling/Label");
    m_Btn_FreeCoin = go.GetComponent<Engine::UI::UIButton>();
    // Not ready until the first check finds a video: the check that enables it then asks for the
    // cooldown, so the ready or cooling label is shown from the first show on.
    Disable();
    Engine::Ref<FreeCoinButton> self(this);
    Engine::UI::UIEventListener::Get(go).onClick.Add([self](Engine::SceneObject&) {
        if (self) self->_OnButtonClick();
    });
    // Without this service the button still follows CheckState but receives no reports. The
    // returned function is kept for OnDestroy.
    if (auto& subscribe = ScreenServices::Get().subscribeFreeCoin) {
        m_Unsubscribe = subscribe(
            [self](float secondsLeft, bool ready) {
                if (self) self->OnFreeCoinVideoCooldownChanged(secondsLeft, ready);
            },
            [self](bool canWatch) {
                if (self) self->OnIsCanWatchVideoChanged(canWatch);
            });
    }
}

void FreeCoinButton::OnDestroy() {
    if (m_Unsubscribe) m_Unsubscribe();
    m_Unsubscribe = nullptr;
}

bool FreeCoinButton::IsEnabled() const {
    // The state lives in the button component itself; without one this is always false and
    // cooldown reports are ignored.
    return m_Btn_FreeCoin && m_Btn_FreeCoin->isEnabled();
}

void FreeCoinButton::CheckState() {
    const auto& canWatch = ScreenServices::Get().canWatchVideo;
    if (canWatch && canWatch()) {
        Enable(true);
    } else {
        Disable();
    }
}

void FreeCoinButton::Enable(bool forceRefresh) {
    // An already enabled button keeps its labels and asks for no further cooldown report.
    if (IsEnabled()) return;
    UI::UIHelper::SetButtonEnable(m_Btn_FreeCoin.Get(), true);
    SetActive(m_FreeCoin_NoReady, false);
    SetGray(sceneObject(), false);
    // This comes after the button is enabled, because OnFreeCoinVideoCooldownChanged drops a
    // report that arrives while it is disabled.
    if (forceRefresh && ScreenServices::Get().refreshFreeCoinCooldown)
        ScreenServices::Get().refreshFreeCoinCooldown();
}

void FreeCoinButton::Disable() {
    UI::UIHelper::SetButtonEnable(m_Btn_FreeCoin.Get(), false);
    SetActive(m_FreeCoin_NoReady, true);
    // A greyed button keeps only its not-ready label, whatever a later cooldown report says.
    SetActive(m_FreeCoin_Ready, false);
    SetActive(m_FreeCoin_Cooling, false);
    SetGray(sceneObject(), true);
}

void FreeCoinButton::OnFreeCoinVideoCooldownChanged(float secondsLeft, bool ready) {
    if (!IsEnabled()) return;
    SetActive(m_FreeCoin_NoReady, false);
    SetActive(m_FreeCoin_Ready, ready);
    SetActive(m_FreeCoin_Cooling, !ready);
    // Fractions of a second are cut off: 125.9 is formatted as 125 seconds.
    if (!ready && m_LB_FreeCoin_CoolTime)
        LocalizationAgentOf(*m_LB_FreeCoin_CoolTime)
            .SetText(kCoolingWord, std::vector<std::string>{
                                       GameUtil::TimeSecondsToString(static_cast<int>(secondsLeft), false)});
}

void FreeCoinButton::OnIsCanWatchVideoChanged(bool canWatch) {
    if (canWatch) {
        Enable(true);
    } else {
        Disable();
    }
}

void FreeCoinButton::_OnButtonClick() {
    const auto& ready = ScreenServices::Get().isFreeCoinVideoReady;
    // A click during the cooldown does nothing, even with overrideClick set; a missing service
    // counts as ready.
    if (ready && !ready()) return;
    if (overrideClick) {
        overrideClick(*this);
    } else {
        DoClick();
    }
}

void FreeCoinButton::DoClick() {
    const ScreenServices& services = ScreenServices::Get();
    // Availability is asked again here, as it may have changed since the button was last enabled.
    if (!services.canWatchVideo || !services.canWatchVideo() || !services.playFreeCoinVideo) return;
    // The reward does not depend on this button: it may be gone when the video ends.
    services.playFreeCoinVideo(&FreeCoinReward::Grant);
}

void FreeCoinButton::WatchVideoSuc() {
    FreeCoinReward::Grant();
}

}  // namespace Game::Screens
