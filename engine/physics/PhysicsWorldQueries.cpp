// PhysicsWorld: ray casts and sphere casts. Bullet finds the candidates; hits on spheres and boxes are
// then measured exactly, and shapes that contain (or overlap) the start are skipped.
#include <algorithm>
#include <cmath>

#include "engine/core/SceneObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/SphereCollider.h"
#include "engine/physics/detail/WorldImpl.h"

namespace Engine {

using Detail::Actor;
using Detail::ToBt;
using Detail::ToGlm;

namespace {

/// One sphere or box of a collision object, in world space.
struct WorldShape {
    Collider* collider = nullptr;
    bool sphere = true;
    glm::vec3 centre{0.f};
    float radius = 0.f;  // sphere
    glm::quat rotation{1.f, 0.f, 0.f, 0.f};
    glm::vec3 half{0.f};  // box
};

// Turns a Bullet object plus a child index back into the collider it was built from. This relies
// on RebuildActor filling the actor's built list in the same order as the compound's children and
// the static objects' user indices; changing one order without the others would report the wrong
// collider.
WorldShape ShapeOf(const btCollisionObject* obj, int child) {
    WorldShape s;
    auto* actor = static_cast<Actor*>(obj->getUserPointer());
    const btCollisionShape* shape = obj->getCollisionShape();
    btTransform t = obj->getWorldTransform();
    // A static object carries its slot in the built list as user index, while a body carries -1
    // and falls back to slot 0. For a compound the child index replaces this value further down.
    int index = obj->getUserIndex() >= 0 ? obj->getUserIndex() : 0;
    if (shape->isCompound()) {
        auto* compound = static_cast<const btCompoundShape*>(shape);
        if (child < 0 || child >= compound->getNumChildShapes()) child = 0;
        t = t * compound->getChildTransform(child);
        shape = compound->getChildShape(child);
        index = child;
    }
    // A body without usable colliders has an empty built list, so even index 0 fails here and the
    // collider stays null. Filter::Accept then rejects the object.
    if (actor && static_cast<size_t>(index) < actor->built.size())
        s.collider = actor->built[static_cast<size_t>(index)];
    s.centre = ToGlm(t.getOrigin());
    s.rotation = ToGlm(t.getRotation());
    if (shape->getShapeType() == SPHERE_SHAPE_PROXYTYPE) {
        s.radius = static_cast<const btSphereShape*>(shape)->getRadius();
    } else if (shape->getShapeType() == BOX_SHAPE_PROXYTYPE) {
        s.sphere = false;
        // Bullet stores a box's half extents reduced by its margin, so the margin has to be added
        // back: a half size of 0.5 with margin 0.04 is held as 0.46 and returned as 0.5.
        s.half = ToGlm(static_cast<const btBoxShape*>(shape)->getHalfExtentsWithMargin());
    } else {
        s.collider = nullptr;  // a body's placeholder: not a collider
    }
    return s;
}

int ChildCount(const btCollisionObject* obj) {
    const btCollisionShape* shape = obj->getCollisionShape();
    // A plain shape counts as one child, so Filter::Accept can run the same loop over single
    // shapes and compounds.
    return shape->isCompound() ? static_cast<const btCompoundShape*>(shape)->getNumChildShapes() : 1;
}

glm::vec3 ClosestOnBox(const WorldShape& s, const glm::vec3& p) {
    // The point is moved into the box's own frame, clamped there and moved back. With half extents
    // (1, 1, 1), a local point (3, 0.5, 0) becomes (1, 0.5, 0), and a point inside the box comes
    // back as itself.
    glm::vec3 local = glm::inverse(s.rotation) * (p - s.centre);
    return s.centre + s.rotation * glm::clamp(local, -s.half, s.half);
}

/// True when the sphere (c, r) overlaps the shape; r = 0 tests whether the shape contains c.
bool Overlaps(const WorldShape& s, const glm::vec3& c, float r) {
    if (s.sphere) {
        const float d = s.radius + r;
        // The comparison is strict, so exact touching is no overlap: radii 1 and 0.5 at distance
        // 1.5 compare 2.25 < 2.25 and give false.
        return glm::dot(c - s.centre, c - s.centre) < d * d;
    }
    glm::vec3 local = glm::inverse(s.rotation) * (c - s.centre);
    // Containment needs its own test. A centre inside the box is its own closest point, and the
    // distance test below would then ask 0 < 0 and never succeed.
    if (r <= 0.f) return glm::all(glm::lessThan(glm::abs(local), s.half));
    const glm::vec3 q = ClosestOnBox(s, c);
    return glm::dot(c - q, c - q) < r * r;
}

/// Exact entry of a ray into a sphere of `radius` around `centre`; false when it misses.
bool RaySphere(const glm::vec3& o, const glm::vec3& d, const glm::vec3& centre, float radius, float& t) {
    // Solves t * t + 2 * b * t + c = 0, which holds only for a unit length d; callers normalize
    // the direction first. From 5 units away towards a sphere of radius 1, b = -5, c = 24 and disc
    // = 1, so t = 4.
    const glm::vec3 m = o - centre;
    const float b = glm::dot(m, d);
    const float c = glm::dot(m, m) - radius * radius;
    const float disc = b * b - c;
    if (disc < 0.f) return false;
    t = -b - std::sqrt(disc);
    // The smaller root is the entry point. It is negative when the ray starts inside the sphere or
    // has already passed it, and both count as a miss.
    return t >= 0.f;
}

/// Exact entry of a ray into a box; the normal is the face's.
bool RayBox(const glm::vec3& o, const glm::vec3& d, const WorldShape& s, float& t, glm::vec3& normal) {
    const glm::quat inv = glm::inverse(s.rotation);
    // In the box's frame the faces line up with the axes, and the ray can be clipped against one
    // pair of faces at a time. Rotation keeps lengths, so the resulting t holds in world space
    // too.
    const glm::vec3 lo = inv * (o - s.centre);
    const glm::vec3 ld = inv * d;
    // Starting tmin at 0 ignores faces behind the origin: a face becomes the entry face only if
    // the ray crosses it after the start.
    float tmin = 0.f, tmax = 1e30f;
    int axis = -1;
    float sign = 0.f;
    for (int i = 0; i < 3; ++i) {
        // A ray parallel to this pair of faces would divide by almost zero. It either lies outside
        // them and misses, or this axis sets no limit.
        if (std::abs(ld[i]) < 1e-12f) {
            if (std::abs(lo[i]) > s.half[i]) return false;
            continue;
        }
        float t1 = (-s.half[i] - lo[i]) / ld[i];
        float t2 = (s.half[i] - lo[i]) / ld[i];
        float enterSign = -1.f;
        // A ray travelling in the negative direction enters through the positive face. With half
        // extent 1, lo = 5 and ld = -1, t1 = 6 and t2 = 4; after the swap the entry is 4 and the
        // normal's sign is +1.
        if (t1 > t2) {
            std::swap(t1, t2);
            enterSign = 1.f;
        }
        if (t1 > tmin) {
            tmin = t1;
            axis = i;
            sign = enterSign;
        }
        tmax = std::min(tmax, t2);
        if (tmin > tmax) return false;
    }
    if (axis < 0) return false;  // starts inside
    glm::vec3 n(0.f);
    n[axis] = sign;
    normal = s.rotation * n;
    t = tmin;
    return true;
}

struct Filter {
    unsigned mask;
    bool triggers;
    glm::vec3 start;
    float startRadius;  // 0 for rays

