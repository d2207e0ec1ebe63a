// Level layouts (streaming asset Data/level.json): every ball stands on the cloth, inside the cushions,
// clear of the pocket mouths and of every other ball, with the kind its id calls for.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <numbers>
#include <set>
#include <string>

#include "ContentFiles.h"

namespace ContentCheck {
namespace {

// Layout ids from here up are versus tables, which need a full rack; lower ids are arcade levels.
constexpr int kVersusFirstId = 90000;

// One ball as the file gives it: kind is stored unchecked and compared with KindOf later, and x
// and z share the coordinates of PlayingArea.
struct Ball {
    int kind = 0, id = 0;
    double x = 0, z = 0;
};

struct Layout {
    int id = 0;
    std::vector<Ball> balls;
};

// Reads the layout file, failing the test on any record the game's reader would not take.
std::vector<Layout> LoadLayouts() {
    const Json file = ReadJson(DataDir() / "level.json");
    std::vector<Layout> out;
    if (!file.is_array()) {
        ADD_FAILURE() << "level.json is not a JSON list";
        return out;
    }
    for (const auto& rec : file) {
        Layout layout;
        // The key is tested first because operator[] on a const object has no defined result for a
        // missing key. An id may be a number or a decimal string, unlike the ball fields below,
        // which must be real JSON numbers.
        auto id = rec.contains("id") ? AsInt(rec["id"]) : std::nullopt;
        if (!id) {
            ADD_FAILURE() << "a layout without an integer id: " << rec.dump();
            continue;
        }
        layout.id = *id;
        // These counters may be absent, but one that is present must be a JSON integer, so "3" in
        // quotes fails. The layout is still kept.
        for (const char* counter : {"CueRound", "Cuetime", "CueNumber", "CueScore"})
            if (rec.contains(counter)) {
                EXPECT_TRUE(rec[counter].is_number_integer()) << "layout " << layout.id << ": " << counter;
            }
        if (!rec.contains("balls") || !rec["balls"].is_array()) {
            ADD_FAILURE() << "layout " << layout.id << " has no ball list";
            // The whole layout is dropped here, so the other tests do not see it and Find returns
            // null for its id.
            continue;
        }
        for (const auto& b : rec["balls"]) {
            if (!b.contains("ballType") || !b["ballType"].is_number_integer() || !b.contains("ballId") ||
                !b["ballId"].is_number_integer() || !b.contains("posX") || !b["posX"].is_number() ||
                !b.contains("posZ") || !b["posZ"].is_number()) {
                ADD_FAILURE() << "layout " << layout.id << ": malformed ball " << b.dump();
                // Only this ball is dropped. The layout stays in the list, so a lost cue ball or
                // black is also reported by the tests that count balls.
                continue;
            }
            layout.balls.push_back({b["ballType"].get<int>(), b["ballId"].get<int>(), b["posX"].get<double>(),
                                    b["posZ"].get<double>()});
        }
        out.push_back(std::move(layout));
    }
    return out;
}

const std::vector<Layout>& Layouts() {
    // The file is read once, on the first call, so failures found while reading are reported in
    // whichever test calls first. Later tests in the same process get the list already filtered.
    static const std::vector<Layout> layouts = LoadLayouts();
    return layouts;
}

// Returns the first layout with this id, or null. The pointer stays valid because the list is
// static and const.
const Layout* Find(int id) {
    for (const auto& l : Layouts())
        if (l.id == id) return &l;
    return nullptr;
}

// The kind a ball must have: 0 for the cue ball, 1 for solids, 2 for the black and -1 for stripes,
// so ball 3 gives 1 and ball 9 gives -1. A negative id also gives 1; the range check in the
// calling test reports it.
int KindOf(int ballId) {
    if (ballId == 0) return 0;
    if (ballId <= 7) return 1;
    if (ballId == 8) return 2;
    return -1;
}

TEST(LayoutCheck, IdsAreUniqueAndTheVersusTableExists) {
    std::set<int> seen;
    for (const auto& l : Layouts())
        EXPECT_TRUE(seen.insert(l.id).second) << "layout id " << l.id << " repeats";
    EXPECT_TRUE(seen.count(90001)) << "every versus mode plays layout 90001";
    // Counts distinct ids, since the set has already merged repeats.
    EXPECT_GE(std::count_if(seen.begin(), seen.end(), [](int id) { return id < kVersusFirstId; }), 48);
}

TEST(LayoutCheck, BallIdsAreUniqueAndKindsMatchIds) {
    for (const auto& l : Layouts()) {
        std::set<int> ids;
        int cueBalls = 0;
        for (const auto& b : l.balls) {
            // Together with the uniqueness check below, this range makes sixteen distinct ids mean
            // exactly balls 0 to 15.
            EXPECT_TRUE(b.id >= 0 && b.id <= 15) << "layout " << l.id << ": ball id " << b.id;
            EXPECT_TRUE(ids.insert(b.id).second) << "layout " << l.id << ": ball " << b.id << " twice";
            EXPECT_EQ(b.kind, KindOf(b.id))
                << "layout " << l.id << ": ball " << b.id << " has kind " << b.kind;
            // Counted apart from the set, which would hide a second cue ball.
            cueBalls += b.id == 0;
        }
        EXPECT_EQ(cueBalls, 1) << "layout " << l.id << " needs exactly one cue ball";
        if (l.id < kVersusFirstId)
            EXPECT_TRUE(ids.count(8)) << "arcade level " << l.id << " cannot be won without the black";
        else
            EXPECT_EQ(ids.size(), 16u) << "versus table " << l.id << " needs all sixteen balls";
    }
}

TEST(LayoutCheck, BallsLieOnTheClothInsideTheCushions) {
    const PlayingArea& area = Area();
    const double r = area.ballRadius;
    for (const auto& l : Layouts())
        for (const auto& b : l.balls) {
            // The ball's edge is tested, not its centre: with radius 0.35 and halfX 10, the centre
            // may reach x = 9.65.
            EXPECT_LE(std::abs(b.x) + r, area.halfX) << "layout " << l.id << ": ball " << b.id << " at x "
                                                     << b.x << " crosses a cushion of " << area.source;
            EXPECT_LE(std::abs(b.z) + r, area.halfZ) << "layout " << l.id << ": ball " << b.id << " at z "
                                                     << b.z << " crosses a cushion of " << area.source;
            // The dot product is the signed distance of the centre from the nose line, positive on
            // the table side and negative behind the nose. The 1e-9 absorbs rounding from the sine
            // and cosine, so a ball resting against a cushion passes.
            for (const auto& c : area.cushions)
                EXPECT_GE((b.x - c.noseX) * c.normalX + (b.z - c.noseZ) * c.normalZ, r - 1e-9)
                    << "layout " << l.id << ": ball " << b.id << " lies in " << c.name;
            for (const auto& p : area.pockets)
                EXPECT_GE(std::hypot(b.x - p.x, b.z - p.z), p.radius + r)
                    << "layout " << l.id << ": ball " << b.id << " starts in the mouth of pocket " << p.id;
        }
}

TEST(LayoutCheck, BallsDoNotOverlap) {
    // Centres one diameter apart are touching, which is allowed. There is no tolerance here, so
    // the positions of a tight rack must not be rounded inwards.
    const double contact = 2 * Area().ballRadius;
    for (const auto& l : Layouts())
        for (size_t i = 0; i < l.balls.size(); ++i)
            for (size_t j = i + 1; j < l.balls.size(); ++j) {
                const Ball& a = l.balls[i];
                const Ball& b = l.balls[j];
                EXPECT_GE(std::hypot(a.x - b.x, a.z - b.z), contact)
                    << "layout " << l.id << ": balls " << a.id << " and " << b.id << " overlap";
            }
}

TEST(LayoutCheck, VersusCueBallStandsBehindTheHeadString) {
    const PlayingArea& area = Area();
    for (const auto& l : Layouts()) {
        if (l.id < kVersusFirstId) continue;
        for (const auto& b : l.balls) {
            // Multiplying by the sign of the head string turns its side positive whichever end it
            // lies at. With the head string at -5, a cue ball at -6 becomes 6 and passes, since 6
            // > 5; an object ball at 3 becomes -3 and passes, while one at -1 becomes 1 and fails.
            const double along = area.longAlongX ? b.x : b.z;
            if (b.id == 0)
                EXPECT_GT(along * std::copysign(1.0, area.headString), std::abs(area.headString))
                    << "versus table " << l.id << ": the cue ball is not behind the head string";
            else
                EXPECT_LT(along * std::copysign(1.0, area.headString), 0.0)
                    << "versus table " << l.id << ": ball " << b.id << " is not racked at the foot";
        }
    }
}

// The tutorial steps started at these levels' round starts point at or aim with these balls.
struct TutorialNeed {
    int level;
    // Balls that must be present; the level may hold others too.
    std::set<int> balls;
    const char* why;
};

TEST(LayoutCheck, TutorialLevelsHoldTheBallsTheirStepsUse) {
    const TutorialNeed needs[] = {
        {10001, {0, 8}, "the first aim lesson draws the line to the black"},
        {10002, {1, 8}, "the aim lessons pot ball 1, then the black (also the practice match)"},
        {10004, {9}, "the stripes bubble points at ball 9"},
        {10009, {1}, "the draw lesson's bubble points at ball 1"},
        {10013, {8}, "the follow lesson's bubble points at the black"},
    };
    for (const auto& need : needs) {
        const Layout* l = Find(need.level);
        // An assertion, because l is dereferenced below; it ends the test at the first missing
        // level, while missing balls are reported one by one.
        ASSERT_NE(l, nullptr) << "level " << need.level << " has no layout";
        for (int id : need.balls) {
            bool found = false;
            for (const auto& b : l->balls) found |= b.id == id;
            EXPECT_TRUE(found) << "level " << need.level << " lacks ball " << id << ": " << need.why;
        }
    }
}

// The follow lesson turns the cue to constant 1 (degrees about the up axis, forward +z of the table) and
// strikes: along that direction the cue ball must reach the black before any other ball, and the black
// must already be a target (no solid on the table), or the lesson's stroke is a foul.
TEST(LayoutCheck, FollowLessonYawPointsAtTheBlack) {
    const Json global = ReadJson(DataDir() / "Globaldata.json");
    std::optional<double> yaw;
    // ID and c_data may each be a number or a string. The loop does not stop at a match, so the
    // last record with ID 1 decides.
    for (const auto& rec : global["Globaldata"])
        if (AsInt(rec["ID"]) == 1) yaw = AsNumber(rec["c_data"]);
    ASSERT_TRUE(yaw) << "constant 1 (the tutorial's cue yaw) is missing or not a number";
    const Layout* l = Find(10013);
    ASSERT_NE(l, nullptr);
    const Ball* cue = nullptr;
    for (const auto& b : l->balls) {
        if (b.id == 0) cue = &b;
        EXPECT_FALSE(b.id >= 1 && b.id <= 7) << "level 10013 must not hold solids (ball " << b.id << ")";
    }
    ASSERT_NE(cue, nullptr);
    const double rad = *yaw * std::numbers::pi / 180.0;
    // Yaw 0 gives (0, 1), straight along +z, and yaw 90 gives (1, 0), along +x.
    const double dx = std::sin(rad), dz = std::cos(rad);
    // The moving cue ball touches another ball when its path passes within two radii of that
    // ball's centre.
    const double reach = 2 * Area().ballRadius;
    // Stays -1 when the path meets no ball, which fails the final check just as a wrong ball does.
    int firstHit = -1;
    double firstAlong = 1e9;
    for (const auto& b : l->balls) {
        if (b.id == 0) continue;
        // Splits the offset from the cue ball into distance along the shot and distance to its
        // side. For yaw 0, radius 0.35 and the cue ball at the origin, a ball at (0.5, 6) has
        // along 6 and across 0.5, under the reach of 0.7, so it is hit; at (0.5, -6) it lies
        // behind and is ignored.
        const double along = (b.x - cue->x) * dx + (b.z - cue->z) * dz;
        const double across = std::abs((b.x - cue->x) * dz - (b.z - cue->z) * dx);
        if (along > 0 && across < reach && along < firstAlong) {
            firstAlong = along;
            firstHit = b.id;
        }
    }
    EXPECT_EQ(firstHit, 8) << "a cue yawed to " << *yaw << " degrees does not meet the black first";
}

}  // namespace
}  // namespace ContentCheck
