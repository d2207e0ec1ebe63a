// The shipped table description and its reader (the launcher's table look and the game's table read it).
#include <gtest/gtest.h>

#include <cstdlib>
#include <set>
#include <vector>

#include "engine/core/HeadlessHost.h"
#include "engine/gfx/Material.h"
#include "engine/gfx/MeshRenderer.h"
#include "support/LogCapture.h"
#include "table/TableDescription.h"
#include "table/TableLook.h"

namespace {

std::string ShippedTable() {
    const char* source = std::getenv("POOL_SOURCE_DIR");
    return std::string(source ? source : ".") + "/content/table/table.json";
}

TEST(TableDescriptionTest, ShippedTableIsCompleteAndConsistent) {
    auto d = Game::TableDescription::Load(ShippedTable());
    ASSERT_TRUE(d.has_value());
    EXPECT_FLOAT_EQ(d->ballRadius, 0.35f);
    ASSERT_EQ(d->pockets.size(), 6u);
    std::set<int> ids;
    for (const auto& p : d->pockets) ids.insert(p.id);
    EXPECT_EQ(ids.size(), 6u) << "pocket ids are distinct";
    ASSERT_EQ(d->balls.size(), 16u);
    for (int i = 0; i < 16; ++i) {
        EXPECT_EQ(d->balls[static_cast<size_t>(i)].id, i);
        int kind = d->balls[static_cast<size_t>(i)].kind;
        int expected = i == 0 ? 0 : i == 8 ? 2 : i < 8 ? 1 : -1;
        EXPECT_EQ(kind, expected) << "ball " << i;
    }
    // Every cushion faces into the table: its forward (yaw about y) points from it towards the centre.
    ASSERT_FALSE(d->cushions.empty());
    for (const auto& c : d->cushions) {
        float yaw = glm::radians(c.yaw);
        glm::vec3 forward{std::sin(yaw), 0.f, std::cos(yaw)};
        EXPECT_LT(glm::dot(forward, glm::vec3(c.center.x, 0.f, c.center.z)), 0.f) << c.name;
        EXPECT_GE(c.size.y, 2.f * d->ballRadius) << c.name << " must stand at least a ball high";
        // The cushion's nose lies on the cloth's edge.
        float nose = std::abs(glm::dot(forward, glm::vec3(c.center.x, 0.f, c.center.z))) - c.size.z * 0.5f;
        float edge = std::abs(forward.x) > 0.5f ? d->clothSize.x * 0.5f : d->clothSize.y * 0.5f;
        EXPECT_NEAR(nose, edge, 1e-3f) << c.name;
    }
    // The rack fits on the cloth and leaves the gap between its balls.
    auto rack = Game::TableLook::RackPositions(*d);
    ASSERT_EQ(rack.size(), 15u);
    for (size_t i = 0; i < rack.size(); ++i) {
        EXPECT_LT(std::abs(rack[i].x) + d->ballRadius, d->clothSize.x * 0.5f);
        EXPECT_LT(std::abs(rack[i].z) + d->ballRadius, d->clothSize.y * 0.5f);
        for (size_t j = i + 1; j < rack.size(); ++j)
            EXPECT_GE(glm::distance(rack[i], rack[j]), 2.f * d->ballRadius + d->rackGap * 0.99f);
    }
}

/// The textures a built table draws with: the cloth's, then each ball's by id.
std::vector<const Engine::Texture*> TexturesOf(const Game::TableDescription& d) {
    Engine::HeadlessHost host;
    const Game::TableObjects table = Game::TableLook::Build(host.engine(), d);
    auto textureOf = [](const Engine::SceneObject* o) -> const Engine::Texture* {
        const auto* r = o ? o->GetComponent<Engine::MeshRenderer>() : nullptr;
        return r && r->sharedMaterial() ? r->sharedMaterial()->mainTexture.get() : nullptr;
    };
    std::vector<const Engine::Texture*> out{textureOf(table.table->FindChild("Cloth"))};
    for (const Engine::SceneObject* ball : table.balls)
        out.push_back(textureOf(ball ? ball->FindChild("Look") : nullptr));
    host.engine().Shutdown();
    return out;
}

// Drawing a table's textures is most of its build: a second table shares the first one's, and a table
// of other colours gets its own for what differs.
TEST(TableDescriptionTest, TablesOfOneDescriptionShareTheirTextures) {
    auto d = Game::TableDescription::Load(ShippedTable());
    ASSERT_TRUE(d.has_value());
    const auto first = TexturesOf(*d);
    ASSERT_EQ(first.size(), 17u);
    for (const Engine::Texture* t : first) ASSERT_NE(t, nullptr);
    EXPECT_EQ(TexturesOf(*d), first);

    Game::TableDescription other = *d;
    other.clothColor = {0.4f, 0.1f, 0.1f};
    for (Game::TableBall& b : other.balls)
        if (b.id == 1) b.color = {0.1f, 0.2f, 0.9f};
    const auto recoloured = TexturesOf(other);
    EXPECT_NE(recoloured[0], first[0]);  // the cloth
    EXPECT_NE(recoloured[2], first[2]);  // ball 1
    EXPECT_EQ(recoloured[3], first[3]);  // ball 2, as it was
}

TEST(TableDescriptionTest, BadFieldsKeepTheirDefaults) {
    auto d = Game::TableDescription::Parse(R"({
        "ballRadius": "big",
        "cloth": {"size": [20, 10], "color": [1, 2]},
        "pockets": [{"id": 1, "position": [0, 0, 5]}, 7],
        "balls": [{"id": 0, "kind": 0, "color": "white"}],
        "camera": {"orthographicSize": 12, "position": [0, "up", 0]}
    })",
                                           "test.json");
    ASSERT_TRUE(d.has_value());
    EXPECT_FLOAT_EQ(d->ballRadius, 0.35f);
    EXPECT_EQ(d->clothSize, glm::vec2(20, 10));
    EXPECT_EQ(d->clothColor, Game::TableDescription{}.clothColor);
    ASSERT_EQ(d->pockets.size(), 1u);
    EXPECT_EQ(d->pockets[0].position, glm::vec3(0, 0, 5));
    ASSERT_EQ(d->balls.size(), 1u);
    EXPECT_EQ(d->balls[0].color, glm::vec3(1.f));
    EXPECT_FLOAT_EQ(d->camera.orthographicSize, 12.f);
    EXPECT_EQ(d->camera.position, Game::TableDescription{}.camera.position);
}

TEST(TableDescriptionTest, TextThatIsNotAnObjectGivesNothing) {
    EXPECT_FALSE(Game::TableDescription::Parse("[1, 2]", "a.json").has_value());
    EXPECT_FALSE(Game::TableDescription::Parse("{broken", "b.json").has_value());
    const std::string deep = std::string(100000, '[') + std::string(100000, ']');
    TestSupport::LogCapture log;
    EXPECT_FALSE(Game::TableDescription::Parse("{\"balls\":" + deep + "}", "c.json").has_value());
    EXPECT_EQ(log.Count(Engine::LogType::Error, "nested deeper than"), 1);
    EXPECT_FALSE(Game::TableDescription::Load("/nonexistent/table.json").has_value());
}

}  // namespace
