// Linear sliders: the value map with its clamp, the move sound's volume, a drag through the dispatcher,
// the kept position, and the sprite slider's snap back.
#include "ControlsFixture.h"
#include "controls3d/Slider3D.h"
#include "controls3d/SliderSprite.h"
#include "controls3d/TextureSlider.h"

namespace ControlsTest {
namespace {

using Game::MySlider;

// Builds sliders in code on the controls fixture and checks the numbers they reach: the distance
// moved, the mapped value, the handle's local x and the stored position. AddSlider wires the
// handle, button, slider and menu while the object is inactive and activates it last, so the
// slider starts with its settings in place. The value tests then clear the menu and call Move
// directly. The drag tests keep the menu and go through Press, Wait, Hold and Release in that
// order, because the drag starts only after the button's delayed notice.
class MySliderTest : public ControlsFixture {
protected:
    /// A slider at `position` along its x axis, its handle (a button with a collider) at the local origin.
    template <class T = MySlider, class Setup>
    T& AddSlider(glm::vec3 position, Setup&& setup) {
        Engine::SceneObject& o = engine().CreateObject("Slider");
        o.transform().SetPosition(position);
        // Inactive until setup has run, so whatever the slider does at its start sees its bounds,
        // clip and text; a field set after AddSlider returns misses that start.
        o.SetActive(false);
        Engine::SceneObject& handle = Box("Handle", position, {0.5f, 0.5f, 0.002f}, &o);
        auto& button = handle.AddComponent<Game::Button3D>();
        auto& slider = o.AddComponent<T>();
        slider.menu = menu;
        slider.button = &button;
        slider.slideObject = &handle;
        setup(slider);
        o.SetActive(true);
        menu->sliders.push_back(&slider);
        return slider;
    }
};

// The value is minValue plus the handle's share of the travel times the value range: for the
// centred row, 7.5 + (0 + 2) / 4 * 17.5 = 16.25. In each row ValueMove equals the handle's x after
// the clamp.
TEST_F(MySliderTest, ValueMapAndClamp) {
    struct Case {
        float minMove, maxMove, minValue, maxValue, handleX;
        float valueMove, value, handleAfter;
    } cases[] = {
        {0.f, 4.f, 0.f, 1.f, 1.f, 1.f, 0.25f, 1.f},      // inside: linear
        {-2.f, 2.f, 7.5f, 25.f, 0.f, 0.f, 16.25f, 0.f},  // centred range
        {0.f, 4.f, 0.f, 1.f, 6.f, 4.f, 1.f, 4.f},        // past max: exactly maxValue
        {0.f, 4.f, 0.2f, 0.6f, -3.f, 0.f, 0.2f, 0.f},    // past min: exactly minValue
        {1.f, 1.f, 0.2f, 0.6f, 1.f, 1.f, 0.f, 1.f},      // equal bounds: the map gives 0
        {1.f, 1.f, 0.2f, 0.6f, 3.f, 1.f, 0.6f, 1.f},     // equal bounds past them: the clamp's value
    };
    for (const Case& c : cases) {
        MySlider& slider = AddSlider({0, 0, 0}, [&](MySlider& s) {
            s.minMove = c.minMove;
            s.maxMove = c.maxMove;
            s.minValue = c.minValue;
            s.maxValue = c.maxValue;
        });
        slider.menu = nullptr;  // no pointer movement: Move only measures and clamps
        // Placed after the start, because the start may set the handle's place itself, as the
        // restored position in the drag test shows.
        slider.slideObject->transform().SetLocalPosition({c.handleX, 0.f, 0.f});
        slider.Move();
        SCOPED_TRACE(testing::Message()
                     << "handle at " << c.handleX << " in [" << c.minMove << ", " << c.maxMove << "]");
        EXPECT_FLOAT_EQ(slider.ValueMove, c.valueMove);
        EXPECT_FLOAT_EQ(slider.Value, c.value);
        EXPECT_FLOAT_EQ(slider.slideObject->transform().localPosition().x, c.handleAfter);
    }
}

// The volume is the value's share of its range, not the value itself: (0.4 - 0.2) / (0.6 - 0.2) =
// 0.5.
TEST_F(MySliderTest, MoveSoundVolumeFollowsTheValueAndStartsOnChangeOnly) {
    auto clip = std::make_shared<Engine::AudioClip>(std::vector<std::uint8_t>{});
    MySlider& slider = AddSlider({0, 0, 0}, [&](MySlider& s) {
        s.minValue = 0.2f;
        s.maxValue = 0.6f;
        s.moveClip = clip;
    });
    // The sound exists already because moveClip was set before activation; the assert guards the
    // dereferences below.
    ASSERT_NE(slider.moveSound, nullptr);
    slider.menu = nullptr;
    slider.slideObject->transform().SetLocalPosition({0.5f, 0.f, 0.f});
    slider.Move();
    EXPECT_FLOAT_EQ(slider.Value, 0.4f);
    EXPECT_FLOAT_EQ(slider.moveSound->volume(), 0.5f);
    EXPECT_FLOAT_EQ(slider.curentValue, 0.4f);

    // 0.9 differs from the 0.5 this handle position gives, so a Move that wrote the volume again
    // would show.
    slider.moveSound->SetVolume(0.9f);
    slider.Move();  // same value: the sound is left alone
    EXPECT_FLOAT_EQ(slider.moveSound->volume(), 0.9f);

    // The value drops from 0.4 to 0.2, so this counts as a change and the volume is worked out
    // again; an empty value range must give silence rather than a division by zero.
    slider.maxValue = 0.2f;  // equal bounds
    slider.slideObject->transform().SetLocalPosition({0.7f, 0.f, 0.f});
    slider.Move();
    EXPECT_FLOAT_EQ(slider.moveSound->volume(), 0.f);
}

TEST_F(MySliderTest, DragFollowsThePointerAndKeepsThePosition) {
    const glm::vec3 at(-2.f, 1.f, 0.f);
    // Shared by the three runs below, so they differ only in the kept position and the first-run
    // flag.
    auto setup = [](MySlider& s) {
        s.minMove = 0.f;
        s.maxMove = 4.f;
        s.minValue = 0.f;
        s.maxValue = 100.f;
        s.sendOnStart = true;
    };
    // A pointer, since each Restart is followed by a new slider that takes its place here.
    MySlider* slider = &AddSlider(at, setup);
    int moves = 0, checks = 0;
    // The handlers join after the slider has started, so anything sent at the start is not in the
    // counts.
    slider->MoveSlider +=
        Game::Delegate<void(MySlider&)>::FromLambda(this, "moves", [&](MySlider&) { ++moves; });
    slider->CheckSlider +=
        Game::Delegate<void(MySlider&)>::FromLambda(this, "checks", [&](MySlider&) { ++checks; });
    // The test sets neither the messenger nor the send time; the slider attaches itself to its
    // button.
    EXPECT_EQ(slider->button->Messengers.size(), 1u);
    EXPECT_FLOAT_EQ(slider->button->SendTime, 0.1f);

    Press(at + glm::vec3(0.2f, 0.f, 0.f));
    Wait(0.1);  // the button's down notice arrives after 0.1 s and starts the drag
    EXPECT_TRUE(slider->canMove);
    EXPECT_EQ(checks, 1);
    EXPECT_FLOAT_EQ(slider->button->SendTime, 0.f);
    // The press jumped the handle to the pressed point (the thin collider's front adds 0.001).
    EXPECT_NEAR(slider->slideObject->transform().localPosition().x, 0.2f, 2e-3f);
    // Ten steps of 0.25 from 0.2 end at 2.7, and 2.7 / 4 * 100 = 67.5. The 0.002 tolerance on the
    // handle becomes 0.05 on the value, as one unit of travel is worth 25.
    for (int i = 1; i <= 10; ++i) Hold(at + glm::vec3(0.2f + 0.25f * i, 0.f, 0.f));
    EXPECT_NEAR(slider->slideObject->transform().localPosition().x, 2.7f, 2e-3f);
    EXPECT_NEAR(slider->Value, 67.5f, 0.05f);
    EXPECT_GE(moves, 10);
    Release(at + glm::vec3(2.7f, 0.f, 0.f));
    EXPECT_FALSE(slider->canMove);
    // The key spells the slider's position with one decimal, so a slider that is moved in the
    // scene no longer finds its stored place. The default of -1 lies outside the travel, so a
    // missing entry cannot pass.
    const std::string key = "PlayerPrefs(-2.0, 1.0, 0.0)";
    EXPECT_NEAR(Engine::Preferences::GetFloat(key, -1.f), 2.7f, 2e-3f);
    EXPECT_NEAR(Engine::Preferences::GetFloat(key + "_X", -1.f), 2.7f, 2e-3f);

    // The next run puts the handle back where it was left.
    Restart();
    slider = &AddSlider(at, setup);
    EXPECT_NEAR(slider->slideObject->transform().localPosition().x, 2.7f, 2e-3f);
    EXPECT_NEAR(slider->Value, 67.5f, 0.05f);

    // On the first run nothing is restored and the value is the map of ValueMove 0.
    controller.IsFirstTimeStarted = true;
    Restart();
    slider = &AddSlider(at, setup);
    EXPECT_FLOAT_EQ(slider->slideObject->transform().localPosition().x, 0.f);
    EXPECT_FLOAT_EQ(slider->Value, 0.f);
}

TEST_F(MySliderTest, SpriteSliderHidesItsHandleAndSnapsBack) {
    auto& slider = AddSlider<Game::SliderSprite>({0, 0, 0}, [](Game::SliderSprite& s) {
        s.minMove = 0.f;
        s.maxMove = 4.f;
        s.hideSliderObjectThenUp = true;
        s.ressetValue = true;
        s.valueToResset = 0.5f;
    });
    // Added after activation, so a frame must run before the slider can be expected to have hidden
    // it.
    auto& renderer = slider.slideObject->AddComponent<Engine::MeshRenderer>();
    Step();
    EXPECT_FALSE(renderer.enabled());
    Press({0, 0, 0});
    Wait(0.1);
    Hold({1, 0, 0});
    EXPECT_TRUE(renderer.enabled());
    EXPECT_NEAR(slider.Value, 0.25f, 1e-3f);
    Release({1, 0, 0});
    EXPECT_FALSE(renderer.enabled());
    // The reset value and the handle's return are separate: the handle goes to 0, though the map
    // would put 0.5 at x = 2.
    EXPECT_FLOAT_EQ(slider.Value, 0.5f);
    EXPECT_FLOAT_EQ(slider.slideObject->transform().localPosition().x, 0.f);
}

TEST_F(MySliderTest, ValueTextFollowsTheDrag) {
    auto& slider = AddSlider<Game::Slider3D>({0, 0, 0}, [&](Game::Slider3D& s) {
        s.maxMove = 4.f;
        s.maxValue = 10.f;
        // Set before activation, because the text must read "0.0" as soon as AddSlider returns,
        // with no frame in between.
        s.text = &engine().CreateObject("Value").AddComponent<Game::TextMesh3D>();
    });
    EXPECT_EQ(slider.text->text(), "0.0");
    Press({0, 0, 0});
    Wait(0.1);
    Hold({1, 0, 0});
    EXPECT_EQ(slider.text->text(), "2.5");
    Release({1, 0, 0});
}

TEST_F(MySliderTest, TextureBarScalesItsPivotAndTheSharedTexture) {
    Engine::SceneObject& o = engine().CreateObject("Bar");
    o.SetActive(false);
    Engine::SceneObject& pivot = engine().CreateObject("Pivot", &o);
    // The test keeps its own pointer to the material, to see that the bar scales this very object
    // and not a copy.
    auto material = std::make_shared<Engine::Material>();
    auto& renderer = engine()
                         .CreateObject("Fill", &pivot)
                         .AddComponent<Engine::MeshRenderer>(Engine::Mesh::Quad(), material);
    auto& bar = o.AddComponent<Game::TextureSlider>();
    bar.pivot = &pivot;
    bar.meshRender = &renderer;
    bar.startValue = 0.75f;
    o.SetActive(true);
    // The scales are read after a frame each time the value changes.
    Step();
    EXPECT_FLOAT_EQ(bar.value, 0.75f);
    EXPECT_EQ(pivot.transform().localScale(), glm::vec3(0.75f, 1.f, 1.f));
    EXPECT_EQ(material->mainTextureScale, glm::vec2(0.75f, 1.f)) << "the shared material, seen by every user";
    bar.SetValue(0.3f);
    Step();
    EXPECT_EQ(pivot.transform().localScale(), glm::vec3(0.3f, 1.f, 1.f));
    bar.Resset();
    Step();
    EXPECT_FLOAT_EQ(pivot.transform().localScale().x, 0.75f);
}

TEST_F(MySliderTest, ValueTextFormats) {
    EXPECT_EQ(Game::Slider3D::FormatValue(0.44f, "0.0"), "0.4");
    // The zeros after the point give the number of decimals, and the value is rounded, not cut:
    // 12.345f is stored slightly above 12.345, so it gives 12.35.
    EXPECT_EQ(Game::Slider3D::FormatValue(12.345f, "0.00"), "12.35");
    EXPECT_EQ(Game::Slider3D::FormatValue(7.6f, "0"), "8");
}

}  // namespace
}  // namespace ControlsTest
