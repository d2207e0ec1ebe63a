// Raycast buttons: delayed delivery by name, one pending notice per kind, the flip-flop toggles and
// their preference entry, messengers and the start sends.
#include "ControlsFixture.h"
#include "controls3d/ButtonSprite.h"

namespace ControlsTest {
namespace {

using Game::Button;
using Game::ButtonOption;

/// Records the by-name messages it receives.
class Receiver final : public Engine::Component {
public:
    // Names in arrival order; the messenger tests check the sequence as well as the content.
    std::vector<std::string> got;
    void OnClicked(Button*) { got.push_back("OnClicked"); }
    void OnPushed(Button*) { got.push_back("OnPushed"); }
    const Engine::MethodTable& Methods() const override {
        // Built once, on first use, and started from the Component table so that the inherited
        // entries stay in it. A messenger entry has to spell its method exactly as registered
        // here: "OnClicked" reaches the method stored under that text.
        static const Engine::MethodTable table = Engine::MethodTableBuilder<Receiver>(Component::Methods())
                                                     .Method("OnClicked", &Receiver::OnClicked)
                                                     .Method("OnPushed", &Receiver::OnPushed)
                                                     .Build();
        return table;
    }
};

class ButtonTest : public ControlsFixture {};

TEST_F(ButtonTest, OneTapGivesOneClickAfterSendTime) {
    // Handler() captures this counter's address, so the counter must stay in place for as long as
    // the button may still send.
    Counter clicks;
    Button& button = AddButton("Play", {0, 0, 0}, [&](Button& b) {
        b.ButtonClick += clicks.Handler();
        b.SendTime = 0.5f;
    });
    menu->buttons = {&button};
    Tap({0, 0, 0});
    // Both waits begin after the release frame. At 0.4 s the click is still pending against a
    // SendTime of 0.5 s; at 0.4 + 0.2 = 0.6 s it has arrived. The final 2 s would expose a
    // repeated notice.
    Wait(0.4);
    EXPECT_EQ(clicks.count, 0);
    Wait(0.2);
    EXPECT_EQ(clicks.count, 1);
    Wait(2.0);
    EXPECT_EQ(clicks.count, 1);
}

TEST_F(ButtonTest, TwoPressesWithinSendTimeGiveOneDown) {
    Counter downs;
    Button& button = AddButton("Fire", {0, 0, 0}, [&](Button& b) { b.ButtonDown += downs.Handler(); });
    menu->buttons = {&button};
    // Two taps take four frames, 4/30 = 0.13 s, so the second press comes while the first down
    // notice is still waiting and adds none of its own.
    Tap({0, 0, 0});
    Tap({0, 0, 0});
    Wait(1.0);
    EXPECT_EQ(downs.count, 1);
    // The first notice has been delivered by now, so this press starts a new one: presses merge
    // just while a notice is pending.
    Tap({0, 0, 0});
    Wait(1.0);
    EXPECT_EQ(downs.count, 2);
}

TEST_F(ButtonTest, SendTimeBelowATenthIsRaisedAtWake) {
    Counter clicks;
    Button& button = AddButton("Quick", {0, 0, 0}, [&](Button& b) {
        // Set before the wake, because AddButton runs its setup on an inactive object. Activation
        // then raises 0 to 0.1, so the new value can be read as soon as AddButton returns.
        b.SendTime = 0.f;
        b.ButtonClick += clicks.Handler();
    });
    EXPECT_FLOAT_EQ(button.SendTime, 0.1f);
    menu->buttons = {&button};
    Tap({0, 0, 0});
    EXPECT_EQ(clicks.count, 0) << "not in the release frame";
    Wait(0.1);
    EXPECT_EQ(clicks.count, 1);
}

TEST_F(ButtonTest, FlipFlopStateRoundTripsThroughItsPreference) {
    const glm::vec3 at(1.5f, 0.f, -2.3f);
    // The key is the position printed with one decimal, without the button's name. A button moved
    // from x = 1.5 to x = 1.6 would look under another key and not find its stored state.
    const std::string key = "PlayerPrefs(1.5, 0.0, -2.3)";
    Counter clicks;
    // A pointer rather than a reference: Restart destroys the engine with its buttons, and the
    // variable must then be aimed at the new button.
    Button* button = &AddButton("Sound", at, [&](Button& b) {
        b.isFlipFlop = true;
        // With a click handler and no down handler, a tap toggles once: off to on in this run, on
        // to off after the restart.
        b.ButtonClick += clicks.Handler();
    });
    EXPECT_EQ(button->PlayerPrefsId, key);
    menu->buttons = {button};
    Tap(at);
    Step();
    EXPECT_TRUE(button->state);
    // The default of -1 tells a missing entry apart from a stored 0.
    EXPECT_EQ(Engine::Preferences::GetInt(key, -1), 1);

    // The next run restores it.
    Restart();
    // The setup leaves state alone, so the value true below can come from nothing but the stored
    // 1.
    button = &AddButton("Sound", at, [&](Button& b) {
        b.isFlipFlop = true;
        b.ButtonClick += clicks.Handler();
    });
    EXPECT_TRUE(button->state);
    menu->buttons = {button};
    Tap(at);
    Step();
    EXPECT_FALSE(button->state);
    EXPECT_EQ(Engine::Preferences::GetInt(key, -1), 0);

    // The first run of an installation shows the scene state and stores it in its first frame.
    controller.IsFirstTimeStarted = true;
    // The controller belongs to the fixture and not to the engine, so the flag set above survives
    // the restart and is in place when the button wakes.
    Restart();
    // The preference still holds 0 from the run before. Seeing true means the scene state won over
    // it, and the next frame replaces the 0 with 1.
    button = &AddButton("Sound", at, [](Button& b) {
        b.isFlipFlop = true;
        b.state = true;
    });
    EXPECT_TRUE(button->state);
    Step();
    EXPECT_EQ(Engine::Preferences::GetInt(key, -1), 1);
}

TEST_F(ButtonTest, WithoutControllerOnlyAFlipFlopKeepsItsSceneState) {
    // Both buttons below stand at the origin and so share this key. A restore would turn the
    // toggle on, which makes its staying off a real check.
    Engine::Preferences::SetInt("PlayerPrefs(0.0, 0.0, 0.0)", 1);
    // Must come before the buttons are added, since their state is settled while they wake.
    Game::MenuControllerLink::SetController(nullptr);
    Button& plain = AddButton("Plain", {0, 0, 0}, [](Button& b) { b.state = true; });
    Button& toggle = AddButton("Toggle", {0, 0, 0}, [](Button& b) {
        b.isFlipFlop = true;
        b.state = false;
    });
    EXPECT_FALSE(plain.state);
    EXPECT_FALSE(toggle.state) << "no restore without the controller";
}

TEST_F(ButtonTest, FlipFlopWithDownAndClickHandlersTogglesTwicePerTap) {
    Counter downs, clicks;
    Button& button = AddButton("Twice", {0, 0, 0}, [&](Button& b) {
        b.isFlipFlop = true;
        b.ButtonDown += downs.Handler();
        b.ButtonClick += clicks.Handler();
    });
    menu->buttons = {&button};
    // The state changes at once although the notices are delayed: the press turns it on for the
    // down handler, the release turns it off for the click handler, and the tap leaves it where it
    // began.
    Press({0, 0, 0});
    EXPECT_TRUE(button.state);
    Release({0, 0, 0});
    EXPECT_FALSE(button.state);
    Wait(1.0);
    EXPECT_EQ(downs.count, 1);
    EXPECT_EQ(clicks.count, 1);
}

TEST_F(ButtonTest, MessengersGoByNameAndSkipIncompleteEntries) {
    auto& receiver = engine().CreateObject("Receiver").AddComponent<Receiver>();
    Engine::SceneObject& gone = engine().CreateObject("Gone");
    auto& goneReceiver = gone.AddComponent<Receiver>();
    Button& button = AddButton("Send", {0, 0, 0}, [&](Button& b) {
        b.Messengers = {
            Button::MessengerObjects(&receiver, "OnClicked", ButtonOption::Click, false),
            Button::MessengerObjects(&receiver, "", ButtonOption::Click, false),
            Button::MessengerObjects(&goneReceiver, "OnClicked", ButtonOption::Click, false),
            Button::MessengerObjects(&receiver, "OnPushed", ButtonOption::Pressed, false),
        };
    });
    // The receiver dies after the button has woken with an entry for it, so the entry has to be
    // checked again when sending. goneReceiver must not be used from here on.
    engine().Destroy(&gone);
    Step();
    // No event handlers are attached here, so these answers come from the messenger entries alone;
    // none of them asks for Down.
    EXPECT_TRUE(button.HasButtonClick());
    EXPECT_TRUE(button.HasButtonPressed());
    EXPECT_FALSE(button.HasButtonDown());
    menu->buttons = {&button};
    Tap({0, 0, 0});
    Wait(0.5);
    // An assertion that stops the test, because the next lines index both elements. The pressed
    // notice starts in the press frame and the click in the release frame, one frame later, hence
    // their order.
    ASSERT_EQ(receiver.got.size(), 2u) << "a tap frame also holds: one pressed notice, then the click";
    EXPECT_EQ(receiver.got[0], "OnPushed");
    EXPECT_EQ(receiver.got[1], "OnClicked");
}

TEST_F(ButtonTest, StartSendsOfAFlipFlopAndOfSendOnStart) {
    auto& receiver = engine().CreateObject("Receiver").AddComponent<Receiver>();
    Counter downs, ups, clicks, presses;
    AddButton("Start", {0, 0, 0}, [&](Button& b) {
        b.isFlipFlop = true;
        b.SendOnStart = true;
        // The last argument decides about the start: the entry with true is sent without any tap,
        // the one with false stays silent.
        b.Messengers = {Button::MessengerObjects(&receiver, "OnPushed", ButtonOption::Up, true),
                        Button::MessengerObjects(&receiver, "OnClicked", ButtonOption::Click, false)};
        b.ButtonDown += downs.Handler();
        b.ButtonUp += ups.Handler();
        b.ButtonClick += clicks.Handler();
        b.ButtonPressed += presses.Handler();
    });
    // One frame is 0.033 s, less than the smallest SendTime of 0.1 s, so the start sends do not go
    // through the usual delay.
    Step();
    EXPECT_EQ(receiver.got, std::vector<std::string>{"OnPushed"});
    EXPECT_EQ(downs.count + ups.count + clicks.count + presses.count, 4);
    Step(5);
    EXPECT_EQ(downs.count + ups.count + clicks.count + presses.count, 4) << "once";
}

TEST_F(ButtonTest, SpriteButtonShowsThePictureOfItsState) {
    auto upPicture = Engine::Texture::Solid(255, 255, 255);
    auto downPicture = Engine::Texture::Solid(0, 0, 0);
    Engine::SceneObject& o = Box("Sprite", {0, 0, 0});
    // Kept inactive until the renderer and both pictures are set, because the wake already shows a
    // picture: the check after activation runs without a frame in between.
    o.SetActive(false);
    auto& renderer = o.AddComponent<Engine::MeshRenderer>();
    auto& button = o.AddComponent<Game::ButtonSprite>();
    button.spriteRenderer = &renderer;
    button.spriteUp = upPicture;
    button.spriteDown = downPicture;
    o.SetActive(true);
    EXPECT_EQ(renderer.material().mainTexture, upPicture);
    menu->buttons = {&button};
    Press({0, 0, 0});
    // Press leaves the pointer held, so this extra frame checks that the picture lasts through a
    // hold and not just the press frame.
    Step();
    EXPECT_EQ(renderer.material().mainTexture, downPicture) << "held";
    Release({0, 0, 0});
    Step();
    EXPECT_EQ(renderer.material().mainTexture, upPicture);
}

}  // namespace
}  // namespace ControlsTest
