#pragma once
// Ref<T>: a non-owning handle that reports absent once its target is destroyed.
// Hold one wherever a pointer would outlive the current call (delayed actions, caches, other objects).
#include <memory>

#include "engine/core/Object.h"

namespace Engine {

template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) : m_Ptr(target), m_Token(target ? target->Token() : nullptr) {}
    Ref(T& target) : Ref(&target) {}
    template <class U>
    requires std::is_convertible_v<U*, T*> Ref(const Ref<U>& other)
        : m_Ptr(other.Get()), m_Token(m_Ptr ? other.TokenPtr() : nullptr) {}

    /// The target, or nullptr once it is destroyed.
    T* Get() const { return (m_Token && m_Token->alive) ? m_Ptr : nullptr; }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    void Reset() {
        m_Ptr = nullptr;
        m_Token.reset();
    }

    /// Same target (live or not) as another handle or a pointer.
    bool Is(const T* other) const { return m_Ptr == other && other != nullptr; }
    friend bool operator==(const Ref& a, const Ref& b) { return a.Get() == b.Get(); }

    template <class U>
    Ref<U> Cast() const {
        return Ref<U>(dynamic_cast<U*>(Get()));
    }

    const std::shared_ptr<LifeToken>& TokenPtr() const { return m_Token; }

private:
    T* m_Ptr = nullptr;
    std::shared_ptr<LifeToken> m_Token;
};

}  // namespace Engine
