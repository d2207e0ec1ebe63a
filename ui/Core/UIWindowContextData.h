#pragma once
// The data handed to a window when it is shown: a name, one payload, named values and named callbacks.
// The sender makes it; the window may keep it. Reading a missing key gives an empty value, never an error.
#include <any>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace Game::UI {

class UIWindowContextData {
public:
    using Action = std::function<void()>;
    using Pair = std::pair<std::string, std::any>;

    UIWindowContextData() = default;
    explicit UIWindowContextData(std::string name) : m_Name(std::move(name)) {}
    UIWindowContextData(std::string name, std::any data) : m_Name(std::move(name)), m_Data(std::move(data)) {}
    /// Every pair is copied in through Set, so pairs with an empty key are dropped.
    UIWindowContextData(std::string name, std::any data, const std::vector<Pair>& values);

    const std::string& name() const { return m_Name; }
    void SetName(std::string n) { m_Name = std::move(n); }
    const std::any& data() const { return m_Data; }
    void SetData(std::any d) { m_Data = std::move(d); }

    /// The stored value; empty for an empty or missing key.
    std::any Get(const std::string& key) const;
    /// The value as T, or nullptr when missing or of another type.
    template <class T>
    const T* GetAs(const std::string& key) const {
        const std::any* v = Find(key);
        return v ? std::any_cast<T>(v) : nullptr;
    }
    /// Adds or replaces; an empty key is ignored.
    void Set(const std::string& key, std::any value);
    void Add(const std::string& key, std::any value) { Set(key, std::move(value)); }
    void Remove(const std::string& key);
    bool ContainsKey(const std::string& key) const { return Find(key) != nullptr; }

    /// Adds or replaces; an empty key or an empty action is ignored.
    void AddAction(const std::string& key, Action action);
    void RemoveAction(const std::string& key);
    bool ContainsActionKey(const std::string& key) const;
    /// The stored action, or an empty one.
    Action GetAction(const std::string& key) const;

    /// The value pairs in the order they were first written.
    const std::vector<Pair>& values() const { return m_Values; }
    auto begin() const { return m_Values.begin(); }
    auto end() const { return m_Values.end(); }

private:
    const std::any* Find(const std::string& key) const;

    std::string m_Name;
    std::any m_Data;
    std::vector<Pair> m_Values;
    std::map<std::string, Action> m_Actions;
};

}  // namespace Game::UI
