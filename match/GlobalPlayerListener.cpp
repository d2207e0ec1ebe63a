#include "match/GlobalPlayerListener.h"

#include <cmath>

#include "data/DataMgr.h"
#include "engine/core/Log.h"
#include "framework/Core/Delegate.h"
#include "framework/MsgEvent/MessageCenter.h"
#include "match/EventMsgHelper.h"
#include "match/MatchHooks.h"
#include "ui/Generic/MessageBox.h"
#include "ui/Generic/MessageBoxContent.h"

namespace Game {

namespace {

bool s_Initialised = false;

void OnPlayerContinueLevelInfo(const LevelInfo& level) {
    GlobalPlayerListener::continueLevel = level.Clone();
}

void OnNewPassedLv(int levelId) {
    GlobalPlayerListener::newPassedLevelId = levelId;
    if (MatchHooks::Get().sendFirstPassLevel) MatchHooks::Get().sendFirstPassLevel(levelId);
}

/// The leave and lose messages need a listener; nothing else is done with them here.
void Ignore(MsgEvent::MessageEvent&) {}

}  // namespace

void GlobalPlayerListener::Init() {
    if (s_Initialised) return;
    DataMgr* data = DataMgr::Instance();
    if (!data) return;
    s_Initialised = true;
    PlayerInfo& player = data->GamePlayerInfo();
    player.ContinueLevel += Delegate<void(const LevelInfo&)>(&OnPlayerContinueLevelInfo);
    player.AddNewPassedLv += Delegate<void(int)>(&OnNewPassedLv);
    auto* bus = MsgEvent::MessageCenter::Instance();
    for (const char* message :
         {EventMsgHelper::kGameReallyLose, EventMsgHelper::kGameManualRetry, EventMsgHelper::kGameManualQuit})
        bus->AddListener(message, Delegate<void(MsgEvent::MessageEvent&)>(&Ignore), -1);
}

std::optional<int> GlobalPlayerListener::ProductNumber(const std::string& goodsId) {
    const std::string prefix = kProductPrefix;
    if (goodsId.size() != prefix.size() + 1 || goodsId.compare(0, prefix.size(), prefix) != 0)
        return std::nullopt;
    const char last = goodsId.back();
    if (last < '1' || last > '7') return std::nullopt;
    return last - '0';
}

int GlobalPlayerListener::CoinsOf(int product) {
    if (product < 1 || product > 6) return 0;
    DataMgr* data = DataMgr::Instance();
    if (!data) return 0;
    const std::vector<float>& pack = data->GamePlayerInfo().PlayerIapjb(7 - product);
    return pack.size() > 2 ? static_cast<int>(std::lround(pack[2])) : 0;
}

void GlobalPlayerListener::OnPayCallBack(const std::string& goodsId, bool success) {
    if (!success) {
        auto content = std::make_shared<UI::MessageBoxContent>();
        content->contentWord = 67;
        content->onOkClick = [] {};
        UI::MessageBox::Show(content);
        return;
    }
    // A paid purchase must never be lost in silence: an unknown id is logged with what was bought.
    const std::optional<int> product = ProductNumber(goodsId);
    if (!product) {
        Engine::Log::Error(Engine::Format(
            "GlobalPlayerListener : OnPayCallBack() : can not find GoodsType from goodsID! goodsID = {0}",
            goodsId));
        return;
    }
    if (*product == 7) {
        OnBuyEnergySucess();
    } else {
        OnBuyCoinSucess(*product);
    }
}

void GlobalPlayerListener::OnBuyCoinSucess(int product) {
    const int coins = CoinsOf(product);
    PlayerInfo& player = DataMgr::Instance()->GamePlayerInfo();
    player.SetPlayerHealth(player.PlayerHealth() + coins);
    MatchHooks& hooks = MatchHooks::Get();
    if (hooks.showGetCoinWindow) hooks.showGetCoinWindow("get_coin", "coin", coins);
    if (hooks.sendGetCoin) hooks.sendGetCoin(coins, 1);
}

void GlobalPlayerListener::OnBuyEnergySucess() {
    PlayerInfo& player = DataMgr::Instance()->GamePlayerInfo();
    const int energy = player.PlayerIaptl();
    player.SetPlayerEnergy(player.PlayerEnergy() + energy);
    if (MatchHooks::Get().showGetCoinWindow)
        MatchHooks::Get().showGetCoinWindow("get_energy", "energy", energy);
}

void GlobalPlayerListener::ResetForTests() {
    s_Initialised = false;
    shouldCheckContinueLevel = true;
    continueLevel.reset();
    newPassedLevelId = 0;
}

}  // namespace Game
