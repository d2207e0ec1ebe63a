/*
 * Gives each test its own engine and physics world, because a fixture object is built anew for
 * every test and applies the settings in its constructor. Tests make objects with Ball and Box,
 * set velocities or cast queries on world, and call Steps to move time on. The world is a module
 * of the same engine that creates the objects, so both see one scene. ContactCounter can be added
 * to an object to record the contact events that stepping sends it.
 */
#pragma once
// Shared set-up of the physics tests: a headless engine stepping at the game's 0.01 s with the game's
// physics settings, and builders for balls, cushions and pockets at the game's scale.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/HeadlessHost.h"
#include "engine/core/Layers.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"

namespace PhysicsTest {

using namespace Engine;

inline constexpr float kRadius = 0.35f;
// At this speed a ball covers 85 * 0.01 = 0.85 units in one step, more than its own diameter of
// 0.7, so whole steps alone could carry it past another ball.
inline constexpr float kTopSpeed = 85.f;
inline constexpr float kStep = 0.01f;

/// The settings and layer matrix the table scene applies at start-up.
inline void ApplyGameSettings(PhysicsWorld& world) {
    world.SetGravity({0.f, -9.81f, 0.f});
    world.SetBounceThreshold(0.1f);
    // The speeds in SleepTest are chosen around this value: 0.5 v^2 = 0.1 gives v = 0.447.
    // Changing it here moves that limit.
    world.SetSleepThreshold(0.1f);
    world.SetDefaultContactOffset(0.01f);
    world.SetDefaultSolverIterations(10);
    const char* six[] = {"Ball", "MainBall", "Wall", "Graund", "Canvas", "GUI"};
    // The answer must be the same for (a, b) and (b, a), since the loop below visits pairs in both
    // orders. MainBall does not meet itself, and Canvas and GUI meet nothing.
    auto collides = [](const std::string& a, const std::string& b) {
        if (a == "Ball") return b == "Ball" || b == "MainBall" || b == "Wall" || b == "Graund";
        if (a == "MainBall") return b == "Ball" || b == "Wall" || b == "Graund";
        if (a == "Wall" || a == "Graund") return b == "Ball" || b == "MainBall";
        return false;
    };
    for (int a = 0; a < Layers::kCount; ++a) {
        const std::string& name = Layers::LayerToName(a);
        // A layer outside the list gets no row of its own, so pairs of two such layers keep their
        // setting. It still comes up as b, and is then ignored against all six.
        if (std::find(std::begin(six), std::end(six), name) == std::end(six)) continue;
        for (int b = 0; b < Layers::kCount; ++b)
            world.IgnoreLayerCollision(a, b, !collides(name, Layers::LayerToName(b)));
    }
}

inline PhysicMaterial BallMaterial() {
    PhysicMaterial m;
    m.dynamicFriction = m.staticFriction = 0.05f;
    m.bounciness = 0.95f;
    return m;
}

inline PhysicMaterial CushionMaterial() {
    PhysicMaterial m;
    m.dynamicFriction = m.staticFriction = 0.2f;
    m.bounciness = 0.8f;
    return m;
}

/// Counts every contact hook and keeps the last collision.
class ContactCounter : public Component {
public:
    void OnCollisionEnter(const Collision& c) override { Note("CollisionEnter", &c); }
    void OnCollisionStay(const Collision& c) override { Note("CollisionStay", &c); }
    void OnCollisionExit(const Collision& c) override { Note("CollisionExit", &c); }
    void OnTriggerEnter(Collider& other) override { Note("TriggerEnter", nullptr, &other); }
    void OnTriggerStay(Collider& other) override { Note("TriggerStay", nullptr, &other); }
    void OnTriggerExit(Collider& other) override { Note("TriggerExit", nullptr, &other); }
    int Count(const std::string& kind) const {
        return static_cast<int>(std::count(events.begin(), events.end(), kind));
    }
    int calls = 0;
    std::vector<std::string> events;
    // Written on enter only, so later stay and exit events leave the first details of the contact
    // readable.
    Collision lastEnter;
    std::string lastEnterLayer;
    // Not cleared when the other collider is destroyed, so compare it only while that object
    // lives.
    Collider* lastOther = nullptr;

private:
    // Collision hooks pass c and leave other null; trigger hooks do the reverse. The last line
    // picks whichever one was given.
    void Note(const std::string& kind, const Collision* c, Collider* other = nullptr) {
        ++calls;
        events.push_back(kind);
        if (c && kind == "CollisionEnter") {
            lastEnter = *c;
            lastEnterLayer = c->layerName();
        }
        lastOther = c ? c->collider : other;
    }
};

class PhysicsFixture : public ::testing::Test {
protected:
    PhysicsFixture() { ApplyGameSettings(world); }

