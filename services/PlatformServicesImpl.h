#pragma once
// The platform services as the framework's start-up reaches them: the advert listener, the statistics
// listener and the crediting of purchases. Installed by the launcher; main thread.
#include "framework/Platform/PlatformServices.h"

namespace Game {

class PlatformServicesImpl final : public IPlatformServices {
public:
    /// The advert listener (banner, cooldown, readiness poll) and the crediting of purchase results.
    void StartAdvertisementListener() override;
    void StartStatisticsListener() override;
    // SendNetMessage stays the framework's default until the game-server client installs itself.
};

}  // namespace Game
