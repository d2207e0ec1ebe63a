#pragma once
// A window that animates its entrance and exit. Each call reports its end exactly once through
// onComplete; the window stays locked until then.
#include <functional>

namespace Game::UI {

class IWindowAnimation {
public:
    virtual ~IWindowAnimation() = default;
    virtual void EnterAnimation(std::function<void()> onComplete) = 0;
    virtual void ExitAnimation(std::function<void()> onComplete) = 0;
};

}  // namespace Game::UI
