/*
 * Builds a message and hands it to the bus. The static helpers each make a message on the stack,
 * fill one field at most and send it; delivery finishes before they return, so a handler must not
 * keep the reference.
 */
#include "framework/MsgEvent/MessageEvent.h"

#include <stdexcept>

#include "framework/MsgEvent/MessageCenter.h"

namespace Game::MsgEvent {

MessageEvent::MessageEvent(std::string messageType, const void* sender, std::any payload,
                           const DataMap* dataDic)
    : content(std::move(payload)), m_Type(std::move(messageType)), m_Sender(sender) {
    // Tests the member, since the parameter has already been moved from. The throw happens before
    // anything is sent.
    if (m_Type.empty()) throw std::invalid_argument("Message() : messageType should not be null !");
    if (dataDic)
        for (const auto& [key, value] : *dataDic) Set(key, value);
}

void MessageEvent::Send() {
    MessageCenter::Instance()->SendMessage(this);
}

void MessageEvent::SendMsg(std::string messageType) {
    MessageEvent message(std::move(messageType));
    message.Send();
}

void MessageEvent::SendMsgWithContent(std::string messageType, std::any payload) {
    MessageEvent message(std::move(messageType));
    message.content = std::move(payload);
    message.Send();
}

void MessageEvent::SendMsgWithReply(std::string messageType, MessageReplyDelegate replyCallback) {
    MessageEvent message(std::move(messageType));
    message.reply = std::move(replyCallback);
    message.Send();
}

}  // namespace Game::MsgEvent
