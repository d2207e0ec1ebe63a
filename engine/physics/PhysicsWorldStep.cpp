// PhysicsWorld: the fixed step (sync, sub-stepped simulation, contact recording) and contact dispatch.
#include <algorithm>
#include <cmath>
#include <limits>
#include <tuple>

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/detail/WorldImpl.h"

namespace Engine {

using Detail::Actor;
using Detail::ContactEvent;
using Detail::ToBt;
using Detail::ToGlm;

namespace {

struct Pose {
    glm::vec3 position;
    glm::quat rotation;
};

Pose WorldPose(const Transform& t) {
    if (!t.parent()) return {t.localPosition(), t.localRotation()};
    return {t.position(), t.rotation()};
}

bool AnyBuiltGone(const Actor& a) {
    if (!a.inWorld) return false;
    if (a.object->destroyQueued() || !a.object->activeInHierarchy()) return true;
    for (const Collider* c : a.built)
        if (c->destroyQueued()) return true;
    return a.body && a.rigidbody && a.rigidbody->destroyQueued();
}

Collider* ColliderOf(const Actor& a, const btCollisionObject* obj, int index) {
    if (a.built.empty()) return nullptr;
    if (obj == a.body.get()) {
        if (!a.compound) return a.built[0];
        return (index >= 0 && static_cast<size_t>(index) < a.built.size())
                   ? a.built[static_cast<size_t>(index)]
                   : a.built[0];
    }
    const int slot = obj->getUserIndex();
    return (slot >= 0 && static_cast<size_t>(slot) < a.built.size()) ? a.built[static_cast<size_t>(slot)]
                                                                     : nullptr;
}

glm::vec3 PreVelocity(const Actor& a) {
    return a.dynamic ? a.preVelocity : glm::vec3(0.f);
}

auto Key(const Detail::TouchRecord& r) {
    return std::tie(r.idA, r.idB, r.trigger);
}
auto Key(const Detail::PairState& p) {
    return std::tie(p.idA, p.idB, p.trigger);
}

}  // namespace

// ---------------------------------------------------------------- sync

void PhysicsWorld::SyncTransforms() {
    Detail::WorldImpl& impl = *m_Impl;
    // Pending rebuilds, layer and scale changes, and components destroyed this frame (their
    // destruction itself waits for the end of the frame; they leave the simulation now).
    for (size_t i = 0; i < impl.actors.size();) {
        Actor* a = impl.actors[i].get();
        const bool rebuild = a->dirty ||
                             (a->inWorld && (a->object->layer() != a->layer ||
                                             a->object->transform().localScale() != a->localScale)) ||
                             AnyBuiltGone(*a);
        if (rebuild) RebuildActor(*a);
        if (i < impl.actors.size() && impl.actors[i].get() == a) ++i;  // else it was erased
    }
    impl.anyDirty = false;

    for (auto& owned : impl.actors) {
        Actor& a = *owned;
        if (!a.inWorld) continue;
        const Pose p = WorldPose(a.object->transform());
        if (p.position == a.syncedPosition && p.rotation == a.syncedRotation) continue;
        a.syncedPosition = p.position;
        a.syncedRotation = p.rotation;
        const btTransform pose(ToBt(p.rotation), ToBt(p.position));
        if (a.body) {
            // A moved dynamic body is teleported and keeps its velocity.
            a.body->setWorldTransform(pose);
            a.body->setInterpolationWorldTransform(pose);
            impl.world.updateSingleAabb(a.body.get());
        }
        for (size_t i = 0; i < a.statics.size(); ++i) {
            btTransform local(btQuaternion::getIdentity(), ToBt(a.built[i]->center() * a.scale));
            a.statics[i]->setWorldTransform(pose * local);
            impl.world.updateSingleAabb(a.statics[i].get());
        }
    }
}

// ---------------------------------------------------------------- step

void PhysicsWorld::OnFixedStep(float dt) {
    if (!(dt > 0.f)) return;
    Simulate(dt);
    Dispatch();
}

void PhysicsWorld::Simulate(float dt) {
    Detail::WorldImpl& impl = *m_Impl;
    SyncTransforms();
    if (impl.dynamicListDirty) {
        impl.dynamicActors.clear();
        for (auto& a : impl.actors)
            if (a->inWorld && a->dynamic && a->body && a->rigidbody) impl.dynamicActors.push_back(a.get());
        impl.dynamicListDirty = false;
    }

    // As few internal steps as the fastest body needs to move under a fraction of the smallest radius.
    float fastest = 0.f;
    float smallest = std::numeric_limits<float>::max();
    for (Actor* a : impl.dynamicActors) {
        fastest = std::max(fastest, a->body->getLinearVelocity().length());
        if (a->smallestRadius > 0.f) smallest = std::min(smallest, a->smallestRadius);
    }
    const int n = SubStepsFor(fastest, smallest == std::numeric_limits<float>::max() ? 0.f : smallest, dt);
    const float h = dt / static_cast<float>(n);
    m_LastSubSteps = n;

    impl.touches.clear();
    for (int k = 0; k < n; ++k) {
        for (Actor* a : impl.dynamicActors) {
            Rigidbody& r = *a->rigidbody;
            btRigidBody& b = *a->body;
            a->preVelocity = ToGlm(b.getLinearVelocity());
            // Bullet clears forces after each internal step: apply the fixed step's forces to each.
            if (r.m_PendingForce != glm::vec3(0.f) || r.m_PendingAcceleration != glm::vec3(0.f))
                b.applyCentralForce(ToBt(r.m_PendingForce + r.m_PendingAcceleration * r.m_Mass));
            if (r.m_PendingTorque != glm::vec3(0.f)) b.applyTorque(ToBt(r.m_PendingTorque));
            if (r.m_PendingAngularAcceleration != glm::vec3(0.f))
                b.setAngularVelocity(b.getAngularVelocity() +
                                     ToBt(r.m_PendingAngularAcceleration * h) * b.getAngularFactor());
        }
        impl.world.stepSimulation(h, 0);
        for (Actor* a : impl.dynamicActors) {
            btRigidBody& b = *a->body;
            const float cap = a->rigidbody->m_MaxAngularVelocity;
            const btVector3 w = b.getAngularVelocity();
            const float len2 = w.length2();
            if (len2 > cap * cap) b.setAngularVelocity(w * (cap / std::sqrt(len2)));
        }
        if (m_SubStepObserver) m_SubStepObserver(k);
        RecordTouches(k);
    }

    for (Actor* a : impl.dynamicActors) {
        Rigidbody& r = *a->rigidbody;
        r.m_PendingForce = r.m_PendingAcceleration = glm::vec3(0.f);
        r.m_PendingTorque = r.m_PendingAngularAcceleration = glm::vec3(0.f);
        Transform& t = a->object->transform();
        const btTransform& pose = a->body->getWorldTransform();
        t.SetPosition(ToGlm(pose.getOrigin()));
        t.SetRotation(ToGlm(pose.getRotation()));
        const Pose back = WorldPose(t);  // as the Transform holds it, so the next sync sees no move
        a->syncedPosition = back.position;
        a->syncedRotation = back.rotation;
    }
    UpdateSleep(dt);
}

void PhysicsWorld::UpdateSleep(float dt) {
    for (Actor* a : m_Impl->dynamicActors) {
        Rigidbody& r = *a->rigidbody;
        btRigidBody& b = *a->body;
        const btVector3 v = b.getLinearVelocity();
        const btVector3 w = b.getAngularVelocity();
        const btVector3 inv = b.getInvInertiaDiagLocal();
        float rotational = 0.f;
        for (int i = 0; i < 3; ++i)
            if (inv[i] > 0.f) rotational += w[i] * w[i] / inv[i];
        const float energy = 0.5f * v.length2() + 0.5f * rotational / r.m_Mass;
        if (energy < m_SleepThreshold) {
            r.m_SleepTimer -= dt;
            if (r.m_SleepTimer <= 0.f) r.m_Sleeping = true;
        } else {
            r.m_Sleeping = false;
            r.m_SleepTimer = Rigidbody::kSleepDelaySeconds;
        }
        if (r.m_Sleeping) {
            b.setLinearVelocity(btVector3(0, 0, 0));
            b.setAngularVelocity(btVector3(0, 0, 0));
        }
    }
}

void PhysicsWorld::RecordTouches(int subStep) {
    Detail::WorldImpl& impl = *m_Impl;
    const int manifolds = impl.dispatcher.getNumManifolds();
    for (int i = 0; i < manifolds; ++i) {
        const btPersistentManifold* m = impl.dispatcher.getManifoldByIndexInternal(i);
        const int points = m->getNumContacts();
        if (points == 0) continue;
        const btCollisionObject* o0 = m->getBody0();
        const btCollisionObject* o1 = m->getBody1();
        auto* a0 = static_cast<Actor*>(o0->getUserPointer());
        auto* a1 = static_cast<Actor*>(o1->getUserPointer());
        if (!a0 || !a1) continue;
        const bool trigger = !o0->hasContactResponse() || !o1->hasContactResponse();
        size_t firstOfManifold = impl.touches.size();
        for (int j = 0; j < points; ++j) {
            const btManifoldPoint& p = m->getContactPoint(j);
            Collider* c0 = ColliderOf(*a0, o0, p.m_index0);
            Collider* c1 = ColliderOf(*a1, o1, p.m_index1);
            if (!c0 || !c1 || c0 == c1) continue;
            // Triggers count overlaps; solid shapes touch within their contact offsets.
            const float threshold = trigger ? 0.f : c0->contactOffset() + c1->contactOffset();
            if (p.getDistance() > threshold) continue;
            const bool swap = c0->m_PhysicsId > c1->m_PhysicsId;
            Collider* a = swap ? c1 : c0;
            Collider* b = swap ? c0 : c1;
            size_t index = firstOfManifold;
            while (index < impl.touches.size() && (impl.touches[index].a != a || impl.touches[index].b != b))
                ++index;
            if (index == impl.touches.size()) {
                Detail::TouchRecord rec;
                rec.idA = a->m_PhysicsId;
                rec.idB = b->m_PhysicsId;
                rec.trigger = trigger;
                rec.subStep = subStep;
                rec.a = a;
                rec.b = b;
                const glm::vec3 v0 = PreVelocity(*a0), v1 = PreVelocity(*a1);
                rec.relativeVelocity = swap ? v1 - v0 : v0 - v1;
                impl.touches.push_back(rec);
            }
            Detail::TouchRecord& rec = impl.touches[index];
            if (rec.contactCount < 4) {
                // Bullet's normal points from body1 to body0; ours points towards `a`.
                const glm::vec3 n = ToGlm(p.m_normalWorldOnB);
                ContactPoint& cp = rec.contacts[rec.contactCount++];
                cp.point = 0.5f * (ToGlm(p.getPositionWorldOnA()) + ToGlm(p.getPositionWorldOnB()));
                cp.normal = swap ? -n : n;
                cp.separation = p.getDistance();
            }
        }
    }
}

// ---------------------------------------------------------------- dispatch

bool PhysicsWorld::Live(const Collider* c, const std::shared_ptr<LifeToken>& token) const {
    if (!c || !token || !token->alive) return false;
    if (c->m_World != this || c->destroyQueued()) return false;
    const SceneObject& o = c->sceneObject();
    return !o.destroyQueued() && o.activeInHierarchy();
}

bool PhysicsWorld::Live(const Rigidbody* body, const std::shared_ptr<LifeToken>& token) const {
    if (!body) return true;  // a static side stays valid
    return token && token->alive && body->m_World == this && !body->destroyQueued();
}

void PhysicsWorld::Dispatch() {
    Detail::WorldImpl& impl = *m_Impl;
    auto& touches = impl.touches;
    std::sort(touches.begin(), touches.end(), [](const Detail::TouchRecord& x, const Detail::TouchRecord& y) {
        return std::tie(x.idA, x.idB, x.trigger, x.subStep) < std::tie(y.idA, y.idB, y.trigger, y.subStep);
    });

    std::vector<ContactEvent> events;
    events.swap(impl.events);  // reuse the storage; a nested step would get a fresh list
    events.clear();
    impl.nextPairs.clear();

    auto bodyOf = [](Collider* c, Rigidbody*& body, std::shared_ptr<LifeToken>& token) {
        body = c->attachedRigidbody();
        if (body) token = body->Token();
    };
    auto makeEvent = [&](ContactEvent::Type type, bool trigger, Collider* a, Collider* b) -> ContactEvent& {
        ContactEvent& e = events.emplace_back();
        e.type = type;
        e.trigger = trigger;
        e.a = a;
        e.b = b;
        e.tokenA = a->Token();
        e.tokenB = b->Token();
        bodyOf(a, e.bodyA, e.bodyTokenA);
        bodyOf(b, e.bodyB, e.bodyTokenB);
        return e;
    };
    auto copyContacts = [](ContactEvent& e, const Detail::TouchRecord& r) {
        e.relativeVelocity = r.relativeVelocity;
        e.contactCount = r.contactCount;
        std::copy(r.contacts, r.contacts + r.contactCount, e.contacts);
    };

    // Merge this step's touching pairs with the previous step's, both in key order.
    size_t p = 0;
    size_t t = 0;
    const auto& prev = impl.pairs;
    while (t < touches.size() || p < prev.size()) {
        const bool haveT = t < touches.size();
        const bool haveP = p < prev.size();
        if (haveT && (!haveP || Key(touches[t]) < Key(prev[p]))) {
            size_t end = t;
            while (end < touches.size() && Key(touches[end]) == Key(touches[t])) ++end;
            const auto& first = touches[t];
            ContactEvent& e = makeEvent(ContactEvent::Enter, first.trigger, first.a, first.b);
            copyContacts(e, first);
            impl.nextPairs.push_back(
                {first.idA, first.idB, first.trigger, first.a, first.b, e.tokenA, e.tokenB});
            t = end;
        } else if (haveP && (!haveT || Key(prev[p]) < Key(touches[t]))) {
            const auto& pair = prev[p++];
            if (!Live(pair.a, pair.tokenA) || !Live(pair.b, pair.tokenB)) continue;
            ContactEvent& e = makeEvent(ContactEvent::Exit, pair.trigger, pair.a, pair.b);
            glm::vec3 va = e.bodyA ? e.bodyA->velocity() : glm::vec3(0.f);
            glm::vec3 vb = e.bodyB ? e.bodyB->velocity() : glm::vec3(0.f);
            e.relativeVelocity = va - vb;
        } else {
            size_t end = t;
            while (end < touches.size() && Key(touches[end]) == Key(touches[t])) ++end;
            const auto& last = touches[end - 1];
            ContactEvent& e = makeEvent(ContactEvent::Stay, last.trigger, last.a, last.b);
            copyContacts(e, last);
            impl.nextPairs.push_back({last.idA, last.idB, last.trigger, last.a, last.b, e.tokenA, e.tokenB});
            t = end;
            ++p;
        }
    }
    impl.pairs.swap(impl.nextPairs);

    for (const ContactEvent& e : events) DispatchEvent(e);
    events.clear();
    if (impl.events.capacity() < events.capacity()) impl.events.swap(events);
}

void PhysicsWorld::DispatchEvent(const ContactEvent& e) {
    for (int side = 0; side < 2; ++side) {
        auto live = [&] {
            return Live(e.a, e.tokenA) && Live(e.b, e.tokenB) && Live(e.bodyA, e.bodyTokenA) &&
                   Live(e.bodyB, e.bodyTokenB);
        };
        if (!live()) return;
        Collider* self = side == 0 ? e.a : e.b;
        Collider* other = side == 0 ? e.b : e.a;
        Collision collision;
        if (!e.trigger) {
            collision.collider = other;
            collision.sceneObject = &other->sceneObject();
            collision.rigidbody = side == 0 ? e.bodyB : e.bodyA;
            collision.layer = other->sceneObject().layer();
            collision.relativeVelocity = side == 0 ? e.relativeVelocity : -e.relativeVelocity;
            collision.contacts.assign(e.contacts, e.contacts + e.contactCount);
            if (side == 1)
                for (ContactPoint& cp : collision.contacts) cp.normal = -cp.normal;
        }
        SceneObject& object = self->sceneObject();
        const size_t count = object.components().size();  // components added by a callback wait a step
        for (size_t i = 0; i < count && i < object.components().size(); ++i) {
            if (!live()) return;
            Component* c = object.components()[i].get();
            if (!c->IsAlive() || c->destroyQueued()) continue;
            switch (e.type) {
                case ContactEvent::Enter:
                    if (e.trigger)
                        Engine::Guard("OnTriggerEnter", [&] { c->OnTriggerEnter(*other); });
                    else
                        Engine::Guard("OnCollisionEnter", [&] { c->OnCollisionEnter(collision); });
                    break;
                case ContactEvent::Stay:
                    if (e.trigger)
                        Engine::Guard("OnTriggerStay", [&] { c->OnTriggerStay(*other); });
                    else
                        Engine::Guard("OnCollisionStay", [&] { c->OnCollisionStay(collision); });
                    break;
                case ContactEvent::Exit:
                    if (e.trigger)
                        Engine::Guard("OnTriggerExit", [&] { c->OnTriggerExit(*other); });
                    else
                        Engine::Guard("OnCollisionExit", [&] { c->OnCollisionExit(collision); });
                    break;
            }
        }
    }
}

}  // namespace Engine
