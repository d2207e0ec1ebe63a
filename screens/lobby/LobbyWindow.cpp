/*
 * Runs the main menu: button names become actions, and the widgets follow events from elsewhere.
 * OnInit subscribes to the window manager and to the player data, and OnDestroyWindow removes
 * those subscriptions. OnBeforeShow refreshes the free-coin button, the coins and the red dot, and
 * later energy changes refresh the dot again. Taps pass through OnClickCollider to EnterArcade or
 * EnterVersus, which start a game directly or open the next window.
 */
#include "screens/lobby/LobbyWindow.h"

#include <memory>

#include "data/DataInfoManager.h"
#include "data/DataMgr.h"
#include "data/GameMode.h"
#include "data/GlobalData.h"
#include "data/UpdateMsg.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "framework/Sound/SoundHelper.h"
#include "match/GameHelper.h"
#include "screens/common/CoinBar.h"
#include "screens/lobby/GameMatchWindow.h"
#include "screens/lobby/LevelListProp.h"
#include "screens/lobby/LevelListWindow.h"
#include "screens/lobby/LobbyWidgets.h"
#include "screens/shops/FreeCoinButton.h"
#include "ui/Core/UIManager.h"
#include "ui/Generic/MessageBox.h"

namespace Game::Screens {

namespace {
// The four widgets the match window covers.
constexpr const char* kCoverPaths[] = {"Anchor_TopRight/CoinBar", "Options/btn_freecoins",
                                       "Options/btn_setting", "Options"};
}  // namespace

void LobbyWindow::OnInitProperty(UI::UIWindowProperty& property) {
    property.windowType = UI::UIWindowType::Normal;
    property.bgMaskMode = UI::UIWindowBgMaskMode::None;
}

void LobbyWindow::OnInit() {
    // The player card keeps the template's portrait; its name is word 75 and follows the language.
    LobbyWidgets::SetWord(gameObject(), "Anchor_TopLeft/player_info/bg_name/label_name", 75);
    UI::UIManager* manager = UI::UIManager::Instance();
    // The handlers capture this window, so the tokens must be kept: without removal in
    // OnDestroyWindow the manager would call into a destroyed object.
    m_ShowToken = manager->onWindowShow.Add([this](UI::BaseWindow& w) { _OnWindowShow(w); });
    m_HideToken = manager->onWindowHide.Add([this](UI::BaseWindow& w) { _OnWindowHide(w); });
    // Destruction counts as hiding, so the covered widgets come back even if the match window goes
    // without a hide event. Getting both events only sets the same state twice.
    m_DestroyToken = manager->onWindowDestroy.Add([this](UI::BaseWindow& w) { _OnWindowHide(w); });
    // The reference is kept so that OnDestroyWindow unsubscribes from the very object subscribed
    // to here, and skips the step if that object is gone.
    m_Data = DataMgr::Instance();
    if (DataMgr* data = m_Data.Get())
        data->GamePlayerInfo().PlayerInfoChange.Add(
            Delegate<void(int, int)>::Bind(this, &LobbyWindow::OnPlayerInfoChange));
}

void LobbyWindow::OnDestroyWindow() {
    // Asks for the manager without creating one, since a new manager would hold none of these
    // subscriptions.
    if (UI::UIManager* manager = UI::UIManager::InstanceNotAutoCreate()) {
        manager->onWindowShow.Remove(m_ShowToken);
        manager->onWindowHide.Remove(m_HideToken);
        manager->onWindowDestroy.Remove(m_DestroyToken);
    }
    // There is no token here: the delegate is bound again to the same object and method as in
    // OnInit, and the two must stay identical for the removal to find it.
    if (DataMgr* data = m_Data.Get())
        data->GamePlayerInfo().PlayerInfoChange.Remove(
            Delegate<void(int, int)>::Bind(this, &LobbyWindow::OnPlayerInfoChange));
    m_Data = nullptr;
}

void LobbyWindow::OnBeforeShow(const UI::ShowData&) {
    CheckFreeCoinEnable();
    RefreshAssetInfo();
    RefreshRedPoint();
}

void LobbyWindow::CheckFreeCoinEnable() {
    if (Engine::SceneObject* button = gameObject()->FindChild("Options/btn_freecoins"))
        if (auto* free = button->GetComponent<FreeCoinButton>()) free->CheckState();
}

void LobbyWindow::RefreshAssetInfo() {
    if (Engine::SceneObject* bar = gameObject()->FindChild("Anchor_TopRight/CoinBar"))
        if (auto* coins = bar->GetComponent<CoinBar>()) coins->Refresh();
}

void LobbyWindow::RefreshRedPoint() {
    DataMgr* data = DataMgr::Instance();
    if (!data) return;
    const PlayerInfo& player = data->GamePlayerInfo();
    // Energy above the maximum also lights the dot: with a maximum of 10, both 10 and 12 show it
    // and 9 does not.
    LobbyWidgets::SetActive(gameObject(), "Options/bg_Arcade/redpoint",
                            player.PlayerEnergy() >= player.PlayerEnergyMax());
}

void LobbyWindow::OnPlayerInfoChange(int updateMsgId, int) {
    if (updateMsgId == UpdateMsg::UPDATE_MSG_ENERGY) RefreshRedPoint();
}

void LobbyWindow::OnMatchWindow(UI::BaseWindow& window, bool shown) {
    // The manager reports other windows too, so anything but the match window is ignored here.
    if (!dynamic_cast<GameMatchWindow*>(&window)) return;
    for (const char* path : kCoverPaths) LobbyWidgets::SetActive(gameObject(), path, !shown);
}

void LobbyWindow::OnClickCollider(Engine::SceneObject& go) {
    // Actions are chosen by object name, so renaming a button in the template also needs a change
    // here; an unknown name does nothing. The versus buttons play no sound at this point because
    // EnterVersus plays it only when it opens the match window.
    const std::string& name = go.name();
    if (name == "btn_setting") {
        SoundHelper::OpenWindow();
        LobbyWidgets::Show("SettingWindow");
    } else if (name == "btn_add_coin") {
        SoundHelper::OpenWindow();
        LobbyWidgets::Show("BuyCoinWindow");
    } else if (name == "btn_Arcade") {
        SoundHelper::OpenWindow();
        EnterArcade();
    } else if (name == "btn_Practice_with_AI") {
        EnterVersus(GameMode::PlayWithAI);
    } else if (name == "btn_Offline_Practice") {
        EnterVersus(GameMode::PlayWithPlayer);
    }
}

void LobbyWindow::EnterArcade() {
    DataMgr* data = DataMgr::Instance();
    // A best passed level of 10000 or less starts level 10001 directly, while 10001 or more goes
    // on to the level list. Without player data the list is opened as well.
    if (data && data->GamePlayerInfo().PlayerPassLvMax() < 10001) {
        // A newcomer plays the first level at once: no list, no energy.
        GameHelper::EnterLevel(DataInfoManager::Instance()->GetLevelData(10001, true));
        return;
    }
    UI::UIManager* manager = UI::UIManager::Instance();
    manager->ShowWindow<LevelListProp>();
    auto offer = std::make_shared<UI::UIWindowContextData>();
    offer->Set("CheckContinueLevel", true);
    manager->ShowWindow<LevelListWindow>(offer);
    // The lobby hides itself only on this path, after both level list windows have been asked for.
    Hide(true);
}

void LobbyWindow::EnterVersus(GameMode mode) {
    if (GlobalData::ShouldPlayGuideWhenPvP()) {
        // The flag is cleared before the game starts, so the next tap goes to the match window.
        // The tapped mode is stored separately because the game itself is started as PlayForGuid.
        GlobalData::SetShouldPlayGuideWhenPvP(false);
        GlobalData::PvPGuideMode = mode;
        GameHelper::StartGameWithGameMode(GameMode::PlayForGuid);
        return;
    }
    SoundHelper::OpenWindow();
    auto data = std::make_shared<UI::UIWindowContextData>();
    data->Set("mode", mode);
    UI::UIManager::Instance()->ShowWindow<GameMatchWindow>(data);
}

void LobbyWindow::OnAndroidBackDown() {
    auto box = std::make_shared<UI::MessageBoxContent>();
    box->contentWord = 54;
    box->okWord = 62;
    box->cancelWord = 26;
    // The box may outlive the lobby, so its callback holds a checked reference instead of a raw
    // pointer; if the lobby object is gone, OK does nothing.
    Engine::Ref<Engine::SceneObject> self(gameObject());
    box->onOkClick = [self] {
        if (self) self->engine().Quit();
    };
    box->onCancelClick = [] {};  // a cancel button that only closes the box
    UI::MessageBox::Show(box, true);
}

}  // namespace Game::Screens
