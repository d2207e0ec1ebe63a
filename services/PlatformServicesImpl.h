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
    /// Hands the text to the game-server client's socket (nothing is sent while it is not connected).
    void SendNetMessage(std::string_view content) override;
};

}  // namespace Game
