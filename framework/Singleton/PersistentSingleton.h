#pragma once
// PersistentSingleton<T>: a manager component that is found in the scene or made on a new scene object
// named "(singleton)" + T's class name, kept across scene loads. Creation is serialised by one recursive
// lock per T. Once any component of T has been destroyed (normally when the application ends),
// Instance() warns and returns nullptr for the rest of the run: code that may run during shutdown must
// accept nullptr.
//
// A subclass with destroy handling of its own calls PersistentSingleton<T>::OnDestroy() first; it sets
// itself up in its own Awake (there is no Init/OnInit here).
#include <atomic>
#include <mutex>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Ref.h"
#include "framework/Singleton/SingletonRegistry.h"

namespace Game {

template <class T>
class PersistentSingleton : public Engine::Component {
public:
    static T* Instance() {
        if (s_GameIsQuitting) {
            Engine::Log::Warning(Name() + " singleton already destroyed! returning null.");
            return nullptr;
        }
        std::lock_guard<std::recursive_mutex> lock(s_Lock);
        SingletonRegistry::Register(&ResetForTests);
        if (T* live = s_Instance.Get()) return live;
        Engine::Engine& engine = Engine::Engine::Current();
        s_Instance = engine.FindObjectOfType<T>();
        if (engine.FindObjectsOfType<T>().size() > 1) {
            Engine::Log::Error("there should never be more than one singleton!");
            return s_Instance.Get();
        }
        if (!s_Instance) {
            Engine::SceneObject& go = engine.CreateObject("New Game Object");
            T& added = go.AddComponent<T>();  // its Awake runs here, before the object is named
            s_Instance = &added;
            go.SetName("(singleton)" + Name());
            engine.KeepAcrossLoads(go);
            Engine::Log::Info(Name() + " is instance");
        } else {
            Engine::Log::Info(Name() + " singleton already created!");
        }
        return s_Instance.Get();
    }

    /// Marks the type as gone for the rest of the run.
    void OnDestroy() override {
        SingletonRegistry::Register(&ResetForTests);
        s_GameIsQuitting = true;
    }

    /// Forgets the registration and the quitting mark. Test fixtures only.
    static void ResetForTests() {
        std::lock_guard<std::recursive_mutex> lock(s_Lock);
        s_Instance.Reset();
        s_GameIsQuitting = false;
    }

protected:
    PersistentSingleton() = default;

private:
    /// The persistent managers carry no namespace in their names: "(singleton)GameMgr".
    static std::string Name() { return Engine::SimpleTypeName<T>(); }

    inline static Engine::Ref<T> s_Instance;
    inline static std::recursive_mutex s_Lock;
    inline static std::atomic<bool> s_GameIsQuitting{false};  ///< read before the lock
};

}  // namespace Game
