/*
 * Both public calls go through Send, which builds a fresh EnterUIData message holding the text
 * under a single key, so progress and version travel separately.
 */
#include "data/StartupText.h"

#include "framework/MsgEvent/MessageEvent.h"
#include "framework/MsgEvent/MessageType.h"

namespace Game {

namespace {
void Send(const char* key, const std::string& text) {
    MsgEvent::MessageEvent message(MsgEvent::MessageType::EnterUIData);
    message.Add(key, text);
    message.Send();
}
}  // namespace

void StartupText::SendDescription(const std::string& text) {
    Send("des", text);
}
void StartupText::SendVersion(const std::string& text) {
    Send("version", text);
}

}  // namespace Game
