#include "framework/Singleton/SingletonRegistry.h"

#include <algorithm>

namespace Game {

std::recursive_mutex& SingletonRegistry::Lock() {
    static std::recursive_mutex lock;
    return lock;
}

std::vector<SingletonRegistry::ResetFn>& SingletonRegistry::Resets() {
    static std::vector<ResetFn> resets;
    return resets;
}

void SingletonRegistry::Register(ResetFn reset) {
    if (!reset) return;
    std::lock_guard<std::recursive_mutex> lock(Lock());
    auto& resets = Resets();
    if (std::find(resets.begin(), resets.end(), reset) == resets.end()) resets.push_back(reset);
}

void SingletonRegistry::ResetAllForTests() {
    std::vector<ResetFn> copy;
    {
        std::lock_guard<std::recursive_mutex> lock(Lock());
        copy = Resets();
    }
    // Latest first: a singleton made by another one's set-up goes before the one that made it.
    for (auto it = copy.rbegin(); it != copy.rend(); ++it) (*it)();
}

}  // namespace Game
