#pragma once
// MessageEvent: one message of the bus: its type name, the sender, a free payload, an optional reply
// callback and a string-keyed data bag. Typed messages derive from it, fill their fields before Send,
// and are received as MessageEvent& (listeners dynamic_cast to read the fields): the bus passes the very
// object the sender built.
#include <any>
#include <functional>
#include <string>
#include <string_view>

#include "framework/MsgEvent/DataBag.h"

namespace Game::MsgEvent {

using MessageReplyDelegate = std::function<void(const std::any& replyData)>;

class MessageEvent {
public:
    using DataMap = OrderedMap<std::string, std::any>;

    /// Throws std::invalid_argument "Message() : messageType should not be null !" for an empty type.
    explicit MessageEvent(std::string messageType, const void* sender = nullptr, std::any content = {},
                          const DataMap* dataDic = nullptr);
    virtual ~MessageEvent() = default;
    MessageEvent(const MessageEvent&) = delete;
    MessageEvent& operator=(const MessageEvent&) = delete;

    const std::string& type() const { return m_Type; }
    const void* sender() const { return m_Sender; }

    std::any content;
    MessageReplyDelegate reply;

    /// The value under `key`; an empty any when absent.
    std::any Get(std::string_view key) const;
    /// The value under `key` as T, or `fallback` when absent or of another type.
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

    /// Dispatches this message through the bus at once.
    void Send();
    static void SendMsg(std::string messageType);
    static void SendMsgWithContent(std::string messageType, std::any content);
    static void SendMsgWithReply(std::string messageType, MessageReplyDelegate reply);

private:
    std::string m_Type;
    const void* m_Sender = nullptr;
    DataBag<std::any> m_Datas;
};

}  // namespace Game::MsgEvent
