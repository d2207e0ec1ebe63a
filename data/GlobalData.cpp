/*
 * Reads and writes three on/off settings as 1 or 0 in the preference store, with no copy held
 * here, so a read after a set goes back to the store. The rest of the class is plain static state.
 */
#include "data/GlobalData.h"

#include "engine/platform/Preferences.h"

namespace Game {

bool GlobalData::IsBGMEnable() {
    return Engine::Preferences::GetInt(SaveKey_BGM, 1) == 1;
}
void GlobalData::SetIsBGMEnable(bool on) {
    Engine::Preferences::SetInt(SaveKey_BGM, on ? 1 : 0);
}
bool GlobalData::IsSoundEnable() {
    return Engine::Preferences::GetInt(SaveKey_Sound, 1) == 1;
}
void GlobalData::SetIsSoundEnable(bool on) {
    Engine::Preferences::SetInt(SaveKey_Sound, on ? 1 : 0);
}
bool GlobalData::ShouldPlayGuideWhenPvP() {
    return Engine::Preferences::GetInt(SaveKey_GuidePvP, 1) == 1;
}
void GlobalData::SetShouldPlayGuideWhenPvP(bool on) {
    Engine::Preferences::SetInt(SaveKey_GuidePvP, on ? 1 : 0);
}

// Repeats the header's initial values, so change both together. The stored settings are not
// touched.
void GlobalData::ResetForTests() {
    showRemindDialogWhenGameGoBackground = false;
    isIn_AdvertisementVideo = false;
    isIn_InterstitialAD = false;
    lastTime_PlayInterstitialAD = -1.f;
    last_played_levelId = AppConst::FirstLevelId;
    last_passed_levelId = -1;
    playMode = GameMode::PlayAlone;
    PvPGuideMode = GameMode::PlayWithAI;
}

}  // namespace Game
