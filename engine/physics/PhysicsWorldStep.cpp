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
        impl.spheres.clear();
        for (auto& a : impl.actors) {
            if (a->inWorld && a->dynamic && a->body && a->rigidbody) impl.dynamicActors.push_back(a.get());
            // Solid single spheres take part in the impact prediction.
            if (!a->inWorld || a->built.size() != 1 || a->built[0]->kind() != Collider::Kind::Sphere ||
                a->built[0]->center() != glm::vec3(0.f))
                continue;
            const btCollisionObject* obj = a->body ? a->body.get() : a->statics[0].get();
            if (!obj->hasContactResponse()) continue;
            impl.spheres.push_back({obj, a->dynamic ? a->body.get() : nullptr, a->smallestRadius, a->layer});
        }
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
    const float baseStep = dt / static_cast<float>(n);
    // Impacts split the step further (at most this many internal steps in all), except on a quiet
    // table: no body moving a quarter of the smallest radius in the whole step.
    // A body moving less than this share of the smallest radius in the whole step keeps it unsplit.
    constexpr float kQuietTravel = 0.25f;
    // The shortest internal step, as a share of the base step: no sliver at the end, and an impact
    // at the very start of a step still moves time on.
    constexpr float kShortestStep = 1e-3f;
    const int cap = n + m_MaxSubSteps;
    const bool split = m_SplitAtImpacts && fastest * dt > kQuietTravel * smallest;

    impl.touches.clear();
    float remaining = dt;
    int k = 0;
    for (; remaining > 0.f && k < cap; ++k) {
        float h = std::min(baseStep, remaining);
        if (remaining - h < kShortestStep * baseStep) h = remaining;
        if (split && k + 1 < cap) {
            const float t = EarliestImpact(h);
            if (t < h) h = std::max(t, kShortestStep * baseStep);
        }
        if (k + 1 == cap) h = remaining;
        remaining -= h;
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
            const float maxW = a->rigidbody->m_MaxAngularVelocity;
            const btVector3 w = b.getAngularVelocity();
            const float len2 = w.length2();
            if (len2 > maxW * maxW) b.setAngularVelocity(w * (maxW / std::sqrt(len2)));
        }
        if (m_SubStepObserver) m_SubStepObserver(k);
        RecordTouches(k);
    }
    m_LastSubSteps = k;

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

float PhysicsWorld::EarliestImpact(float h) const {
    // Ball against ball, moving in straight lines over h: the first time a pair that is apart now
    // would overlap by kImpactDepth. Stepping to it lets Bullet meet the pair just touching, so the
    // contact normal is the one of the first touch and not of a deep overlap. Impacts whose normal
    // would turn by less than kMaxNormalError over the step's overlap keep the step whole (a full hit
    // overlapping deeply still has the right normal).
    constexpr float kImpactDepth = 1e-4f;          // units of overlap at the split point, enough to be seen
    constexpr float kGapTolerance = 2e-3f;         // pairs this close already count as touching
    constexpr float kMaxNormalError = 0.9999905f;  // cos(0.25 degree)
    const auto& spheres = m_Impl->spheres;
    float best = h;
    for (size_t i = 0; i < spheres.size(); ++i) {
        const auto& a = spheres[i];
        if (!a.body) continue;
        const btVector3 pa = a.object->getWorldTransform().getOrigin();
        const btVector3 va = a.body->getLinearVelocity();
        for (size_t j = 0; j < spheres.size(); ++j) {
            const auto& b = spheres[j];
            if (j == i || (b.body && j < i)) continue;  // each moving pair once
            if (!(m_LayerMasks[a.layer] & (1u << b.layer))) continue;
            const btVector3 p = b.object->getWorldTransform().getOrigin() - pa;
            const btVector3 v = (b.body ? b.body->getLinearVelocity() : btVector3(0, 0, 0)) - va;
            const float r = a.radius + b.radius;
            const float pp = p.dot(p);
            if (pp <= (r + kGapTolerance) * (r + kGapTolerance)) continue;
            const float pv = p.dot(v);
            const float vv = v.dot(v);
            if (pv >= 0.f || vv <= 0.f) continue;  // apart and not closing
            const float disc = pv * pv - vv * (pp - r * r);
            if (disc < 0.f) continue;  // they pass each other
            const float touch = (-pv - std::sqrt(disc)) / vv;
            if (touch >= best) continue;
            const float deepest = std::min(-pv / vv, h);  // closest approach within the step
            if (deepest <= touch) continue;
            const btVector3 nTouch = p + v * touch;
            const btVector3 nDeep = p + v * deepest;
            const float lenDeep = nDeep.length();
            if (lenDeep > 0.f && nTouch.dot(nDeep) > kMaxNormalError * r * lenDeep) continue;
            const float target = r - kImpactDepth;
            const float t = (-pv - std::sqrt(std::max(0.f, pv * pv - vv * (pp - target * target)))) / vv;
            best = std::min(best, std::max(t, 0.f));
        }
    }
    return best;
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
    auto live = [&] {
        return Live(e.a, e.tokenA) && Live(e.b, e.tokenB) && Live(e.bodyA, e.bodyTokenA) &&
               Live(e.bodyB, e.bodyTokenB);
    };
    // One Collision reused across events keeps its contact storage; a nested dispatch (a callback
    // stepping the world) gets its own.
    Collision nested;
    Collision& collision = m_Impl->dispatchDepth == 0 ? m_Impl->collision : nested;
    ++m_Impl->dispatchDepth;
    struct Leave {
        int& depth;
        ~Leave() { --depth; }
    } leave{m_Impl->dispatchDepth};

    for (int side = 0; side < 2; ++side) {
        if (!live()) return;
        Collider* self = side == 0 ? e.a : e.b;
        Collider* other = side == 0 ? e.b : e.a;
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
        bool first = true;
        for (size_t i = 0; i < count && i < object.components().size(); ++i) {
            if (!first && !live()) return;  // a callback may have removed either side
            Component* c = object.components()[i].get();
            if (!c->IsAlive() || c->destroyQueued()) continue;
            first = false;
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
