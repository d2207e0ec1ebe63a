#pragma once
// Map and list holders of the versus play's state. A map is stored by the serialiser as two parallel
// lists: OnBeforeSerialize copies the wrapped map into them, OnAfterDeserialize rebuilds the map from
// them. The holder wraps a map it does not own. Main thread.
#include <algorithm>
#include <stdexcept>
#include <vector>

#include "framework/Core/OrderedMap.h"

namespace Game {

template <class K, class V>
class SerializableDictionary {
public:
    using Map = OrderedMap<K, V>;

    SerializableDictionary() = default;
    /// Wraps `target` (no copy); nullptr wraps nothing and both notifications then do nothing.
    explicit SerializableDictionary(Map* target) : m_Target(target) {}
    virtual ~SerializableDictionary() = default;

    Map* Target() const { return m_Target; }

    /// The value of `key`; throws std::out_of_range for a missing key (or no map).
    const V& operator[](const K& key) const {
        const V* value = m_Target ? m_Target->Find(key) : nullptr;
        if (!value) throw std::out_of_range("SerializableDictionary : the key is not in the map");
        return *value;
    }
    /// Sets or adds.
    void Set(const K& key, V value) {
        if (m_Target) m_Target->Set(key, std::move(value));
    }

    /// The map's keys and values, in its order, into the two lists.
    void OnBeforeSerialize() {
        if (!m_Target) return;
        _keys.clear();
        _values.clear();
        for (const auto& [k, v] : *m_Target) {
            _keys.push_back(k);
            _values.push_back(v);
        }
    }
    /// The map rebuilt from the first min(keys, values) pairs; a repeated key throws std::invalid_argument.
    void OnAfterDeserialize() {
        if (!m_Target) return;
        m_Target->Clear();
        const size_t n = std::min(_keys.size(), _values.size());
        for (size_t i = 0; i < n; ++i) {
            if (m_Target->Contains(_keys[i]))
                throw std::invalid_argument("SerializableDictionary : a key occurs twice");
            m_Target->Set(_keys[i], _values[i]);
        }
    }

    std::vector<K> _keys;
    std::vector<V> _values;

private:
    Map* m_Target = nullptr;
};

/// Per-ball marks of the versus play (ball id -> mark).
class IntIntDict final : public SerializableDictionary<int, int> {
public:
    using SerializableDictionary::SerializableDictionary;
};

/// Nothing in the game makes one.
class IntListDict final : public SerializableDictionary<int, std::vector<int>> {
public:
    using SerializableDictionary::SerializableDictionary;
};

/// The ids of the balls a player pocketed in one round.
class ListInt {
public:
    std::vector<int> Targets;
};

}  // namespace Game
