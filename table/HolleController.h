#pragma once
// HolleController: one pocket, a hidden trigger on "Graund". A moving ball that enters is claimed:
// the pocket sound, the ball marked pocketed (its body kinematic with no contact response while it
// drops), and one fixed step later the report to the controller. A pocketed cue ball holds the stroke
// open for at least 2 s and until the other balls rest. Main thread.
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace Engine {
class SceneObject;
}

namespace Game {

class BallController;
class CueController;

class HolleController : public Engine::Component {
public:
    int id = 1;
    CueController* cueController = nullptr;
    Engine::SceneObject* EffNode = nullptr;
    /// The points of a ball's drop path into this pocket, in order.
    std::vector<Engine::SceneObject*> paths;
    std::vector<HolleController*> neighbors;
    float splineCurrentLungth = 0.f;
    /// The pooled double-score glow while shown.
    Engine::Ref<Engine::SceneObject> curDoublEff;

    std::vector<glm::vec3> PathPoints() const;
    void OnPlaySound(float volume);
    /// Shows the effect at `path` from its pool at EffNode (or at `position` without one); a glow shown
    /// already goes back to its pool first, so a pocket never holds two.
    void PlayEff(const char* path, const glm::vec3& position);
    void ClearEff();

    void OnTriggerEnter(Engine::Collider& other) override;
    bool WantsContacts() const override { return true; }

private:
    Engine::Routine RessetBall(BallController* ball);
};

}  // namespace Game
