#pragma once
// EGuideMsg: the tutorial notification, sent under "GuideNotify" by the play controls and delivered at
// once to the running tutorial steps. Main thread.
#include <string>

#include "framework/MsgEvent/MessageEvent.h"
#include "framework/MsgEvent/MessageType.h"

namespace Game {

enum class GuideNotifyType { ButtonClick = 0, BallArmRelease = 1 };

namespace MsgEvent {

class EGuideMsg final : public MessageEvent {
public:
    explicit EGuideMsg(std::string messageType) : MessageEvent(std::move(messageType)) {}

    GuideNotifyType notifyType = GuideNotifyType::ButtonClick;
    std::any notifyParam1;  ///< empty when absent; the spin panel sends a std::string
    std::any notifyParam2;

    /// Builds the notification and sends it under "GuideNotify".
    static void Notify(GuideNotifyType type, std::any param1 = {}, std::any param2 = {}) {
        EGuideMsg message(MessageType::GuideNotify);
        message.notifyType = type;
        message.notifyParam1 = std::move(param1);
        message.notifyParam2 = std::move(param2);
        message.Send();
    }
};

}  // namespace MsgEvent
}  // namespace Game
