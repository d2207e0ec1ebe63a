/*
 * Drives the input module through a headless engine and checks what game code reads frame by
 * frame. Events enter by two routes: the static Inject functions, and SDL events that the mouse
 * fixture pushes onto SDL's own queue. Either way they show up in the static Input queries after
 * host.Step(), so the tests queue first, step, then ask. The main subject is timing: which frame
 * an event lands in, how long a finished touch stays listed, and what happens when a release is
 * lost.
 */
#include <gtest/gtest.h>

#include <SDL.h>

#include <string>
#include <vector>

#include "engine/core/HeadlessHost.h"
#include "engine/gfx/Input.h"
#include "engine/gfx/Screen.h"

using namespace Engine;

namespace {

class InputTest : public ::testing::Test {
protected:
    // The queries are static but answer from this module; without it they report nothing, as the
    // last test shows.
    InputTest() { host.engine().AddModule<Input>(); }
    HeadlessHost host;
};

std::string PhaseName(TouchPhase p) {
    switch (p) {
        case TouchPhase::Began:
            return "Began";
        case TouchPhase::Moved:
            return "Moved";
        case TouchPhase::Stationary:
            return "Stationary";
        case TouchPhase::Ended:
            return "Ended";
        case TouchPhase::Canceled:
            return "Canceled";
    }
    return "?";
}

TEST_F(InputTest, InjectedTouchArrivesFrameByFrameWithItsPhases) {
    // Without sameFrame an injected event takes a frame of its own, so these five calls play back
    // over five steps.
    Input::InjectTouch(0, TouchPhase::Began, {100, 50});
    Input::InjectTouch(0, TouchPhase::Moved, {130, 46});
    Input::InjectTouch(0, TouchPhase::Stationary, {130, 46});
    Input::InjectTouch(0, TouchPhase::Moved, {140, 40});
    Input::InjectTouch(0, TouchPhase::Ended, {140, 40});
    EXPECT_EQ(Input::touchCount(), 0) << "nothing before the next frame";

    struct Expected {
        const char* phase;
        glm::vec2 position;
        glm::vec2 delta;
    };
    // Delta is the move since the previous frame: {130, 46} - {100, 50} = {30, -4}, and {140, 40}
    // - {130, 46} = {10, -6}.
    const Expected frames[] = {
        {"Began", {100, 50}, {0, 0}},   {"Moved", {130, 46}, {30, -4}}, {"Stationary", {130, 46}, {0, 0}},
        {"Moved", {140, 40}, {10, -6}}, {"Ended", {140, 40}, {0, 0}},
    };
    for (const Expected& e : frames) {
        host.Step();
        ASSERT_EQ(Input::touchCount(), 1) << e.phase;
        Touch t = Input::GetTouch(0);
        EXPECT_EQ(PhaseName(t.phase), e.phase);
        EXPECT_EQ(t.fingerId, 0);
        EXPECT_EQ(t.position, e.position) << e.phase;
        EXPECT_EQ(t.deltaPosition, e.delta) << e.phase;
    }
    host.Step();
    EXPECT_EQ(Input::touchCount(), 0) << "an ended touch is gone the frame after";
}

TEST_F(InputTest, AHeldFingerWithoutEventsStaysStationary) {
    Input::InjectTouch(3, TouchPhase::Began, {10, 10});
    host.Step();
    // The Began was used up by the step above. These frames carry no event, yet the finger must
    // stay listed until an end arrives.
    for (int i = 0; i < 3; ++i) {
        host.Step();
        ASSERT_EQ(Input::touchCount(), 1);
        EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Stationary);
        EXPECT_EQ(Input::GetTouch(0).fingerId, 3);
    }
}

TEST_F(InputTest, PressAndReleaseInOneFrameStillShowsBeganThenEnded) {
    Input::InjectTouch(0, TouchPhase::Began, {5, 5});
    // sameFrame joins the release to the press, but the end is still reported one step later, so
    // code that polls once per frame does not miss the press.
    Input::InjectTouch(0, TouchPhase::Ended, {5, 5}, /*sameFrame=*/true);
    host.Step();
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
    host.Step();
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
    host.Step();
    EXPECT_EQ(Input::touchCount(), 0);
}

