/*
 * Builds the table that the physics benchmarks run on, from the engine's own colliders and bodies.
 * MakeTable creates the host and world, applies the settings and layer rules, then adds cushions,
 * cloth and the balls placed by RackPositions. The returned Table owns the host, and its world and
 * ball pointers lead into that host, so they are dead once it is reset.
 */
#include "BreakScene.h"

#include "engine/core/Layers.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/SphereCollider.h"

namespace PhysicsBench {

using namespace Engine;

namespace {

/// The game's slow-ball step: eases velocity to zero at dt * 5 and spin at dt * 1.5.
class SlowBallDamping : public Component {
public:
    void FixedUpdate() override {
        Rigidbody* rb = sceneObject().GetComponent<Rigidbody>();
        if (!rb) return;
        const float dt = Time::fixedDeltaTime();
        // With a top speed of 85 the limit is 0.85 units per second. At a step of 0.01 s each call
        // then removes 5 % of the velocity and 1.5 % of the spin, so a speed of 0.80 becomes 0.76.
        if (glm::length(rb->velocity()) / kTopSpeed < 0.01f) {
            rb->SetVelocity(glm::mix(rb->velocity(), glm::vec3(0.f), dt * 5.f));
            rb->SetAngularVelocity(glm::mix(rb->angularVelocity(), glm::vec3(0.f), dt * 1.5f));
        }
    }
};

void ApplyGameSettings(PhysicsWorld& world) {
    world.SetBounceThreshold(0.1f);
    world.SetSleepThreshold(0.1f);
    world.SetDefaultContactOffset(0.01f);
    world.SetDefaultSolverIterations(10);
    const int six[] = {Layers::Ball,   Layers::MainBall, Layers::Wall,
                       Layers::Graund, Layers::Canvas,   Layers::GUI};
    // Pairs involving these layers are all switched off first and the wanted ones switched on
    // after; the reverse order would undo them.
    for (int a : six)
        for (int b = 0; b < Layers::kCount; ++b) world.IgnoreLayerCollision(a, b, true);
    auto on = [&](int a, int b) { world.IgnoreLayerCollision(a, b, false); };
    on(Layers::Ball, Layers::Ball);
    on(Layers::Ball, Layers::MainBall);
    on(Layers::Ball, Layers::Wall);
    on(Layers::Ball, Layers::Graund);
    on(Layers::MainBall, Layers::Wall);
    on(Layers::MainBall, Layers::Graund);
}

void AddBox(Engine::Engine& e, const glm::vec3& centre, const glm::vec3& size, int layer, float bounce,
            float friction) {
    SceneObject& o = e.CreateObject("box");
    o.SetLayer(layer);
    o.transform().SetPosition(centre);
    auto& c = o.AddComponent<BoxCollider>();
    c.SetSize(size);
    PhysicMaterial m;
    m.bounciness = bounce;
    m.dynamicFriction = m.staticFriction = friction;
    c.SetMaterial(m);
}

}  // namespace

std::vector<glm::vec3> RackPositions() {
    std::vector<glm::vec3> p;
    // The cue ball sits 0.01 off the rack's axis, so a stroke straight along x meets the first
    // ball slightly off centre.
    p.push_back({-0.25f * kLength, kRadius, 0.01f});
    const float gap = 0.001f;
    // The factor is half the square root of 3, the height of an equilateral triangle of side 1.
    // Centres in a row are 0.701 apart and rows 0.607, so touching rows also keep 0.701 between
    // neighbours and no balls overlap at the start.
    const float dx = (2.f * kRadius + gap) * 0.8660254f;
    for (int row = 0; row < 5; ++row)
        for (int k = 0; k <= row; ++k)
            p.push_back({0.25f * kLength + dx * static_cast<float>(row), kRadius,
                         (static_cast<float>(k) - 0.5f * static_cast<float>(row)) * (2.f * kRadius + gap)});
    return p;
}

// A speed equal to the limit counts as too fast. A table made without bodies has an empty list and
// gives true.
bool Table::AllSlowerThan(float speed) const {
    for (Rigidbody* b : balls)
        if (glm::length(b->velocity()) >= speed) return false;
    return true;
}

Table MakeTable(bool withBodies, bool slowBallDamping, bool cloth) {
    Table t;
    t.slowBallDamping = slowBallDamping;
    t.host = std::make_unique<HeadlessHost>(kStep);
    Engine::Engine& e = t.host->engine();
    t.world = &e.AddModule<PhysicsWorld>();
    ApplyGameSettings(*t.world);
    const float th = 1.f;
    // Each cushion's centre lies half a thickness outside the bed, which puts its inner face on
    // the edge: 15.55 + 0.5 = 16.05 here. The end cushions are longer by two thicknesses to close
    // the corners.
    AddBox(e, {0.5f * kLength + 0.5f * th, kRadius, 0.f}, {th, 2.f, kWidth + 2.f * th}, Layers::Wall, 0.8f,
           0.2f);
    AddBox(e, {-0.5f * kLength - 0.5f * th, kRadius, 0.f}, {th, 2.f, kWidth + 2.f * th}, Layers::Wall, 0.8f,
           0.2f);
    AddBox(e, {0.f, kRadius, 0.5f * kWidth + 0.5f * th}, {kLength, 2.f, th}, Layers::Wall, 0.8f, 0.2f);
    AddBox(e, {0.f, kRadius, -0.5f * kWidth - 0.5f * th}, {kLength, 2.f, th}, Layers::Wall, 0.8f, 0.2f);
    if (cloth) AddBox(e, {0.f, -0.5f, 0.f}, {kLength, 1.f, kWidth}, Layers::Graund, 0.f, 0.2f);

    const auto positions = RackPositions();
    for (size_t i = 0; i < positions.size(); ++i) {
        SceneObject& o = e.CreateObject("ball");
        o.SetLayer(i == 0 ? Layers::MainBall : Layers::Ball);
        o.transform().SetPosition(positions[i]);
        o.transform().SetLocalScale(glm::vec3(2.f * kRadius));
        auto& c = o.AddComponent<SphereCollider>();
        // The object's scale of 0.7 turns this local radius into 0.35.
        c.SetRadius(0.5f);
        PhysicMaterial m;
        m.bounciness = 0.95f;
        m.dynamicFriction = m.staticFriction = 0.05f;
        c.SetMaterial(m);
        if (!withBodies) {
            c.SetIsTrigger(true);
            continue;
        }
        auto& rb = o.AddComponent<Rigidbody>();
        // Keeps the balls at height kRadius, so they do not fall when the cloth is left out.
        rb.SetConstraints(FreezePositionY);
        rb.SetDrag(0.5f);
        rb.SetAngularDrag(0.7f);
        rb.SetMaxAngularVelocity(100.f);
        if (slowBallDamping) o.AddComponent<SlowBallDamping>();
        t.balls.push_back(&rb);
    }
    t.world->SyncTransforms();
    return t;
}

}  // namespace PhysicsBench
