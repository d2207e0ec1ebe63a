#pragma once
// MessageEvent: one message of the bus: its type name, the sender, a free payload, an optional reply
// callback and a string-keyed data bag (the DataBag base: Get, GetAs, Set, Add, Remove, ContainsKey,
// enumeration). Typed messages derive from it, fill their fields before Send, and are received as
// MessageEvent& (listeners dynamic_cast to read the fields): the bus passes the very object the sender
// built.
#include <any>
#include <functional>
#include <string>
#include <string_view>

#include "framework/MsgEvent/DataBag.h"

namespace Game::MsgEvent {

using MessageReplyDelegate = std::function<void(const std::any& replyData)>;

class MessageEvent : public DataBag<std::any> {
public:
    using DataMap = Map;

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

    /// Dispatches this message through the bus at once.
    void Send();
    static void SendMsg(std::string messageType);
    static void SendMsgWithContent(std::string messageType, std::any content);
    static void SendMsgWithReply(std::string messageType, MessageReplyDelegate reply);

private:
    std::string m_Type;
    const void* m_Sender = nullptr;
};

}  // namespace Game::MsgEvent
