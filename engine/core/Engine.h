#pragma once
// The engine: owns scene objects, modules (physics, rendering, audio, input) and time; runs frames.
//
// One frame (Step):
//   modules' OnFrameStart (input) -> Start of new components -> fixed steps (FixedUpdate, modules'
//   OnFixedStep = physics and contacts, WaitForFixedUpdate routines) -> Update -> routines and delayed
//   calls -> LateUpdate -> modules' OnRender -> WaitForEndOfFrame routines -> destruction of what was
//   destroyed during the frame -> a requested scene load.
// Everything runs on the thread that created the engine (the main thread).
#include <any>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/core/InvokeRunner.h"
#include "engine/core/Log.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/RoutineRunner.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"

namespace Engine {

/// A subsystem that the frame calls at fixed points. Owned by the engine, destroyed after all objects.
class EngineModule {
public:
    virtual ~EngineModule() = default;
    /// Start of every frame, before any component hook (input polling).
    virtual void OnFrameStart() {}
    /// After FixedUpdate of every fixed step: `dt` scaled seconds (physics, then contact dispatch).
    virtual void OnFixedStep(float /*dt*/) {}
    /// After LateUpdate of every frame.
    virtual void OnRender() {}
    /// After a scene load has built the new scene.
    virtual void OnSceneLoaded(const std::string& /*name*/) {}
};

using SceneBuilder = std::function<void(Engine&)>;

class Engine {
public:
    explicit Engine(std::unique_ptr<Clock> clock = std::make_unique<SteadyClock>());
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    /// The engine of this process (the most recently created one still alive).
    static Engine& Current();
    static Engine* CurrentOrNull();

    // ---- time ----
    TimeState& time() { return m_Time; }
    const Clock& clock() const { return *m_Clock; }
    int targetFrameRate() const { return m_TargetFrameRate; }
    void SetTargetFrameRate(int fps) { m_TargetFrameRate = fps; }

    // ---- frames ----
    /// Runs one frame that advances real time by the clock's reading since the last frame.
    void Step();
    /// Runs one frame with an explicit real delta (tests, benchmarks).
    void StepWithDelta(double realDeltaSeconds);
    void SendApplicationFocus(bool focus);
    void SendApplicationPause(bool paused);
    /// Asks the host loop to end; OnApplicationQuit runs on Shutdown.
    void Quit() { m_QuitRequested = true; }
    bool quitRequested() const { return m_QuitRequested; }
    /// OnApplicationQuit on every component, then every object destroyed, the most recently made root
    /// first. Idempotent.
    void Shutdown();

    // ---- scenes ----
    void RegisterScene(std::string name, SceneBuilder builder);
    bool HasScene(std::string_view name) const;
    /// Replaces the current scene at the end of this frame: every object not kept across loads is
    /// destroyed, then the builder runs. Unknown names are logged and ignored.
    void LoadScene(std::string_view name);
    /// Loads at once, outside a frame (start-up and tests).
    void LoadSceneNow(std::string_view name);
    const std::string& activeSceneName() const { return m_ActiveScene; }
    /// Called after each scene load with the scene's name.
    int AddSceneLoadedListener(std::function<void(const std::string&)> listener);
    void RemoveSceneLoadedListener(int id);
    /// Called at each scene load with the previous and the new scene's name, once the new scene is
    /// built and before the scene-loaded listeners.
    int AddActiveSceneChangedListener(std::function<void(const std::string&, const std::string&)> listener);
    void RemoveActiveSceneChangedListener(int id);
    std::size_t sceneListenerCount() const {
        return m_SceneLoadedListeners.size() + m_ActiveSceneChangedListeners.size();
    }

    // ---- objects ----
    SceneObject& CreateObject(std::string name, SceneObject* parent = nullptr);
    /// Marks the object (and its subtree) or component for destruction at the end of the frame.
    void Destroy(Object* object);
    void Destroy(Object* object, float delaySeconds);
    /// Destroys now; never from inside the object's own hooks.
    void DestroyImmediate(Object* object);
    void KeepAcrossLoads(SceneObject& object);
    SceneObject* Find(std::string_view name) const;
    const std::vector<std::unique_ptr<SceneObject>>& objects() const { return m_Objects; }
    /// First live component of T on an active object (or any object with includeInactive).
    template <class T>
    T* FindObjectOfType(bool includeInactive = false) const {
        for (const auto& o : m_Objects) {
            if (o->destroyQueued() || (!includeInactive && !o->activeInHierarchy())) continue;
            if (T* t = o->GetComponent<T>()) return t;
        }
        return nullptr;
    }
    template <class T>
    std::vector<T*> FindObjectsOfType(bool includeInactive = false) const {
        std::vector<T*> out;
        for (const auto& o : m_Objects) {
            if (o->destroyQueued() || (!includeInactive && !o->activeInHierarchy())) continue;
            for (T* t : o->GetComponents<T>()) out.push_back(t);
        }
        return out;
    }

