#pragma once
// PhysicsWorld: the engine module that simulates rigid bodies and colliders of one engine's scene on
// Bullet. Add it once with engine.AddModule<PhysicsWorld>() before creating colliders.
//
// Each fixed step (after every FixedUpdate): pending body changes are applied, static and kinematic
// poses are taken from their Transforms, the step is split into as few internal Bullet steps as the
// fastest body needs (one on a quiet table), dynamic poses are written back to the Transforms, and the
// contacts recorded during the step are dispatched: OnCollisionEnter/Stay/Exit and OnTriggerEnter/
// Stay/Exit on every component of both scene objects. A callback may add, remove or destroy bodies and
// objects; each later call checks both sides again and skips what is gone.
//
// Contact rules:
// - A pair touches during a fixed step when any of its internal steps found it overlapping (a trigger
//   pair) or within the sum of the two contact offsets (a solid pair; two spheres only once they
//   overlap, so a woken rack with gaps between its balls reports nothing). Enter comes in the first fixed
//   step it touches, Stay in each further one, Exit in the first one it does not; a pair whose collider
//   is disabled or destroyed simply ends, without an Exit. A collider whose body goes stays in its
//   pairs as a static one: the next step ends them with an Exit, or goes on with Stay while the other
//   side still has a body there.
// - Solid pairs report when at least one side is a dynamic body; trigger pairs when at least one side
//   has a body (kinematic included). Static against static never reports.
// - Every component of the object is called, disabled ones too (they may enable themselves).
// - Materials combine by the rule of PhysicMaterial::Combine (average unless a side asks otherwise).
// - Sub-steps: as many equal internal steps as keep the fastest body under subStepTravel() of the
//   smallest dynamic radius, and with splitAtImpacts() also an internal step ending where two balls
//   first touch, so a cut sends the struck ball along the line of centres. A quiet table (no body
//   moving a quarter of that radius in the fixed step) takes one internal step.
// - A collider moves with a Rigidbody on its own scene object; colliders on child objects are static.
//
// Main thread only. Bullet stays behind the pimpl so this header is cheap to include.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>

#include <glm/glm.hpp>

#include "engine/core/Engine.h"
#include "engine/core/Layers.h"
#include "engine/physics/RaycastHit.h"

namespace Engine {

class Collider;
class Rigidbody;
namespace Detail {
struct Actor;
struct ContactEvent;
struct WorldImpl;
}  // namespace Detail

class PhysicsWorld final : public EngineModule {
public:
    PhysicsWorld();
    ~PhysicsWorld() override;

    // ---- settings ----
    glm::vec3 gravity() const { return m_Gravity; }
    void SetGravity(const glm::vec3& gravity);
    /// Contacts closing slower than this (units per second) do not bounce.
    float bounceThreshold() const { return m_BounceThreshold; }
    void SetBounceThreshold(float speed);
    /// Mass-normalised kinetic energy (0.5 v^2 + 0.5 w.Iw/m) below which a body falls asleep.
    float sleepThreshold() const { return m_SleepThreshold; }
    void SetSleepThreshold(float energy) { m_SleepThreshold = energy; }
    /// Contact offset of colliders that set none of their own.
    float defaultContactOffset() const { return m_DefaultContactOffset; }
    void SetDefaultContactOffset(float offset) { m_DefaultContactOffset = offset; }
    int defaultSolverIterations() const { return m_SolverIterations; }
    void SetDefaultSolverIterations(int iterations);
    /// Whether casts report trigger colliders when they ask for QueryTriggerInteraction::UseGlobal.
    bool queriesHitTriggers() const { return m_QueriesHitTriggers; }
    void SetQueriesHitTriggers(bool hit) { m_QueriesHitTriggers = hit; }

    /// Sub-stepping: within a fixed step, no body travels more than this fraction of the smallest
    /// dynamic shape's radius per internal step (at most maxSubSteps internal steps).
    float subStepTravel() const { return m_SubStepTravel; }
    void SetSubStepTravel(float fractionOfRadius);
    int maxSubSteps() const { return m_MaxSubSteps; }
    void SetMaxSubSteps(int steps);
    /// Also end an internal step where two balls would first touch, so their contact is met at the
    /// touch (the normal then matches the geometry); costs one more internal step per such impact.
    bool splitAtImpacts() const { return m_SplitAtImpacts; }
    void SetSplitAtImpacts(bool split) { m_SplitAtImpacts = split; }
    /// Internal steps the last fixed step took.
    int lastSubStepCount() const { return m_LastSubSteps; }
    /// Called after each internal step with its index, before its contacts are recorded (tests and
    /// diagnostics that watch bodies between internal steps; it must not change the world).
    void SetSubStepObserver(std::function<void(int)> observer) { m_SubStepObserver = std::move(observer); }
    /// Internal steps needed this fixed step for a fastest speed and a smallest radius.
    int SubStepsFor(float fastestSpeed, float smallestRadius, float dt) const;