TEST_F(InputTest, TwoFingersKeepTheirIdsAndOrder) {
    Input::InjectTouch(0, TouchPhase::Began, {1, 1});
    Input::InjectTouch(1, TouchPhase::Began, {2, 2});
    // Played back one per frame: finger 0 begins, finger 1 begins, finger 0 is canceled. The
    // canceled touch stays listed for that frame; afterwards finger 1 moves down to index 0, so an
    // index is not a finger id.
    Input::InjectTouch(0, TouchPhase::Canceled, {1, 1});
    host.Step();
    ASSERT_EQ(Input::touchCount(), 1);
    host.Step();
    ASSERT_EQ(Input::touchCount(), 2);
    EXPECT_EQ(Input::GetTouch(0).fingerId, 0);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Stationary);
    EXPECT_EQ(Input::GetTouch(1).fingerId, 1);
    EXPECT_EQ(Input::GetTouch(1).phase, TouchPhase::Began);
    host.Step();
    ASSERT_EQ(Input::touchCount(), 2);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Canceled);
    host.Step();
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).fingerId, 1);
}

TEST_F(InputTest, KeysGoDownAreHeldAndGoUp) {
    Input::InjectKey(Key::Escape, true);
    Input::InjectKey(Key::Space, true);
    // Joins the injection just before it, so the release of Escape and the press of Space both
    // belong to the second frame.
    Input::InjectKey(Key::Escape, false, /*sameFrame=*/true);
    struct Expected {
        bool escDown, escHeld, escUp, spaceDown, spaceHeld;
    };
    const Expected frames[] = {
        {true, true, false, false, false},
        {false, false, true, true, true},
        {false, false, false, false, true},
    };
    int frame = 0;
    for (const Expected& e : frames) {
        host.Step();
        SCOPED_TRACE(frame++);
        EXPECT_EQ(Input::GetKeyDown(Key::Escape), e.escDown);
        EXPECT_EQ(Input::GetKey(Key::Escape), e.escHeld);
        EXPECT_EQ(Input::GetKeyUp(Key::Escape), e.escUp);
        EXPECT_EQ(Input::GetKeyDown(Key::Space), e.spaceDown);
        EXPECT_EQ(Input::GetKey(Key::Space), e.spaceHeld);
    }
    EXPECT_EQ(Input::pendingInjectedFrames(), 0);
}

TEST_F(InputTest, TouchesAreReadBeforeComponentsRunInTheSameFrame) {
    struct Reader : Component {
        std::vector<int> seen;
        void Update() override { seen.push_back(Input::touchCount()); }
    };
    Reader& reader = host.engine().CreateObject("r").AddComponent<Reader>();
    host.Step();
    Input::InjectTouch(0, TouchPhase::Began, {1, 1});
    host.Step();
    // The first step saw no touch, the second saw the one injected before it. Were input read
    // after Update, this would be {0, 0}.
    EXPECT_EQ(reader.seen, (std::vector<int>{0, 1}));
}

TEST_F(InputTest, PointerOverUIAsksTheHookTheUILayerSet) {
    EXPECT_FALSE(Input::IsPointerOverUI({10, 10})) << "no UI, nothing is over it";
    Input::SetPointerOverUIQuery([](glm::vec2 p) { return p.x < 100 && p.y < 50; });
    EXPECT_TRUE(Input::IsPointerOverUI({10, 10}));
    EXPECT_FALSE(Input::IsPointerOverUI({200, 10}));
    Input::SetPointerOverUIQuery({});
    EXPECT_FALSE(Input::IsPointerOverUI({10, 10}));
}