    bool Accept(const btCollisionObject* obj) const {
        auto* actor = static_cast<const Actor*>(obj->getUserPointer());
        if (!actor || !(mask & (1u << actor->layer))) return false;
        // RebuildActor clears the contact response of a static trigger, and of a body only if all
        // its colliders are triggers. A body with mixed colliders therefore passes this test as
        // solid.
        if (!triggers && !obj->hasContactResponse()) return false;
        // One collider that overlaps the start rules out the whole object, including the other
        // children of its compound.
        for (int i = 0, n = ChildCount(obj); i < n; ++i) {
            WorldShape s = ShapeOf(obj, i);
            if (!s.collider || Overlaps(s, start, startRadius)) return false;
        }
        return true;
    }
};

struct RayCallback final : btCollisionWorld::RayResultCallback {
    RayCallback(const Filter& f, const glm::vec3& o, const glm::vec3& d, float length,
                std::vector<Detail::WorldImpl::CastHit>* all)
        : filter(f), origin(o), dir(d), length(length), all(all) {}
    bool needsCollision(btBroadphaseProxy* proxy) const override {
        // This replaces Bullet's own group and mask test, so the layers a query sees depend on its
        // mask argument and not on the collision masks of the world.
        return filter.Accept(static_cast<const btCollisionObject*>(proxy->m_clientObject));
    }
    btScalar addSingleResult(btCollisionWorld::LocalRayResult& r, bool normalInWorldSpace) override {
        // For a compound, Bullet passes the child's index in m_triangleIndex; a plain shape brings
        // no shape info and uses 0.
        const int child = r.m_localShapeInfo ? r.m_localShapeInfo->m_triangleIndex : 0;
        const WorldShape s = ShapeOf(r.m_collisionObject, child);
        // Bullet's own distance and normal stay in use if the exact test below finds no entry, as
        // rounding may cause on a grazing hit.
        float t = r.m_hitFraction * length;
        glm::vec3 n = ToGlm(normalInWorldSpace
                                ? r.m_hitNormalLocal
                                : r.m_collisionObject->getWorldTransform().getBasis() * r.m_hitNormalLocal);
        if (s.sphere) {
            float exact;
            if (RaySphere(origin, dir, s.centre, s.radius, exact)) {
                t = exact;
                n = glm::normalize(origin + dir * t - s.centre);
            }
        } else {
            float exact;
            glm::vec3 en;
            if (RayBox(origin, dir, s, exact, en)) {
                t = exact;
                n = en;
            }
        }
        const float fraction = std::clamp(t / length, 0.f, 1.f);
        if (all) {
            all->push_back({fraction, r.m_collisionObject, child, ToBt(n)});
            // The closest fraction is left at its initial 1 in this mode, so Bullet does not cut
            // off the objects behind a hit and they are collected as well.
            return m_closestHitFraction;
        }
        // The limit starts at 1, so the equality lets a hit at the very end of the ray count.
        if (fraction <= m_closestHitFraction) {
            m_closestHitFraction = fraction;
            m_collisionObject = r.m_collisionObject;
            hitChild = child;
            hitNormal = n;
        }
        return m_closestHitFraction;
    }
    Filter filter;
    glm::vec3 origin, dir;
    float length;
    std::vector<Detail::WorldImpl::CastHit>* all;
    int hitChild = 0;
    glm::vec3 hitNormal{0.f};
};

struct SweepCallback final : btCollisionWorld::ConvexResultCallback {
    SweepCallback(const Filter& f, const glm::vec3& o, const glm::vec3& d, float length, float radius)
        : filter(f), origin(o), dir(d), length(length), radius(radius) {}
    bool needsCollision(btBroadphaseProxy* proxy) const override {
        auto* obj = static_cast<const btCollisionObject*>(proxy->m_clientObject);
        if (!filter.Accept(obj)) return false;
        if (obj->getCollisionShape()->getShapeType() != SPHERE_SHAPE_PROXYTYPE) return true;
        // A sphere swept against a sphere is a ray against their summed radii: exact, and far
        // cheaper than Bullet's general convex cast.
        const WorldShape s = ShapeOf(obj, 0);
        float t;
        // With a cast radius of 0.5 and a target of radius 1 whose centre lies 10 ahead, the
        // summed radius is 1.5 and t = 8.5, the distance the cast sphere's centre travels.
        if (RaySphere(origin, dir, s.centre, s.radius + radius, t) && t <= length) {
            const float fraction = t / length;
            if (fraction < m_closestHitFraction) {
                // Bullet skips convex casts beyond the closest fraction; it must see this hit too.
                const_cast<SweepCallback*>(this)->m_closestHitFraction = fraction;
                object = obj;
                child = 0;
            }
        }
        return false;
    }
    btScalar addSingleResult(btCollisionWorld::LocalConvexResult& r, bool) override {
        // The limit may already hold a sphere hit found in needsCollision; a farther box or
        // compound hit must not replace it.
        if (r.m_hitFraction < m_closestHitFraction) {
            m_closestHitFraction = r.m_hitFraction;
            object = r.m_hitCollisionObject;
            child = r.m_localShapeInfo ? r.m_localShapeInfo->m_triangleIndex : 0;
        }
        return m_closestHitFraction;
    }
    Filter filter;
    glm::vec3 origin, dir;
    float length, radius;
    // Written from needsCollision, which Bullet declares const.
    mutable const btCollisionObject* object = nullptr;
    mutable int child = 0;
};

bool Triggers(QueryTriggerInteraction q, bool global) {
    return q == QueryTriggerInteraction::Collide || (q == QueryTriggerInteraction::UseGlobal && global);
}

}  // namespace

std::optional<RaycastHit> PhysicsWorld::Raycast(const glm::vec3& origin, const glm::vec3& direction,
                                                float maxDistance, unsigned layerMask,
                                                QueryTriggerInteraction triggers) {
    const float len = glm::length(direction);
    // The negated comparisons also turn away NaN, which a plain <= test would let through.
    if (!(len > 0.f) || !(maxDistance > 0.f)) return std::nullopt;
    // Must come before the test: it applies pending rebuilds and moved transforms, so the query
    // sees the scene as it is now and not as of the last step.
    SyncTransforms();
    const glm::vec3 dir = direction / len;
    // Hit fractions refer to this capped length, so distances are computed from it and not from
    // maxDistance.
    const float length = std::min(maxDistance, kMaxCastDistance);
    RayCallback cb({layerMask, Triggers(triggers, m_QueriesHitTriggers), origin, 0.f}, origin, dir, length,
                   nullptr);
    m_Impl->world.rayTest(ToBt(origin), ToBt(origin + dir * length), cb);
    if (!cb.m_collisionObject) return std::nullopt;
    const WorldShape s = ShapeOf(cb.m_collisionObject, cb.hitChild);
    RaycastHit hit;
    hit.distance = cb.m_closestHitFraction * length;
    hit.point = hit.centre = origin + dir * hit.distance;
    hit.normal = cb.hitNormal;
    hit.collider = s.collider;
    return hit;
}

int PhysicsWorld::RaycastNonAlloc(const Ray& ray, std::span<RaycastHit> results, float maxDistance,
                                  unsigned layerMask, QueryTriggerInteraction triggers) {
    const float len = glm::length(ray.direction);
    if (results.empty() || !(len > 0.f) || !(maxDistance > 0.f)) return 0;
    SyncTransforms();
    const glm::vec3 dir = ray.direction / len;
    const float length = std::min(maxDistance, kMaxCastDistance);
    // The buffer is shared by calls on this world and keeps its storage between them, so it has to
    // be emptied before the test fills it.
    auto& hits = m_Impl->castHits;
    hits.clear();
    RayCallback cb({layerMask, Triggers(triggers, m_QueriesHitTriggers), ray.origin, 0.f}, ray.origin, dir,
                   length, &hits);
    m_Impl->world.rayTest(ToBt(ray.origin), ToBt(ray.origin + dir * length), cb);
    // Bullet reports hits in no useful order. Equal distances are settled by the actors' order
    // value, which keeps results from depending on Bullet's traversal.
    std::sort(hits.begin(), hits.end(), [](const auto& a, const auto& b) {
        if (a.fraction != b.fraction) return a.fraction < b.fraction;
        return static_cast<const Actor*>(a.object->getUserPointer())->order <
               static_cast<const Actor*>(b.object->getUserPointer())->order;
    });
    // Cutting after the sort keeps the nearest hits: five hits with room for three return the
    // closest three. Entries past the returned count are left untouched.
    const size_t count = std::min(hits.size(), results.size());
    for (size_t i = 0; i < count; ++i) {
        RaycastHit& hit = results[i];
        hit.distance = hits[i].fraction * length;
        hit.point = hit.centre = ray.origin + dir * hit.distance;
        hit.normal = ToGlm(hits[i].normal);
        hit.collider = ShapeOf(hits[i].object, hits[i].child).collider;
    }
    return static_cast<int>(count);
}

std::optional<RaycastHit> PhysicsWorld::SphereCast(const glm::vec3& origin, float radius,
                                                   const glm::vec3& direction, float maxDistance,
                                                   unsigned layerMask, QueryTriggerInteraction triggers) {
    const float len = glm::length(direction);
    if (!(len > 0.f) || !(maxDistance > 0.f) || !(radius > 0.f)) return std::nullopt;
    SyncTransforms();
    const glm::vec3 dir = direction / len;
    const float length = std::min(maxDistance, kMaxCastDistance);
    btSphereShape sphere(radius);
    // Passing the cast radius as the filter's start radius skips objects the sphere already
    // overlaps at the origin.
    SweepCallback cb({layerMask, Triggers(triggers, m_QueriesHitTriggers), origin, radius}, origin, dir,
                     length, radius);
    const btTransform from(btQuaternion::getIdentity(), ToBt(origin));
    const btTransform to(btQuaternion::getIdentity(), ToBt(origin + dir * length));
    m_Impl->world.convexSweepTest(&sphere, from, to, cb, 0.f);
    if (!cb.object) return std::nullopt;

    const WorldShape s = ShapeOf(cb.object, cb.child);
    RaycastHit hit;
    hit.distance = cb.m_closestHitFraction * length;
    if (s.sphere) {
        float exact;  // the centre meets the target's sphere grown by the cast radius
        // Spheres inside a compound were measured by Bullet's general cast, so their distance is
        // refined here; boxes keep Bullet's fraction.
        if (RaySphere(origin, dir, s.centre, s.radius + radius, exact)) hit.distance = exact;
    }
    hit.centre = origin + dir * hit.distance;
    // The contact point lies on the target: on the line between the centres for a sphere, or at
    // the box point nearest the stopped centre. A cast of radius 0.5 stopped at 8.5 before a
    // sphere of radius 1 centred at 10 touches at 9.
    const glm::vec3 surface =
        s.sphere ? s.centre + glm::normalize(hit.centre - s.centre) * s.radius : ClosestOnBox(s, hit.centre);
    glm::vec3 n = hit.centre - surface;
    const float nl = glm::length(n);
    // If the stopped centre lies practically on the surface, the difference has no usable
    // direction and the normal points back along the cast.
    hit.normal = nl > 1e-6f ? n / nl : -dir;
    hit.point = surface;
    hit.collider = s.collider;
    return hit;
}

}  // namespace Engine
