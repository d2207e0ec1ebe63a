/*
 * Drives a TouchDetector through a headless engine, one frame at a time, and compares what it
 * reports with what the touches should cause. Frame injects the touch events, clears the record
 * and steps the host; during that step the detector's callbacks append to reports, which Kinds
 * turns into a string such as "eb". The record therefore holds just the latest frame, and the
 * string checks both which callbacks ran and their order. Tests that need UI add a root, a camera
 * and a collider or widget before the first touch, because the choice to follow a finger falls
 * when it begins.
 */
#include <gtest/gtest.h>

#include "engine/core/HeadlessHost.h"
#include "engine/gfx/Input.h"
#include "engine/gfx/Screen.h"
#include "engine/ui/UIBoxCollider.h"
#include "engine/ui/UICamera.h"
#include "engine/ui/UIRoot.h"
#include "engine/ui/UIWidget.h"
#include "framework/Touch/TouchDetector.h"

using Engine::TouchPhase;
using Game::TouchDetector;
using Game::TouchInfo;

namespace {

// One callback call. The info is held by value, so a report keeps the state of its own frame
// whatever the detector does later.
struct Report {
    char kind;  ///< 'b'egin, 's'tay, 'e'nd
    TouchInfo info;
};

/// A 1920x1080 screen (the UI's design size, so UI units are pixels), the input module, and one
/// full-screen detector whose reports are recorded.
class TouchDetectorTest : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::Screen::SetSize(1920, 1080);
        Engine::UI::UIRoot::SetScreenSize({1920, 1080});
        engine.AddModule<Engine::Input>();
        detector = &engine.CreateObject("detector").AddComponent<TouchDetector>();
        Record(*detector, reports);
    }
    // Shutdown runs here, while reports still exists. Members are destroyed in reverse order, so
    // reports goes before host, and the callbacks hold a reference to it.
    void TearDown() override { engine.Shutdown(); }

    // The lambdas capture out by reference, so the vector must outlive every call the detector can
    // make.
    static void Record(TouchDetector& d, std::vector<Report>& out) {
        d.onTouchBegin = [&out](const TouchInfo& i) { out.push_back({'b', i}); };
        d.onTouchStay = [&out](const TouchInfo& i) { out.push_back({'s', i}); };
        d.onTouchEnd = [&out](const TouchInfo& i) { out.push_back({'e', i}); };
    }
    /// One frame in which the given touch events happen.
    void Frame(std::initializer_list<std::tuple<int, TouchPhase, glm::vec2>> events = {}) {
        bool first = true;
        for (const auto& [finger, phase, pos] : events) {
            // The last argument is false for the first event of the call and true for the later
            // ones, so that several events count as one frame; the "eb" test depends on this.
            Engine::Input::InjectTouch(finger, phase, pos, !first);
            first = false;
        }
        // Without the clear, reports of earlier frames would stay in front and reports[0] would
        // not belong to this frame.
        reports.clear();
        host.Step();
    }
    std::string Kinds() const {
        std::string s;
        for (const Report& r : reports) s += r.kind;
        return s;
    }
    /// A UI root with its camera and one box collider of 200x200 at the screen's centre.
    Engine::UI::UIBoxCollider& AddUIBox() {
        auto& root = engine.CreateObject("UI Root");
        root.AddComponent<Engine::UI::UIRoot>();
        root.AddComponent<Engine::UI::UICamera>();
        auto& box = engine.CreateObject("box", &root);
        auto& collider = box.AddComponent<Engine::UI::UIBoxCollider>();
        collider.autoFit = false;
        collider.size = {200.f, 200.f};
        return collider;
    }

    // Must stay declared before engine, whose initialiser calls host.engine().
    Engine::HeadlessHost host;
    Engine::Engine& engine = host.engine();
    TouchDetector* detector = nullptr;
    std::vector<Report> reports;
};

// Without a range widget the offset is measured from the screen centre and divided by half the
// screen size, then clamped to -1..1 on each axis. The touch at (960, 540) gives (0, 0), and
// (1920, 1080) gives (960 / 960, 540 / 540) = (1, 1).
TEST_F(TouchDetectorTest, OneTouchBeginsStaysAndEndsWithClampedOffsets) {
    Frame({{0, TouchPhase::Began, {960, 540}}});
    ASSERT_EQ(Kinds(), "b");
    EXPECT_TRUE(reports[0].info.isFirstPoint);
    EXPECT_FALSE(reports[0].info.isMoved);
    EXPECT_EQ(reports[0].info.previousPoint, reports[0].info.currentPoint);
    EXPECT_EQ(reports[0].info.offset_Normalized, glm::vec2(0.f));

    Frame();  // held still
    ASSERT_EQ(Kinds(), "s");
    EXPECT_FALSE(reports[0].info.isMoved);
    EXPECT_FALSE(reports[0].info.isFirstPoint);

    Frame({{0, TouchPhase::Moved, {1920, 1080}}});
    ASSERT_EQ(Kinds(), "s");
    EXPECT_TRUE(reports[0].info.isMoved);
    EXPECT_EQ(reports[0].info.previousPoint, glm::vec2(960, 540));
    EXPECT_EQ(reports[0].info.offset_Normalized, glm::vec2(1.f, 1.f));

    Frame({{0, TouchPhase::Moved, {0, 0}}});
    EXPECT_EQ(reports[0].info.offset_Normalized, glm::vec2(-1.f, -1.f));

    // Unclamped this would be (1540 / 960, -840 / 540), about (1.6, -1.56). The offset is clamped,
    // but the point itself is kept as it came, as the end report below shows.
    Frame({{0, TouchPhase::Moved, {2500, -300}}});
    EXPECT_EQ(reports[0].info.offset_Normalized, glm::vec2(1.f, -1.f));

    Frame({{0, TouchPhase::Ended, {2600, -400}}});
    ASSERT_EQ(Kinds(), "e");
    // The end carries the last frame in which the finger was down.
    EXPECT_EQ(reports[0].info.currentPoint, glm::vec2(2500, -300));
    EXPECT_FALSE(detector->hasTouched());
    Frame();
    EXPECT_EQ(Kinds(), "");
}

