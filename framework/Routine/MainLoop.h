#pragma once
// MainLoop: a work queue drained on the main thread once per frame. Enqueue and the instance accessor
// may be called from any thread; making the component itself must happen on the main thread.
#include <functional>
#include <mutex>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace Game::Loop {

class MainLoop final : public Engine::Component {
public:
    /// The live instance, made on first use (on a "[MainLoop]" object kept across loads).
    static MainLoop* instance();
    static void Init();
    /// Queues `action` on the instance.
    static void DispatchMainQueue(std::function<void()> action);

    /// Appends an action; an absent one is ignored.
    void Enqueue(std::function<void()> action);

    void Awake() override;
    void Update() override;

    static void ResetForTests();

private:
    inline static Engine::Ref<MainLoop> m_Instance;
    inline static std::recursive_mutex m_AsyncLock_Instance;
    /// Recursive: an action run under it may enqueue on the same thread.
    inline static std::recursive_mutex m_AsyncLock_FuncList;
    std::vector<std::function<void()>> m_FuncList;
};

}  // namespace Game::Loop