    // ---- layer collision matrix (symmetric; every pair collides until told otherwise) ----
    void IgnoreLayerCollision(int layer1, int layer2, bool ignore = true);
    bool GetIgnoreLayerCollision(int layer1, int layer2) const;
    /// Layers that `layer` collides with, as a bit mask.
    unsigned GetLayerCollisionMask(int layer) const;

    // ---- casts; each first brings the world up to date with the scene's Transforms ----
    /// Nearest collider hit by the ray. Colliders that contain the origin are ignored.
    std::optional<RaycastHit> Raycast(const glm::vec3& origin, const glm::vec3& direction,
                                      float maxDistance = kInfinity,
                                      unsigned layerMask = kDefaultRaycastLayers,
                                      QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    std::optional<RaycastHit> Raycast(const Ray& ray, float maxDistance = kInfinity,
                                      unsigned layerMask = kDefaultRaycastLayers,
                                      QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal) {
        return Raycast(ray.origin, ray.direction, maxDistance, layerMask, triggers);
    }
    /// Every collider the ray hits, nearest first, written into `results`; returns how many were
    /// written (the nearest ones when there are more than fit). Allocates nothing once warmed up.
    int RaycastNonAlloc(const Ray& ray, std::span<RaycastHit> results, float maxDistance = kInfinity,
                        unsigned layerMask = kDefaultRaycastLayers,
                        QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    /// Sweeps a sphere along the direction; the nearest collider it meets. Colliders that overlap the
    /// sphere at the origin are ignored. hit.centre is the sphere's centre at the contact.
    std::optional<RaycastHit> SphereCast(
        const glm::vec3& origin, float radius, const glm::vec3& direction, float maxDistance = kInfinity,
        unsigned layerMask = kDefaultRaycastLayers,
        QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);

    /// Pushes Transform changes of static and kinematic colliders and teleports of dynamic bodies into
    /// the world, and applies pending body changes. Steps and casts call it themselves.
    void SyncTransforms();

    static constexpr float kInfinity = 1e30f;
    /// Casts longer than this are cut to it (Bullet works in single precision).
    static constexpr float kMaxCastDistance = 1e5f;

    // ---- EngineModule ----
    void OnFixedStep(float dt) override;

    /// Runs one fixed step of `dt` seconds outside the engine's frame (benchmarks, tools).
    void Step(float dt) { OnFixedStep(dt); }

private:
    friend class Collider;
    friend class Rigidbody;
    void Register(Collider& collider);
    void Unregister(Collider& collider);
    void Register(Rigidbody& body);
    void Unregister(Rigidbody& body);
    /// Marks the object's physics for rebuilding before the next step or query.
    void MarkDirty(SceneObject& object);
    /// Rebuilds the actor of this object now if it is pending; nullptr when it has none.
    Detail::Actor* BuiltActor(SceneObject& object);
    /// Removes the actor's Bullet objects and builds them again from its components; deletes an
    /// actor with nothing left.
    void RebuildActor(Detail::Actor& actor);
    void RemoveFromBullet(Detail::Actor& actor);
    void ApplyBodySettings(Detail::Actor& actor, Rigidbody& body, bool trigger);
    void Simulate(float dt);
    void RecordTouches(int subStep);
    void Dispatch();
    void DispatchEvent(const Detail::ContactEvent& event);
    bool Live(const Collider* collider, const std::shared_ptr<LifeToken>& token) const;
    bool Live(const Rigidbody* body, const std::shared_ptr<LifeToken>& token) const;
    void UpdateSleep(float dt);
    /// Time within the next `h` seconds at which two balls first touch, or `h`.
    float EarliestImpact(float h) const;

    std::unique_ptr<Detail::WorldImpl> m_Impl;
    glm::vec3 m_Gravity{0.f, -9.81f, 0.f};
    float m_BounceThreshold = 2.f;
    float m_SleepThreshold = 0.005f;
    float m_DefaultContactOffset = 0.01f;
    int m_SolverIterations = 6;
    bool m_QueriesHitTriggers = true;
    float m_SubStepTravel = 0.5f;
    int m_MaxSubSteps = 16;
    bool m_SplitAtImpacts = true;
    int m_LastSubSteps = 0;
    unsigned m_LayerMasks[Layers::kCount];
    uint64_t m_NextId = 1;
    std::function<void(int)> m_SubStepObserver;
};

}  // namespace Engine
