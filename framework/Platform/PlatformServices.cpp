#include "framework/Platform/PlatformServices.h"

namespace Game {
namespace {

std::unique_ptr<IPlatformServices>& Installed() {
    static std::unique_ptr<IPlatformServices> services;
    return services;
}

}  // namespace

IPlatformServices& PlatformServices::Get() {
    static IPlatformServices none;
    auto& installed = Installed();
    return installed ? *installed : none;
}

void PlatformServices::Install(std::unique_ptr<IPlatformServices> services) {
    Installed() = std::move(services);
}

}  // namespace Game
