#pragma once
// Every singleton type (and every class with process-wide static state) registers a reset function here
// when its state is first made, so a test fixture can start from nothing:
//   Game::SingletonRegistry::ResetAllForTests();
// The game itself never resets: singletons live for the process.
#include <mutex>
#include <vector>

namespace Game {

class SingletonRegistry {
public:
    using ResetFn = void (*)();

    /// Adds `reset` once (a second registration of the same function is ignored).
    static void Register(ResetFn reset);
    /// Calls every registered reset, the most recently registered first. Test fixtures only.
    static void ResetAllForTests();

private:
    static std::recursive_mutex& Lock();
    static std::vector<ResetFn>& Resets();
};

}  // namespace Game
