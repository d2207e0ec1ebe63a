// The aim picture tells the truth: on the shipped table, over many seeded shots without spin, the
// struck ball leaves along its predicted line and the cue ball along its predicted path.
#include <cmath>
#include <cstdlib>
#include <random>

#include "TableFixture.h"
#include "table/BallType.h"

namespace TableTest {
namespace {

float DegreesBetween(const glm::vec3& a, const glm::vec3& b) {
    const glm::vec3 fa{a.x, 0.f, a.z}, fb{b.x, 0.f, b.z};
    const float la = glm::length(fa), lb = glm::length(fb);
    if (la < 1e-6f || lb < 1e-6f) return 180.f;
    return glm::degrees(std::acos(std::clamp(glm::dot(fa, fb) / (la * lb), -1.f, 1.f)));
}

TEST_F(TableFixture, OverAThousandShotsTheBallsLeaveAsTheAimPictureShows) {
    auto shipped = Game::TableDescription::Load(std::string(std::getenv("POOL_SOURCE_DIR")) +
                                                "/content/table/table.json");
    ASSERT_TRUE(shipped.has_value());
    Start(Layout({{0, 0, -7.75f, 0.f}, {1, 1, 0.f, 0.f}}), *shipped);
    std::mt19937 rng(20261230);
    std::uniform_real_distribution<float> unit(0.f, 1.f);
    const float r = data().ballRadius;
    int shots = 0, measured = 0;
    float worstStruck = 0.f, worstCue = 0.f;
    while (shots < 1000) {
        // Two balls somewhere on the cloth, 2 to 10 apart, and a cut from full to thin.
        const glm::vec3 cue{-12.f + 24.f * unit(rng), r, -5.f + 10.f * unit(rng)};
        const float heading = 6.2831853f * unit(rng), apart = 2.f + 8.f * unit(rng);
        const glm::vec3 object = cue + apart * glm::vec3(std::cos(heading), 0.f, std::sin(heading));
        if (std::abs(object.x) > 13.f || std::abs(object.z) > 6.f) continue;
        ++shots;
        for (auto [ball, at] : {std::pair{Ball(0), cue}, std::pair{Ball(1), object}}) {
            ball->AwakeBall();
            ball->transform().SetPosition(at);
            ball->bodyInitializer->position = at;
            ball->UpdateShadow();
        }
        table.cueRoot->transform().SetPosition(cue);
        // The aim off the line of centres by an impact parameter within 0.9 of the contact distance.
        const float cut = std::asin((unit(rng) * 1.8f - 0.9f) * 2.f * r / apart);
        const glm::vec3 centre = glm::normalize(object - cue);
        const glm::vec3 aim{centre.x * std::cos(cut) - centre.z * std::sin(cut), 0.f,
                            centre.x * std::sin(cut) + centre.z * std::cos(cut)};
        facade->SetCueForward(aim);
        if (data().currentHitBallController != Ball(1)) continue;
        ASSERT_TRUE(Strike(aim, 0.3f + 0.7f * unit(rng))) << "shot " << shots;
        const glm::vec3 struckLine = data().hitBallVelocity, cuePath = data().secondVelocity;
        for (int i = 0; i < 100 && !data().inRoundFirstTouch; ++i) Frames(1);
        ASSERT_TRUE(data().inRoundFirstTouch) << "shot " << shots;
        Frames(1);
        Engine::Rigidbody* struck = Ball(1)->body();
        Engine::Rigidbody* cueBody = Ball(0)->body();
        ASSERT_TRUE(struck && cueBody) << "shot " << shots;
        ++measured;
        const float struckError = DegreesBetween(struck->velocity(), struckLine);
        const float cueError = DegreesBetween(cueBody->velocity(), cuePath);
        worstStruck = std::max(worstStruck, struckError);
        worstCue = std::max(worstCue, cueError);
        EXPECT_LE(struckError, 0.5f) << "shot " << shots;
        EXPECT_LE(cueError, 2.f) << "shot " << shots;
        // Stop the table and let the next round open.
        for (Game::BallController* b : data().startBallControllers)
            if (Engine::Rigidbody* body = b->body()) {
                body->SetVelocity(glm::vec3(0.f));
                body->SetAngularVelocity(glm::vec3(0.f));
            }
        ASSERT_GT(RunToRest(), 0) << "shot " << shots;
        if (HasFailure()) break;
    }
    EXPECT_GT(measured, 900);
    RecordProperty("worst_struck_degrees", std::to_string(worstStruck));
    RecordProperty("worst_cue_degrees", std::to_string(worstCue));
}

}  // namespace
}  // namespace TableTest
