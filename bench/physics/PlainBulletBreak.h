#pragma once
// The baselines: the same break on plain Bullet (same shapes, masses, damping and materials), no game
// logic. As a new user would set it up: stepped at a fixed 1/480 s, Bullet's general sphere-box test,
// its gyroscopic term, forced bounding-box updates of every object, Bullet's sleep rule and its product
// combine of materials. Configured like the engine's world (SameRule): the dedicated sphere-box test,
// no gyroscopic term, no forced bounding-box updates, split impulses, no deactivation, the average
// combine of materials, and stepped by the engine's rule: per fixed step of 0.01 s as many equal
// internal steps as keep the fastest ball under half a radius per step (at most 16).
#include <memory>

namespace PhysicsBench {

class PlainBulletBreak {
public:
    enum class Setup { Default480, SameRule };
    explicit PlainBulletBreak(Setup setup = Setup::Default480);
    ~PlainBulletBreak();
    /// One step: 1/480 s (Default480), or one fixed step of 0.01 s by the engine's rule (SameRule).
    void Step();
    /// Seconds one Step covers.
    double StepSeconds() const;
    bool AllSlowerThan(float speed) const;
    /// Sets every ball's velocity (quiet-table step benchmark).
    void SetVelocities(float speed);

private:
    struct Impl;
    std::unique_ptr<Impl> m_Impl;
};

}  // namespace PhysicsBench
