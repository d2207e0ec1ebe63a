#pragma once
// Small process-wide state of the run shared by several subsystems, and the three settings kept in the
// preference store. Main thread.
#include "data/GameMode.h"
#include "framework/AppConst.h"

namespace Game {

class GlobalData {
public:
    static constexpr int comment_remaind_levelId = 10008;
    static constexpr int advertisement_enable_levelId = 10010;
    static constexpr int advertisement_enable_play_vs = 10;

    /// When true, sending the game to the background during play asks whether to leave; nothing sets it.
    static inline bool showRemindDialogWhenGameGoBackground = false;
    static inline bool isIn_AdvertisementVideo = false;
    static inline bool isIn_InterstitialAD = false;
    /// Real time of the last interstitial advert; -1 = none yet.
    static inline float lastTime_PlayInterstitialAD = -1.f;
    static inline int last_played_levelId = AppConst::FirstLevelId;
    static inline int last_passed_levelId = -1;
    static inline GameMode playMode = GameMode::PlayAlone;
    /// The versus mode tapped when the guided match was started in its place.
    static inline GameMode PvPGuideMode = GameMode::PlayWithAI;

    /// Settings in the preference store ("setting_bgm", "setting_sound", "guide_ShouldPlayGuideWhenPvP"),
    /// default on; only a stored 1 reads as on. The setters only store; the next profile save flushes.
    static bool IsBGMEnable();
    static void SetIsBGMEnable(bool on);
    static bool IsSoundEnable();
    static void SetIsSoundEnable(bool on);
    static bool ShouldPlayGuideWhenPvP();
    static void SetShouldPlayGuideWhenPvP(bool on);

    /// Tests: the statics back to their start values.
    static void ResetForTests();

private:
    static constexpr const char* SaveKey_BGM = "setting_bgm";
    static constexpr const char* SaveKey_Sound = "setting_sound";
    static constexpr const char* SaveKey_GuidePvP = "guide_ShouldPlayGuideWhenPvP";
};

}  // namespace Game
