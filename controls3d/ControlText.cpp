/*
 * Formats vectors with one decimal per coordinate and builds preference keys from them.
 */
#include "controls3d/ControlText.h"

#include <cstdio>

namespace Game::ControlText {

std::string Vector(const glm::vec3& v) {
    char buffer[96];
    std::snprintf(buffer, sizeof buffer, "(%.1f, %.1f, %.1f)", static_cast<double>(v.x),
                  static_cast<double>(v.y), static_cast<double>(v.z));
    return buffer;
}

std::string Vector(const glm::vec2& v) {
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "(%.1f, %.1f)", static_cast<double>(v.x), static_cast<double>(v.y));
    return buffer;
}

// Positions that round to the same tenths share a key: x = 1.52 and x = 1.54 both read 1.5.
std::string PrefsKey(const glm::vec3& worldPosition) {
    return "PlayerPrefs" + Vector(worldPosition);
}

}  // namespace Game::ControlText
