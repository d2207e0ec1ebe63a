#pragma once
// The seam through which the framework's scenes reach the window system, which lives in a layer above
// (the UI framework registers its implementation at start-up). Until one is registered every call does
// nothing, so the framework runs, and is tested, without any window system.
#include <functional>
#include <memory>

namespace Game::UIHooks {

class IWindowService {
public:
    virtual ~IWindowService() = default;
    /// Destroys every window not marked to survive scene loads (making the window manager if needed).
    virtual void DestroyAllWindow() = 0;
    /// Shows the generic loading page.
    virtual void OpenLoadingPage() = 0;
    /// Hides the generic loading page when the window manager exists, then calls `onCloseFinish` if given.
    virtual void CloseLoadingPage(std::function<void()> onCloseFinish) = 0;
};

/// Installs the window system's implementation (nullptr restores the no-op one).
void SetWindowService(std::shared_ptr<IWindowService> service);
/// The installed implementation, or the no-op one.
IWindowService& WindowService();

}  // namespace Game::UIHooks
