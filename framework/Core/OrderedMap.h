#pragma once
// OrderedMap<K, V>: a map that enumerates in insertion order (replacing a value keeps its place;
// removing and adding again moves the key to the end). Lookups are hashed.
#include <optional>
#include <unordered_map>
#include <utility>
#include <vector>

namespace Game {

template <class K, class V>
class OrderedMap {
public:
    using Entry = std::pair<K, V>;

    bool Contains(const K& key) const { return m_Index.count(key) != 0; }
    size_t size() const { return m_Entries.size(); }
    bool empty() const { return m_Entries.empty(); }

    /// Adds or replaces.
    void Set(const K& key, V value) {
        auto it = m_Index.find(key);
        if (it != m_Index.end()) {
            m_Entries[it->second].second = std::move(value);
            return;
        }
        m_Index.emplace(key, m_Entries.size());
        m_Entries.emplace_back(key, std::move(value));
    }
    /// The value of `key`, or nullptr.
    const V* Find(const K& key) const {
        auto it = m_Index.find(key);
        return it == m_Index.end() ? nullptr : &m_Entries[it->second].second;
    }
    V* Find(const K& key) {
        auto it = m_Index.find(key);
        return it == m_Index.end() ? nullptr : &m_Entries[it->second].second;
    }
    /// The value of `key`, inserting a default value at the end when absent.
    V& operator[](const K& key) {
        if (V* v = Find(key)) return *v;
        Set(key, V{});
        return m_Entries.back().second;
    }
    bool Remove(const K& key) {
        auto it = m_Index.find(key);
        if (it == m_Index.end()) return false;
        size_t at = it->second;
        m_Index.erase(it);
        m_Entries.erase(m_Entries.begin() + static_cast<std::ptrdiff_t>(at));
        for (auto& [k, index] : m_Index)
            if (index > at) --index;
        return true;
    }
    void Clear() {
        m_Entries.clear();
        m_Index.clear();
    }

    auto begin() const { return m_Entries.begin(); }
    auto end() const { return m_Entries.end(); }
    auto begin() { return m_Entries.begin(); }
    auto end() { return m_Entries.end(); }
    const std::vector<Entry>& Entries() const { return m_Entries; }

private:
    std::vector<Entry> m_Entries;
    std::unordered_map<K, size_t> m_Index;
};

}  // namespace Game
