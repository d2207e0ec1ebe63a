#pragma once
// The benchmark table: a bed of the game's scale (31.1 x 15.6, ball radius 0.35) with four cushions,
// a cloth, and a 15-ball rack with the cue ball behind it, built through the engine's physics layer.
#include <memory>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/HeadlessHost.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"

namespace PhysicsBench {

inline constexpr float kRadius = 0.35f;
inline constexpr float kTopSpeed = 85.f;
inline constexpr float kStep = 0.01f;
inline constexpr float kLength = 31.1f;
inline constexpr float kWidth = 15.6f;
/// A ball slower than this counts as at rest (the game's rest test uses the same speed).
inline constexpr float kRestSpeed = 0.1f;

/// Where the balls start: the cue ball first, then the rack.
std::vector<glm::vec3> RackPositions();

struct Table {
    std::unique_ptr<Engine::HeadlessHost> host;
    Engine::PhysicsWorld* world = nullptr;
    std::vector<Engine::Rigidbody*> balls;  ///< the cue ball first

    /// The game's slow-ball handling: below 1 % of the top speed the velocity eases to zero.
    bool slowBallDamping = false;
    bool AllSlowerThan(float speed) const;
};

/// `withBodies` false leaves the balls resting: trigger colliders, no bodies.
Table MakeTable(bool withBodies, bool slowBallDamping, bool cloth = true);

}  // namespace PhysicsBench
