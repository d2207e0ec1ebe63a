// PhysicsWorld: building the Bullet objects of an actor from its components.
#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/physics/detail/WorldImpl.h"

namespace Engine {

using Detail::Actor;
using Detail::ToBt;
using Detail::ToGlm;

namespace {

// Every collision object gets a contact processing threshold of 0: the solver then acts only on
// shapes that touch. Bullet's speculative contacts (points up to 0.02 apart) subtract the gap from the
// rebound, so slow balls would stop at a cushion instead of bouncing; sub-stepping keeps fast bodies
// from passing through instead. The points within the contact offset still count as touching.

/// Bullet keeps box corners rounded by the margin; keep it small against small boxes.
constexpr float kBoxMargin = 0.04f;

bool Usable(const Component* c) {
    return c && c->IsAlive() && !c->destroyQueued() && !c->sceneObject().destroyQueued() &&
           c->sceneObject().activeInHierarchy();
}

std::unique_ptr<btCollisionShape> MakeShape(const Collider& c, const glm::vec3& scale, float& radius) {
    if (c.kind() == Collider::Kind::Sphere) {
        const auto& s = static_cast<const SphereCollider&>(c);
        float r = s.radius() * std::max(std::abs(scale.x), std::max(std::abs(scale.y), std::abs(scale.z)));
        r = std::max(r, 1e-4f);
        radius = r;
        return std::make_unique<btSphereShape>(r);
    }
    const auto& b = static_cast<const BoxCollider&>(c);
    glm::vec3 half = glm::max(0.5f * b.size() * glm::abs(scale), glm::vec3(1e-4f));
    radius = std::min(half.x, std::min(half.y, half.z));
    auto box = std::make_unique<btBoxShape>(ToBt(half));
    box->setMargin(std::min(kBoxMargin, 0.5f * radius));
    return box;
}

glm::vec3 Factor(unsigned c, unsigned x, unsigned y, unsigned z) {
    return {c & x ? 0.f : 1.f, c & y ? 0.f : 1.f, c & z ? 0.f : 1.f};
}

}  // namespace

void PhysicsWorld::RemoveFromBullet(Actor& a) {
    if (a.inWorld) {
        if (a.body) m_Impl->world.removeRigidBody(a.body.get());
        for (auto& s : a.statics) m_Impl->world.removeCollisionObject(s.get());
    }
    a.inWorld = false;
    a.dynamic = false;
    a.statics.clear();
    if (a.body) a.body->setCollisionShape(nullptr);
    a.compound.reset();
    a.shapes.clear();
    a.placeholder.reset();
    a.built.clear();
}

void PhysicsWorld::ApplyBodySettings(Actor& a, Rigidbody& r, bool trigger) {
    btRigidBody& b = *a.body;
    int flags = b.getCollisionFlags() &
                ~(btCollisionObject::CF_KINEMATIC_OBJECT | btCollisionObject::CF_STATIC_OBJECT |
                  btCollisionObject::CF_NO_CONTACT_RESPONSE);
    if (r.m_IsKinematic) flags |= btCollisionObject::CF_KINEMATIC_OBJECT;
    if (trigger) flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
    b.setCollisionFlags(flags);
    if (r.m_IsKinematic) {
        b.setMassProps(0.f, btVector3(0, 0, 0));
    } else {
        btVector3 inertia(0, 0, 0);
        b.getCollisionShape()->calculateLocalInertia(r.m_Mass, inertia);
        b.setMassProps(r.m_Mass, inertia);
    }
    // Bullet scales velocity by (1 - d)^dt per step; this gives exp(-drag * t) at any step length.
    b.setDamping(1.f - std::exp(-r.m_Drag), 1.f - std::exp(-r.m_AngularDrag));
    b.setLinearFactor(ToBt(Factor(r.m_Constraints, FreezePositionX, FreezePositionY, FreezePositionZ)));
    b.setAngularFactor(ToBt(Factor(r.m_Constraints, FreezeRotationX, FreezeRotationY, FreezeRotationZ)));
    if (r.m_UseGravity) {
        b.setFlags(b.getFlags() & ~BT_DISABLE_WORLD_GRAVITY);
        b.setGravity(ToBt(m_Gravity));
    } else {
        b.setFlags(b.getFlags() | BT_DISABLE_WORLD_GRAVITY);
        b.setGravity(btVector3(0, 0, 0));
    }
    // Spheres and boxes need no gyroscopic term; Bullet's default one costs a matrix solve per step.
    b.setFlags(b.getFlags() & ~BT_ENABLE_GYROSCOPIC_FORCE_IMPLICIT_BODY);
    b.updateInertiaTensor();
    // The world decides sleep itself (Rigidbody::IsSleeping); Bullet must never freeze a moving ball.
    b.forceActivationState(DISABLE_DEACTIVATION);
}

void PhysicsWorld::RebuildActor(Actor& a) {
    RemoveFromBullet(a);
    a.dirty = false;

    Rigidbody* rb = Usable(a.rigidbody) ? a.rigidbody : nullptr;
    std::vector<Collider*> colliders;
    for (Collider* c : a.colliders) {
        if (Usable(c)) {
            colliders.push_back(c);
        } else {
            // Destroyed or about to be: it leaves the contacts now, without an exit.
            std::erase_if(m_Impl->pairs, [id = c->m_PhysicsId](const Detail::PairState& p) {
                return p.idA == id || p.idB == id;
            });
        }
    }
    if (colliders.empty() && !rb) {
        for (Collider* c : a.colliders) c->m_AttachedBody = nullptr;
        a.body.reset();
        m_Impl->dynamicListDirty = true;
        if (a.colliders.empty() && !a.rigidbody) {
            // Nothing registered on this object any more: forget it.
            m_Impl->byObject.erase(a.object);
            std::erase_if(m_Impl->actors, [&a](const std::unique_ptr<Actor>& p) { return p.get() == &a; });
        }
        return;
    }

    const Transform& t = a.object->transform();
    a.layer = a.object->layer();
    a.scale = t.lossyScale();
    a.localScale = t.localScale();
    a.syncedPosition = t.position();
    a.syncedRotation = t.rotation();
    const btTransform pose(ToBt(a.syncedRotation), ToBt(a.syncedPosition));
    const int group = 1 << a.layer;
    const int mask = static_cast<int>(m_LayerMasks[a.layer]);

    for (Collider* c : a.colliders) c->m_AttachedBody = rb;
    a.built = colliders;
    a.smallestRadius = 0.f;
    bool allTriggers = true;
    for (Collider* c : colliders) {
        float radius = 0.f;
        a.shapes.push_back(MakeShape(*c, a.scale, radius));
        a.smallestRadius = a.smallestRadius > 0.f ? std::min(a.smallestRadius, radius) : radius;
        allTriggers = allTriggers && c->isTrigger();
    }

    if (rb) {
        btCollisionShape* shape = nullptr;
        if (colliders.size() == 1 && colliders[0]->center() == glm::vec3(0.f)) {
            shape = a.shapes[0].get();
        } else if (!colliders.empty()) {
            a.compound = std::make_unique<btCompoundShape>(false, static_cast<int>(colliders.size()));
            for (size_t i = 0; i < colliders.size(); ++i) {
                btTransform local(btQuaternion::getIdentity(), ToBt(colliders[i]->center() * a.scale));
                a.compound->addChildShape(local, a.shapes[i].get());
            }
            shape = a.compound.get();
        } else {
            a.placeholder = std::make_unique<btSphereShape>(0.5f);
            shape = a.placeholder.get();
        }
        const bool fresh = !a.body;
        if (fresh) {
            btRigidBody::btRigidBodyConstructionInfo info(rb->m_Mass, nullptr, shape);
            a.body = std::make_unique<btRigidBody>(info);
            a.body->setUserPointer(&a);
            a.body->setContactProcessingThreshold(0.f);
            a.body->setUserIndex(-1);
        } else {
            a.body->setCollisionShape(shape);
        }
        ApplyBodySettings(a, *rb, allTriggers);
        a.body->setWorldTransform(pose);
        a.body->setInterpolationWorldTransform(pose);
        if (fresh) {
            glm::vec3 w = rb->m_AngularVelocity;
            rb->ClampAngular(w);
            a.body->setLinearVelocity(ToBt(rb->m_Velocity));
            a.body->setAngularVelocity(ToBt(w));
        }
        a.body->setInterpolationLinearVelocity(a.body->getLinearVelocity());
        a.body->setInterpolationAngularVelocity(a.body->getAngularVelocity());
        if (rb->m_IsKinematic) {
            a.body->setLinearVelocity(btVector3(0, 0, 0));
            a.body->setAngularVelocity(btVector3(0, 0, 0));
        }
        const PhysicMaterial material = colliders.empty() ? PhysicMaterial{} : colliders[0]->material();
        a.body->setFriction(material.dynamicFriction);
        a.body->setRestitution(material.bounciness);
        a.body->setUserIndex2(Detail::PackCombine(material));
        m_Impl->world.addRigidBody(a.body.get(), group, colliders.empty() ? 0 : mask);
        a.dynamic = !rb->m_IsKinematic;
    } else {
        a.body.reset();
        for (size_t i = 0; i < colliders.size(); ++i) {
            Collider& c = *colliders[i];
            auto obj = std::make_unique<btCollisionObject>();
            obj->setCollisionShape(a.shapes[i].get());
            btTransform local(btQuaternion::getIdentity(), ToBt(c.center() * a.scale));
            obj->setWorldTransform(pose * local);
            int flags = btCollisionObject::CF_STATIC_OBJECT;
            if (c.isTrigger()) flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
            obj->setCollisionFlags(flags);
            obj->setFriction(c.material().dynamicFriction);
            obj->setRestitution(c.material().bounciness);
            obj->setUserIndex2(Detail::PackCombine(c.material()));
            obj->setUserPointer(&a);
            obj->setContactProcessingThreshold(0.f);
            obj->setUserIndex(static_cast<int>(i));
            // Bullet refreshes the bounds of every active object each internal step; a static one is
            // refreshed when it moves (SyncTransforms), so it sleeps. Bodies never sleep, so their
            // pairs with it are still tested.
            obj->setActivationState(ISLAND_SLEEPING);
            m_Impl->world.addCollisionObject(obj.get(), group, mask);
            a.statics.push_back(std::move(obj));
        }
    }
    a.inWorld = true;
    m_Impl->dynamicListDirty = true;
}

}  // namespace Engine
