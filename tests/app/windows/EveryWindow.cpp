/*
 * Runs the whole game without a player and provides a table of named ways to bring each window
 * onto the screen. A GameOnScreen starts the real scenes, waits for the lobby, and then offers
 * taps, the back key, level starts and level ends. Each entry of the table is a function that
 * drives such a game from the lobby and returns the window it reached, or null as soon as a step
 * fails. Screen size, the tutorial flag and the scene hooks are shared by the whole process, so
 * the constructor sets them and the size is applied again before every frame.
 */
#include "app/windows/EveryWindow.h"

#include <algorithm>
#include <memory>
#include <typeinfo>

#include "app/GameScenes.h"
#include "app/scenes/SceneHooks.h"
#include "data/DataInfoManager.h"
#include "data/DataMaster.h"
#include "data/DataMgr.h"
#include "data/LevelInfo.h"
#include "data/PlayerInfo.h"
#include "engine/core/Object.h"
#include "engine/gfx/Input.h"
#include "engine/gfx/Screen.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/platform/WebRequest.h"
#include "engine/ui/UIEventListener.h"
#include "engine/ui/UIRoot.h"
#include "framework/Localization/LocalizationManager.h"
#include "guide/GuideManager.h"
#include "match/GameHelper.h"
#include "match/GameListener.h"
#include "match/GlobalPlayerListener.h"
#include "screens/lobby/EnterWindow.h"
#include "screens/lobby/LevelItem.h"
#include "screens/settings/DebugSetLevelWindow.h"
#include "screens/shops/FreeCoinWindow.h"
#include "table/BallController.h"
#include "table/GameResponse.h"
#include "table/TableDescription.h"
#include "table/TableEventRecords.h"
#include "ui/Core/BaseWindow.h"
#include "ui/Core/UIManager.h"
#include "ui/Generic/GenericLoadingPageWindow.h"

