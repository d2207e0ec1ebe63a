#pragma once
// A displayed progress and the progress it moves towards, both kept within 0..1.
#include <algorithm>

namespace Game::Scene::Loader {

class ProgressInfo {
public:
    ProgressInfo() = default;
    explicit ProgressInfo(float current) : m_CurrentProgress(std::clamp(current, 0.f, 1.f)) {}

    float currentProgress() const { return m_CurrentProgress; }
    void SetCurrentProgress(float value) { m_CurrentProgress = std::clamp(value, 0.f, 1.f); }
    float toProgress() const { return m_ToProgress; }
    void SetToProgress(float value) { m_ToProgress = std::clamp(value, 0.f, 1.f); }

private:
    float m_CurrentProgress = 0.f;
    float m_ToProgress = 0.f;
};

}  // namespace Game::Scene::Loader