// No frame lies between begin and end, so there is no stay report, and the end repeats the info of
// the begin frame, flag included.
TEST_F(TouchDetectorTest, ATouchOfOneFrameEndsWithItsFirstPointFlag) {
    Frame({{0, TouchPhase::Began, {100, 100}}});
    Frame({{0, TouchPhase::Ended, {100, 100}}});
    ASSERT_EQ(Kinds(), "e");
    EXPECT_TRUE(reports[0].info.isFirstPoint);
}

TEST_F(TouchDetectorTest, TheSecondFingerIsIgnoredAndNeverPickedUpLater) {
    Frame({{0, TouchPhase::Began, {100, 100}}});
    Frame({{1, TouchPhase::Began, {500, 500}}});
    ASSERT_EQ(Kinds(), "s");
    EXPECT_EQ(reports[0].info.currentPoint, glm::vec2(100, 100));
    // Finger 0 lifts in the same frame in which finger 1 moves. The move must not count as a
    // begin, so the frame holds the end alone.
    Frame({{0, TouchPhase::Ended, {100, 100}}, {1, TouchPhase::Moved, {600, 600}}});
    EXPECT_EQ(Kinds(), "e");
    Frame({{1, TouchPhase::Moved, {700, 700}}});
    EXPECT_EQ(Kinds(), "") << "the second finger began while the first was followed";
    Frame({{1, TouchPhase::Ended, {700, 700}}});
    Frame({{2, TouchPhase::Began, {800, 800}}});
    ASSERT_EQ(Kinds(), "b");
    EXPECT_EQ(reports[0].info.currentPoint, glm::vec2(800, 800));
}

// Both fingers begin in one frame, so the order of the events decides and finger 1 gets no report.
TEST_F(TouchDetectorTest, OfTwoFingersBeginningTogetherTheFirstIsFollowed) {
    Frame({{0, TouchPhase::Began, {100, 100}}, {1, TouchPhase::Began, {900, 900}}});
    ASSERT_EQ(Kinds(), "b");
    EXPECT_EQ(reports[0].info.currentPoint, glm::vec2(100, 100));
}

// The end frees the detector within the frame, so the new finger is taken at once instead of being
// lost. A listener can rely on the old touch being closed before the next one opens.
TEST_F(TouchDetectorTest, AnEndAndANewBeginInOneFrameReportTheEndFirst) {
    Frame({{0, TouchPhase::Began, {100, 100}}});
    Frame({{0, TouchPhase::Ended, {100, 100}}, {1, TouchPhase::Began, {300, 300}}});
    ASSERT_EQ(Kinds(), "eb");
    EXPECT_EQ(reports[0].info.currentPoint, glm::vec2(100, 100));
    EXPECT_EQ(reports[1].info.currentPoint, glm::vec2(300, 300));
}

// The UI is checked at the begin. Once refused, a finger stays refused until it lifts, even after
// it has left the box.
TEST_F(TouchDetectorTest, ATouchThatBeganOnTheUIIsNeverFollowed) {
    AddUIBox();
    Frame({{0, TouchPhase::Began, {960, 540}}});  // on the box
    EXPECT_EQ(Kinds(), "");
    Frame({{0, TouchPhase::Moved, {100, 100}}});  // off the UI now
    Frame({{0, TouchPhase::Moved, {50, 50}}});
    EXPECT_EQ(Kinds(), "");
    EXPECT_FALSE(detector->hasTouched());
    Frame({{0, TouchPhase::Ended, {50, 50}}});
    Frame({{1, TouchPhase::Began, {100, 100}}});  // off the UI from the start
    EXPECT_EQ(Kinds(), "b");
}

