/*
 * Supplies the text keys under which the bus files and finds its listeners.
 */
#pragma once
// The names of the game's bus messages, each declared once here; never retype them at call sites.

namespace Game::MsgEvent {

// The bus copies these into std::string keys, so matching goes by exact text and not by address: a
// listener added under "onGameEnd" would register without error and never hear "OnGameEnd". Two
// constants with equal text would share one listener list.
struct MessageType {
    static constexpr const char* SceneLoadingProgress = "SceneLoadingProgress";
    static constexpr const char* OnSceneLoaderCompleted = "OnSceneLoaderCompleted";
    static constexpr const char* OnGameEnd = "OnGameEnd";
    static constexpr const char* EnableMoveCue = "EnableMoveCue";
    static constexpr const char* DisableMoveCue = "DisableMoveCue";
    static constexpr const char* ResetBallHitPoint = "ResetBallHitPoint";
    static constexpr const char* GuideNotify = "GuideNotify";
    static constexpr const char* EnterUIData = "EnterUIData";
    static constexpr const char* OnGameReallyLose = "OnGameReallyLose";
    static constexpr const char* OnGameManualRetry = "OnGameManualRetry";
    static constexpr const char* OnGameManualQuit = "OnGameManualQuit";
    static constexpr const char* OnLanguageChanged = "OnLanguageChanged";
    static constexpr const char* OnBackFromInterstitialAD = "OnBackFromInterstitialAD";
};

}  // namespace Game::MsgEvent
