// Many seeded shots on a table of the game's scale: between any two internal steps, no ball passes
// through another ball or a cushion, and none leaves the table.
#include <gtest/gtest.h>

#include <cmath>
#include <random>

#include "PhysicsFixture.h"

namespace PhysicsTest {
namespace {

constexpr float kLength = 31.1f;  // bed, x
constexpr float kWidth = 15.6f;   // bed, z

class RobustnessTest : public PhysicsFixture, public ::testing::WithParamInterface<unsigned> {
protected:
    void Build(std::mt19937& rng, int count) {
        Cushions(kLength, kWidth);
        Box({0.f, -0.5f, 0.f}, {kLength, 1.f, kWidth}, Layers::Graund, "cloth");
        std::uniform_real_distribution<float> x(-0.5f * kLength + kRadius + 0.01f,
                                                0.5f * kLength - kRadius - 0.01f);
        std::uniform_real_distribution<float> z(-0.5f * kWidth + kRadius + 0.01f,
                                                0.5f * kWidth - kRadius - 0.01f);
        while (static_cast<int>(balls.size()) < count) {
            glm::vec3 p(x(rng), kRadius, z(rng));
            bool free = true;
            for (Rigidbody* b : balls) free = free && glm::distance(b->position(), p) > 2.f * kRadius + 0.02f;
            if (!free) continue;
            SceneObject& o = Ball(p, true, balls.empty() ? Layers::MainBall : Layers::Ball);
            balls.push_back(o.GetComponent<Rigidbody>());
        }
    }

    void Check(int shot, int subStep) {
        for (size_t i = 0; i < balls.size(); ++i) {
            const glm::vec3 p = balls[i]->position();
            // Inside the cushions: a ball may press into one by a fraction of its radius, no more.
            ASSERT_LT(std::abs(p.x), 0.5f * kLength - 0.5f * kRadius) << "shot " << shot << " ball " << i;
            ASSERT_LT(std::abs(p.z), 0.5f * kWidth - 0.5f * kRadius) << "shot " << shot << " ball " << i;
            ASSERT_NEAR(p.y, kRadius, 1e-4f);
            for (size_t j = i + 1; j < balls.size(); ++j) {
                // Centres closer than 1.4 r would mean one ball is going through the other.
                ASSERT_GT(glm::distance(p, balls[j]->position()), 1.4f * kRadius)
                    << "shot " << shot << " sub-step " << subStep << " balls " << i << ", " << j;
            }
        }
        ++checks;
    }

    std::vector<Rigidbody*> balls;
    int checks = 0;
};

TEST_P(RobustnessTest, NoBallPassesThroughBallsOrCushionsOrLeavesTheTable) {
    std::mt19937 rng(GetParam());
    std::uniform_int_distribution<int> count(2, 16);
    Build(rng, count(rng));
    int shot = 0;
    int maxSubSteps = 0;
    world.SetSubStepObserver([&](int k) {
        Check(shot, k);
        maxSubSteps = std::max(maxSubSteps, k + 1);
    });
    std::uniform_int_distribution<size_t> pick(0, balls.size() - 1);
    std::uniform_real_distribution<float> angle(0.f, 6.2831853f);
    std::uniform_real_distribution<float> unit(0.f, 1.f);
    for (shot = 0; shot < 6; ++shot) {
        Rigidbody& cue = *balls[pick(rng)];
        glm::vec3 dir(std::cos(angle(rng)), 0.f, std::sin(angle(rng)));
        if (unit(rng) < 0.6f) {  // mostly straight at another ball, as a player would
            Rigidbody& target = *balls[pick(rng)];
            if (&target != &cue) dir = target.position() - cue.position();
        }
        dir.y = 0.f;
        if (glm::length(dir) < 1e-3f) dir = {1.f, 0.f, 0.f};
        const float speed = unit(rng) < 0.5f ? kTopSpeed : 5.f + 80.f * unit(rng);
        cue.SetVelocity(glm::normalize(dir) * speed);
        cue.SetAngularVelocity({0.f, 50.f * (unit(rng) - 0.5f), 0.f});
        for (int step = 0; step < 250; ++step) {
            Steps(1);
            if (HasFatalFailure()) return;
        }
        for (Rigidbody* b : balls) {  // the game stops what still creeps before the next shot
            b->SetVelocity(glm::vec3(0.f));
            b->SetAngularVelocity(glm::vec3(0.f));
        }
    }
    EXPECT_GT(checks, 6 * 250);
    EXPECT_GE(maxSubSteps, 4);  // the shots did run at top speed
}

INSTANTIATE_TEST_SUITE_P(Seeds, RobustnessTest, ::testing::Range(1u, 13u));

}  // namespace
}  // namespace PhysicsTest
