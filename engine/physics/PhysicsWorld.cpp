#include "engine/physics/PhysicsWorld.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/physics/detail/WorldImpl.h"

namespace Engine {

using Detail::Actor;
using Detail::ToBt;
using Detail::ToGlm;

namespace Detail {

int PackCombine(const PhysicMaterial& m) {
    return static_cast<int>(m.frictionCombine) | (static_cast<int>(m.bounceCombine) << 4);
}

namespace {
PhysicMaterialCombine FrictionRule(const btCollisionObject* o) {
    return static_cast<PhysicMaterialCombine>(o->getUserIndex2() & 0xf);
}
PhysicMaterialCombine BounceRule(const btCollisionObject* o) {
    return static_cast<PhysicMaterialCombine>((o->getUserIndex2() >> 4) & 0xf);
}
// Bullet multiplies the two values by default; these apply the materials' combine rules instead.
btScalar CombinedFriction(const btCollisionObject* a, const btCollisionObject* b) {
    return PhysicMaterial::Combine(a->getFriction(), FrictionRule(a), b->getFriction(), FrictionRule(b));
}
btScalar CombinedRestitution(const btCollisionObject* a, const btCollisionObject* b) {
    return PhysicMaterial::Combine(a->getRestitution(), BounceRule(a), b->getRestitution(), BounceRule(b));
}
}  // namespace

bool OverlapFilter::needBroadphaseCollision(btBroadphaseProxy* p0, btBroadphaseProxy* p1) const {
    if (!(p0->m_collisionFilterGroup & p1->m_collisionFilterMask) ||
        !(p1->m_collisionFilterGroup & p0->m_collisionFilterMask))
        return false;
    auto* a = static_cast<const btCollisionObject*>(p0->m_clientObject);
    auto* b = static_cast<const btCollisionObject*>(p1->m_clientObject);
    if (!a->isStaticOrKinematicObject() || !b->isStaticOrKinematicObject()) return true;
    const bool trigger = !a->hasContactResponse() || !b->hasContactResponse();
    return trigger && (a->isKinematicObject() || b->isKinematicObject());
}

WorldImpl::WorldImpl() {
    world.getPairCache()->setOverlapFilterCallback(&filter);
    boxSphere.m_swapped = true;
    dispatcher.registerCollisionCreateFunc(SPHERE_SHAPE_PROXYTYPE, BOX_SHAPE_PROXYTYPE, &sphereBox);
    dispatcher.registerCollisionCreateFunc(BOX_SHAPE_PROXYTYPE, SPHERE_SHAPE_PROXYTYPE, &boxSphere);
    // Only moving bodies need their bounds refreshed every step; the rest are refreshed when moved.
    world.setForceUpdateAllAabbs(false);
    // Overlaps are pushed apart by split impulses only, never by added velocity: a Baumgarte push
    // would add to the rebound of slow contacts and break the bounce threshold.
    world.getSolverInfo().m_splitImpulse = true;
    world.getSolverInfo().m_splitImpulsePenetrationThreshold = 0.f;
    gCalculateCombinedFrictionCallback = &CombinedFriction;
    gCalculateCombinedRestitutionCallback = &CombinedRestitution;
}

WorldImpl::~WorldImpl() {
    for (auto& a : actors) {
        if (a->body && a->inWorld) world.removeRigidBody(a->body.get());
        for (auto& s : a->statics) world.removeCollisionObject(s.get());
        a->inWorld = false;
    }
}

}  // namespace Detail

// ---------------------------------------------------------------- settings

PhysicsWorld::PhysicsWorld() : m_Impl(std::make_unique<Detail::WorldImpl>()) {
    std::fill(std::begin(m_LayerMasks), std::end(m_LayerMasks), ~0u);
    SetGravity(m_Gravity);
    SetBounceThreshold(m_BounceThreshold);
    SetDefaultSolverIterations(m_SolverIterations);
}

PhysicsWorld::~PhysicsWorld() {
    // The engine destroys objects before modules; detach anything still registered all the same.
    for (auto& a : m_Impl->actors) {
        for (Collider* c : a->colliders) c->m_World = nullptr;
        if (a->rigidbody) {
            a->rigidbody->m_World = nullptr;
            a->rigidbody->m_Actor = nullptr;
        }
    }
}

void PhysicsWorld::SetGravity(const glm::vec3& gravity) {
    m_Gravity = gravity;
    m_Impl->world.setGravity(ToBt(gravity));
    for (auto& a : m_Impl->actors)
        if (a->rigidbody) MarkDirty(*a->object);
}

void PhysicsWorld::SetBounceThreshold(float speed) {
    m_BounceThreshold = std::max(0.f, speed);
    m_Impl->world.getSolverInfo().m_restitutionVelocityThreshold = m_BounceThreshold;
}

void PhysicsWorld::SetDefaultSolverIterations(int iterations) {
    m_SolverIterations = std::max(1, iterations);
    m_Impl->world.getSolverInfo().m_numIterations = m_SolverIterations;
}

void PhysicsWorld::SetSubStepTravel(float fractionOfRadius) {
    m_SubStepTravel = std::max(0.01f, fractionOfRadius);
}

void PhysicsWorld::SetMaxSubSteps(int steps) {
    m_MaxSubSteps = std::max(1, steps);
}

int PhysicsWorld::SubStepsFor(float fastestSpeed, float smallestRadius, float dt) const {
    if (!(fastestSpeed > 0.f) || !(smallestRadius > 0.f) || !(dt > 0.f)) return 1;
    const float limit = m_SubStepTravel * smallestRadius;
    const float n = std::ceil(fastestSpeed * dt / limit);
    constexpr float kLargestCount = 1e6f;  // keeps a huge speed from overflowing the int conversion
    return std::clamp(static_cast<int>(std::min(n, kLargestCount)), 1, m_MaxSubSteps);
}

void PhysicsWorld::IgnoreLayerCollision(int layer1, int layer2, bool ignore) {
    if (layer1 < 0 || layer1 >= Layers::kCount || layer2 < 0 || layer2 >= Layers::kCount) {
        Log::Error(Format("PhysicsWorld.IgnoreLayerCollision: layers {0} and {1} must be within 0..31",
                          layer1, layer2));
        return;
    }
    const unsigned before1 = m_LayerMasks[layer1], before2 = m_LayerMasks[layer2];
    if (ignore) {
        m_LayerMasks[layer1] &= ~(1u << layer2);
        m_LayerMasks[layer2] &= ~(1u << layer1);
    } else {
        m_LayerMasks[layer1] |= 1u << layer2;
        m_LayerMasks[layer2] |= 1u << layer1;
    }
    if (before1 == m_LayerMasks[layer1] && before2 == m_LayerMasks[layer2]) return;
    // Broadphase pairs are filtered when they form: re-add the objects on the two layers.
    for (auto& a : m_Impl->actors)
        if (a->layer == layer1 || a->layer == layer2) MarkDirty(*a->object);
}

bool PhysicsWorld::GetIgnoreLayerCollision(int layer1, int layer2) const {
    if (layer1 < 0 || layer1 >= Layers::kCount || layer2 < 0 || layer2 >= Layers::kCount) return false;
    return (m_LayerMasks[layer1] & (1u << layer2)) == 0;
}

unsigned PhysicsWorld::GetLayerCollisionMask(int layer) const {
    return (layer >= 0 && layer < Layers::kCount) ? m_LayerMasks[layer] : 0u;
}

// ---------------------------------------------------------------- registration

namespace {
/// The object's actor, made (last in walking order) when it has none yet.
Actor* ActorOf(Detail::WorldImpl& impl, SceneObject& object) {
    Actor*& slot = impl.byObject[&object];
    if (!slot) {
        auto actor = std::make_unique<Actor>();
        actor->order = impl.nextActorOrder++;
        actor->object = &object;
        actor->objectToken = object.Token();
        slot = actor.get();
        impl.actors.push_back(std::move(actor));
    }
    return slot;
}
}  // namespace

void PhysicsWorld::Register(Collider& collider) {
    if (collider.m_World == this) return;
    collider.m_World = this;
    collider.m_PhysicsId = m_NextId++;
    collider.m_AttachedBody = nullptr;
    SceneObject& object = collider.sceneObject();
    Actor* slot = ActorOf(*m_Impl, object);
    slot->colliders.push_back(&collider);
    MarkDirty(object);
}

void PhysicsWorld::Register(Rigidbody& body) {
    if (body.m_World == this) return;
    SceneObject& object = body.sceneObject();
    Actor* slot = ActorOf(*m_Impl, object);
    if (slot->rigidbody && slot->rigidbody != &body) {
        Log::Error(
            Format("PhysicsWorld: '{0}' already has a Rigidbody; the second one is ignored", object.name()));
        return;
    }
    body.m_World = this;
    body.m_Actor = slot;
    body.WakeUp();
    slot->rigidbody = &body;
    MarkDirty(object);
}

namespace {
void DropPairsOf(std::vector<Detail::PairState>& pairs, uint64_t id) {
    std::erase_if(pairs, [id](const Detail::PairState& p) { return p.idA == id || p.idB == id; });
}
}  // namespace

void PhysicsWorld::Unregister(Collider& collider) {
    if (collider.m_World != this) return;
    collider.m_World = nullptr;
    collider.m_AttachedBody = nullptr;
    DropPairsOf(m_Impl->pairs, collider.m_PhysicsId);
    auto it = m_Impl->byObject.find(&collider.sceneObject());
    if (it == m_Impl->byObject.end()) return;
    Actor* actor = it->second;
    std::erase(actor->colliders, &collider);
    // Rebuild now: the Bullet objects must not keep pointing at a collider that is going away.
    MarkDirty(*actor->object);
    BuiltActor(*actor->object);
}

void PhysicsWorld::Unregister(Rigidbody& body) {
    if (body.m_World != this) return;
    Actor* actor = body.m_Actor;
    if (actor && actor->body && actor->rigidbody == &body) {
        // Kept in case the same component joins again (object re-activated).
        body.m_Velocity = ToGlm(actor->body->getLinearVelocity());
        body.m_AngularVelocity = ToGlm(actor->body->getAngularVelocity());
    }
    body.m_World = nullptr;
    body.m_Actor = nullptr;
    if (!actor || actor->rigidbody != &body) return;
    actor->rigidbody = nullptr;
    // Its colliders stay and become static: their pairs go on through the next step's diff, so a
    // touch that ends with the body gets its Exit and one that goes on (another body still there)
    // stays one touch, the same whether the body goes now or at the end of the frame.
    MarkDirty(*actor->object);
    BuiltActor(*actor->object);
}

void PhysicsWorld::MarkDirty(SceneObject& object) {
    auto it = m_Impl->byObject.find(&object);
    if (it == m_Impl->byObject.end()) return;
    it->second->dirty = true;
    m_Impl->anyDirty = true;
}

Actor* PhysicsWorld::BuiltActor(SceneObject& object) {
    auto it = m_Impl->byObject.find(&object);
    if (it == m_Impl->byObject.end()) return nullptr;
    Actor* actor = it->second;
    if (!actor->dirty) return actor;
    RebuildActor(*actor);
    auto again = m_Impl->byObject.find(&object);
    return again == m_Impl->byObject.end() ? nullptr : again->second;
}

}  // namespace Engine