/// The mouse through SDL's own event queue, as the window delivers it (window pixels, origin top left).
class SdlMouseTest : public InputTest {
protected:
    SdlMouseTest() {
        SDL_InitSubSystem(SDL_INIT_EVENTS);
        // SDL's queue is shared by the whole process, so events left in it would be read as this
        // test's input.
        SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
        // Mouse y is flipped against this height: 60 from the top becomes 360 - 60 = 300 from the
        // bottom.
        Screen::SetSize(640, 360);
    }
    ~SdlMouseTest() override {
        SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
        SDL_QuitSubSystem(SDL_INIT_EVENTS);
    }
    static void Button(bool down, int x, int y) {
        SDL_Event e{};
        e.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
        e.button.button = SDL_BUTTON_LEFT;
        e.button.state = down ? SDL_PRESSED : SDL_RELEASED;
        e.button.x = x;
        e.button.y = y;
        SDL_PushEvent(&e);
    }
    // The state mask tells which buttons are down during the move. Passing leftHeld as false after
    // a press imitates a release that was not delivered.
    static void Motion(int x, int y, bool leftHeld) {
        SDL_Event e{};
        e.type = SDL_MOUSEMOTION;
        e.motion.state = leftHeld ? SDL_BUTTON_LMASK : 0;
        e.motion.x = x;
        e.motion.y = y;
        SDL_PushEvent(&e);
    }
    static void Window(SDL_WindowEventID id) {
        SDL_Event e{};
        e.type = SDL_WINDOWEVENT;
        e.window.event = static_cast<Uint8>(id);
        SDL_PushEvent(&e);
    }
    static void KeyDown(SDL_Keycode key) {
        SDL_Event e{};
        e.type = SDL_KEYDOWN;
        e.key.state = SDL_PRESSED;
        e.key.keysym.sym = key;
        SDL_PushEvent(&e);
    }
    // Advances one frame and condenses touch 0 to text such as "Began 100,300", with coordinates
    // cut to whole pixels. Two calls in a row are two frames.
    std::string Frame() {
        host.Step();
        if (Input::touchCount() == 0) return "none";
        Touch t = Input::GetTouch(0);
        return PhaseName(t.phase) + " " + std::to_string(static_cast<int>(t.position.x)) + "," +
               std::to_string(static_cast<int>(t.position.y));
    }
};

TEST_F(SdlMouseTest, TheMouseIsTouchZeroWithTheOriginAtTheBottomLeft) {
    Button(true, 100, 60);
    EXPECT_EQ(Frame(), "Began 100,300");
    EXPECT_EQ(Input::GetTouch(0).fingerId, 0);
    Motion(120, 50, true);
    EXPECT_EQ(Frame(), "Moved 120,310");
    EXPECT_EQ(Frame(), "Stationary 120,310");
    Button(false, 120, 50);
    EXPECT_EQ(Frame(), "Ended 120,310");
    EXPECT_EQ(Frame(), "none");
}

TEST_F(SdlMouseTest, NoTouchOrKeyStaysPressedWhenTheReleaseIsLost) {
    struct Case {
        const char* name;
        void (*lose)();
        const char* phase;
    };
    // Losing focus cancels the touch, while a motion that reports no held button ends it. The
    // position in the second case lies outside the 640 x 360 screen.
    const Case cases[] = {
        {"focus lost", [] { Window(SDL_WINDOWEVENT_FOCUS_LOST); }, "Canceled"},
        {"button released outside the window", [] { Motion(700, -20, false); }, "Ended"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Button(true, 10, 10);
        KeyDown(SDLK_ESCAPE);
        host.Step();
        ASSERT_EQ(Input::touchCount(), 1);
        ASSERT_TRUE(Input::GetKey(Key::Escape));
        c.lose();
        host.Step();
        ASSERT_EQ(Input::touchCount(), 1);
        EXPECT_EQ(PhaseName(Input::GetTouch(0).phase), c.phase);
        host.Step();
        EXPECT_EQ(Input::touchCount(), 0);
        // A new press is a new touch 0 again.
        Button(true, 20, 20);
        EXPECT_EQ(Frame(), "Began 20,340");
        Button(false, 20, 20);
        EXPECT_EQ(Frame(), "Ended 20,340");
        EXPECT_EQ(Frame(), "none");
        Window(SDL_WINDOWEVENT_FOCUS_LOST);  // lets the key go
        host.Step();
    }
    Window(SDL_WINDOWEVENT_FOCUS_LOST);
    KeyDown(SDLK_a);
    host.Step();
    Window(SDL_WINDOWEVENT_FOCUS_LOST);
    host.Step();
    EXPECT_FALSE(Input::GetKey(Key::A)) << "a key held when focus goes is released";
    // The forced release also counts as a key-up in that frame, so code waiting for GetKeyUp is
    // told.
    EXPECT_TRUE(Input::GetKeyUp(Key::A));
}

TEST(InputWithoutModuleTest, QueriesReportNothing) {
    HeadlessHost host;
    Input::InjectTouch(0, TouchPhase::Began, {1, 1});
    host.Step();
    EXPECT_EQ(Input::touchCount(), 0);
    EXPECT_FALSE(Input::GetKey(Key::Escape));
    // An index without a touch yields a Touch whose fingerId is 0, so the id alone does not prove
    // that a touch exists.
    EXPECT_EQ(Input::GetTouch(5).fingerId, 0);
}

}  // namespace
