#pragma once
// MessageCenter: the string-keyed synchronous message bus. A message is delivered inside the sender's
// call to every handler registered for its type: the normal table first, higher priority first, equal
// priorities in registration order; then the global table. Main thread only, no lock; re-entrant (a
// handler may send another message, dispatched completely before the outer dispatch goes on).
//
// Dispatch walks the live list by index, re-reading its length at each step. So a handler that removes
// its own entry makes the next entry slide into its place and be skipped this time; an entry added in
// front of the current one makes the current one run again; an entry added behind it runs in this
// dispatch. The walk never touches freed memory, whatever a handler adds or removes, and a handler whose
// receiver is gone (a destroyed engine object, a released plain object) is skipped. A handler's
// exception ends the dispatch and reaches the sender.
//
// Handlers compare by receiver and member function (Delegate): a listener removes itself with a handler
// built the same way as the one it registered.
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "framework/Core/Delegate.h"
#include "framework/MsgEvent/MessageEvent.h"
#include "framework/Singleton/Singleton.h"

namespace Game::MsgEvent {

using MessageHandler = Delegate<void(MessageEvent&)>;

class MessageCenter : public Singleton<MessageCenter> {
public:
    struct ListenerInfo {
        MessageHandler dispachEvent;
        int priority = -1;
        void Clear() {
            dispachEvent = nullptr;
            priority = -1;
        }
    };
    using ListenerList = std::vector<ListenerInfo>;

    MessageCenter() = default;

    /// Registers in the normal table; an empty type, an absent handler or one already registered
    /// (whatever its priority) changes nothing.
    void AddListener(std::string_view messageType, const MessageHandler& handler, int priority);
    /// Registers in the global table, dispatched after the normal one. Global registrations last for the
    /// process: there is no removal.
    void AddGlobalListener(std::string_view messageType, const MessageHandler& handler, int priority);
    /// Removes the first equal handler from the normal table.
    void RemoveListener(std::string_view messageType, const MessageHandler& handler);
    /// Empties the normal table (the global table stays).
    void RemoveAllListener();
    /// Dispatches `message` under its own type; nullptr does nothing.
    void SendMessage(MessageEvent* message);

    /// Registrations for a type in the normal table (those of gone receivers included).
    size_t ListenerCount(std::string_view messageType) const;

private:
    using Table = std::unordered_map<std::string, std::shared_ptr<ListenerList>>;
    static void Add(Table& table, std::string_view messageType, const MessageHandler& handler, int priority);
    static void Dispatch(const Table& table, MessageEvent& message);

    Table m_DicMessageEvents;
    Table m_DicGlobalMessageEvents;
};

}  // namespace Game::MsgEvent
