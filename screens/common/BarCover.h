#pragma once
// BarCover: one coin bar and one energy bar on the screen at a time. When a window with a bar of a kind
// opens over others that show one too (a shop over the lobby or the level list), the bars of the
// windows below hide until it closes; only the bars hidden here come back. The bars ask for it as
// they wake; it follows the window manager's shows and hides from then on. Main thread.
namespace Game::UI {
class UIManager;
}

namespace Game::Screens {

class BarCover {
public:
    /// The bar kinds, by the name of the bar's object.
    static constexpr const char* kBars[] = {"CoinBar", "EnergyBar"};

    /// Follows the shows and hides of the current window manager (once per manager).
    static void Follow();
    /// Lets the topmost shown window that shows a bar of a kind keep it and hides those below.
    static void Apply(UI::UIManager& manager);
};

}  // namespace Game::Screens
