#include "screens/results/GameLoseReliveWindow.h"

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
#include "screens/common/CoinSpend.h"
#include "screens/common/ScreenWidgets.h"
#include "screens/results/GameLoseWindow.h"
#include "ui/Core/UIManager.h"
#include "ui/Generic/MessageTips.h"

namespace Game::Screens {

namespace {

using Widgets::Word;

/// Tip when the listener refuses the relive.
constexpr int kReliveFailedWord = 40044;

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
    const LevelEndInfoPtr* info = data ? data->GetAs<LevelEndInfoPtr>("info") : nullptr;
    m_Info = info ? *info : nullptr;
    PlayerInfo& player = DataMgr::Instance()->GamePlayerInfo();
    const LevelSetInfoDetail* rules = m_Info ? m_Info->levelSetInfoDetail : nullptr;
    const bool time = rules && rules->LevelType() != 0;
    Engine::SceneObject* go = gameObject();
    if (Engine::UI::UILabel* title = Widgets::LabelAt(go, "bg/label_title")) Widgets::SetWord(title, 14);
    if (Engine::SceneObject* icon = go->FindChild("bg/icon_relive_reward"))
        if (auto* s = icon->GetComponent<Engine::UI::UISprite>())
            s->SetSpriteName(time ? "时间icon" : "杆数");
    SetWord(go, "bg/label_relive_reward_pre", time ? 7 : 45);
    SetText(go, "bg/label_relive_reward",
            "[00FF00]+" +
                (time ? GameUtil::TimeSecondsToString(player.PlayerRtime(), false)
                      : std::to_string(player.PlayerRnum())) +
                "[-]");
    SetText(go, "bg/btn_cost_coin/Label", std::to_string(player.PlayerRelive()));
}

void GameLoseReliveWindow::OnClickCollider(Engine::SceneObject& go) {
    const std::string& name = go.name();
    if (name == "btn_cost_coin") {
        if (ReliveForCoins(DataMgr::Instance()->GamePlayerInfo().PlayerRelive())) Hide(true);
        SoundHelper::OkButton();
    } else if (name == "btn_watch") {
        GameHelper::WatchAdvertisementVideo([](bool watched) {
            if (!watched) {
                UI::MessageTips::Show(20, std::vector<std::string>{" "});
                return;
            }
            GameListener* listener = GameListener::Current();
            if (listener && listener->Relive())
                UI::UIManager::Instance()->HideWindow<GameLoseReliveWindow>(true);
        });
        SoundHelper::NormalButton();
    } else if (name == "btn_close") {
        OnClickClose();
        SoundHelper::CloseWindow();
    }
}

void GameLoseReliveWindow::OnClickClose() {
    if (m_Info && MatchHooks::Get().sendLevelFinish)
        MatchHooks::Get().sendLevelFinish(m_Info->LevelId, false);
    auto data = std::make_shared<UI::UIWindowContextData>();
    data->Set("info", m_Info);
    UI::UIManager::Instance()->ShowWindow<GameLoseWindow>(data);
    Hide(false);
}

}  // namespace Game::Screens
