/*
 * Describes a level from two sources, its rules (condition) and its ball layout (goal), and then
 * starts or leaves it. OnShow picks the level id and LoadData writes the labels, with
 * ConditionLine and GoalLine choosing word and arguments without touching the window. Play and
 * close hand their follow-up to HideWindow as a callback where the scene or level is about to
 * change.
 */
#include "screens/lobby/LevelDetailWindow.h"

#include "data/DataInfoManager.h"
#include "data/DataMgr.h"
#include "data/LevelInfo.h"
#include "data/LevelSetInfo.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/UISprite.h"
#include "framework/Scene/BaseScene.h"
#include "framework/Scene/SceneMgr.h"
#include "framework/Sound/SoundHelper.h"
#include "framework/Util/GameUtil.h"
#include "match/GameHelper.h"
#include "screens/lobby/LobbyWidgets.h"
#include "ui/Core/UIManager.h"
#include "ui/Text/UITextTools.h"

namespace Game::Screens {

namespace {
std::string GreenBold(const std::string& text) {
    using UI::UITextTools;
    return UITextTools::AddSymbols(text, {UITextTools::TextStyle::b, Engine::UI::Color(0, 1, 0, 1)});
}
}  // namespace

// Type 0 is the cue-count level and any other type is timed. Type 0 with cueMax 12 gives word 45
// and "12"; type 1 with timeMax 59 gives word 7 and "00:59", both in green bold.
LevelDetailWindow::Line LevelDetailWindow::ConditionLine(int levelType, int timeMax, int cueMax) {
    if (levelType != 0) return {7, {GreenBold(GameUtil::TimeSecondsToString(timeMax, false))}};
    return {45, {GreenBold(std::to_string(cueMax))}};
}

// Types 0 and -1 do not count. Balls of types 0, 1, 2 and -1 give "2" and "s"; a single target
// gives "1" and an empty suffix, and so does an empty list with "0".
LevelDetailWindow::Line LevelDetailWindow::GoalLine(const std::vector<BallInfo>& balls) {
    int targets = 0;
    for (const BallInfo& b : balls) targets += b.ballType != 0 && b.ballType != -1 ? 1 : 0;
    return {8, {GreenBold(std::to_string(targets)), targets > 1 ? "s" : ""}};
}

void LevelDetailWindow::OnInitProperty(UI::UIWindowProperty& property) {
    property.windowType = UI::UIWindowType::Popup;
    property.bgMaskMode = UI::UIWindowBgMaskMode::Black;
}

void LevelDetailWindow::OnShow(const UI::ShowData& data) {
    const int* id = data ? data->GetAs<int>("levelId") : nullptr;
    // A show without a "levelId" presents the previous level again.
    m_LevelId = id ? *id : m_LevelId;
    LoadData(m_LevelId);
}

void LevelDetailWindow::LoadData(int levelId) {
    Engine::SceneObject* root = gameObject();
    // Level ids start above 10000 and the title shows the rest: 10012 reads as 12.
    LobbyWidgets::SetWord(root, "bg/label_title", 6,
                          std::vector<std::string>{std::to_string(levelId - 10000)});
    DataMgr* data = DataMgr::Instance();
    const LevelSetInfoDetail* rules =
        data ? data->GameLevelSetInfo().GetLevelSetInfoDetail(levelId) : nullptr;
    // Without rules for the level, the description, icon and condition keep what they showed
    // before.
    if (rules) {
        const bool timed = rules->LevelType() != 0;
        LobbyWidgets::SetWord(root, "bg/label_description", timed ? 4 : 5);
        if (Engine::SceneObject* icon = root->FindChild("bg/sp_condition"))
            if (auto* s = icon->GetComponent<Engine::UI::UISprite>())
                s->SetSpriteName(timed ? "时间icon" : "杆数");
        const Line line = ConditionLine(rules->LevelType(), rules->LevelTimeMax(), rules->LevelCueMax());
        LobbyWidgets::SetWord(root, "bg/sp_condition/label_condition", line.word, line.args);
    }
    LevelInfoPtr layout = DataInfoManager::Instance()->GetLevelData(levelId, false);
    // A missing layout or ball list counts as no balls, so the goal line is still written, with 0.
    const Line goal = GoalLine(layout && layout->balls ? *layout->balls : std::vector<BallInfo>{});
    LobbyWidgets::SetWord(root, "bg/sp_target/label_target", goal.word, goal.args);
}

// Replaces the base class's click handling, so the "ok" and "no" actions of the show data play no
// part here.
void LevelDetailWindow::OnClickCollider(Engine::SceneObject& go) {
    if (go.name() == "btn_close") {
        SoundHelper::CloseWindow();
        DoClose();
    } else if (go.name() == "btn_play") {
        SoundHelper::OkButton();
        DoPlay();
    }
}

void LevelDetailWindow::DoPlay() {
    // The callback captures this copy rather than the window, so it does not depend on the window
    // still existing or on m_LevelId staying the same.
    const int id = m_LevelId;
    if (GameHelper::CheckPlayerEnergyForPlay(1)) {
        UI::UIManager::Instance()->HideWindow(
            this, std::function<void()>([id] { GameHelper::StartLevel(id, 1, true); }));
    } else {
        GameHelper::StartLevel(id, 1, true);  // too little energy: its box offers the energy shop
    }
}

// The current scene decides what closing means. With no scene, or one that is neither lobby nor
// game, the window stays open.
void LevelDetailWindow::DoClose() {
    Scene::SceneMgr* scenes = Scene::SceneMgr::Instance();
    Scene::BaseScene* scene = scenes ? scenes->currentScene() : nullptr;
    if (!scene) return;
    if (scene->GetSceneType() == SceneType::Lobby) {
        Hide(true);
    } else if (scene->GetSceneType() == SceneType::Game) {
        // Ad and exit sit in one callback, so the ad is requested before the level is left.
        UI::UIManager::Instance()->HideWindow(this, std::function<void()>([] {
                                                  GameHelper::ShowInterstitialAD();
                                                  GameHelper::ExitLevel();
                                              }));
    }
}

}  // namespace Game::Screens
