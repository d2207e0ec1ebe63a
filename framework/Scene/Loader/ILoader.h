#pragma once
// A scene loader of the loading-page path: runs its loading steps, then calls onComplete.
#include <any>
#include <functional>

namespace Game::Scene::Loader {

class ILoader {
public:
    virtual ~ILoader() = default;
    virtual void LoadAsync(std::any param, std::function<void()> onComplete) = 0;
};

}  // namespace Game::Scene::Loader
