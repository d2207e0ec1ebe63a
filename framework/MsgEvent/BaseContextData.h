#pragma once
// BaseContextData: a named bag handed to a scene (or, in the UI layer's own form, to a window) when it
// starts: a main payload `data`, a string-keyed value map and a string-keyed action map, each made on
// first write and enumerated in insertion order. Empty keys are ignored.
#include <any>
#include <functional>
#include <string>
#include <string_view>

#include "framework/MsgEvent/DataBag.h"

namespace Game {

class BaseContextData {
public:
    using DataMap = OrderedMap<std::string, std::any>;
    using Action = std::function<void()>;

    virtual ~BaseContextData() = default;

    const std::string& name() const { return m_Name; }
    std::any data;

    std::any Get(std::string_view key) const {
        const std::any* v = m_Datas.Find(key);
        return v ? *v : std::any{};
    }
    template <class T>
    T GetAs(std::string_view key, T fallback = T{}) const {
        const std::any* v = m_Datas.Find(key);
        if (!v) return fallback;
        if (const T* t = std::any_cast<T>(v)) return *t;
        return fallback;
    }
    void Set(std::string_view key, std::any value) { m_Datas.Set(key, std::move(value)); }
    void Add(std::string_view key, std::any value) { m_Datas.Set(key, std::move(value)); }
    void Remove(std::string_view key) { m_Datas.Remove(key); }
    bool ContainsKey(std::string_view key) const { return m_Datas.ContainsKey(key); }
    auto begin() const { return m_Datas.begin(); }
    auto end() const { return m_Datas.end(); }

    /// Adds or replaces; an absent action or empty key is ignored.
    void AddAction(std::string_view key, Action action) {
        if (action) m_Actions.Set(key, std::move(action));
    }
    void RemoveAction(std::string_view key) { m_Actions.Remove(key); }
    bool ContainsActionKey(std::string_view key) const { return m_Actions.ContainsKey(key); }
    /// The action under `key`, or an empty one.
    Action GetAction(std::string_view key) const {
        const Action* a = m_Actions.Find(key);
        return a ? *a : Action{};
    }

protected:
    BaseContextData() = default;
    explicit BaseContextData(std::string dataName) : m_Name(std::move(dataName)) {}
    BaseContextData(std::string dataName, std::any payload)
        : data(std::move(payload)), m_Name(std::move(dataName)) {}
    BaseContextData(std::string dataName, std::any payload, const DataMap* dataDic)
        : BaseContextData(std::move(dataName), std::move(payload)) {
        if (dataDic)
            for (const auto& [k, v] : *dataDic) Set(k, v);
    }

private:
    std::string m_Name;
    MsgEvent::DataBag<std::any> m_Datas;
    MsgEvent::DataBag<Action> m_Actions;
};

}  // namespace Game
