#pragma once
// The progress and version lines of the entry window during start-up: the message "EnterUIData" with
// the key "des" (progress) or "version". Main thread.
#include <string>

namespace Game {

class StartupText {
public:
    static void SendDescription(const std::string& text);
    static void SendVersion(const std::string& text);
};

}  // namespace Game
