// The controls' colliders live in the scene's physics world as query-only objects: with the GUI layer
// ignoring every layer (as the table bootstrap sets it) a ball passes through them without a contact,
// while the dispatcher's ray still finds them. Also the controller link's liveness.
#include "ControlsFixture.h"
#include "engine/core/Layers.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"

namespace ControlsTest {
namespace {

class ContactCounter final : public Engine::Component {
public:
    int contacts = 0;
    void OnCollisionEnter(const Engine::Collision&) override { ++contacts; }
    void OnTriggerEnter(Engine::Collider&) override { ++contacts; }
    bool WantsContacts() const override { return true; }
};

class QueryWorldTest : public ControlsFixture {};

TEST_F(QueryWorldTest, GuiCollidersAnswerRaysAndTouchNothing) {
    auto* world = engine().GetModule<Engine::PhysicsWorld>();
    for (int layer = 0; layer < Engine::Layers::kCount; ++layer)
        world->IgnoreLayerCollision(Engine::Layers::GUI, layer);
    Engine::SceneObject& panel = Box("Panel", {0, 0, 0}, {4, 4, 0.5f});
    panel.SetLayer(Engine::Layers::GUI);

    Engine::SceneObject& ball = engine().CreateObject("Ball");
    ball.SetLayer(Engine::Layers::Ball);
    ball.transform().SetPosition({0, 0, -2});
    ball.AddComponent<Engine::SphereCollider>().SetRadius(0.3f);
    auto& body = ball.AddComponent<Engine::Rigidbody>();
    body.SetUseGravity(false);
    body.SetVelocity({0, 0, 4});
    auto& counter = ball.AddComponent<ContactCounter>();
    Step(45);
    EXPECT_EQ(counter.contacts, 0);
    EXPECT_GT(ball.transform().position().z, 2.f) << "the ball went straight through";

    camera->SetCullingMask(1u << Engine::Layers::GUI);
    Counter clicks;
    Engine::SceneObject& keyObject = Box("Key", {5, 0, 0});
    keyObject.SetLayer(Engine::Layers::GUI);
    keyObject.SetActive(false);
    auto& key = keyObject.AddComponent<Game::Button3D>();
    key.ButtonClick += clicks.Handler();
    keyObject.SetActive(true);
    menu->buttons = {&key};
    Tap({0, 0, 0});
    EXPECT_EQ(menu->curentCollider.Get(), panel.GetComponent<Engine::Collider>());
    Tap({5, 0, 0});
    Wait(0.5);
    EXPECT_EQ(clicks.count, 1);
}

TEST_F(QueryWorldTest, LinkForgetsADestroyedController) {
    Engine::SceneObject& o = engine().CreateObject("Controller");
    Game::MenuControllerLink::SetController(&controller, o.Token());
    EXPECT_EQ(Game::MenuControllerLink::controller(), &controller);
    engine().Destroy(&o);
    Step();
    EXPECT_EQ(Game::MenuControllerLink::controller(), nullptr);
}

}  // namespace
}  // namespace ControlsTest
