#pragma once
// The small bus messages of the start-up screen and of the lose, retry and leave flows. Each is built
// without sender and dispatched at once.
#include <string>

namespace Game {

class EventMsgHelper {
public:
    static constexpr const char* kEnterUIData = "EnterUIData";
    static constexpr const char* kGameReallyLose = "OnGameReallyLose";
    static constexpr const char* kGameManualRetry = "OnGameManualRetry";
    static constexpr const char* kGameManualQuit = "OnGameManualQuit";

    /// "EnterUIData" with "des".
    static void SendEvent_SetEnterUIDescription(const std::string& description);
    /// "EnterUIData" with "version".
    static void SendEvent_SetEnterUIVersion(const std::string& version);
    static void SendEvent_GameReallyLose();
    static void SendEvent_OnGameManualRetry();
    static void SendEvent_OnGameManualQuit();
};

}  // namespace Game
