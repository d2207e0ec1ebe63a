/*
 * Shows progress by sliding the foreground between two marker objects, with the value clamped to
 * 0..1.
 */
#include "ui/Util/UIMaskClipProgressBar.h"

#include <algorithm>

#include "engine/core/SceneObject.h"

namespace Game::UI::Util {

void UIMaskClipProgressBar::SetValue(float value) {
    if (value == m_ProgressValue) return;
    m_ProgressValue = std::clamp(value, 0.f, 1.f);
    if (!foreground || !progressStartPos || !progressEndPos) return;
    const glm::vec3 a = progressStartPos->transform().position();
    const glm::vec3 b = progressEndPos->transform().position();
    // Linear in world space: markers at x 100 and 300 with a value of 0.25 give x 150.
    foreground->transform().SetPosition(a + (b - a) * m_ProgressValue);
}

}  // namespace Game::UI::Util
