#pragma once
// ComponentSingleton<T>: a manager that is an engine component, found in the scene or added to a new
// scene object named "[T]". Main thread only, no lock.
//
//   class GameSystem : public Game::ComponentSingleton<GameSystem> { protected: void OnInit() override; };
//
// A subclass that overrides Awake or OnDestroy must call the base's first. Whether the manager's object
// survives scene loads is the subclass's choice, made in OnInit.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Ref.h"
#include "framework/Singleton/SingletonRegistry.h"

namespace Game {

template <class T>
class ComponentSingleton : public Engine::Component {
public:
    /// The registered component; else one found among active objects; else a new "[T]" object with T
    /// added (its Awake registers it and runs Init before this returns).
    static T* Instance() {
        if (T* live = s_Instance.Get()) return live;
        SingletonRegistry::Register(&ResetForTests);
        Engine::Engine& engine = Engine::Engine::Current();
        s_Instance = engine.FindObjectOfType<T>();
        if (!s_Instance) {
            Engine::SceneObject& go =
                engine.CreateObject(Engine::Format("[{0}]", Engine::SimpleTypeName<T>()));
            T& added = go.AddComponent<T>();
            s_Instance = &added;
        } else {
            s_Instance->Init();
        }
        return s_Instance.Get();
    }
    /// The registered component, or nullptr; never makes one.
    static T* InstanceNotAutoCreate() { return s_Instance.Get(); }

    /// Runs OnInit once per component.
    void Init() {
        if (m_IsSingletonInit) return;
        m_IsSingletonInit = true;
        OnInit();
    }

    /// Registers this component and runs Init when no live one is registered; a second one stays aside.
    void Awake() override {
        if (s_Instance.Get()) return;
        s_Instance = static_cast<T*>(this);
        Init();
    }
    /// Whichever component of T is destroyed, the registration is cleared.
    void OnDestroy() override {
        m_IsSingletonInit = false;
        s_Instance.Reset();
    }

    /// Forgets the registration (the component stays with its engine). Test fixtures only.
    static void ResetForTests() { s_Instance.Reset(); }

protected:
    ComponentSingleton() = default;
    /// Set-up, once per registered component.
    virtual void OnInit() = 0;

private:
    bool m_IsSingletonInit = false;
    inline static Engine::Ref<T> s_Instance;
};

}  // namespace Game
