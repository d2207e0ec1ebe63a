/*
 * Builds a table of static Bullet boxes and a rack of balls, sets the first ball moving and steps
 * the world as a benchmark baseline. Impl owns everything and picks its settings once, from Setup,
 * in its constructor; the public methods then only step, read or overwrite ball velocities.
 * Bullet's two combine callbacks are globals that Impl replaces while it lives, so instances whose
 * lives overlap must end in reverse order of creation.
 */
#include "PlainBulletBreak.h"

#include <cmath>
#include <vector>

#include <algorithm>

#include <BulletCollision/CollisionDispatch/btSphereBoxCollisionAlgorithm.h>
#include <btBulletDynamicsCommon.h>

#include "BreakScene.h"

namespace PhysicsBench {

namespace {

// With the materials below, ball on bed gets 0.5 * (0.05 + 0.2) = 0.125 friction here but 0.05 *
// 0.2 = 0.01 by the product; ball against box restitution is 0.875 or 0.76.
btScalar AverageFriction(const btCollisionObject* a, const btCollisionObject* b) {
    return 0.5f * (a->getFriction() + b->getFriction());
}
btScalar AverageRestitution(const btCollisionObject* a, const btCollisionObject* b) {
    return 0.5f * (a->getRestitution() + b->getRestitution());
}
btScalar ProductFriction(const btCollisionObject* a, const btCollisionObject* b) {
    return a->getFriction() * b->getFriction();
}
btScalar ProductRestitution(const btCollisionObject* a, const btCollisionObject* b) {
    return a->getRestitution() * b->getRestitution();
}

}  // namespace

// Member order matters: destruction runs bottom up, so the bodies go before the shapes they point
// to, and the world before the dispatcher, broadphase and solver it uses.
struct PlainBulletBreak::Impl {
    Setup setup;
    btSphereBoxCollisionAlgorithm::CreateFunc sphereBox, boxSphere;
    btDefaultCollisionConfiguration configuration;
    btCollisionDispatcher dispatcher{&configuration};
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &configuration};
    std::vector<std::unique_ptr<btCollisionShape>> shapes;
    std::vector<std::unique_ptr<btRigidBody>> bodies;
    std::vector<btRigidBody*> balls;

    // Mass 0 makes a static body, whose inertia stays zero. The body only points to the shape, so
    // the shape must already be held in shapes.
    btRigidBody* Add(btCollisionShape* shape, float mass, const btVector3& at, float e, float mu) {
        btVector3 inertia(0, 0, 0);
        if (mass > 0) shape->calculateLocalInertia(mass, inertia);
        btRigidBody::btRigidBodyConstructionInfo info(mass, nullptr, shape, inertia);
        info.m_startWorldTransform.setOrigin(at);
        info.m_restitution = e;
        info.m_friction = mu;
        bodies.push_back(std::make_unique<btRigidBody>(info));
        world.addRigidBody(bodies.back().get());
        return bodies.back().get();
    }

    btScalar (*savedFriction)(const btCollisionObject*,
                              const btCollisionObject*) = gCalculateCombinedFrictionCallback;
    btScalar (*savedRestitution)(const btCollisionObject*,
                                 const btCollisionObject*) = gCalculateCombinedRestitutionCallback;

