/*
 * Offers to continue a lost level and routes the answer. OnBeforeShow keeps the level's record and
 * fills the labels from it and from the player's data; the buttons then lead to a coin payment, a
 * video or a refusal. Both ways of reliving go through the current GameListener, and the window
 * hides only when it accepts. Refusing reports the level as finished and passes the same record to
 * GameLoseWindow. The service callbacks are optional, so each is tested before it is called.
 */
#include "screens/results/GameLoseReliveWindow.h"

#include <string>
#include <vector>

#include "data/DataMgr.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "framework/Localization/LocalizationAgent.h"
#include "framework/Sound/SoundHelper.h"
#include "framework/Util/GameUtil.h"
#include "match/GameHelper.h"
#include "match/GameListener.h"
#include "match/MatchHooks.h"
#include "screens/common/CoinBar.h"
#include "screens/common/CoinSpend.h"
#include "screens/common/ScreenServices.h"
#include "screens/common/ScreenWidgets.h"
#include "screens/results/GameLoseWindow.h"
#include "screens/results/ResultScreens.h"
#include "ui/Core/UIManager.h"
#include "ui/Generic/MessageBox.h"
#include "ui/Generic/MessageTips.h"

namespace Game::Screens {

namespace {

using Widgets::Word;

/// Tip when the listener refuses the relive.
constexpr int kReliveFailedWord = 40044;

// A missing object or label is skipped without a message, so a layout lacking one still shows the
// rest; `root` itself must not be null.
void SetText(Engine::SceneObject* root, const char* path, const std::string& text) {
    if (Engine::SceneObject* go = root->FindChild(path))
        if (auto* l = go->GetComponent<Engine::UI::UILabel>()) l->SetText(text);
}
/// The label shows word `word` with one empty argument and follows the language.
void SetWord(Engine::SceneObject* root, const char* path, int word) {
    if (Engine::SceneObject* go = root->FindChild(path))
        if (auto* l = go->GetComponent<Engine::UI::UILabel>())
            LocalizationAgentOf(*l).SetText(word, std::vector<std::string>{""});
}
}  // namespace

// The relive is handed to Spend as a step that can fail: no current listener counts as a refusal,
// just like a listener that returns false. The listener is looked up when the step runs, not
// before.
bool GameLoseReliveWindow::ReliveForCoins(int price) {
    return CoinSpend::Spend(
        price,
        [] {
            GameListener* listener = GameListener::Current();
            return listener && listener->Relive();
        },
        kReliveFailedWord);
}

void GameLoseReliveWindow::OnInitProperty(UI::UIWindowProperty& property) {
    property.windowType = UI::UIWindowType::Popup2;
    property.bgMaskMode = UI::UIWindowBgMaskMode::Black;
}

void GameLoseReliveWindow::OnBeforeShow(const UI::ShowData& data) {
    if (Engine::SceneObject* bar = gameObject()->FindChild("Anchor_TopRight/AssetBars/CoinBar"))
        if (auto* coins = bar->GetComponent<CoinBar>()) coins->Refresh();
    const LevelEndInfoPtr* info = data ? data->GetAs<LevelEndInfoPtr>("info") : nullptr;
    if (!info) return;  // no record: the labels keep the last one's
    m_Info = *info;
    PlayerInfo& player = DataMgr::Instance()->GamePlayerInfo();
    // The record handle itself may be null; the window then falls back to the cue wording and
    // LevelId gives -1.
    const LevelSetInfoDetail* rules = m_Info ? m_Info->levelSetInfoDetail : nullptr;
    // Level type 0 is limited by cues, any other type by time; this one flag picks the icon, the
    // word and the amount, so the three agree.
    const bool time = rules && rules->LevelType() != 0;
    Engine::SceneObject* go = gameObject();
    if (Engine::UI::UILabel* title = Widgets::LabelAt(go, "bg/label_title")) Widgets::SetWord(title, 14);
    if (Engine::SceneObject* icon = go->FindChild("bg/icon_relive_reward"))
        if (auto* s = icon->GetComponent<Engine::UI::UISprite>())
            s->SetSpriteName(time ? "时间icon" : "杆数");
    SetWord(go, "bg/label_relive_reward_pre", time ? 7 : 45);
    // The bracket tags colour the amount green and end the colour after it: 5 extra cues read
    // "[00FF00]+5[-]".
    SetText(go, "bg/label_relive_reward",
            "[00FF00]+" +
                (time ? GameUtil::TimeSecondsToString(player.PlayerRtime(), false)
                      : std::to_string(player.PlayerRnum())) +
                "[-]");
    SetText(go, "bg/btn_cost_coin/Label", std::to_string(player.PlayerRelive()));
}

int GameLoseReliveWindow::LevelId() const {
    return m_Info ? m_Info->LevelId : -1;
}

void GameLoseReliveWindow::ReliveByCostCoin() {
    // Read once, before the relive, so that the amount reported at the end is the amount that was
    // asked for.
    const int price = DataMgr::Instance()->GamePlayerInfo().PlayerRelive();
    // On failure the window stays open and nothing is reported, so the player can still choose the
    // video or decline.
    if (!ReliveForCoins(price)) return;
    Hide(true);
    const ScreenServices& services = ScreenServices::Get();
    if (services.sendRelive) services.sendRelive(LevelId());
    if (services.sendReliveType) services.sendReliveType(LevelId(), kReliveByCoins);
    if (services.sendUseCoin) services.sendUseCoin(price, 0);
}

void GameLoseReliveWindow::ReliveByWatchVideo() {
    const ScreenServices& services = ScreenServices::Get();
    // Without the service callback, video counts as unavailable, the same as when it answers no.
    if (!services.canWatchVideo || !services.canWatchVideo()) {
        auto box = std::make_shared<UI::MessageBoxContent>();
        box->contentWord = 20;
        box->contentArgs = std::vector<std::string>{"\n"};
        box->okWord = 40;
        box->cancelWord = -1;
        box->cancelText = "";
        box->onOkClick = [] {};
        UI::MessageBox::Show(box, true);
        return;
    }
    // The callback runs later, when this window may no longer exist, so it captures the level id
    // by value and not `this`; the window is then hidden by its type through the manager.
    const int levelId = LevelId();
    GameHelper::WatchAdvertisementVideo([levelId](bool watched) {
        // A video broken off changes nothing: the offer stays open and no report is sent.
        if (!watched) return;
        GameListener* listener = GameListener::Current();
        // The listener may have gone or may refuse by the time the video ends; the player gets a
        // tip, and the window stays.
        if (!listener || !listener->Relive()) {
            UI::MessageTips::Show("relive failed!", UI::MessageTipStyle::BottomRight, 1.5f, 1.f, 1.f);
            return;
        }
        UI::UIManager::Instance()->HideWindow<GameLoseReliveWindow>(true);
        if (const auto& send = ScreenServices::Get().sendReliveType) send(levelId, kReliveByVideo);
    });
}

// Buttons are told apart by their object names, so renaming one in the prefab disconnects it here;
// unknown names do nothing.
void GameLoseReliveWindow::OnClickCollider(Engine::SceneObject& go) {
    const std::string& name = go.name();
    if (name == "btn_cost_coin") {
        ReliveByCostCoin();
        SoundHelper::NormalButton();
    } else if (name == "btn_watch") {
        ReliveByWatchVideo();
        SoundHelper::NormalButton();
    } else if (name == "btn_close") {
        OnClickClose();
        SoundHelper::CloseWindow();
    } else if (name == "btn_add_coin") {
        SoundHelper::OpenWindow();
        if (const auto& show = ResultScreens::ShowByName()) show("BuyCoinWindow");
    }
}

// Declining is the one path here that reports the level as finished and lost; a successful relive
// sends no such report, since play goes on.
void GameLoseReliveWindow::OnClickClose() {
    if (const auto& send = ScreenServices::Get().sendReliveType) send(LevelId(), kReliveDeclined);
    if (m_Info && MatchHooks::Get().sendLevelFinish)
        MatchHooks::Get().sendLevelFinish(m_Info->LevelId, false);
    auto data = std::make_shared<UI::UIWindowContextData>();
    // The next window looks the record up under the same "info" key and type, so both sides must
    // change together.
    data->Set("info", m_Info);
    UI::UIManager::Instance()->ShowWindow<GameLoseWindow>(data);
    Hide(false);
}

}  // namespace Game::Screens
