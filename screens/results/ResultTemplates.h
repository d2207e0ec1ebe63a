#pragma once
// The templates of the versus HUD, the versus result window and the reward popup, built in code from
// the package's atlases.

namespace Game::Screens {

class ResultTemplates {
public:
    /// Registers the templates under their windows' paths. The versus HUD starts from the arcade HUD's
    /// template (register that first) and replaces its top bar.
    static void Register();
    /// The reward popup's template alone: the shops show it too, with or without the result windows.
    static void RegisterRewardPopup();
};

}  // namespace Game::Screens
