#pragma once
// The window classes the scenes open, preload and call by name, and how the scenes change the music.
// The window layer registers its windows under the same names.

namespace Game::Scene {

struct WindowName {
    static constexpr const char* EnterWindow = "EnterWindow";
    static constexpr const char* LobbyWindow = "LobbyWindow";
    static constexpr const char* MessageBox = "MessageBox";
    static constexpr const char* MessageTips = "MessageTips";
    static constexpr const char* LevelListProp = "LevelListProp";
    static constexpr const char* LevelListWindow = "LevelListWindow";
    static constexpr const char* LevelDetailWindow = "LevelDetailWindow";
    static constexpr const char* NumEffWindow = "NumEffWindow";
    static constexpr const char* GoBackToLastRoundWindow = "GoBackToLastRoundWindow";
    static constexpr const char* Quit_or_Reset_RemindWindow = "Quit_or_Reset_RemindWindow";
    static constexpr const char* GamePlaySingleWindow = "GamePlaySingleWindow";
    static constexpr const char* GamePlayMultiWindow = "GamePlayMultiWindow";
    static constexpr const char* GameWinWindow = "GameWinWindow";
    static constexpr const char* GameLoseReliveWindow = "GameLoseReliveWindow";
    static constexpr const char* GameLoseWindow = "GameLoseWindow";
    static constexpr const char* GameLoseTryAgainWindow = "GameLoseTryAgainWindow";
};

/// The scenes' music change: the old track fades out and the new one in, each in these seconds.
struct SceneMusic {
    static constexpr float fadeOutSeconds = 0.25f;
    static constexpr float fadeInSeconds = 0.25f;
    static constexpr float volume = 1.f;
};

}  // namespace Game::Scene
