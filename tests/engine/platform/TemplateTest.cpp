/*
 * Checks that a registered builder function becomes a template whose instances are named, placed
 * and woken as expected. SetUp registers a builder for a small tree, LoadTemplate finds it by
 * path, and Instantiate runs it to make the objects. The two small components record what they saw
 * in Awake, which shows when waking happened relative to building. The registry outlives a test,
 * so TearDown clears it.
 */
#include <gtest/gtest.h>

#include "engine/core/HeadlessHost.h"
#include "engine/platform/Resources.h"
#include "engine/platform/TemplateRegistry.h"

using namespace Engine;

namespace {

/// Looks up a child of its object when it wakes, as window classes do with their template's widgets.
class FindsChildOnAwake final : public Component {
public:
    void Awake() override {
        // True only if both bg and label exist by the time Awake runs.
        foundLabel = sceneObject().FindChild("bg/label") != nullptr;
        ++awakeCount;
    }
    bool foundLabel = false;
    int awakeCount = 0;
};

class Marker final : public Component {
public:
    void Awake() override { awoken = true; }
    bool awoken = false;
};

class TemplateTest : public ::testing::Test {
protected:
    void SetUp() override {
        TemplateRegistry::Register("UI/Prefabs/Panel_Lobby", [](SceneObject& root) {
            root.transform().SetLocalPosition({1, 2, 3});
            // Added before the children on purpose: if Awake ran right here, the label would not
            // be found.
            root.AddComponent<FindsChildOnAwake>();
            auto& engine = root.engine();
            SceneObject& bg = engine.CreateObject("bg", &root);
            engine.CreateObject("label", &bg);
            SceneObject& hidden = engine.CreateObject("hidden", &root);
            // The marker goes on while the object is still active, so a wake during building would
            // show in its flag.
            hidden.AddComponent<Marker>();
            hidden.SetActive(false);
        });
    }
    void TearDown() override { TemplateRegistry::Clear(); }
    HeadlessHost m_Host;
};

TEST_F(TemplateTest, InstanceIsNamedCloneUnderItsParentWithTheBuildersLocalPose) {
    auto tmpl = Resources::LoadTemplate("UI/Prefabs/Panel_Lobby");
    ASSERT_NE(tmpl, nullptr);
    EXPECT_EQ(tmpl->name(), "Panel_Lobby");
    SceneObject& parent = m_Host.engine().CreateObject("UIRoot");
    // The parent is moved off the origin so that local and world positions differ in the checks
    // below.
    parent.transform().SetPosition({10, 0, 0});

    SceneObject& a = Instantiate(*tmpl, &parent);
    SceneObject& b = Instantiate(*tmpl, &parent);
    EXPECT_EQ(a.name(), "Panel_Lobby(Clone)");
    EXPECT_NE(&a, &b);
    EXPECT_EQ(a.parent(), &parent);
    EXPECT_EQ(parent.childCount(), 2);
    EXPECT_EQ(a.transform().localPosition(), glm::vec3(1, 2, 3));
    // Parent x 10 plus local x 1 gives 11; y and z come from the builder alone.
    EXPECT_EQ(a.transform().position(), glm::vec3(11, 2, 3));
    // No object of this name may remain in the scene after instantiation.
    EXPECT_EQ(m_Host.engine().Find("[TemplateBuild]"), nullptr);

    SceneObject& top = Instantiate(*tmpl);
    EXPECT_EQ(top.parent(), nullptr);
}

TEST_F(TemplateTest, ComponentsWakeOnceTheWholeTreeExists) {
    SceneObject& root = Instantiate(*Resources::LoadTemplate("UI/Prefabs/Panel_Lobby"));
    auto* finder = root.GetComponent<FindsChildOnAwake>();
    ASSERT_NE(finder, nullptr);
    EXPECT_TRUE(finder->foundLabel);
    // Exactly one wake: neither building nor placing the instance may trigger a second.
    EXPECT_EQ(finder->awakeCount, 1);
    EXPECT_TRUE(root.activeInHierarchy());

    // What the builder deactivated stays inactive and asleep.
    SceneObject* hidden = root.FindChild("hidden");
    ASSERT_NE(hidden, nullptr);
    EXPECT_FALSE(hidden->activeSelf());
    EXPECT_FALSE(hidden->GetComponent<Marker>()->awoken);
}

TEST_F(TemplateTest, InactiveRootAndUnknownPathsAndFailingBuilders) {
    TemplateRegistry::Register("art/eff/目标球", [](SceneObject& root) { root.SetActive(false); });
    SceneObject& effect = Instantiate(*Resources::LoadTemplate("art/eff/目标球"));
    // The name is the last segment of the template path plus the clone suffix, also for non-ASCII
    // paths.
    EXPECT_EQ(effect.name(), "目标球(Clone)");
    EXPECT_FALSE(effect.activeSelf());

    EXPECT_EQ(Resources::LoadTemplate("UI/Prefabs/Nothing"), nullptr);
    EXPECT_TRUE(TemplateRegistry::Unregister("art/eff/目标球"));
    // Unregistering takes effect at once: the same path loaded a template a few lines above.
    EXPECT_EQ(Resources::LoadTemplate("art/eff/目标球"), nullptr);

    // A builder that throws is logged by the guard; the caller still gets the partial root.
    TemplateRegistry::Register("UI/Broken", [](SceneObject& root) {
        // Created before the throw, so a child count of 1 below proves that the finished part of
        // the work is kept.
        root.engine().CreateObject("part", &root);
        throw std::runtime_error("missing atlas");
    });
    SceneObject& broken = Instantiate(*Resources::LoadTemplate("UI/Broken"));
    EXPECT_EQ(broken.name(), "Broken(Clone)");
    EXPECT_EQ(broken.childCount(), 1);
}

}  // namespace
