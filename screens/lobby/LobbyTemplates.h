#pragma once
// The templates of the lobby road, built in code from the package's atlases: the entry screen, the
// lobby, the match window, the level list with its bar, page and item, and the level details.
namespace Game::Screens {

class LobbyTemplates {
public:
    /// Registers every lobby template under its window's path.
    static void Register();
};

}  // namespace Game::Screens
