/*
 * Forwards the framework's start-up calls and outgoing messages to the game's own listeners and
 * network client.
 */
#include "services/PlatformServicesImpl.h"

#include "services/Advert/AdvertisementListener.h"
#include "services/Shop/PurchaseCrediting.h"
#include "services/Statistics/StatisticsListener.h"
#include "services/net/NetMgr.h"

namespace Game {

void PlatformServicesImpl::StartAdvertisementListener() {
    AdvertisementListener::Instance();
    PurchaseCrediting::Init();
}

void PlatformServicesImpl::StartStatisticsListener() {
    StatisticsListener::Init();
}

void PlatformServicesImpl::SendNetMessage(std::string_view content) {
    // Without a network manager the text is dropped, not queued.
    if (NetMgr* net = NetMgr::Instance()) net->SendNetMessage(content);
}

}  // namespace Game
