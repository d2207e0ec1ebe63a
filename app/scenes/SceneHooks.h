#pragma once
// What the three game scenes ask of the subsystems above the data layer: the tutorial manager, the
// windows, the game-flow listeners. Those layers fill these slots when they register at start-up; an
// empty slot does nothing (and a missing answer reads as "no such window" / "no listener"), so the
// scenes run, and are tested, before those layers exist. Main thread.
#include <functional>
#include <string>
#include <string_view>

#include "data/GameMode.h"
#include "engine/core/Engine.h"

namespace Engine {
class Component;
class SceneObject;
}  // namespace Engine

namespace Game::Scene {

/// What the game scene reads and asks of the game listener of the current mode.
class IGameListener {
public:
    enum class GameState { Playing = 0, Win = 1, Lose = 2, Exit = 3 };
    virtual ~IGameListener() = default;
    /// State Playing, and the table starts for the current mode.
    virtual void StartGame() = 0;
    virtual GameState CurrentGameState() const = 0;
    /// Pauses first when `pauseGame`, then asks the player whether to leave.
    virtual void AskLeaveGame(bool animate, bool pauseGame) = 0;
};

/// A window looked up without being created or shown.
struct WindowLookup {
    bool open = false;    ///< exists and is shown
    bool locked = false;  ///< ignores input for now
};

struct SceneHooks {
    // ---- tutorial ----
    std::function<void()> initGuideManager;
    std::function<void()> clearGuideRecord;
    /// Switches the tutorial on or off for the run (the developer's level starter switches it off).
    std::function<void(bool active)> setGuideActive;

    // ---- windows (by class name: "EnterWindow", "LobbyWindow", ...) ----
    /// Shows the window without show data.
    std::function<void(std::string_view windowClass)> showWindow;
    /// Shows the match set-up window with the show data "mode".
    std::function<void(GameMode mode)> showGameMatchWindow;
    /// Creates the window ahead, hidden. "MessageBox" and "MessageTips" preload the generic box and tips.
    std::function<void(std::string_view windowClass)> preloadWindow;
    std::function<WindowLookup(std::string_view windowClass)> findWindow;
    /// Calls a window's handler: "OnClickAndroidBack" or "OnClickClose".
    std::function<void(std::string_view windowClass, std::string_view handler)> callWindow;
    /// Subscribes to the window manager's show, hide and destroy events (the class name of the window).
    /// Returns the unsubscription, which does nothing when the window manager is gone.
    std::function<std::function<void()>(std::function<void(const std::string&)> onShow,
                                        std::function<void(const std::string&)> onHide,
                                        std::function<void(const std::string&)> onDestroy)>
        subscribeWindowEvents;

    // ---- game flow ----
    /// Adds the listener component of the mode to `go` (nullptr for a mode without one); the component
    /// implements IGameListener.
    std::function<Engine::Component*(Engine::SceneObject& go, GameMode mode)> createGameListener;
    /// Builds the table into the game scene as it loads (the table layer fills it; empty: no table).
    std::function<void(Engine::Engine& engine)> buildGameTable;
    /// Adds the objects every scene holds as it loads (the publisher's facade; empty: none).
    std::function<void(Engine::Engine& engine)> buildSceneObjects;
    /// The process-wide player listener, once at start-up.
    std::function<void()> initGlobalPlayerListener;

    /// The installed hooks (empty until the upper layers register).
    static SceneHooks& Get();
    /// Empties every slot. Test fixtures only.
    static void ResetForTests();
};

}  // namespace Game::Scene
