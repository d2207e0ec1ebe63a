/*
 * Keeps one shared window service in a function-local static and lends it out by reference,
 * falling back to a do-nothing one.
 */
#include "framework/UIHooks/IWindowService.h"

namespace Game::UIHooks {
namespace {

class NoWindowService final : public IWindowService {
public:
    void DestroyAllWindow() override {}
    void OpenLoadingPage() override {}
    void CloseLoadingPage(std::function<void()>) override {}
};

std::shared_ptr<IWindowService>& Installed() {
    static std::shared_ptr<IWindowService> service;
    return service;
}

}  // namespace

void SetWindowService(std::shared_ptr<IWindowService> service) {
    Installed() = std::move(service);
}

// Fetch the reference afresh for each use, since replacing the service can destroy the object
// behind an older one.
IWindowService& WindowService() {
    static NoWindowService none;
    const auto& installed = Installed();
    return installed ? *installed : static_cast<IWindowService&>(none);
}

}  // namespace Game::UIHooks
