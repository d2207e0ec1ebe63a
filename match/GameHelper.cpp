/*
 * Checks whether a level or match may be entered, puts its layout and mode into the shared data
 * and then loads the game scene, where the listener takes over. StartLevel goes through
 * EnterLevel, which clears the energy mark that StartLevel sets afterwards. A rewarded video can
 * be ended by the native callback, the timeout or the return to the front; these meet in
 * FinishVideo, where the first one wins. Native features are reached through MatchHooks, and a
 * hook that is not set is treated as unavailable.
 */
#include "match/GameHelper.h"

#include <memory>

#include "data/DataInfoManager.h"
#include "data/DataMgr.h"
#include "data/GlobalData.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/ui/DelayedAction.h"
#include "framework/AppConst.h"
#include "framework/Localization/LocalizationManager.h"
#include "framework/Scene/SceneLoader.h"
#include "match/GameListener.h"
#include "match/GlobalPlayerListener.h"
#include "match/MatchHooks.h"
#include "ui/Generic/MessageBox.h"
#include "ui/Generic/MessageBoxContent.h"

namespace Game {

namespace {

const char* ModeName(GameMode mode) {
    switch (mode) {
        case GameMode::PlayAlone:
            return "PlayAlone";
        case GameMode::PlayWithAI:
            return "PlayWithAI";
        case GameMode::PlayWithPlayer:
            return "PlayWithPlayer";
        case GameMode::PlayWithNetPlayer:
            return "PlayWithNetPlayer";
        case GameMode::PlayForGuid:
            return "PlayForGuid";
    }
    // Reached only by a value outside the enumerators above.
    return "?";
}

/// The completion of the rewarded video under way: runs once, whoever reports first.
std::shared_ptr<std::function<void(bool)>> s_VideoFinish;

// A report is matched by identity: each request has its own shared pointer, and only the one held
// in s_VideoFinish counts. If video A has been reported and B is running, A's late timeout finds
// B's pointer here and returns.
void FinishVideo(const std::shared_ptr<std::function<void(bool)>>& finish, bool watched) {
    if (!finish || s_VideoFinish != finish) return;  // already reported
    // Slot and flag are cleared before the callback runs, so the callback may itself request the
    // next video. The caller's own pointer keeps the function alive meanwhile.
    s_VideoFinish.reset();
    GlobalData::isIn_AdvertisementVideo = false;
    if (*finish) (*finish)(watched);
}

}  // namespace

// Reaching the threshold is enough: with threshold 5, energy 5 passes and 4 does not. Without a
// DataMgr the answer is false.
bool GameHelper::CheckPlayerEnergyForPlay(int energyThresold) {
    DataMgr* data = DataMgr::Instance();
    return data && data->GamePlayerInfo().PlayerEnergy() >= energyThresold;
}

bool GameHelper::StartLevel(int levelId, int energyThresold, bool showBuyEnergyWhenNotEnough) {
    // The layout first: an unknown level must not cost energy.
    DataInfoManager* layouts = DataInfoManager::Instance();
    LevelInfoPtr level = layouts ? layouts->GetLevelData(levelId, true) : nullptr;
    if (!level) {
        Engine::Log::Warning(
            Engine::Format("GameHelper : StartLevel() : no level layout! levelId = {0}", levelId));
        return false;
    }
    if (!CheckPlayerEnergyForPlay(energyThresold)) {
        ShowNoEnergyMessage(showBuyEnergyWhenNotEnough);
        return false;
    }
    // The DataMgr exists here, because the energy check fails without one. The threshold is only a
    // gate and the price is one point: energy 8 with threshold 5 leaves 7.
    PlayerInfo& player = DataMgr::Instance()->GamePlayerInfo();
    player.SetPlayerEnergy(player.PlayerEnergy() - 1);
    EnterLevel(std::move(level));
    // Must follow EnterLevel, which resets the mark to false.
    s_EntryCostEnergy = true;
    return true;
}

void GameHelper::ShowNoEnergyMessage(bool openShop) {
    auto content = std::make_shared<UI::MessageBoxContent>();
    content->contentWord = 59;
    if (openShop) {
        // The hook is looked up when OK is clicked, not when the box is built.
        content->onOkClick = [] {
            if (MatchHooks::Get().showEnergyShop) MatchHooks::Get().showEnergyShop();
        };
        content->closeAnimate = false;
    } else {
        content->onOkClick = [] {};
    }
    UI::MessageBox::Show(content);
}

void GameHelper::EnterLevel(LevelInfoPtr levelInfo) {
    // Cleared at each entry, so that a free level entered after a paid one does not inherit its
    // mark.
    s_EntryCostEnergy = false;
    if (!levelInfo) {
        Engine::Log::Warning("GameHelper : EnterLevel() : levelInfo = null!");
        return;
    }
    DataMgr* data = DataMgr::Instance();
    if (!data) return;
    // Read before the pointer is moved away below, since the log line still needs it.
    const int id = levelInfo->id;
    data->SetGameLevelInfo(std::move(levelInfo));
    data->GamePlayerInfo().SetIsCompleteLv(false);
    // The mode has to be in place before the game runs: GameListener::StartGame starts the table
    // for whatever mode it finds in GlobalData.
    GlobalData::playMode = GameMode::PlayAlone;
    SceneLoader::LoadScene(SceneType::Game);
    Engine::Log::Info(Engine::Format("进入关卡：levelId = {0}", id));
}

void GameHelper::StartGameWithGameMode(GameMode playMode) {
    // An arcade game needs a level id to pick its layout, which this call does not have.
    if (playMode == GameMode::PlayAlone) {
        Engine::Log::Warning(
            Engine::Format("使用 {0} 模式需要调用 GameHelper.StartLevel() 来进入!", ModeName(playMode)));
        return;
    }
    // The AI, two-player and network modes share one layout; the tutorial has its own.
    const int layoutId = playMode == GameMode::PlayForGuid ? kGuideLayoutId : kVersusLayoutId;
    DataInfoManager* layouts = DataInfoManager::Instance();
    LevelInfoPtr level = layouts ? layouts->GetLevelData(layoutId, true) : nullptr;
    if (!level) {
        Engine::Log::Warning(
            Engine::Format("GameHelper : StartGameWithGameMode() : no layout {0}!", layoutId));
        return;
    }
    if (DataMgr* data = DataMgr::Instance()) data->SetGameLevelInfo(std::move(level));
    GlobalData::playMode = playMode;
    SceneLoader::LoadScene(SceneType::Game);
    Engine::Log::Info(Engine::Format("开始游戏, playMode = {0}", ModeName(playMode)));
}

void GameHelper::ExitLevel() {
    if (GameListener* listener = GameListener::Current()) listener->ExitLevel();
}

void GameHelper::ResetCurrentLevel() {
    if (GameListener* listener = GameListener::Current()) listener->ResetLevel();
}

LevelInfoPtr GameHelper::CheckContinueLevel() {
    // The flag drops at the first call, even when that answer is nullptr, so later calls read the
    // current profile.
    if (GlobalPlayerListener::shouldCheckContinueLevel) {
        // The first question of the run answers with what the saved profile had at start-up.
        GlobalPlayerListener::shouldCheckContinueLevel = false;
        return GlobalPlayerListener::continueLevel;
    }
    DataMgr* data = DataMgr::Instance();
    if (!data) return nullptr;
    PlayerInfo& player = data->GamePlayerInfo();
    return player.IsExistContinueLv ? player.mPlayerSaveLevelInfo : nullptr;
}

bool GameHelper::IsEnableAdvertisement() {
    DataMgr* data = DataMgr::Instance();
    // In whole numbers this means "at least": were the setting 10, a passed level of 10 would do
    // and 9 would not. The versus count below works the same way, and either condition alone is
    // sufficient.
    if (data && data->GamePlayerInfo().PlayerPassLvMax() > GlobalData::advertisement_enable_levelId - 1)
        return true;
    const auto& played = MatchHooks::Get().versusMatchesPlayed;
    return played && played() > GlobalData::advertisement_enable_play_vs - 1;
}

bool GameHelper::ShowInterstitialAD() {
    if (!IsEnableAdvertisement()) return false;
    const double now = Engine::Time::realtimeSinceStartup();
    // A negative time stands for no interstitial yet and skips the spacing. The limit itself still
    // refuses: after one at 300 s, a request at 420 s is turned down and one at 421 s may go on.
    if (GlobalData::lastTime_PlayInterstitialAD >= 0.f &&
        now - GlobalData::lastTime_PlayInterstitialAD <= kInterstitialSpacing)
        return false;
    MatchHooks& hooks = MatchHooks::Get();
    if (!hooks.interstitialReady || !hooks.interstitialReady() || !hooks.showInterstitialAd) return false;
    // Raised before the hook runs, so code called during the showing already sees it. It is taken
    // back here only when the showing fails.
    GlobalData::isIn_InterstitialAD = true;
    Engine::Log::Info("try 显示插屏广告");
    if (hooks.showInterstitialAd()) {
        // Stamped on success only, so a failed attempt does not start a new waiting time.
        GlobalData::lastTime_PlayInterstitialAD = static_cast<float>(now);
        return true;
    }
    GlobalData::isIn_InterstitialAD = false;
    return false;
}

void GameHelper::WatchAdvertisementVideo(std::function<void(bool)> onFinish) {
    if (GlobalData::isIn_AdvertisementVideo && s_VideoFinish) return;
    auto finish = std::make_shared<std::function<void(bool)>>(std::move(onFinish));
    // Stored before the hook is called, so that a report arriving during that call already finds
    // its request.
    s_VideoFinish = finish;
    GlobalData::isIn_AdvertisementVideo = true;
    Engine::Log::Info("try 显示视频广告");
    const auto& show = MatchHooks::Get().showRewardVideo;
    // A missing hook and a refused start both end the request at once with false, and no timeout
    // is set up.
    if (!show || !show([finish](bool watched) { FinishVideo(finish, watched); })) {
        FinishVideo(finish, false);
        return;
    }
    // The timeout is not cancelled when the video reports earlier; FinishVideo then ignores it
    // because the slot has changed.
    Engine::UI::DelayedActions::Run(
        kVideoTimeout, [finish] { FinishVideo(finish, false); }, true);
}

void GameHelper::GotoComment() {
    if (const auto& rate = MatchHooks::Get().turnToRate) rate();
    Engine::Log::Info("go to comment!");
}

void GameHelper::GotoEmail_ContactUs() {
    if (const auto& send = MatchHooks::Get().sendEmail) {
        // A word that is missing from the tables becomes an empty string, so the mail is still
        // sent to the native side.
        auto word = [](int id) { return LocalizationManager::GetWordMsgByID(id).value_or(""); };
        // The only native side is the Android activity; the body names its platform.
        send(word(10002), word(10001), Engine::Format(word(10003), "Android", AppConst::GameVerison));
    }
    Engine::Log::Info("go to email!");
}

void GameHelper::OnApplicationResumed() {
    if (!s_VideoFinish) return;
    // The bridge reports a watched video right after the game comes back; give it a moment.
    auto finish = s_VideoFinish;
    // The pointer is captured now, so this check can fail only the video pending at the moment of
    // return, not one requested within the following second.
    Engine::UI::DelayedActions::Run(
        1.f, [finish] { FinishVideo(finish, false); }, true);
}

void GameHelper::ResetForTests() {
    // Drops a pending request without calling its callback; timers still running find no match and
    // do nothing.
    s_VideoFinish.reset();
    s_EntryCostEnergy = false;
    GlobalData::isIn_AdvertisementVideo = false;
}

}  // namespace Game
