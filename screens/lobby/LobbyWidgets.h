#pragma once
// Small shared steps of the lobby's windows: words, labels by path, activation by path, and showing a
// window this layer does not own by its class name.
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {
class SceneObject;
}

namespace Game::Screens {

class LobbyWidgets {
public:
    /// The word's text, or the empty text when the language has none.
    static std::string Word(int id);
    /// The label at `path` under `root` shows `text` (nothing when there is no such label).
    static void SetText(Engine::SceneObject* root, std::string_view path, const std::string& text);
    /// The label at `path` shows word `id` through its localisation agent, so it follows the language.
    static void SetWord(Engine::SceneObject* root, std::string_view path, int id,
                        std::optional<std::vector<std::string>> args = std::nullopt);
    static void SetActive(Engine::SceneObject* root, std::string_view path, bool active);
    static bool IsActive(Engine::SceneObject* root, std::string_view path);

    /// Shows a window of another part of the screens by its class name ("SettingWindow", "BuyCoinWindow",
    /// ...). The launcher fills it with its window registry; empty, nothing is shown.
    static std::function<void(std::string_view windowClass)>& ShowByName();
    static void Show(std::string_view windowClass);
    /// Show after `seconds` of game time, dropped when `host` is gone by then.
    static void ShowLater(std::string_view windowClass, float seconds, Engine::SceneObject* host);
};

}  // namespace Game::Screens
