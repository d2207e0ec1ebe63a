#pragma once
// TweenShakeRotation: shakes an object's local rotation about where it stood, swinging back and forth
// `vibrato` times a second with a swing that fades to nothing by the end, so the object comes to rest
// at its starting rotation. Several shakes may run on one object (a tap during a shake starts
// another); each is its own component and goes away when it ends.
#include <vector>

#include <glm/glm.hpp>

#include "engine/ui/Tween.h"

namespace Engine::UI {

class TweenShakeRotation : public Tween {
public:
    /// `strength`: the largest swing per axis in degrees; `vibrato`: swings per second; `randomness`:
    /// degrees (0..180) by which each swing's direction may stray from the exact reversal.
    static TweenShakeRotation& Begin(SceneObject& object, float duration, const glm::vec3& strength,
                                     int vibrato = 10, float randomness = 90.f);

    /// The offset from the start rotation in degrees at linear progress `t` (0..1).
    glm::vec3 Offset(float t) const;

protected:
    void OnUpdate(float eased) override;

private:
    glm::vec3 m_Start{0.f};           ///< local Euler angles when the shake began
    std::vector<glm::vec3> m_Swings;  ///< offsets at evenly spaced times; the first and last are zero
};

}  // namespace Engine::UI
