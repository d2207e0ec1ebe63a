#pragma once
// StarEff: one flying star. It flies from a start point through a bent middle point to a target object,
// following the target if it moves, then reports and parks itself for reuse. Positions in interface
// world space; durations in game seconds. Main thread.
#include <functional>
#include <random>

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace Game::Screens {

class StarEff : public Engine::Component {
public:
    /// A point on the Catmull-Rom curve through `points` at t in 0..1 (open ends extrapolated; a path
    /// whose first and last points agree wraps round).
    static glm::vec3 CatmullRom(const std::vector<glm::vec3>& points, float t);

    /// Starts a flight; `onArrive` runs once at the end. `unitsPerSecond` converts speed to distance.
    void Fly(glm::vec3 start, Engine::SceneObject* end, std::mt19937& random, float unitsPerSecond,
             std::function<void()> onArrive);
    bool flying() const { return m_Flying; }

    void Update() override;

private:
    bool m_Flying = false;
    float m_Elapsed = 0.f, m_Duration = 1.f;
    glm::vec3 m_Start{0.f}, m_Mid{0.f}, m_LastEnd{0.f};
    Engine::Ref<Engine::SceneObject> m_End;
    std::function<void()> m_OnArrive;
};

}  // namespace Game::Screens
