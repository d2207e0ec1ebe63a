#pragma once
// What the framework and the layers below the platform services need from them: the advert and
// statistics listeners started at start-up, and the network client's message sender. The platform
// layer installs its implementation at start-up; until then (and in tests) every call does nothing.
// Main thread only.
#include <memory>
#include <string_view>

namespace Game {

class IPlatformServices {
public:
    virtual ~IPlatformServices() = default;
    /// Creates and initialises the advert listener (pacing, rewarded-video cooldown). Start-up only.
    virtual void StartAdvertisementListener() {}
    /// Subscribes the statistics listener to the window and end-of-game events. Start-up only.
    virtual void StartStatisticsListener() {}
    /// Hands a text message to the game server's socket client, when one is connected.
    virtual void SendNetMessage(std::string_view /*content*/) {}
};

class PlatformServices {
public:
    /// The installed services, or the default that does nothing.
    static IPlatformServices& Get();
    /// Installs the services; nullptr restores the default.
    static void Install(std::unique_ptr<IPlatformServices> services);
};

}  // namespace Game
