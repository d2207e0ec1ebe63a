#pragma once
// Private to engine/physics: the Bullet side of PhysicsWorld. Includes Bullet; never include it from a
// public header.
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include <BulletCollision/CollisionDispatch/btSphereBoxCollisionAlgorithm.h>
#include <btBulletDynamicsCommon.h>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/Object.h"
#include "engine/physics/Collision.h"
#include "engine/physics/PhysicMaterial.h"

namespace Engine {
class Collider;
class Rigidbody;
class SceneObject;
}  // namespace Engine

namespace Engine::Detail {

inline btVector3 ToBt(const glm::vec3& v) {
    return btVector3(v.x, v.y, v.z);
}
inline glm::vec3 ToGlm(const btVector3& v) {
    return glm::vec3(v.x(), v.y(), v.z());
}
inline btQuaternion ToBt(const glm::quat& q) {
    return btQuaternion(q.x, q.y, q.z, q.w);
}
inline glm::quat ToGlm(const btQuaternion& q) {
    return glm::quat(q.w(), q.x(), q.y(), q.z());
}

/// Everything with physics on one scene object: its registered colliders and its rigidbody, and the
/// Bullet objects built from them. With a rigidbody, all colliders form one Bullet body (a compound
/// when there are several or the one is off-centre); without, each collider is a static object.
struct Actor {
    uint64_t order = 0;  ///< creation order; the world walks actors in this order
    SceneObject* object = nullptr;
    std::shared_ptr<LifeToken> objectToken;
    Rigidbody* rigidbody = nullptr;
    std::vector<Collider*> colliders;  ///< registered, in registration order
    bool dirty = true;

    // ---- built state ----
    std::vector<Collider*> built;  ///< colliders in the Bullet objects; index = compound child or static slot
    std::vector<std::unique_ptr<btCollisionShape>> shapes;
    std::unique_ptr<btCompoundShape> compound;
    std::unique_ptr<btCollisionShape> placeholder;  ///< a body without colliders
    std::unique_ptr<btRigidBody> body;
    std::vector<std::unique_ptr<btCollisionObject>> statics;
    bool inWorld = false;
    bool dynamic = false;      ///< a non-kinematic body in the world
    float smallestRadius = 0;  ///< of the built shapes, world units
    int layer = 0;
    glm::vec3 scale{1.f};       ///< world scale the shapes were built with
    glm::vec3 localScale{1.f};  ///< a change of it rebuilds the shapes
    /// The pose last taken from or written to the Transform; a different Transform pose is a move.
    glm::vec3 syncedPosition{0.f};
    glm::quat syncedRotation{1.f, 0.f, 0.f, 0.f};
    /// Velocity before the current internal step (for the impact speed of new contacts).
    glm::vec3 preVelocity{0.f};
};

/// One touching pair seen in one internal step.
struct TouchRecord {
    uint64_t idA = 0, idB = 0;  ///< idA < idB
    bool trigger = false;
    int subStep = 0;
    Collider* a = nullptr;
    Collider* b = nullptr;
    glm::vec3 relativeVelocity{0.f};  ///< a's velocity minus b's, before the internal step
    int contactCount = 0;
    ContactPoint contacts[4];  ///< normals point from b towards a
};

/// A pair that touched during the previous fixed step.
struct PairState {
    uint64_t idA = 0, idB = 0;
    bool trigger = false;
    Collider* a = nullptr;
    Collider* b = nullptr;
    std::shared_ptr<LifeToken> tokenA, tokenB;
};

/// A contact or trigger event waiting for dispatch after the step.
struct ContactEvent {
    enum Type { Enter, Stay, Exit } type = Enter;
    bool trigger = false;
    Collider* a = nullptr;
    Collider* b = nullptr;
    std::shared_ptr<LifeToken> tokenA, tokenB;
    Rigidbody* bodyA = nullptr;  ///< the sides' bodies when recorded; the event dies with them
    Rigidbody* bodyB = nullptr;
    std::shared_ptr<LifeToken> bodyTokenA, bodyTokenB;
    glm::vec3 relativeVelocity{0.f};
    int contactCount = 0;
    ContactPoint contacts[4];
};

/// Keeps pairs that Bullet need not test out of the broadphase: pairs the layer matrix ignores, and
/// pairs with no moving body (a kinematic body still meets static triggers).
struct OverlapFilter final : btOverlapFilterCallback {
    bool needBroadphaseCollision(btBroadphaseProxy* p0, btBroadphaseProxy* p1) const override;
};

struct WorldImpl {
    WorldImpl();
    ~WorldImpl();

    /// Pools sized for a table's pairs rather than Bullet's 4096 of each (3.6 MB a world); a pool that
    /// runs out hands out heap memory, so a crowded table still plays the same.
    static btDefaultCollisionConstructionInfo PoolSizes() {
        btDefaultCollisionConstructionInfo info;
        info.m_defaultMaxPersistentManifoldPoolSize = 256;
        info.m_defaultMaxCollisionAlgorithmPoolSize = 256;
        return info;
    }
    btDefaultCollisionConfiguration configuration{PoolSizes()};
    btCollisionDispatcher dispatcher{&configuration};
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &configuration};
    OverlapFilter filter;
    // Bullet's default configuration meets spheres and boxes with the general GJK pair test; the
    // dedicated sphere-box test is exact and several times cheaper.
    btSphereBoxCollisionAlgorithm::CreateFunc sphereBox;
    btSphereBoxCollisionAlgorithm::CreateFunc boxSphere;

    std::vector<std::unique_ptr<Actor>> actors;
    std::unordered_map<const SceneObject*, Actor*> byObject;
    uint64_t nextActorOrder = 1;
    bool anyDirty = false;

    std::vector<TouchRecord> touches;  ///< this fixed step, all internal steps
    std::vector<PairState> pairs;      ///< touching at the end of the previous fixed step, sorted
    std::vector<PairState> nextPairs;
    std::vector<ContactEvent> events;
    Collision collision;  ///< reused by the dispatch
    int dispatchDepth = 0;
    std::vector<Actor*> dynamicActors;  ///< dynamic bodies in actor order; rebuilt when dirty
    bool dynamicListDirty = true;
    struct SphereRef {
        const btCollisionObject* object;
        const btRigidBody* body;  ///< set for a dynamic body
        float radius;
        int layer;
    };
    std::vector<SphereRef> spheres;  ///< solid single spheres, for the impact prediction

    // Scratch of the casts, kept to avoid allocating per cast.
    struct CastHit {
        float fraction;
        const btCollisionObject* object;
        int child;
        btVector3 normal;
    };
    std::vector<CastHit> castHits;
};

/// Packs a collider's material rules into a collision object's user index for the combine callbacks.
int PackCombine(const PhysicMaterial& m);

}  // namespace Engine::Detail
