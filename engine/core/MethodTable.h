#pragma once
// Calls by method name. There is no reflection: a class reached by name (delayed calls, repeating
// calls, routines started by name, messages to a scene object's components) declares its table:
//
//   const Engine::MethodTable& Methods() const override {
//       static const Engine::MethodTable table =
//           Engine::MethodTableBuilder<GameMgr>(Base::Methods())
//               .Method("SaveGameData", &GameMgr::SaveGameData)
//               .Routine("CheckReady", &GameMgr::CheckReady)
//               .Build();
//       return table;
//   }
#include <any>
#include <functional>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>

#include "engine/core/Routine.h"

namespace Engine {

class MethodHost;

class MethodTable {
public:
    using CallFn = std::function<void(MethodHost&, const std::any&)>;
    using RoutineFn = std::function<Engine::Routine(MethodHost&, const std::any&)>;

    const CallFn* FindCall(std::string_view name) const {
        auto it = m_Calls.find(std::string(name));
        return it == m_Calls.end() ? nullptr : &it->second;
    }
    const RoutineFn* FindRoutine(std::string_view name) const {
        auto it = m_Routines.find(std::string(name));
        return it == m_Routines.end() ? nullptr : &it->second;
    }

private:
    template <class T>
    friend class MethodTableBuilder;
    std::unordered_map<std::string, CallFn> m_Calls;
    std::unordered_map<std::string, RoutineFn> m_Routines;
};

/// Anything with named methods: engine components and the framework's plain objects.
class MethodHost {
public:
    virtual ~MethodHost() = default;
    virtual const MethodTable& Methods() const {
        static const MethodTable empty;
        return empty;
    }
    /// Calls the named method; false when the class has none of that name.
    bool CallMethod(std::string_view name, const std::any& arg = {}) {
        const auto* fn = Methods().FindCall(name);
        if (!fn) return false;
        (*fn)(*this, arg);
        return true;
    }
};

template <class T>
class MethodTableBuilder {
public:
    explicit MethodTableBuilder(const MethodTable& base = {}) : m_Table(base) {}

    MethodTableBuilder& Method(std::string name, void (T::*pm)()) {
        m_Table.m_Calls[std::move(name)] = [pm](MethodHost& h, const std::any&) {
            (static_cast<T&>(h).*pm)();
        };
        return *this;
    }
    /// A method with one argument; a call whose argument has another type is logged and skipped by the
    /// caller.
    template <class A>
    MethodTableBuilder& Method(std::string name, void (T::*pm)(A)) {
        using Arg = std::remove_cvref_t<A>;
        m_Table.m_Calls[std::move(name)] = [pm](MethodHost& h, const std::any& a) {
            if constexpr (std::is_same_v<Arg, std::any>) {
                (static_cast<T&>(h).*pm)(a);
            } else {
                (static_cast<T&>(h).*pm)(std::any_cast<Arg>(a));
            }
        };
        return *this;
    }
    MethodTableBuilder& Routine(std::string name, Engine::Routine (T::*pm)()) {
        m_Table.m_Routines[std::move(name)] = [pm](MethodHost& h, const std::any&) {
            return (static_cast<T&>(h).*pm)();
        };
        return *this;
    }
    template <class A>
    MethodTableBuilder& Routine(std::string name, Engine::Routine (T::*pm)(A)) {
        using Arg = std::remove_cvref_t<A>;
        m_Table.m_Routines[std::move(name)] = [pm](MethodHost& h, const std::any& a) {
            if constexpr (std::is_same_v<Arg, std::any>) {
                return (static_cast<T&>(h).*pm)(a);
            } else {
                return (static_cast<T&>(h).*pm)(std::any_cast<Arg>(a));
            }
        };
        return *this;
    }
    MethodTable Build() { return std::move(m_Table); }

private:
    MethodTable m_Table;
};

}  // namespace Engine
