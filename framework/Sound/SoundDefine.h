/*
 * Gives call sites compile-time constants for clip names, so a clip is swapped by editing one
 * string here. Several constants hold the same string, so the number of names is larger than the
 * number of distinct clips, and changing one constant leaves the others that share its string as
 * they were.
 */
#pragma once
// Names of the game's sound clips (the file stems under "Audio/") and the folders loaded at start-up.
#include <array>

namespace Game {

struct SoundDefine {
    static constexpr const char* BGM_Lobby = "GameMusic #2";
    static constexpr const char* BGM_LevelList = "GameMusic #1";
    // Same string as BGM_Lobby, so the lobby and the game name one clip, while BGM_LevelList names
    // another.
    static constexpr const char* BGM_Game = "GameMusic #2";
    static constexpr const char* WinGame = "7Combo #1";
    static constexpr const char* LoseGame = "FoulCatcall";
    static constexpr const char* WinGame_Score = "WheelRotate #1";
    static constexpr const char* GetScore = "GetScore";
    static constexpr const char* TurnEnd = "TimeEnd #1";
    static constexpr const char* Star = "Star #1";
    static constexpr const char* SwitchPage = "DialogSwitch #1";
    // The three button constants share one string; giving one its own sound means changing that
    // line alone.
    static constexpr const char* NormalButton = "CommonSelect #1";
    static constexpr const char* OkButton = "CommonSelect #1";
    static constexpr const char* CancelButton = "CommonSelect #1";
    static constexpr const char* OpenWindow = "CommonConfirm #1";
    static constexpr const char* CloseWindow = "CommonClose #1";
    static constexpr const char* CoinGet = "GetPrize #1";
    static constexpr const char* Warning = "caution #1";
    static constexpr const char* Clap = "Clap";
    static constexpr const char* Clap_1 = "Clap_1";
    static constexpr const char* Clap_2 = "Clap_2";
    // Same string as LoseGame.
    static constexpr const char* FoulCatcall = "FoulCatcall";
    static constexpr const char* BuySuccess = "BuySuccess #1";
    static constexpr const char* Countdown = "Countdown #1";

    /// Resource folders whose clips are all loaded at start-up.
    static constexpr std::array<const char*, 1> soundsPaths = {"Audio/"};
};

}  // namespace Game
