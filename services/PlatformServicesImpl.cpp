#include "services/PlatformServicesImpl.h"

#include "services/Advert/AdvertisementListener.h"
#include "services/Shop/PurchaseCrediting.h"
#include "services/Statistics/StatisticsListener.h"

namespace Game {

void PlatformServicesImpl::StartAdvertisementListener() {
    AdvertisementListener::Instance();
    PurchaseCrediting::Init();
}

void PlatformServicesImpl::StartStatisticsListener() {
    StatisticsListener::Init();
}

}  // namespace Game
