#include "PlainBulletBreak.h"

#include <cmath>
#include <vector>

#include <btBulletDynamicsCommon.h>

#include "BreakScene.h"

namespace PhysicsBench {

struct PlainBulletBreak::Impl {
    btDefaultCollisionConfiguration configuration;
    btCollisionDispatcher dispatcher{&configuration};
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &configuration};
    std::vector<std::unique_ptr<btCollisionShape>> shapes;
    std::vector<std::unique_ptr<btRigidBody>> bodies;
    std::vector<btRigidBody*> balls;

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

    Impl() {
        world.setGravity(btVector3(0, -9.81f, 0));
        world.getSolverInfo().m_numIterations = 10;
        world.getSolverInfo().m_restitutionVelocityThreshold = 0.1f;
        const float th = 1.f;
        auto box = [&](btVector3 c, btVector3 size) {
            shapes.push_back(std::make_unique<btBoxShape>(size * 0.5f));
            Add(shapes.back().get(), 0.f, c, 0.8f, 0.2f);
        };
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
            b->setDamping(1.f - std::exp(-0.5f), 1.f - std::exp(-0.7f));
            balls.push_back(b);
        }
        balls[0]->setLinearVelocity(btVector3(kTopSpeed, 0, 0));
    }

    ~Impl() {
        for (auto& b : bodies) world.removeRigidBody(b.get());
    }
};

PlainBulletBreak::PlainBulletBreak() : m_Impl(std::make_unique<Impl>()) {}
PlainBulletBreak::~PlainBulletBreak() = default;

void PlainBulletBreak::Step() {
    m_Impl->world.stepSimulation(1.f / 480.f, 0);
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
        b->activate(true);
    }
}

}  // namespace PhysicsBench
