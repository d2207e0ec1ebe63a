#pragma once
// The baseline: the same break on plain Bullet (same shapes, masses, damping and materials), stepped
// at a fixed 1/480 s with Bullet's defaults otherwise and no game logic.
#include <memory>

namespace PhysicsBench {

class PlainBulletBreak {
public:
    PlainBulletBreak();
    ~PlainBulletBreak();
    /// One step of 1/480 s.
    void Step();
    bool AllSlowerThan(float speed) const;
    /// Sets every ball's velocity (quiet-table step benchmark).
    void SetVelocities(float speed);

private:
    struct Impl;
    std::unique_ptr<Impl> m_Impl;
};

}  // namespace PhysicsBench