    explicit Impl(Setup s) : setup(s) {
        // The combine rule is process-wide in Bullet (the engine's world sets it too): choose it here.
        if (setup == Setup::SameRule) {
            gCalculateCombinedFrictionCallback = &AverageFriction;
            gCalculateCombinedRestitutionCallback = &AverageRestitution;
            // The dispatcher looks algorithms up by ordered type pair, so both orders are
            // registered; m_swapped tells this creator that the box comes first.
            boxSphere.m_swapped = true;
            dispatcher.registerCollisionCreateFunc(SPHERE_SHAPE_PROXYTYPE, BOX_SHAPE_PROXYTYPE, &sphereBox);
            dispatcher.registerCollisionCreateFunc(BOX_SHAPE_PROXYTYPE, SPHERE_SHAPE_PROXYTYPE, &boxSphere);
            world.setForceUpdateAllAabbs(false);
            world.getSolverInfo().m_splitImpulse = true;
            // Bullet counts penetration as a negative distance, so with 0 every overlapping
            // contact is pushed apart without adding to the bodies' real velocity.
            world.getSolverInfo().m_splitImpulsePenetrationThreshold = 0.f;
        } else {
            gCalculateCombinedFrictionCallback = &ProductFriction;
            gCalculateCombinedRestitutionCallback = &ProductRestitution;
        }
        world.setGravity(btVector3(0, -9.81f, 0));
        world.getSolverInfo().m_numIterations = 10;
        world.getSolverInfo().m_restitutionVelocityThreshold = 0.1f;
        const float th = 1.f;
        auto box = [&](btVector3 c, btVector3 size) {
            shapes.push_back(std::make_unique<btBoxShape>(size * 0.5f));
            Add(shapes.back().get(), 0.f, c, 0.8f, 0.2f);
        };
        // Each wall's centre lies half a thickness outside the table, so its inner face is exactly
        // on the edge; the end walls are longer to close the corners.
        box({0.5f * kLength + 0.5f * th, kRadius, 0.f}, {th, 2.f, kWidth + 2.f * th});
        box({-0.5f * kLength - 0.5f * th, kRadius, 0.f}, {th, 2.f, kWidth + 2.f * th});
        box({0.f, kRadius, 0.5f * kWidth + 0.5f * th}, {kLength, 2.f, th});
        box({0.f, kRadius, -0.5f * kWidth - 0.5f * th}, {kLength, 2.f, th});
        box({0.f, -0.5f, 0.f}, {kLength, 1.f, kWidth});
        shapes.push_back(std::make_unique<btSphereShape>(kRadius));
        btCollisionShape* sphere = shapes.back().get();
        for (const glm::vec3& p : RackPositions()) {
            btRigidBody* b = Add(sphere, 1.f, btVector3(p.x, p.y, p.z), 0.95f, 0.05f);
            b->setLinearFactor(btVector3(1, 0, 1));
            // Bullet scales velocity by (1 - damping)^dt, so these give exp(-0.5 dt) and exp(-0.7
            // dt) whatever the step length: 0.01 s leaves about 99.5 % of the linear speed.
            b->setDamping(1.f - std::exp(-0.5f), 1.f - std::exp(-0.7f));
            if (setup == Setup::SameRule) {
                b->setFlags(b->getFlags() & ~BT_ENABLE_GYROSCOPIC_FORCE_IMPLICIT_BODY);
                b->forceActivationState(DISABLE_DEACTIVATION);
            }
            balls.push_back(b);
        }
        balls[0]->setLinearVelocity(btVector3(kTopSpeed, 0, 0));
    }

    ~Impl() {
        // The bodies are destroyed before the world, so they must leave it first or it would keep
        // dangling pointers.
        for (auto& b : bodies) world.removeRigidBody(b.get());
        gCalculateCombinedFrictionCallback = savedFriction;
        gCalculateCombinedRestitutionCallback = savedRestitution;
    }
};

PlainBulletBreak::PlainBulletBreak(Setup setup) : m_Impl(std::make_unique<Impl>(setup)) {}
PlainBulletBreak::~PlainBulletBreak() = default;

double PlainBulletBreak::StepSeconds() const {
    return m_Impl->setup == Setup::SameRule ? kStep : 1.0 / 480.0;
}

void PlainBulletBreak::Step() {
    if (m_Impl->setup == Setup::Default480) {
        // With 0 as the sub-step limit Bullet advances once by exactly the given time.
        m_Impl->world.stepSimulation(1.f / 480.f, 0);
        return;
    }
    float fastest = 0.f;
    for (const btRigidBody* b : m_Impl->balls) fastest = std::max(fastest, b->getLinearVelocity().length());
    // If the fastest ball would cover 1.2 radii in kStep, 1.2 / 0.5 = 2.4 rounds up to 3 steps of
    // 0.4 radius. At least one step runs with all balls at rest; above 8 radii the cap of 16 wins
    // and steps exceed half a radius.
    const int n = std::clamp(static_cast<int>(std::ceil(fastest * kStep / (0.5f * kRadius))), 1, 16);
    for (int i = 0; i < n; ++i) m_Impl->world.stepSimulation(kStep / static_cast<float>(n), 0);
}

bool PlainBulletBreak::AllSlowerThan(float speed) const {
    for (const btRigidBody* b : m_Impl->balls)
        if (b->getLinearVelocity().length() >= speed) return false;
    return true;
}

void PlainBulletBreak::SetVelocities(float speed) {
    int i = 0;
    for (btRigidBody* b : m_Impl->balls) {
        const float a = 0.7f * static_cast<float>(i++);
        b->setLinearVelocity(btVector3(std::cos(a), 0, std::sin(a)) * speed);
        // Setting a velocity does not wake a sleeping body, and a sleeping body is not moved.
        b->activate(true);
    }
}

}  // namespace PhysicsBench
