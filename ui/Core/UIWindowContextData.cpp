/*
 * Keeps named values in a vector, which preserves their order, and callbacks in a map; the two key
 * spaces are separate, so one key may name both. Lookups of values go through Find and additions
 * through Set, which keeps keys unique and non-empty.
 */
#include "ui/Core/UIWindowContextData.h"

#include <algorithm>

namespace Game::UI {

UIWindowContextData::UIWindowContextData(std::string name, std::any data, const std::vector<Pair>& values)
    : m_Name(std::move(name)), m_Data(std::move(data)) {
    // For a repeated key the last value wins at the first position: a=1, b=2, a=3 is stored as
    // a=3, b=2.
    for (const Pair& p : values) Set(p.first, p.second);
}

// The pointer leads into the vector, so a later Set or Remove can invalidate it.
const std::any* UIWindowContextData::Find(const std::string& key) const {
    if (key.empty()) return nullptr;
    for (const Pair& p : m_Values)
        if (p.first == key) return &p.second;
    return nullptr;
}

// A stored empty value and a missing key look alike here; ContainsKey tells them apart.
std::any UIWindowContextData::Get(const std::string& key) const {
    const std::any* v = Find(key);
    return v ? *v : std::any{};
}

void UIWindowContextData::Set(const std::string& key, std::any value) {
    if (key.empty()) return;
    for (Pair& p : m_Values) {
        if (p.first == key) {
            p.second = std::move(value);
            return;
        }
    }
    m_Values.emplace_back(key, std::move(value));
}

void UIWindowContextData::Remove(const std::string& key) {
    std::erase_if(m_Values, [&](const Pair& p) { return p.first == key; });
}

void UIWindowContextData::AddAction(const std::string& key, Action action) {
    if (key.empty() || !action) return;
    m_Actions[key] = std::move(action);
}

void UIWindowContextData::RemoveAction(const std::string& key) {
    m_Actions.erase(key);
}

bool UIWindowContextData::ContainsActionKey(const std::string& key) const {
    return m_Actions.count(key) != 0;
}

UIWindowContextData::Action UIWindowContextData::GetAction(const std::string& key) const {
    auto it = m_Actions.find(key);
    return it == m_Actions.end() ? Action{} : it->second;
}

}  // namespace Game::UI
