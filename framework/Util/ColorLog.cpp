#include "framework/Util/ColorLog.h"

#include <string>

#include "engine/core/Log.h"

void SpecialDebug::Log(std::string_view content, int colorType) {
    // Only the client's own indexes 0 and 1 exist; anything else must not read past the table.
    const char* color = (colorType >= 0 && colorType < static_cast<int>(LOG_COLORS.size()))
                            ? LOG_COLORS[colorType]
                            : LOG_COLORS[0];
    Engine::Log::Info(std::string("<color=") + color + ">" + std::string(content) + "</color>");
}
