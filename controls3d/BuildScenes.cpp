/*
 * Keeps one process-wide list of scene names, created on first use, and translates between a name
 * and its position; Set replaces the contents behind the reference List returns.
 */
#include "controls3d/BuildScenes.h"

#include <algorithm>

namespace Game::BuildScenes {
namespace {
std::vector<std::string>& Scenes() {
    static std::vector<std::string> scenes{"Enter", "Lobby", "GamePlay", "Loader"};
    return scenes;
}
}  // namespace

const std::vector<std::string>& List() {
    return Scenes();
}

void Set(std::vector<std::string> scenes) {
    Scenes() = std::move(scenes);
}

int IndexOf(std::string_view name) {
    const auto& s = Scenes();
    // The match is exact and case-sensitive; of duplicate names the first wins.
    auto it = std::find(s.begin(), s.end(), name);
    return it == s.end() ? -1 : static_cast<int>(it - s.begin());
}

std::string NameAt(int index) {
    const auto& s = Scenes();
    return index >= 0 && index < static_cast<int>(s.size()) ? s[static_cast<size_t>(index)] : std::string();
}

}  // namespace Game::BuildScenes