// Each part touches the centre of the box with a new finger and lifts the one before, so a missing
// begin can come from the UI check alone.
TEST_F(TouchDetectorTest, UIDoesNotBlockWhenIgnoredOffOrTheColliderIsExcluded) {
    auto& collider = AddUIBox();
    detector->ignoredOnUI = false;
    Frame({{0, TouchPhase::Began, {960, 540}}});
    EXPECT_EQ(Kinds(), "b");
    Frame({{0, TouchPhase::Ended, {960, 540}}});

    detector->ignoredOnUI = true;
    detector->excludeColliders = std::vector<Engine::Ref<Engine::UI::UIBoxCollider>>{&collider};
    Frame({{1, TouchPhase::Began, {960, 540}}});
    EXPECT_EQ(Kinds(), "b");
    Frame({{1, TouchPhase::Ended, {960, 540}}});

    // A list that is set but empty excludes nothing, so the box blocks again.
    detector->excludeColliders = std::vector<Engine::Ref<Engine::UI::UIBoxCollider>>{};
    Frame({{2, TouchPhase::Began, {960, 540}}});
    EXPECT_EQ(Kinds(), "") << "a collider not in the list still counts as UI";
}

TEST_F(TouchDetectorTest, DisablingDropsTheTouchWithoutAnEnd) {
    Frame({{0, TouchPhase::Began, {100, 100}}});
    detector->SetEnabled(false);
    Frame({{0, TouchPhase::Moved, {200, 200}}});
    Frame({{0, TouchPhase::Ended, {200, 200}}});
    EXPECT_EQ(Kinds(), "");
    detector->SetEnabled(true);
    Frame({{1, TouchPhase::Began, {400, 400}}});
    ASSERT_EQ(Kinds(), "b");
    // Equal to the new finger's own start, so no point of the dropped touch at (100, 100) carries
    // over.
    EXPECT_EQ(reports[0].info.previousPoint, glm::vec2(400, 400));
}

// The widget is centred at (1360, 540) and covers x 1260 to 1460 and y 490 to 590. Offsets are
// divided by its half size, 100 by 50, in place of half the screen.
TEST_F(TouchDetectorTest, ARangeWidgetTakesOnlyTouchesInsideItAndScalesOffsetsToIt) {
    auto& root = engine.CreateObject("UI Root");
    root.AddComponent<Engine::UI::UIRoot>();
    root.AddComponent<Engine::UI::UICamera>();
    auto& area = engine.CreateObject("area", &root);
    area.transform().SetLocalPosition({400.f, 0.f, 0.f});  // screen centre x 1360
    auto& widget = area.AddComponent<Engine::UI::UIWidget>();
    widget.SetDimensions(200, 100);
    detector->touchRangeWidget = &widget;

    Frame({{0, TouchPhase::Began, {960, 540}}});  // outside
    EXPECT_EQ(Kinds(), "");
    // Finger 0 is still down but was refused, so it does not keep finger 1 from being followed.
    // The offset is ((1410 - 1360) / 100, (565 - 540) / 50) = (0.5, 0.5).
    Frame({{1, TouchPhase::Began, {1410, 565}}});  // inside: half way to the right and top edges
    ASSERT_EQ(Kinds(), "b");
    EXPECT_NEAR(reports[0].info.offset_Normalized.x, 0.5f, 1e-4f);
    EXPECT_NEAR(reports[0].info.offset_Normalized.y, 0.5f, 1e-4f);
    // The range is tested at the begin and not again. Unclamped the offset would be (5.4, -8.8).
    Frame({{1, TouchPhase::Moved, {1900, 100}}});  // dragged far outside: still followed, clamped
    ASSERT_EQ(Kinds(), "s");
    EXPECT_EQ(reports[0].info.offset_Normalized, glm::vec2(1.f, -1.f));
}

// The widget is 10 by 10 and has no UI root above it; its size is then not used as a limit, and a
// touch far from it begins.
TEST_F(TouchDetectorTest, ARangeWidgetWithoutAParentAcceptsTheWholeScreen) {
    auto& lone = engine.CreateObject("lone");
    auto& widget = lone.AddComponent<Engine::UI::UIWidget>();
    widget.SetDimensions(10, 10);
    detector->touchRangeWidget = &widget;
    Frame({{0, TouchPhase::Began, {1800, 1000}}});
    EXPECT_EQ(Kinds(), "b");
}

// The squared distance is compared with 0.001, so the first two cases lie on either side of the
// limit, at about 0.032 pixels of travel.
TEST(TouchInfoTest, MovedNeedsMoreThanAThousandthOfASquarePixel) {
    struct Case {
        glm::vec2 current, previous;
        bool first, moved;
    };
    const Case cases[] = {
        {{10.03f, 10.f}, {10.f, 10.f}, false, false},  // squared 0.0009
        {{10.04f, 10.f}, {10.f, 10.f}, false, true},   // squared 0.0016
        {{10.f, 10.f}, {10.f, 10.f}, false, false},
        {{50.f, 10.f}, {10.f, 10.f}, true, false},  // the first point never counts as moved
    };
    for (const Case& c : cases) {
        TouchInfo info(c.current, c.previous, c.first, {});
        EXPECT_EQ(info.isMoved, c.moved) << c.current.x << " first " << c.first;
    }
}

}  // namespace
