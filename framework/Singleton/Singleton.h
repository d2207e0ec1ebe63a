#pragma once
// Singleton<T>: a plain manager object made on first use and kept for the process.
//
//   class SceneMgr : public Game::Singleton<SceneMgr> { protected: void OnInit() override; };
//   SceneMgr::Instance()->RegisterScene<...>(...);
//
// Creation is serialised by one recursive lock per T, and the instance is stored before Init runs, so
// code inside OnInit that reads Instance() gets the object being initialised (no second one, no
// deadlock). Once made, Instance() reads without the lock.
#include <atomic>
#include <memory>
#include <mutex>

#include "framework/Singleton/SingletonRegistry.h"

namespace Game {

template <class T>
class Singleton {
public:
    virtual ~Singleton() = default;

    /// The instance, made (and initialised) on first use.
    static T* Instance() {
        if (T* existing = s_Instance.load(std::memory_order_acquire)) return existing;
        std::lock_guard<std::recursive_mutex> lock(s_Lock);
        if (!s_Instance.load(std::memory_order_relaxed)) {
            SingletonRegistry::Register(&ResetForTests);
            s_Owner.reset(new T());  // `new` so a private constructor can befriend the base
            s_Instance.store(s_Owner.get(), std::memory_order_release);
            s_Owner->Init();
        }
        return s_Instance.load(std::memory_order_acquire);
    }
    /// The instance if made, else nullptr; never makes one.
    static T* InstanceNotAutoCreate() { return s_Instance.load(std::memory_order_acquire); }

    /// Runs OnInit once per instance.
    void Init() {
        if (m_IsSingletonInit) return;
        m_IsSingletonInit = true;
        OnInit();
    }

    /// Drops the instance. Test fixtures only.
    static void ResetForTests() {
        std::lock_guard<std::recursive_mutex> lock(s_Lock);
        std::unique_ptr<T> old = std::move(s_Owner);
        s_Instance.store(nullptr, std::memory_order_release);
        old.reset();
    }

protected:
    Singleton() = default;
    /// Set-up of the instance, once, right after it is stored.
    virtual void OnInit() {}

private:
    bool m_IsSingletonInit = false;
    inline static std::atomic<T*> s_Instance{nullptr};
    inline static std::unique_ptr<T> s_Owner;
    inline static std::recursive_mutex s_Lock;
};

}  // namespace Game
