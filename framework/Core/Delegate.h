#pragma once
// Delegate<R(Args...)>: a callable with an identity, so that a handler built twice from the same receiver
// and member function compares equal (registration and removal of bus listeners and event subscribers
// rely on it), and with a liveness test, so that a handler whose receiver is gone is skipped instead of
// being called on freed memory.
//
//   auto d = Game::Delegate<void(int)>::Bind(this, &Window::OnCoins);   // equal to any other such Bind
//   auto f = Game::Delegate<void(int)>(&FreeFunction);
//   auto l = Game::Delegate<void(int)>::FromLambda(this, "coins", [this](int c) { ... });
//
// Liveness: a receiver with Token() (every Engine::Object, every BaseMono) is tested through its life
// token; a receiver owned through std::shared_ptr (enable_shared_from_this or Bind(shared_ptr, ...)) is
// held weakly and kept alive for the length of each call. Any other receiver must outlive the delegate.
#include <array>
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <typeindex>
#include <typeinfo>
#include <utility>

#include "engine/core/Object.h"

namespace Game {

namespace Detail {
/// The class that declares a member function pointer's member.
template <class M>
struct MemberClass;
template <class R, class X, class... A>
struct MemberClass<R (X::*)(A...)> {
    using type = X;
};
template <class R, class X, class... A>
struct MemberClass<R (X::*)(A...) const> {
    using type = const X;
};
template <class R, class X, class... A>
struct MemberClass<R (X::*)(A...) noexcept> {
    using type = X;
};
template <class R, class X, class... A>
struct MemberClass<R (X::*)(A...) const noexcept> {
    using type = const X;
};
}  // namespace Detail

template <class Signature>
class Delegate;

template <class R, class... Args>
class Delegate<R(Args...)> {
public:
    Delegate() = default;
    Delegate(std::nullptr_t) {}

    /// A free function (or a static member function); identity is the function's address.
    Delegate(R (*fn)(Args...)) {
        if (!fn) return;
        m_Call = fn;
        m_Receiver = reinterpret_cast<const void*>(fn);
        m_Method = std::type_index(typeid(fn));
    }

    /// A member function on a receiver. Two delegates bound to the same receiver and member are equal.
    template <class C, class M>
    requires std::is_member_function_pointer_v<M>
    static Delegate Bind(C* receiver, M method) {
        Delegate d;
        if (!receiver || !method) return d;
        d.m_Call = [receiver, method](Args... args) -> R {
            return (receiver->*method)(std::forward<Args>(args)...);
        };
        d.SetIdentity(receiver, method);
        d.SetLiveness(receiver);
        return d;
    }

    /// A member function on a receiver held weakly: skipped once the last owner lets go.
    template <class C, class M>
    requires std::is_member_function_pointer_v<M>
    static Delegate Bind(const std::shared_ptr<C>& receiver, M method) {
        Delegate d = Bind(receiver.get(), method);
        if (receiver) d.m_Keep = std::weak_ptr<const void>(std::static_pointer_cast<const void>(receiver));
        d.m_HasKeep = static_cast<bool>(receiver);
        return d;
    }

    /// A lambda or other callable, with an identity of its own: `key` (usually the receiver, whose
    /// liveness is then tested as for Bind) and a tag that tells several lambdas of one receiver apart.
    template <class C, class F>
    static Delegate FromLambda(C* key, const char* tag, F&& fn) {
        Delegate d;
        d.m_Call = std::function<R(Args...)>(std::forward<F>(fn));
        d.m_Receiver = key;
        d.m_Method = std::type_index(typeid(Delegate));
        d.m_Tag = tag ? tag : "";
        if (key) d.SetLiveness(key);
        return d;
    }

    /// A callable without identity: equal only to its own copies. Cannot be removed by a rebuilt value.
    template <class F>
    requires(!std::is_same_v<std::remove_cvref_t<F>, Delegate> && std::is_invocable_r_v<R, F&, Args...> &&
             !std::is_pointer_v<std::remove_cvref_t<F>>) static Delegate FromCallable(F&& fn) {
        Delegate d;
        d.m_Call = std::function<R(Args...)>(std::forward<F>(fn));
        d.m_Unique = std::make_shared<char>(0);
        d.m_Receiver = d.m_Unique.get();
        return d;
    }

    /// Holds a callable, and its receiver is alive (or it has none).
    bool IsAlive() const {
        if (!m_Call) return false;
        if (m_Token && !m_Token->alive) return false;
        if (m_HasKeep && m_Keep.expired()) return false;
        return true;
    }
    explicit operator bool() const { return static_cast<bool>(m_Call); }

    /// Calls the target; a delegate whose receiver is gone does nothing (and returns R{}).
    R operator()(Args... args) const {
        if (!IsAlive()) {
            if constexpr (std::is_void_v<R>) {
                return;
            } else {
                return R{};
            }
        }
        std::shared_ptr<const void> keep;
        if (m_HasKeep) keep = m_Keep.lock();      // the call may drop the receiver's last owner
        std::function<R(Args...)> call = m_Call;  // the call may overwrite the delegate that holds it
        return call(std::forward<Args>(args)...);
    }

    /// Same receiver and same member (or same free function, same lambda key and tag).
    friend bool operator==(const Delegate& a, const Delegate& b) {
        if (!a.m_Call || !b.m_Call) return !a.m_Call && !b.m_Call;
        return a.m_Receiver == b.m_Receiver && a.m_Method == b.m_Method &&
               a.m_MethodBytes == b.m_MethodBytes && a.m_Tag == b.m_Tag;
    }
    friend bool operator==(const Delegate& a, std::nullptr_t) { return !a.m_Call; }

    const void* Receiver() const { return m_Receiver; }

private:
    template <class C, class M>
    void SetIdentity(C* receiver, M method) {
        static_assert(sizeof(M) <= sizeof(m_MethodBytes), "member function pointer too large");
        // The address of the declaring class's subobject: the same object reached through another base
        // (or through the derived class) gives the same identity.
        using X = typename Detail::MemberClass<M>::type;
        m_Receiver = static_cast<const void*>(static_cast<X*>(receiver));
        m_Method = std::type_index(typeid(M));
        std::memcpy(m_MethodBytes.data(), &method, sizeof(M));
    }
    template <class C>
    void SetLiveness(C* receiver) {
        if constexpr (requires { receiver->Token(); }) {
            m_Token = receiver->Token();
        }
        if constexpr (requires { receiver->weak_from_this(); }) {
            auto weak = receiver->weak_from_this();
            if (auto strong = weak.lock()) {
                m_Keep = std::weak_ptr<const void>(std::static_pointer_cast<const void>(strong));
                m_HasKeep = true;
            }
        }
    }

    std::function<R(Args...)> m_Call;
    const void* m_Receiver = nullptr;
    std::type_index m_Method = std::type_index(typeid(void));
    std::array<unsigned char, 2 * sizeof(void*)> m_MethodBytes{};
    std::shared_ptr<Engine::LifeToken> m_Token;
    std::weak_ptr<const void> m_Keep;
    bool m_HasKeep = false;
    std::string m_Tag;
    std::shared_ptr<char> m_Unique;
};

}  // namespace Game
