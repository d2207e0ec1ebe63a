/*
 * Fills the match pop-up for a game mode and starts that mode on request. OnBeforeShow stores the
 * mode and refreshes the coin bar, then ShowMatchInfo turns the mode into word ids for the cards
 * and the button. The stored mode is used again by the match button, so the texts and the started
 * game agree.
 */
#include "screens/lobby/GameMatchWindow.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/UISprite.h"
#include "framework/Sound/SoundHelper.h"
#include "match/GameHelper.h"
#include "screens/common/CoinBar.h"
#include "screens/lobby/LobbyWidgets.h"

namespace Game::Screens {

namespace {
// A missing card is skipped, and a missing portrait still leaves the name written.
void SetRole(Engine::SceneObject* root, const char* role, int nameWord, const char* portrait) {
    Engine::SceneObject* card = root->FindChild(role);
    if (!card) return;
    LobbyWidgets::SetWord(card, "label_name", nameWord);
    if (Engine::SceneObject* p = card->FindChild("bg_portrait/portrait"))
        if (auto* s = p->GetComponent<Engine::UI::UISprite>()) s->SetSpriteName(portrait);
}
}  // namespace

// Gives left name, right name and caption in that order. PlayWithAI yields 75, 77 and 29;
// PlayWithNetPlayer changes the caption alone, to 73; a mode not listed changes nothing.
GameMatchWindow::MatchInfo GameMatchWindow::MatchInfoFor(GameMode mode) {
    switch (mode) {
        case GameMode::PlayWithAI:
            return {75, 77, 29};
        case GameMode::PlayWithPlayer:
            return {75, 76, 29};
        case GameMode::PlayWithNetPlayer:
            return {-1, -1, 73};
        default:
            return {};
    }
}

void GameMatchWindow::OnInitProperty(UI::UIWindowProperty& property) {
    property.windowType = UI::UIWindowType::Popup;
    property.bgMaskMode = UI::UIWindowBgMaskMode::Black;
}

void GameMatchWindow::OnBeforeShow(const UI::ShowData& data) {
    // The mode is taken before ShowMatchInfo reads it. Data without a "mode" entry also keeps the
    // previous one.
    if (const GameMode* mode = data ? data->GetAs<GameMode>("mode") : nullptr) m_GameMode = *mode;
    if (Engine::SceneObject* bar = gameObject()->FindChild("Anchor_TopRight/CoinBar"))
        if (auto* coins = bar->GetComponent<CoinBar>()) coins->Refresh();
    ShowMatchInfo();
}

void GameMatchWindow::ShowMatchInfo() {
    const MatchInfo info = MatchInfoFor(m_GameMode);
    // SetRole writes name and portrait together, so a name of -1 leaves the portrait untouched
    // too.
    if (info.leftName >= 0) SetRole(gameObject(), "role_1", info.leftName, "玩家头像1");
    if (info.rightName >= 0) SetRole(gameObject(), "role_2", info.rightName, "玩家头像2");
    if (info.caption >= 0) LobbyWidgets::SetWord(gameObject(), "btn_match/Label", info.caption);
}

// Buttons are matched by object name, so renaming one in the prefab disconnects it here; other
// names are ignored.
void GameMatchWindow::OnClickCollider(Engine::SceneObject& go) {
    const std::string& name = go.name();
    if (name == "btn_add_coin") {
        SoundHelper::OpenWindow();
        LobbyWidgets::Show("BuyCoinWindow");
    } else if (name == "btn_back") {
        SoundHelper::CloseWindow();
        Hide(true);
    } else if (name == "btn_rule") {
        SoundHelper::OpenWindow();
        LobbyWidgets::Show("RuleWindow");
    } else if (name == "btn_match") {
        SoundHelper::OkButton();
        GameHelper::StartGameWithGameMode(m_GameMode);
    }
}

}  // namespace Game::Screens
