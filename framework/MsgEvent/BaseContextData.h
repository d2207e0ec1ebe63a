#pragma once
// BaseContextData: a named bag handed to a scene (or, in the UI layer's own form, to a window) when it
// starts: a main payload `data`, a string-keyed value map and a string-keyed action map, each made on
// first write and enumerated in insertion order. Empty keys are ignored. The value map is the DataBag
// base (Get, GetAs, Set, Add, Remove, ContainsKey, enumeration), the same bag a MessageEvent carries.
#include <any>
#include <functional>
#include <string>
#include <string_view>

#include "framework/MsgEvent/DataBag.h"

namespace Game {

class BaseContextData : public MsgEvent::DataBag<std::any> {
public:
    using DataMap = Map;
    using Action = std::function<void()>;

    virtual ~BaseContextData() = default;

    const std::string& name() const { return m_Name; }
    std::any data;

    /// Adds or replaces; an absent action or empty key is ignored.
    void AddAction(std::string_view key, Action action) {
        if (action) m_Actions.Set(key, std::move(action));
    }
    void RemoveAction(std::string_view key) { m_Actions.Remove(key); }
    bool ContainsActionKey(std::string_view key) const { return m_Actions.ContainsKey(key); }
    /// The action under `key`, or an empty one.
    Action GetAction(std::string_view key) const { return m_Actions.Get(key); }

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
    MsgEvent::DataBag<Action> m_Actions;
};

}  // namespace Game
