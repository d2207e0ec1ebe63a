/*
 * Shows a lost level's number, limit and goal, and lets the player retry or leave. OnBeforeShow
 * stores the record and ShowInfo fills the labels from two sources: the level's rules for the
 * limit, and its ball layout for the goal. Retrying is left wholly to GameHelper, while closing
 * hides the window first and leaves the level from the hide callback. The energy bar is found once
 * in OnInit and refreshed at each show.
 */
#include "screens/results/GameLoseTryAgainWindow.h"

#include <optional>
#include <string>
#include <vector>

#include "data/DataInfoManager.h"
#include "data/DataMgr.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "framework/Localization/LocalizationAgent.h"
#include "framework/Sound/SoundHelper.h"
#include "framework/Util/GameUtil.h"
#include "match/GameHelper.h"
#include "match/MatchHooks.h"
#include "screens/common/EnergyBar.h"
#include "table/BallType.h"
#include "ui/Core/UIManager.h"
#include "ui/Text/UITextTools.h"

namespace Game::Screens {

namespace {

const Engine::UI::Color kGreen(0.f, 1.f, 0.f, 1.f);

// Wraps a value in style symbols, so that it stands out inside a localized sentence when passed as
// an argument.
std::string BoldGreen(const std::string& text) {
    using UI::UITextTools;
    return UITextTools::AddSymbols(text, {UITextTools::TextStyle::b, kGreen});
}

// `args` left empty (nullopt) is for words without placeholders; a missing object or label is
// skipped.
void SetWord(Engine::SceneObject* root, const char* path, int word,
             std::optional<std::vector<std::string>> args) {
    Engine::SceneObject* go = root->FindChild(path);
    if (auto* l = go ? go->GetComponent<Engine::UI::UILabel>() : nullptr)
        LocalizationAgentOf(*l).SetText(word, args);
}

}  // namespace

// Counts by exclusion: all but the white and the coloured balls. A layout with the white, 3
// solids, 2 coloured balls and the black gives 4. A level without layout data gives 0.
int GameLoseTryAgainWindow::GoalBallCount(int levelId) {
    DataInfoManager* layouts = DataInfoManager::Instance();
    LevelInfoPtr level = layouts ? layouts->GetLevelData(levelId, false) : nullptr;
    int count = 0;
    if (level && level->balls)
        for (const BallInfo& ball : *level->balls)
            if (ball.ballType != BallType::white && ball.ballType != BallType::colored) ++count;
    return count;
}

void GameLoseTryAgainWindow::OnInitProperty(UI::UIWindowProperty& property) {
    property.windowType = UI::UIWindowType::Popup2;
    property.bgMaskMode = UI::UIWindowBgMaskMode::Black;
}

void GameLoseTryAgainWindow::OnInit() {
    PopupWindow::OnInit();
    // An existing bar component is reused, so the object never gets a second one from here.
    if (Engine::SceneObject* bar = gameObject()->FindChild("Anchor_TopRight/AssetBars/EnergyBar"))
        m_EnergyBar = &bar->GetOrAddComponent<EnergyBar>();
}

void GameLoseTryAgainWindow::OnBeforeShow(const UI::ShowData& data) {
    PopupWindow::OnBeforeShow(data);
    // Both the entry and the handle in it must be present, because ShowInfo reads the record
    // unchecked. Otherwise the labels keep their earlier content, and the energy bar is still
    // refreshed.
    if (const LevelEndInfoPtr* info = data ? data->GetAs<LevelEndInfoPtr>("info") : nullptr; info && *info) {
        m_LevelEndInfo = *info;
        ShowInfo();
    }
    if (m_EnergyBar) m_EnergyBar->Refresh();
}

void GameLoseTryAgainWindow::ShowInfo() {
    Engine::SceneObject* go = gameObject();
    const int levelId = m_LevelEndInfo->LevelId;
    // Level ids start above 10000, and the player sees the rest: 10012 is shown as 12.
    SetWord(go, "bg/label_title", 6, std::vector<std::string>{std::to_string(levelId - 10000)});
    DataMgr* data = DataMgr::Instance();
    const LevelSetInfoDetail* rules =
        data ? data->GameLevelSetInfo().GetLevelSetInfoDetail(levelId) : nullptr;
    // Without rules the limit, its icon and the description stay as they were; the title and the
    // goal don't depend on them.
    if (rules) {
        const bool time = rules->LevelType() != 0;
        if (Engine::SceneObject* icon = go->FindChild("bg/sp_condition"))
            if (auto* s = icon->GetComponent<Engine::UI::UISprite>()) {
                s->SetSpriteName(time ? "时间icon" : "杆数");
                // The two icons can differ in size, so the widget is fitted to the sprite just
                // chosen.
                s->MakePixelPerfect();
            }
        // This is the level's full limit from its rules, not what the player had left or could
        // gain by a relive.
        const std::string limit = time ? GameUtil::TimeSecondsToString(rules->LevelTimeMax(), false)
                                       : std::to_string(rules->LevelCueMax());
        SetWord(go, "bg/sp_condition/label_condition", time ? 7 : 45,
                std::vector<std::string>{BoldGreen(limit)});
        SetWord(go, "bg/label_description", time ? 4 : 5, std::nullopt);
    }
    const int goal = GoalBallCount(levelId);
    // The second argument is the plural ending: a goal of 3 passes "s", a goal of 1 passes none.
    SetWord(go, "bg/sp_target/label_target", 8,
            std::vector<std::string>{BoldGreen(std::to_string(goal)), goal > 1 ? "s" : ""});
}

void GameLoseTryAgainWindow::OnClickCollider(Engine::SceneObject& go) {
    const std::string& name = go.name();
    if (name == "btn_close") {
        SoundHelper::NormalButton();
        OnClickClose();
    } else if (name == "btn_try_again") {
        SoundHelper::NormalButton();
        // The level starts anew (the game scene replaces this window); short of energy the energy
        // shop is offered and this window stays.
        GameHelper::ResetCurrentLevel();
    } else if (name == "btn_add_energy") {
        SoundHelper::OpenWindow();
        if (MatchHooks::Get().showEnergyShop) MatchHooks::Get().showEnergyShop();
    }
}

void GameLoseTryAgainWindow::OnClickClose() {
    // The exit is a callback of the hide, not a call after it, so the level is left once the
    // window has been hidden. It captures nothing and so doesn't depend on this window.
    UI::UIManager::Instance()->HideWindow(this, std::function<void()>([] { GameHelper::ExitLevel(); }));
}

}  // namespace Game::Screens
