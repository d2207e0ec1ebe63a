#include "framework/MsgEvent/MessageCenter.h"

#include <algorithm>

namespace Game::MsgEvent {

void MessageCenter::Add(Table& table, std::string_view messageType, const MessageHandler& handler,
                        int priority) {
    if (messageType.empty() || !handler) return;
    std::shared_ptr<ListenerList>& list = table[std::string(messageType)];
    if (!list) list = std::make_shared<ListenerList>();
    for (const ListenerInfo& info : *list)
        if (info.dispachEvent == handler) return;
    auto at = std::find_if(list->begin(), list->end(),
                           [priority](const ListenerInfo& info) { return info.priority < priority; });
    list->insert(at, ListenerInfo{handler, priority});
}

void MessageCenter::AddListener(std::string_view messageType, const MessageHandler& handler, int priority) {
    Add(m_DicMessageEvents, messageType, handler, priority);
}

void MessageCenter::AddGlobalListener(std::string_view messageType, const MessageHandler& handler,
                                      int priority) {
    Add(m_DicGlobalMessageEvents, messageType, handler, priority);
}

void MessageCenter::RemoveListener(std::string_view messageType, const MessageHandler& handler) {
    if (messageType.empty() || !handler) return;
    auto it = m_DicMessageEvents.find(std::string(messageType));
    if (it == m_DicMessageEvents.end()) return;
    ListenerList& list = *it->second;
    auto entry = std::find_if(list.begin(), list.end(),
                              [&](const ListenerInfo& info) { return info.dispachEvent == handler; });
    if (entry == list.end()) return;
    entry->Clear();
    list.erase(entry);
    if (list.empty()) m_DicMessageEvents.erase(it);  // a walk holding the list sees it empty and ends
}

void MessageCenter::RemoveAllListener() {
    for (auto& [type, list] : m_DicMessageEvents) {
        for (ListenerInfo& info : *list) info.Clear();
        list->clear();
    }
    m_DicMessageEvents.clear();
}

size_t MessageCenter::ListenerCount(std::string_view messageType) const {
    auto it = m_DicMessageEvents.find(std::string(messageType));
    return it == m_DicMessageEvents.end() ? 0 : it->second->size();
}

void MessageCenter::Dispatch(const Table& table, MessageEvent& message) {
    auto found = table.find(message.type());
    if (found == table.end()) return;
    // The list is held for the whole walk: a handler may remove the type from the table meanwhile.
    std::shared_ptr<ListenerList> list = found->second;
    for (size_t i = 0; i < list->size(); ++i) {
        // A copy: the handler may add or remove entries, reallocating the list under it.
        MessageHandler handler = (*list)[i].dispachEvent;
        // A gone receiver keeps its place (so the walk skips exactly as it would if it were called)
        // until its owner removes it, but is never called.
        if (!handler || !handler.IsAlive()) continue;
        handler(message);
    }
}

void MessageCenter::SendMessage(MessageEvent* message) {
    if (!message) return;
    Dispatch(m_DicMessageEvents, *message);
    Dispatch(m_DicGlobalMessageEvents, *message);
}

}  // namespace Game::MsgEvent
