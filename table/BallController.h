#pragma once
// BallController: one ball on the table: identity, the game's additions to its physics (the scripted
// first contact of a stroke, damping of slow balls, the rest test), impact sounds, the pocket drop and
// the drawn roll. Main thread; fixed-step work before the physics step, drawing per frame.
#include <string>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace Engine {
class Rigidbody;
class SceneObject;
}  // namespace Engine

namespace Game {

class BodyInitializer;
class CueController;
class CueControllerData;
class HolleController;

class BallController : public Engine::Component {
public:
    bool isMain = false;
    bool isBlack = false;
    int ballType = 1;
    int id = 0;
    Engine::SceneObject* ballShadow = nullptr;
    /// The drawn ball (a child), turned by the roll and the spin.
    Engine::SceneObject* ballLook = nullptr;
    CueController* cueController = nullptr;
    bool ballIsSelected = false;  ///< nothing sets it
    bool ballIsOut = false;       ///< pocketed: the drop runs
    bool inMove = false;          ///< the table is in motion
    float velocityNormalized = 0.f;
    HolleController* holleController = nullptr;
    glm::vec3 checkVelocity{0.f}, checkAngularVelocity{0.f};
    bool firstHitIsChecked = false;
    bool animate = false;
    bool isAnimate = false;
    /// The body's speed when the pocket claimed it (units/s): the drop takes 1 - speed / max seconds.
    float InHodeSpeed = 0.f;
    BodyInitializer* bodyInitializer = nullptr;
    /// Pooled effects while shown: the sequence marker, which follows the ball, and the target marker.
    Engine::Ref<Engine::SceneObject> curDoublEff, curTargetEff;

    Engine::Rigidbody* body() const;
    /// The cue ball's side of the stroke: a body at the cue rig now, the shot velocities when it comes.
    void ShotBall();
    /// No body, or slower than the sleep threshold (0.1) in both speed and rim speed.
    bool IsSleeping() const;
    /// Back on the table (undo, rollback, versus reset).
    void AwakeBall();
    /// Off the table after the pocket took it; its markers go back to their pools.
    void OnCheckHolle();
    void OnSetHoleSpline(float length, int holleId);
    void UpdateShadow();
    /// Shows the effect at `path` from its pool at `position` as the sequence marker, unless one is shown.
    void PlayEff(const char* path, const glm::vec3& position);
    /// Returns the sequence marker to its pool.
    void ClearEff();
    /// Shows the effect at `path` at `position` as the target marker, unless one is shown.
    void PlayTargetEff(const char* path, const glm::vec3& position);
    void ClearTargetEff();
    /// The drop animation's length for a speed: 1 - clamp01(speed / max) seconds.
    static float DropDuration(float speed, float maxSpeed);

    void Awake() override;
    void FixedUpdate() override;
    void Update() override;
    void LateUpdate() override;
    void OnCollisionEnter(const Engine::Collision& collision) override;
    bool WantsContacts() const override { return true; }

private:
    CueControllerData* Data() const;
    void OnShotActivated(BodyInitializer& init);
    void ScriptedFirstContact();
    void PlayImpactSound(const std::string& layerName, float strength);
    void StartDrop();
    void AdvanceDrop(float dt);
    void EndDrop();

    float m_DropTime = 0.f, m_DropDuration = 0.f;
    glm::vec3 m_DropFrom{0.f};
    bool m_Dropping = false;
    glm::quat m_Look{1.f, 0.f, 0.f, 0.f};
    bool m_LookTaken = false;
};

}  // namespace Game
