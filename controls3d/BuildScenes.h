#pragma once
// The scenes of the build in their build order: levels can be named by their index in it. The engine
// registers scenes by name only; this list gives them the numbers.
#include <string>
#include <string_view>
#include <vector>

namespace Game::BuildScenes {

/// The list in build order; "Enter", "Lobby", "GamePlay", "Loader" unless set.
const std::vector<std::string>& List();
void Set(std::vector<std::string> scenes);
/// Build index of the scene, or -1 when it is not in the list.
int IndexOf(std::string_view name);
/// Name of the scene at the index, or "" when there is none.
std::string NameAt(int index);

}  // namespace Game::BuildScenes
