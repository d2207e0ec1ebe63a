#pragma once
// DataBag<V>: the string-keyed bag of messages and context data (MessageEvent and BaseContextData are
// bags of std::any; the context data's actions are a bag of callables). The map is made on the first
// write and enumerates in insertion order; an empty key is ignored on write and finds nothing on read.
#include <any>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "framework/Core/OrderedMap.h"

namespace Game::MsgEvent {

template <class V>
class DataBag {
public:
    using Map = OrderedMap<std::string, V>;

    /// The stored value, or nullptr (no data yet, empty key, absent key).
    const V* Find(std::string_view key) const {
        if (!m_Map || key.empty()) return nullptr;
        return m_Map->Find(std::string(key));
    }
    /// A copy of the value under `key`; an empty value when absent.
    V Get(std::string_view key) const {
        const V* v = Find(key);
        return v ? *v : V{};
    }
    /// For a bag of std::any: the value under `key` as T, or `fallback` when absent or of another type.
    template <class T>
    T GetAs(std::string_view key, T fallback = T{}) const {
        static_assert(std::is_same_v<V, std::any>, "GetAs reads a bag of std::any");
        const V* v = Find(key);
        if (!v) return fallback;
        if (const T* t = std::any_cast<T>(v)) return *t;
        return fallback;
    }
    /// Adds or replaces; an empty key is ignored.
    void Set(std::string_view key, V value) {
        if (key.empty()) return;
        if (!m_Map) m_Map = std::make_unique<Map>();
        m_Map->Set(std::string(key), std::move(value));
    }
    /// The same as Set.
    void Add(std::string_view key, V value) { Set(key, std::move(value)); }
    void Remove(std::string_view key) {
        if (m_Map && !key.empty()) m_Map->Remove(std::string(key));
    }
    bool ContainsKey(std::string_view key) const {
        return m_Map && !key.empty() && m_Map->Contains(std::string(key));
    }
    /// True once something was written (even if removed since).
    bool HasMap() const { return static_cast<bool>(m_Map); }
    /// The pairs in insertion order; nothing when no data was ever written.
    const std::vector<typename Map::Entry>& Entries() const {
        static const std::vector<typename Map::Entry> empty;
        return m_Map ? m_Map->Entries() : empty;
    }
    auto begin() const { return Entries().begin(); }
    auto end() const { return Entries().end(); }

private:
    std::unique_ptr<Map> m_Map;
};

}  // namespace Game::MsgEvent