    /// A ball as the table makes it: a unit-diameter sphere scaled to 2r, Y frozen, the game's drags.
    SceneObject& Ball(const glm::vec3& xz, bool withBody = true, int layer = Layers::Ball,
                      const char* name = "ball") {
        SceneObject& o = engine.CreateObject(name);
        o.SetLayer(layer);
        // Only x and z of the argument count. The centre is put one radius up, so the ball touches
        // the plane y = 0.
        o.transform().SetPosition({xz.x, kRadius, xz.z});
        o.transform().SetLocalScale(glm::vec3(2.f * kRadius));
        auto& c = o.AddComponent<SphereCollider>();
        // The radius is local: 0.5 times the scale of 0.7 gives the world radius 0.35.
        c.SetRadius(0.5f);
        c.SetMaterial(BallMaterial());
        if (withBody) {
            AddBallBody(o);
        } else {
            c.SetIsTrigger(true);  // a resting ball
        }
        return o;
    }

    // Also used by tests to wake a resting ball. It leaves the collider alone, so the caller has
    // to clear the trigger flag itself.
    static Rigidbody& AddBallBody(SceneObject& o) {
        auto& rb = o.AddComponent<Rigidbody>();
        rb.SetConstraints(FreezePositionY);
        rb.SetDrag(0.5f);
        rb.SetAngularDrag(0.7f);
        rb.SetMaxAngularVelocity(100.f);
        rb.SetMaxDepenetrationVelocity(kTopSpeed);
        rb.SetCollisionDetectionMode(CollisionDetectionMode::Continuous);
        return rb;
    }

    // The size is the full extent, not the half: centre z = 10.5 with depth 1 puts the near face
    // at z = 10. No body is added.
    SceneObject& Box(const glm::vec3& centre, const glm::vec3& size, int layer = Layers::Wall,
                     const char* name = "box") {
        SceneObject& o = engine.CreateObject(name);
        o.SetLayer(layer);
        o.transform().SetPosition(centre);
        auto& c = o.AddComponent<BoxCollider>();
        c.SetSize(size);
        c.SetMaterial(CushionMaterial());
        return o;
    }

    /// Four cushions enclosing a bed of `length` x `width` centred on the origin.
    void Cushions(float length, float width, float thickness = 1.f) {
        // For length 6 and thickness 1 the centre is at x = 3.5 and the inner face at x = 3. The
        // extra 2 * thickness in z closes the corners that the z cushions leave open.
        Box({0.5f * length + 0.5f * thickness, kRadius, 0.f}, {thickness, 2.f, width + 2 * thickness},
            Layers::Wall, "cushion+x");
        Box({-0.5f * length - 0.5f * thickness, kRadius, 0.f}, {thickness, 2.f, width + 2 * thickness},
            Layers::Wall, "cushion-x");
        Box({0.f, kRadius, 0.5f * width + 0.5f * thickness}, {length, 2.f, thickness}, Layers::Wall,
            "cushion+z");
        Box({0.f, kRadius, -0.5f * width - 0.5f * thickness}, {length, 2.f, thickness}, Layers::Wall,
            "cushion-z");
    }

    /// Runs fixed steps through the engine's frame (FixedUpdate, physics, dispatch).
    void Steps(int n) { host.Step(n, kStep); }

    // Keep these three in this order: members are initialised as declared, and each one is
    // obtained from the one before.
    HeadlessHost host{kStep};
    Engine::Engine& engine = host.engine();
    PhysicsWorld& world = engine.AddModule<PhysicsWorld>();
};

}  // namespace PhysicsTest
