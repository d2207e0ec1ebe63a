/*
 * Builds bus messages and sends them within the same call, so nothing is kept between calls. The
 * flow events carry no data, while the two start-up texts share one message name.
 */
#include "match/EventMsgHelper.h"

#include "framework/MsgEvent/MessageEvent.h"

namespace Game {

namespace {
// A message holds a single entry, so a receiver must accept "des" without "version" and the
// reverse.
void SendEnterUIData(const char* key, const std::string& value) {
    MsgEvent::MessageEvent message(EventMsgHelper::kEnterUIData);
    message.Set(key, value);
    message.Send();
}
}  // namespace

void EventMsgHelper::SendEvent_SetEnterUIDescription(const std::string& description) {
    SendEnterUIData("des", description);
}
void EventMsgHelper::SendEvent_SetEnterUIVersion(const std::string& version) {
    SendEnterUIData("version", version);
}
void EventMsgHelper::SendEvent_GameReallyLose() {
    MsgEvent::MessageEvent::SendMsg(kGameReallyLose);
}
void EventMsgHelper::SendEvent_OnGameManualRetry() {
    MsgEvent::MessageEvent::SendMsg(kGameManualRetry);
}
void EventMsgHelper::SendEvent_OnGameManualQuit() {
    MsgEvent::MessageEvent::SendMsg(kGameManualQuit);
}

}  // namespace Game
