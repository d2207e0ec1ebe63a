/*
 * Collects callables under a lock and runs them in Update. One mutex guards finding or making the
 * instance, the other guards the queue. instance() leads to Init, which adopts a component the
 * engine already has or creates one, whose Awake then fills m_Instance.
 */
#include "framework/Routine/MainLoop.h"

#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "framework/Singleton/SingletonRegistry.h"

namespace Game::Loop {

MainLoop* MainLoop::instance() {
    if (MainLoop* live = m_Instance.Get()) return live;
    // Init looks again under this lock, so of two callers that both found no instance only one
    // makes it.
    std::lock_guard<std::recursive_mutex> lock(m_AsyncLock_Instance);
    Init();
    return m_Instance.Get();
}

void MainLoop::Init() {
    if (m_Instance.Get()) return;
    SingletonRegistry::Register(&ResetForTests);
    Engine::Engine& engine = Engine::Engine::Current();
    if (MainLoop* found = engine.FindObjectOfType<MainLoop>()) {
        m_Instance = found;
        return;
    }
    engine.CreateObject("[MainLoop]").AddComponent<MainLoop>();  // its Awake registers it
}

void MainLoop::DispatchMainQueue(std::function<void()> action) {
    if (MainLoop* loop = instance()) loop->Enqueue(std::move(action));
}

void MainLoop::Awake() {
    sceneObject().engine().KeepAcrossLoads(sceneObject());
    m_Instance = this;
}

void MainLoop::Enqueue(std::function<void()> action) {
    if (!action) return;
    std::lock_guard<std::recursive_mutex> lock(m_AsyncLock_FuncList);
    m_FuncList.push_back(std::move(action));
}

void MainLoop::Update() {
    // Held for the whole pass, so Enqueue on another thread waits until the queued actions have
    // run.
    std::lock_guard<std::recursive_mutex> lock(m_AsyncLock_FuncList);
    if (m_FuncList.empty()) return;
    // Index walk: actions queued meanwhile on this thread run in the same pass.
    for (size_t i = 0; i < m_FuncList.size(); ++i) {
        // A copy, since an action that enqueues may make the vector reallocate, which would leave
        // a reference dangling.
        std::function<void()> action = m_FuncList[i];
        if (action) action();
    }
    m_FuncList.clear();
}

void MainLoop::ResetForTests() {
    std::lock_guard<std::recursive_mutex> lock(m_AsyncLock_Instance);
    m_Instance.Reset();
}

}  // namespace Game::Loop
