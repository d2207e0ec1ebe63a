#pragma once
// The templates of the play screens, built in code from the package's atlases: the arcade HUD, the
// effects window, the in-game menu, the quit/reset and undo confirmations, the win and relive windows.
namespace Game::Screens {

class PlayTemplates {
public:
    /// Registers every play screen template under its window's path.
    static void Register();
};

}  // namespace Game::Screens