namespace AppTest {

namespace {

using Game::UI::BaseWindow;
using Game::UI::UIManager;

// Takes the object's run-time class, not BaseWindow, and drops the namespaces, so a
// Game::Screens::FreeCoinWindow is found as "FreeCoinWindow". Window names throughout the cases
// are these class names.
std::string ClassOf(const BaseWindow& w) {
    return Engine::SimpleName(Engine::DemangledName(typeid(w)));
}

// The UI root and the engine's screen each keep a size of their own, so both are set together;
// setting one alone would let layout and screen disagree.
void SetScreen(glm::ivec2 size) {
    Engine::UI::UIRoot::SetScreenSize(size);
    Engine::Screen::SetSize(size.x, size.y);
}

/// Shows `W` as the game shows a window nothing else opens: by the window manager, animated.
template <class W>
BaseWindow* ShowDirect(GameOnScreen& game) {
    BaseWindow* w = UIManager::Instance()->ShowWindow<W>();
    // A second of frames lets the opening animation run before the window is handed back.
    game.RunFor(1.0);
    return w;
}

/// Opens the lobby window `first` by tapping `button`, and returns the window `shown` then.
std::function<BaseWindow*(GameOnScreen&)> TapInLobby(const char* button, const char* shown) {
    // The lambda keeps the bare pointers, and the finished cases live until the program ends, so
    // both names must be string literals or live as long.
    return [button, shown](GameOnScreen& game) -> BaseWindow* {
        if (!game.Tap("LobbyWindow", button)) return nullptr;
        return game.Shown(shown);
    };
}

/// The level list after the player won levels up to `passed`.
BaseWindow* OpenLevelList(GameOnScreen& game, int passed) {
    // Progress is set before the tap, so that the list opens with the wanted levels already won.
    game.player().SetPlayerPassLvMax(passed);
    if (!game.Tap("LobbyWindow", "btn_Arcade")) return nullptr;
    game.RunFor(1.0);
    return game.Shown("LevelListWindow");
}

/// The level detail of `levelId`, opened by a tap on its item in the list.
BaseWindow* OpenLevelDetail(GameOnScreen& game, int levelId) {
    // Winning everything up to the level before makes this one playable: for 10002 the progress
    // becomes 10001.
    BaseWindow* list = OpenLevelList(game, levelId - 1);
    if (!list) return nullptr;
    // Items are told apart by their level id, not by object name, so this searches the components
    // instead of using Tap. A level without an item in the list ends in null.
    for (Game::Screens::LevelItem* item :
         list->gameObject()->GetComponentsInChildren<Game::Screens::LevelItem>())
        if (item->levelId == levelId) {
            Engine::UI::UIEventListener::Get(item->sceneObject()).onClick.Invoke(item->sceneObject());
            game.RunFor(1.0);
            return game.Shown("LevelDetailWindow");
        }
    return nullptr;
}

BaseWindow* OpenMatch(GameOnScreen& game, const char* button) {
    // The flag is cleared before the tap, so that the button leads to the match window and not to
    // the versus tutorial.
    Game::GlobalData::SetShouldPlayGuideWhenPvP(false);
    if (!game.Tap("LobbyWindow", button)) return nullptr;
    return game.Shown("GameMatchWindow");
}

/// A level played without its tutorial: the HUD of level `levelId`.
BaseWindow* OpenArcadeHud(GameOnScreen& game, int levelId) {
    // The flag is process-wide and stays off for the rest of this game; the next GameOnScreen
    // turns it on again.
    Game::GuideHelper::activeGuide = false;
    if (!game.PlayLevel(levelId)) return nullptr;
    return game.Shown("GamePlaySingleWindow");
}

/// Turns the cue from the cue ball towards the mouth of pocket `pocketId`, as a drag on the cloth
/// would, and lets the aim picture follow.
bool AimIntoPocket(GameOnScreen& game, int pocketId) {
    const auto table = Game::TableDescription::Load(Game::TableDescription::DefaultPath());
    Game::GameResponse* response = Game::GameResponse::InstanceIfAlive();
    if (!table || !response) return false;
    const Game::BallController* cue = nullptr;
    // The loop has no early exit, and without a main ball the pointer stays null; the pocket loop
    // then skips every entry and the function returns false.
    for (const Game::BallController* ball : game.engine().FindObjectsOfType<Game::BallController>())
        if (ball->isMain) cue = ball;
    for (const Game::TablePocket& pocket : table->pockets) {
        if (pocket.id != pocketId || !cue) continue;
        glm::vec3 dir = pocket.position - cue->transform().position();
        // The aim is flattened before it is normalized, so a height difference between ball and
        // pocket neither tilts the cue nor shortens its direction: (3, -0.5, 4) becomes (3, 0, 4)
        // and then (0.6, 0, 0.8).
        dir.y = 0.f;
        // Automatic aiming goes off first, so that it does not replace the direction set on the
        // next line.
        response->SetAutoLookAtBall(false);
        response->SetCueForward(glm::normalize(dir));
        game.RunFor(0.5);
        return true;
    }
    return false;
}

BaseWindow* OpenVersusHud(GameOnScreen& game, GameMode mode) {
    Game::GlobalData::SetShouldPlayGuideWhenPvP(false);
    if (!game.PlayMode(mode)) return nullptr;
    return game.Shown("GamePlayMultiWindow");
}

/// The menu the versus HUD's menu button opens.
BaseWindow* OpenVersusMenu(GameOnScreen& game) {
    // The HUD has to be up before its button can be tapped; the || stops at the first step that
    // fails.
    if (!OpenVersusHud(game, GameMode::PlayWithAI) || !game.Tap("GamePlayMultiWindow", "btn_menu"))
        return nullptr;
    return game.Shown("GameMenuMultiWindow");
}

/// The tutorial step a newcomer meets at the start of `levelId`.
std::function<BaseWindow*(GameOnScreen&)> TutorialAt(int levelId, const char* stepClass) {
    return [levelId, stepClass](GameOnScreen& game) -> BaseWindow* {
        // Relies on the tutorial flag the constructor switched on, so it must not follow a helper
        // that switches it off in the same game.
        if (!game.PlayLevel(levelId)) return nullptr;
        game.RunFor(2.0);
        return game.Shown(stepClass);
    };
}

/// The tutorial step `stepId` started on the HUD of `levelId` as its predecessor starts it.
std::function<BaseWindow*(GameOnScreen&)> TutorialStep(int levelId, int stepId) {
    return [levelId, stepId](GameOnScreen& game) -> BaseWindow* {
        // The tutorial is off while the level starts, so that the level's own first step does not
        // appear, and on again before PlayGuide starts the wanted one. Step 20011 is then looked
        // for as class "Guide20011".
        Game::GuideHelper::activeGuide = false;
        if (!game.PlayLevel(levelId)) return nullptr;
        Game::GuideHelper::activeGuide = true;
        Game::GuideHelper::PlayGuide(stepId);
        game.RunFor(1.0);
        return game.Shown("Guide" + std::to_string(stepId));
    };
}

// Every opener expects a ready game standing in the lobby and leaves its changes behind (progress,
// energy, flags, open windows), so a case needs a GameOnScreen of its own. The names should stay
// distinct, as they are what tells the cases apart.
std::vector<WindowCase> BuildCases() {
    std::vector<WindowCase> cases = {
        {"lobby", [](GameOnScreen& g) { return g.Shown("LobbyWindow"); }},
        {"lobby quit box",
         [](GameOnScreen& g) -> BaseWindow* {
             g.PressBack();
             return g.Shown("GenericMessageBoxWindow");
         }},
        {"settings", TapInLobby("btn_setting", "SettingWindow")},
        {"language",
         [](GameOnScreen& g) -> BaseWindow* {
             if (!g.Tap("LobbyWindow", "btn_setting") || !g.Tap("SettingWindow", "btn_Language"))
                 return nullptr;
             return g.Shown("LanguageWindow");
         }},
        {"coin shop", TapInLobby("btn_add_coin", "BuyCoinWindow")},
        {"purchase failed box",
         [](GameOnScreen& g) -> BaseWindow* {
             if (!g.Tap("LobbyWindow", "btn_add_coin") || !g.Tap("BuyCoinWindow", "btn_buy")) return nullptr;
             // Tap has already run one second; the answer to the purchase gets another before the
             // box is looked for.
             g.RunFor(1.0);
             return g.Shown("GenericMessageBoxWindow");
         }},
        {"free coin window", &ShowDirect<Game::Screens::FreeCoinWindow>},
        {"entry window", &ShowDirect<Game::Screens::EnterWindow>},
        {"loading page", &ShowDirect<Game::UI::Generic::GenericLoadingPageWindow>},
        {"match against the computer", [](GameOnScreen& g) { return OpenMatch(g, "btn_Practice_with_AI"); }},
        {"match of two players", [](GameOnScreen& g) { return OpenMatch(g, "btn_Offline_Practice"); }},
        {"rules",
         [](GameOnScreen& g) -> BaseWindow* {
             if (!OpenMatch(g, "btn_Practice_with_AI") || !g.Tap("GameMatchWindow", "btn_rule"))
                 return nullptr;
             return g.Shown("RuleWindow");
         }},
        {"level list", [](GameOnScreen& g) { return OpenLevelList(g, 10001); }},
        {"level list, third page", [](GameOnScreen& g) { return OpenLevelList(g, 10020); }},
        {"level list, locked page toast",
         [](GameOnScreen& g) -> BaseWindow* {
             // On the last page the next arrow is the lock, which answers with a toast.
             const int levels = Game::DataInfoManager::Instance()->GetLevelCount();
             // Wins all levels but the last, so with 30 levels the progress would be 10029. The
             // jump to the newest page then lands on the last one, where the lock can be tapped.
             if (!OpenLevelList(g, 10000 + levels - 1) ||
                 !g.Tap("LevelListWindow", "btn_goto_newest_right") ||
                 !g.Tap("LevelListWindow", "next_page_lock"))
                 return nullptr;
             return g.Shown("GenericMessageTipsWindow");
         }},
        {"level list, continue offer",
         [](GameOnScreen& g) -> BaseWindow* {
             Game::PlayerInfo& player = g.player();
             // The offer needs both a saved level and the flag saying there is one. The flag is
             // derived from the pointer, so if level 10005 has no data none is claimed. Both are
             // set before the list opens.
             player.mPlayerSaveLevelInfo = Game::DataInfoManager::Instance()->GetLevelData(10005, false);
             player.IsExistContinueLv = player.mPlayerSaveLevelInfo != nullptr;
             Game::GlobalPlayerListener::shouldCheckContinueLevel = false;
             if (!OpenLevelList(g, 10006)) return nullptr;
             g.RunFor(1.0);
             return g.Shown("GenericMessageBoxWindow");
         }},
        {"rating reminder",
         [](GameOnScreen& g) -> BaseWindow* {
             // The last passed level equals the list's progress, as if the player had just come
             // back from winning 10008; it has to be in place before the list opens.
             Game::GlobalData::last_passed_levelId = 10008;
             if (!OpenLevelList(g, 10008)) return nullptr;
             g.RunFor(1.0);
             return g.Shown("CommentRemindWindow");
         }},
        {"energy shop over the level list",
         [](GameOnScreen& g) -> BaseWindow* {
             // The energy button belongs to LevelListProp, a window of its own that is shown along
             // with the list, so the tap names that class.
             if (!OpenLevelList(g, 10001) || !g.Tap("LevelListProp", "btn_add_energy")) return nullptr;
             return g.Shown("BuyEnergyWindow");
         }},
        {"energy bought",
         [](GameOnScreen& g) -> BaseWindow* {
             // PlayerHealth is the coin balance: 5000 is there to pay the price, and the empty
             // energy leaves room for what is bought.
             g.player().SetPlayerHealth(5000);
             g.player().SetPlayerEnergy(0);
             if (!OpenLevelList(g, 10001) || !g.Tap("LevelListProp", "btn_add_energy") ||
                 !g.Tap("BuyEnergyWindow", "btn_buy_CostCoin"))
                 return nullptr;
             return g.Shown("GetCoinWindow");
         }},
        {"level detail", [](GameOnScreen& g) { return OpenLevelDetail(g, 10002); }},
        {"no energy box",
         [](GameOnScreen& g) -> BaseWindow* {
             if (!OpenLevelDetail(g, 10002)) return nullptr;
             // Emptied only once the detail is open, so that the play button is the first to meet
             // the lack of energy.
             g.player().SetPlayerEnergy(0);
             if (!g.Tap("LevelDetailWindow", "btn_play")) return nullptr;
             return g.Shown("GenericMessageBoxWindow");
         }},

        {"arcade HUD", [](GameOnScreen& g) { return OpenArcadeHud(g, 10005); }},
        {"arcade HUD, aiming into a pocket",
         [](GameOnScreen& g) -> BaseWindow* {
             BaseWindow* hud = OpenArcadeHud(g, 10005);
             if (!hud || !AimIntoPocket(g, 1)) return nullptr;
             return g.Shown("BallAimLineWindow");
         }},
        {"arcade HUD, time level", [](GameOnScreen& g) { return OpenArcadeHud(g, 10010); }},
        {"game menu",
         [](GameOnScreen& g) -> BaseWindow* {
             if (!OpenArcadeHud(g, 10005) || !g.Tap("GamePlaySingleWindow", "btn_menu")) return nullptr;
             return g.Shown("GameMenuWindow");
         }},
        {"quit box",
         [](GameOnScreen& g) -> BaseWindow* {
             if (!OpenArcadeHud(g, 10005) || !g.Tap("GamePlaySingleWindow", "btn_menu") ||
                 !g.Tap("GameMenuWindow", "btn_quit"))
                 return nullptr;
             return g.Shown("Quit_or_Reset_RemindWindow");
         }},
        {"reset box",
         [](GameOnScreen& g) -> BaseWindow* {
             if (!OpenArcadeHud(g, 10005) || !g.Tap("GamePlaySingleWindow", "btn_menu") ||
                 !g.Tap("GameMenuWindow", "btn_reset"))
                 return nullptr;
             return g.Shown("Quit_or_Reset_RemindWindow");
         }},
        {"won",
         [](GameOnScreen& g) -> BaseWindow* {
             if (!OpenArcadeHud(g, 10005)) return nullptr;
             g.EndLevel(true);
             return g.Shown("GameWinWindow");
         }},
        {"relive offer",
         [](GameOnScreen& g) -> BaseWindow* {
             if (!OpenArcadeHud(g, 10005)) return nullptr;
             g.EndLevel(false);
             return g.Shown("GameLoseReliveWindow");
         }},
        {"relive without a video",
         [](GameOnScreen& g) -> BaseWindow* {
             if (!OpenArcadeHud(g, 10005)) return nullptr;
             g.EndLevel(false);
             if (!g.Tap("GameLoseReliveWindow", "btn_watch")) return nullptr;
             // The refusal may come as a box or as a toast, so either class counts and the first
             // one shown is returned.
             for (BaseWindow* w : g.ShownWindows())
                 if (ClassOf(*w) == "GenericMessageBoxWindow" || ClassOf(*w) == "GenericMessageTipsWindow")
                     return w;
             return nullptr;
         }},
        {"lost",
         [](GameOnScreen& g) -> BaseWindow* {
             if (!OpenArcadeHud(g, 10005)) return nullptr;
             g.EndLevel(false);
             // The lose window comes only after the relive offer has been turned down, so the
             // offer is closed first.
             if (!g.Tap("GameLoseReliveWindow", "btn_close")) return nullptr;
             return g.Shown("GameLoseWindow");
         }},
        {"try again",
         [](GameOnScreen& g) -> BaseWindow* {
             if (!OpenArcadeHud(g, 10005)) return nullptr;
             g.EndLevel(false);
             // Three windows in a row: closing the relive offer brings the lose window, and its OK
             // button leads to the try-again window.
             if (!g.Tap("GameLoseReliveWindow", "btn_close") || !g.Tap("GameLoseWindow", "btn_ok"))
                 return nullptr;
             g.RunFor(1.0);
             return g.Shown("GameLoseTryAgainWindow");
         }},

        {"versus HUD against the computer",
         [](GameOnScreen& g) { return OpenVersusHud(g, GameMode::PlayWithAI); }},
        {"versus HUD of two players",
         [](GameOnScreen& g) { return OpenVersusHud(g, GameMode::PlayWithPlayer); }},
        {"versus menu", [](GameOnScreen& g) { return OpenVersusMenu(g); }},
        {"versus leave box",
         [](GameOnScreen& g) -> BaseWindow* {
             BaseWindow* menu = OpenVersusMenu(g);
             // Taps through the pointer just returned, which saves a second lookup by class.
             if (!menu || !g.Tap(menu, "btn_quit")) return nullptr;
             return g.Shown("GenericMessageBoxWindow");
         }},

        {"tutorial, first aim", TutorialAt(10001, "Guide20001")},
        {"tutorial, level 2", TutorialAt(10002, "Guide20005")},
        {"tutorial, level 3", TutorialAt(10003, "Guide20007")},
        {"tutorial, level 4", TutorialAt(10004, "Guide20008")},
        {"tutorial, level 6", TutorialAt(10006, "Guide20009")},
        {"tutorial, level 9", TutorialAt(10009, "Guide20010")},
        {"tutorial, level 13", TutorialAt(10013, "Guide20015")},
        {"tutorial, level 17", TutorialAt(10017, "Guide20020")},
    };
#ifndef NDEBUG
    // With NDEBUG defined this case does not exist, so the number of cases depends on the build
    // and nothing should rely on a fixed count or index.
    cases.push_back(
        {"debug level window", &ShowDirect<Game::Screens::DebugSetLevelWindow>});  // debug builds only
#endif
    // These steps are started directly with PlayGuide, all on level 10009, whereas the cases above
    // wait for the step their level opens with.
    for (int step : {20002, 20011, 20012, 20013, 20016, 20017, 20018})
        cases.push_back({"tutorial step " + std::to_string(step), TutorialStep(10009, step)});
    return cases;
}

}  // namespace

// Brings the game from nothing to a lobby at rest. If the lobby does not load, the constructor
// returns early with m_Ready false and without touching the language, so callers must check
// ready() before using the game.
GameOnScreen::GameOnScreen(glm::ivec2 screen, int language) : m_Screen(screen), m_Language(language) {
    // The size is set before any module or scene exists, so the first layout already uses it.
    SetScreen(screen);
    // The launcher's modules but graphics: touches and keys, and the table's physics.
    engine().AddModule<Engine::Input>();
    engine().AddModule<Engine::PhysicsWorld>();
    Game::GuideHelper::activeGuide = true;        // a newcomer meets the tutorial
    Game::GlobalPlayerListener::ResetForTests();  // a new process: the start-up subscribes it afresh
    Game::Scene::SceneHooks::ResetForTests();
    // Scenes are loaded by name, so they have to be registered before "Enter" can be loaded.
    App::RegisterGameScenes(engine());
    engine().LoadSceneNow("Enter");
    m_Ready = WaitForScene("Lobby", 2000);
    if (!m_Ready) return;
    Step(2);
    // Zero or less keeps the language the start-up chose. The change waits for the lobby, because
    // the localization manager is in use only on a ready game.
    if (language > 0) Game::LocalizationManager::Instance()->ChangeLanguage(language);
    RunFor(1.0);
}

GameOnScreen::~GameOnScreen() {
    // Stopping comes first, so that scenes shutting down still find their hooks; only then is the
    // shared state put back for whoever runs next.
    Stop();
    Game::GuideHelper::activeGuide = true;
    Game::Scene::SceneHooks::ResetForTests();
}

// Steps until the scene is active or the frames run out. A scene that is already active costs no
// frame and returns true.
bool GameOnScreen::WaitForScene(const char* scene, int frames) {
    for (int frame = 0; frame < frames && engine().activeSceneName() != scene; ++frame) {
        // Finishing the background reads before each frame makes the result depend on the number
        // of frames, not on how fast the disk or the worker threads are.
        if (Game::DataMaster* master = Game::DataMaster::Instance()) master->WaitForReads();
        Engine::WebRequest::WaitForWorkers();
        SetScreen(m_Screen);
        host->Step();
    }
    return engine().activeSceneName() == scene;
}

void GameOnScreen::Step(int frames) {
    for (int i = 0; i < frames; ++i) {
        // Repeated for every frame because the size is global: whatever changed it in between,
        // this frame is laid out for this game's screen.
        SetScreen(m_Screen);
        host->Step();
    }
}

// Counts 30 frames to the second and rounds to the nearest: 1.0 gives 30 frames, 0.5 gives 15, and
// anything under a sixtieth of a second gives none.
void GameOnScreen::RunFor(double seconds) {
    Step(static_cast<int>(seconds * 30 + 0.5));
}

// Compares the exact class name, so a derived window is not found under its base's name. With
// several windows of the class, the first in the manager's list is returned.
BaseWindow* GameOnScreen::Shown(std::string_view windowClass) const {
    for (BaseWindow* w : ShownWindows())
        if (ClassOf(*w) == windowClass) return w;
    return nullptr;
}

std::vector<BaseWindow*> GameOnScreen::ShownWindows() const {
    // Does not create the manager, so it can be asked before the UI exists; no manager and no list
    // both give an empty vector.
    UIManager* manager = UIManager::InstanceNotAutoCreate();
    if (!manager) return {};
    return manager->GetAllShownWindows().value_or(std::vector<BaseWindow*>{});
}

// Searches level by level from the window's own object, so the match closest to the root wins over
// a deeper one of the same name. A null window gives null.
Engine::SceneObject* GameOnScreen::FindNamed(BaseWindow* window, std::string_view name) {
    if (!window) return nullptr;
    std::vector<Engine::SceneObject*> open{window->gameObject()};
    while (!open.empty()) {
        Engine::SceneObject* go = open.front();
        // Taking from the front while children join at the back is what makes the search breadth
        // first.
        open.erase(open.begin());
        // An inactive object is skipped with all its children, so a hidden button cannot be tapped
        // and a visible one of the same name is still found.
        if (!go->activeInHierarchy()) continue;
        if (go->name() == name) return go;
        for (Engine::SceneObject* child : go->children()) open.push_back(child);
    }
    return nullptr;
}

// Delivers the click directly, without a touch position, so it works even when something covers
// the button. False means that the window or the object was not there; true says only that the
// click was sent, so callers check for the window they expect.
bool GameOnScreen::Tap(BaseWindow* window, std::string_view name) {
    Engine::SceneObject* go = FindNamed(window, name);
    if (!go) return false;
    // A listener with handlers gets the click; an object without one, or whose listener is empty,
    // passes it to the window's own collider handler. Here the window cannot be null, since
    // FindNamed found the object inside it.
    if (auto* listener = go->GetComponent<Engine::UI::UIEventListener>();
        listener && !listener->onClick.Empty())
        listener->onClick.Invoke(*go);
    else
        window->_OnBoxColliderClick(*go);
    RunFor(1.0);
    return true;
}

void GameOnScreen::PressBack() {
    Engine::Input::InjectKey(Engine::Key::Escape, true);
    // The key stays down for exactly one frame, so the game sees a press; the release follows
    // before the rest of the second runs.
    Step();
    Engine::Input::InjectKey(Engine::Key::Escape, false);
    RunFor(1.0);
}

bool GameOnScreen::Tap(std::string_view windowClass, std::string_view name) {
    return Tap(Shown(windowClass), name);
}

bool GameOnScreen::PlayLevel(int levelId) {
    // Both values are only ever raised. Level 10005 needs progress of at least 10004 and one
    // energy; a case that has already set more keeps it.
    player().SetPlayerPassLvMax(std::max(player().PlayerPassLvMax(), levelId - 1));
    player().SetPlayerEnergy(std::max(player().PlayerEnergy(), 1));
    if (!Game::GameHelper::StartLevel(levelId, 1, false)) return false;
    if (!WaitForScene("GamePlay")) return false;
    // The scene counts as loaded before its HUD is up, so two more seconds run before the window
    // is checked.
    RunFor(2.0);
    return Shown("GamePlaySingleWindow") != nullptr;
}

// Starting by mode returns nothing to test, so success is judged by the scene and then by the
// multiplayer HUD.
bool GameOnScreen::PlayMode(GameMode mode) {
    Game::GameHelper::StartGameWithGameMode(mode);
    if (!WaitForScene("GamePlay")) return false;
    RunFor(2.0);
    return Shown("GamePlayMultiWindow") != nullptr;
}

// Ends the level without playing it, by sending the result the table would send. Without a live
// table or a current level it returns silently, and the caller notices because the expected window
// is missing.
void GameOnScreen::EndLevel(bool won, int stars) {
    Game::GameResponse* table = Game::GameResponse::InstanceIfAlive();
    Game::DataMgr* data = Game::DataMgr::Instance();
    if (!table || !data || !data->GameLevelInfo()) return;
    auto info = std::make_shared<Game::LevelEndInfo>();
    info->isWin = won;
    info->LevelId = data->GameLevelInfo()->id;
    // Can be null for a level without rules; the score below is then 0.
    info->levelSetInfoDetail = data->GameLevelSetInfo().GetLevelSetInfoDetail(info->LevelId);
    // A won level scores its stars' threshold; a lost one nothing.
    const auto* rules = info->levelSetInfoDetail;
    // Three or more stars take the third threshold, two the second, and everything else the first.
    // So a win with 2 stars scores LevelStar2Point(), while a loss scores 0 and gets no stars
    // whatever was passed.
    const int threshold = !rules       ? 0
                          : stars >= 3 ? rules->LevelStar3Point()
                          : stars == 2 ? rules->LevelStar2Point()
                                       : rules->LevelStar1Point();
    info->Score = won ? threshold : 0;
    info->Cur_Score = info->Score;
    info->Start = won ? stars : 0;
    // As the table ends it: the listener, the profile and the analytics hear the same record.
    table->OnGameEnd.Invoke(info);
    // Four seconds, or 120 frames, for the end of the level to play out and its result window to
    // open.
    RunFor(4.0);
}

Game::PlayerInfo& GameOnScreen::player() {
    return Game::DataMgr::Instance()->GamePlayerInfo();
}

// Built at the first call and kept until the program ends, so references to the cases stay valid.
const std::vector<WindowCase>& EveryWindow() {
    static const std::vector<WindowCase> cases = BuildCases();
    return cases;
}

std::vector<int> EveryLanguage() {
    // The codes as the shipped global table lists them ("Name,code"); read once through a start-up.
    static const std::vector<int> codes = [] {
        // The first call starts a whole game just to read the table, and later calls reuse the
        // result, even an empty one from a start-up that failed. Make that call while no other
        // GameOnScreen is alive, because this one resets the shared hooks and tutorial flag when
        // it starts and ends.
        std::vector<int> out;
        // Language 0 leaves the start-up's choice alone; the screen size does not matter for
        // reading the codes.
        GameOnScreen game(kScreenSizes[0], 0);
        if (!game.ready()) return out;
        for (const auto& [code, name] : Game::DataMgr::Instance()->GameWordInfo().GetAllLanguageMsg())
            out.push_back(code);
        return out;
    }();
    return codes;
}

}  // namespace AppTest
