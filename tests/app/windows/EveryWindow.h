#pragma once
// Every window the game can show, each opened the way the game opens it, on the real game: the launcher's
// scenes, screens and services over a headless engine, the shipped package and a new profile in a
// temporary folder, started up to the lobby, with the screen size and the language chosen. Checks that
// walk every window (layout, words) build on this list. Main thread.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>

#include "data/EngineFixture.h"
#include "data/GlobalData.h"
#include "engine/core/SceneObject.h"

namespace Game {
class PlayerInfo;
namespace UI {
class BaseWindow;
}
}  // namespace Game

namespace AppTest {

/// The window sizes the game is checked at, in pixels.
inline constexpr glm::ivec2 kScreenSizes[] = {{1280, 720}, {1920, 1080}};

/// The real game at one screen size and language, in the lobby after the start-up.
class GameOnScreen : public DataTest::EngineFixture {
public:
    /// Starts the game up to the lobby; `ready()` tells whether it got there.
    GameOnScreen(glm::ivec2 screen, int language);
    ~GameOnScreen();
    GameOnScreen(const GameOnScreen&) = delete;
    GameOnScreen& operator=(const GameOnScreen&) = delete;

    bool ready() const { return m_Ready; }
    glm::ivec2 screen() const { return m_Screen; }
    int language() const { return m_Language; }
    /// Frames of 1/30 s of real and game time.
    void Step(int frames = 1);
    void RunFor(double seconds);

    /// The shown window of that class name ("LobbyWindow", "GenericMessageBoxWindow", ...), or null.
    Game::UI::BaseWindow* Shown(std::string_view windowClass) const;
    /// Every shown window, in the window manager's order.
    std::vector<Game::UI::BaseWindow*> ShownWindows() const;
    /// The first active object named `name` under the window (depth first), or null.
    static Engine::SceneObject* FindNamed(Game::UI::BaseWindow* window, std::string_view name);
    /// A tap on the window's active object named `name`, through the window's own click handler, then a
    /// second of frames. False when the window has no such object.
    bool Tap(Game::UI::BaseWindow* window, std::string_view name);
    /// Taps `name` on the shown window `windowClass`; false when either is missing.
    bool Tap(std::string_view windowClass, std::string_view name);

    /// The back key pressed and released, then a second of frames.
    void PressBack();

    /// Starts the level from the lobby the way the level detail's play button does and waits until its
    /// HUD is shown; false when the game scene did not come.
    bool PlayLevel(int levelId);
    /// Starts a match of `mode` from the lobby and waits until its HUD is shown.
    bool PlayMode(GameMode mode);
    /// Ends the running level as the table ends it (won with the stars given, or lost) and waits for the
    /// result window.
    void EndLevel(bool won, int stars = 3);

    Game::PlayerInfo& player();
    /// Runs frames until the scene `scene` is the active one (at most `frames`); false when it did not come.
    bool WaitForScene(const char* scene, int frames = 600);

private:
    glm::ivec2 m_Screen;
    int m_Language;
    bool m_Ready = false;
};

/// One window of the game: its name in reports, and how to open it from the lobby. `open` returns the
/// window the case is about (other windows may be shown under it), or null when it could not be opened.
struct WindowCase {
    std::string name;
    std::function<Game::UI::BaseWindow*(GameOnScreen&)> open;
};

/// Every window the game can show.
const std::vector<WindowCase>& EveryWindow();

/// The language codes of the shipped word tables, in their order.
std::vector<int> EveryLanguage();

}  // namespace AppTest
