/*
 * Builds analytics events of one name and one key-value pair and passes them to the SDK through
 * Send. Operations that take a numeric kind or a star count turn it into a key with Pick, and an
 * index outside their key list sends nothing. Level ids, coin amounts and entry counts travel as
 * the value text.
 */
#include "services/Statistics/StatisticsHelper.h"

#include <string>

#include "engine/core/Log.h"
#include "services/SDK/SDKManager.h"
#include "services/ServiceData.h"

namespace Game {
namespace {

void Send(const std::string& eventName, const std::string& key, const std::string& value) {
    if (SDKManager* sdk = SDKManager::Instance()) sdk->SendFlurryEvent(eventName, {{key, value}});
}

std::string LevelValue(int levelId) {
    return "关卡ID: " + std::to_string(levelId);
}

/// The key of `index` in `keys`, or nullptr when out of range.
template <size_t N>
const char* Pick(const char* const (&keys)[N], int index) {
    // Negative indexes are refused too: SendGetStar passes starCount - 1, so 0 stars gives -1 and
    // no event.
    return index >= 0 && index < static_cast<int>(N) ? keys[index] : nullptr;
}

}  // namespace

const char* StatisticsHelper::ModeEnterTypeName(ModeEnterType type) {
    // The entries follow the numeric values of ModeEnterType. StatisticsListener also uses these
    // strings as the keys of its profile counters, so a renamed entry would start counting from 0
    // again.
    static const char* const names[] = {"mode_select", "mode_arcade",    "mode_vs_ai",
                                        "play_vs_ai",  "mode_vs_player", "play_vs_player"};
    const char* name = Pick(names, static_cast<int>(type));
    return name ? name : "";
}

void StatisticsHelper::SendGetStar(int levelId, int starCount) {
    static const char* const keys[] = {"one_star", "two_star", "three_star"};
    if (const char* key = Pick(keys, starCount - 1)) Send("level_star", key, LevelValue(levelId));
}

void StatisticsHelper::SendLevelFinish(int levelId, bool isWin) {
    Send("finish_a_level", isWin ? "win" : "lose", LevelValue(levelId));
}

void StatisticsHelper::SendRelive(int levelId) {
    // Type 0 is the fallback: without a data manager, or without rules for the level, the event is
    // sent as "turn".
    int levelType = 0;
    if (DataMgr* data = ServiceData::ExistingDataMgr()) {
        if (const LevelSetInfoDetail* rules = data->GameLevelSetInfo().GetLevelSetInfoDetail(levelId))
            levelType = rules->LevelType();
    }
    Send("buy_extra_move", levelType != 0 ? "time" : "turn", LevelValue(levelId));
}

void StatisticsHelper::SendReliveType(int levelId, int reliveType) {
    static const char* const keys[] = {"watch_ad", "pay_coins", "give_up"};
    if (const char* key = Pick(keys, reliveType)) Send("how_to_buy_extra_move", key, LevelValue(levelId));
}

void StatisticsHelper::SendGetCoin(int coinCount, int getType) {
    static const char* const keys[] = {"from_ad", "from_iap"};
    // For example, SendGetCoin(1999, 1) sends "gain_coin" with "from_iap" set to "1999".
    if (const char* key = Pick(keys, getType)) Send("gain_coin", key, std::to_string(coinCount));
}

void StatisticsHelper::SendUseCoin(int coinCount, int useType) {
    static const char* const keys[] = {"buy_extra_move", "buy_life", "cancel"};
    if (const char* key = Pick(keys, useType)) Send("use_coin", key, std::to_string(coinCount));
}

void StatisticsHelper::SendFirstPasslevel(int levelId) {
    Send("arcade_level", "first_win", LevelValue(levelId));
}

void StatisticsHelper::SendLevelLose(int levelId, int remainBallCount) {
    // The ball count becomes part of the key: 3 balls left gives "lose_3", under the same event
    // name as "first_win".
    Send("arcade_level", Engine::Format("lose_{0}", remainBallCount), LevelValue(levelId));
}

void StatisticsHelper::SendModeEnter(ModeEnterType type, int enterCount) {
    Send("mode_enter", ModeEnterTypeName(type), Engine::Format("第{0}次", enterCount));
}

}  // namespace Game