    // ---- modules ----
    template <class T, class... Args>
    T& AddModule(Args&&... args) {
        auto module = std::make_unique<T>(std::forward<Args>(args)...);
        T& ref = *module;
        m_ModuleIndex[std::type_index(typeid(T))] = module.get();
        m_Modules.push_back(std::move(module));
        return ref;
    }
    template <class T>
    T* GetModule() const {
        auto it = m_ModuleIndex.find(std::type_index(typeid(T)));
        return it == m_ModuleIndex.end() ? nullptr : static_cast<T*>(it->second);
    }

    // ---- routines and delayed calls (reached through Component; run by RoutineRunner, InvokeRunner) ----
    RoutineId StartRoutine(Component& owner, Routine routine, std::string name);
    void StopRoutine(const Component& owner, RoutineId id);
    void StopRoutines(const Component& owner, std::string_view name);
    void StopAllRoutines(const Component& owner);
    bool IsRoutineRunning(RoutineId id) const;
    void AddInvoke(Component& owner, std::string_view method, float delay, float repeat);
    void CancelInvokes(const Component& owner, std::string_view method, bool all);
    bool IsInvoking(const Component& owner, std::string_view method, bool any) const;

    /// Calls `fn`, logging any exception with `where` instead of letting it escape.
    template <class F>
    static bool Guard(const char* where, F&& fn);

private:
    friend class SceneObject;
    friend class Component;
    struct DelayedDestroy {
        double at;
        std::shared_ptr<LifeToken> token;
        Object* object;
    };

    void RegisterComponent(Component& c);
    void AwakeAndEnable(Component& c);
    void RunStarts();
    void RunFixedSteps();
    void FlushDestroyed();
    void DestroyObjectNow(SceneObject& object);
    void QueueDestroy(SceneObject& object);
    void CallDisableAndDestroy(Component& c);
    void DoSceneLoad(const std::string& name);
    /// Calls `fn` on each live, started (unless not required), active and enabled component, except
    /// those whose `skip` flag is set.
    template <class F>
    void ForEachActiveComponent(const char* where, F&& fn, bool requireStarted = true,
                                bool Component::*skip = nullptr);

    std::unique_ptr<Clock> m_Clock;
    TimeState m_Time;
    double m_LastClock = 0.0;
    double m_FixedAccumulator = 0.0;
    int m_TargetFrameRate = -1;
    bool m_QuitRequested = false;
    bool m_ShutDown = false;
    Engine* m_PreviousCurrent = nullptr;

    std::vector<std::unique_ptr<SceneObject>> m_Objects;
    std::vector<Component*> m_Components;  ///< every live component, in creation order
    /// Components not yet started, in creation order: the start passes walk these, not every component.
    std::vector<Component*> m_Unstarted;
    bool m_HasDestroyQueue = false;
    bool m_HasDead = false;  ///< a component or object died since the lists were last swept
    std::vector<DelayedDestroy> m_DelayedDestroys;

    RoutineRunner m_Routines;  ///< reads m_Time and m_Clock, declared above
    InvokeRunner m_Invokes;

    std::unordered_map<std::string, SceneBuilder> m_Scenes;
    std::string m_ActiveScene;
    std::string m_PendingScene;
    std::vector<std::pair<int, std::function<void(const std::string&)>>> m_SceneLoadedListeners;
    std::vector<std::pair<int, std::function<void(const std::string&, const std::string&)>>>
        m_ActiveSceneChangedListeners;
    int m_NextListenerId = 1;

    std::vector<std::unique_ptr<EngineModule>> m_Modules;
    std::unordered_map<std::type_index, EngineModule*> m_ModuleIndex;
};

template <class F>
bool Engine::Guard(const char* where, F&& fn) {
    try {
        fn();
        return true;
    } catch (const std::exception& e) {
        Log::Exception(std::string(DemangledName(typeid(e))) + ": " + e.what(), where);
    } catch (...) {
        Log::Exception("unknown exception", where);
    }
    return false;
}

}  // namespace Engine
