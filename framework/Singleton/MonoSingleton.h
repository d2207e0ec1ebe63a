#pragma once
// MonoSingleton<T>: a BaseMono manager bound to a scene object of its own, named "[T]" (the window
// manager is one). Main thread only, no lock. When that scene object is destroyed the instance is
// dropped, and the next Instance() builds a fresh manager on a fresh scene object.
//
// The singleton owns its object (std::shared_ptr); the scene object and relay belong to the engine.
// Bind and DeBind are refused on a MonoSingleton: they are hidden here, so a caller holding the manager as
// a MonoSingleton gets an error line; Init binds through BaseMono::Bind.
#include <memory>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "framework/Mono/BaseMono.h"
#include "framework/Singleton/SingletonRegistry.h"

namespace Game {

template <class T>
class MonoSingleton : public BaseMono {
public:
    /// The instance, made, bound and initialised on first use.
    static T* Instance() {
        if (!s_Instance) {
            SingletonRegistry::Register(&ResetForTests);
            s_Instance = std::shared_ptr<T>(new T());
            std::shared_ptr<T> keep = s_Instance;  // Init may run hooks that drop the instance
            keep->Init();
        }
        return s_Instance.get();
    }
    static T* InstanceNotAutoCreate() { return s_Instance.get(); }

    /// Once per instance: a new scene object "[T]", bound (OnWakeUp, OnActivated), then OnInit.
    void Init() {
        if (m_IsSingletonInit) return;
        m_IsSingletonInit = true;
        Engine::SceneObject& go =
            Engine::Engine::Current().CreateObject(Engine::Format("[{0}]", SimpleName()));
        BaseMono::Bind(&go);
        OnInit();
    }

    void Bind(Engine::SceneObject*) {
        Engine::Log::Error(
            Engine::Format("{0}.Bind() : MonoSingleton can't Bind gameObject manually!", SimpleName()));
    }
    void DeBind() {
        Engine::Log::Error(
            Engine::Format("{0}.DeBind() : MonoSingleton can't DeBind gameObject manually!", SimpleName()));
    }

    /// The base hook, then the instance is dropped (this object lives until the relay's call returns).
    void OnDestroyed() override {
        BaseMono::OnDestroyed();
        if (s_Instance.get() == static_cast<T*>(this)) s_Instance.reset();
    }

    /// Drops the instance (its relay goes with it). Test fixtures only.
    static void ResetForTests() {
        std::shared_ptr<T> old = std::move(s_Instance);
        s_Instance.reset();
        old.reset();
    }

protected:
    MonoSingleton() = default;
    /// Set-up, once, after the instance is bound.
    virtual void OnInit() {}

private:
    static std::string SimpleName() { return Engine::SimpleTypeName<T>(); }

    bool m_IsSingletonInit = false;
    inline static std::shared_ptr<T> s_Instance;
};

}  // namespace Game
