#pragma once
// Text forms shared by the 3D controls: the vector form of log lines and preference keys.
#include <string>

#include <glm/glm.hpp>

namespace Game::ControlText {

/// "(1.5, 0.0, -2.3)": each coordinate with one decimal, separated by a comma and a blank.
std::string Vector(const glm::vec3& v);
/// "(1.5, 0.0)".
std::string Vector(const glm::vec2& v);
/// The preference key of a control at a world position: "PlayerPrefs" + Vector(position).
std::string PrefsKey(const glm::vec3& worldPosition);

}  // namespace Game::ControlText
