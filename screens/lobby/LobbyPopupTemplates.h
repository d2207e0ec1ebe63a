#pragma once
// The templates of the lobby's pop-ups, built in code from the package's atlases: settings, language
// choice and its rows, rules, rating reminder, coin shop, energy shop, free coins, the reward popup and
// (debug builds) the level-setting window.
namespace Game::Screens {

class LobbyPopupTemplates {
public:
    /// Registers every template under its window's path.
    static void Register();
};

}  // namespace Game::Screens
