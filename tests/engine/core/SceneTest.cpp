/*
 * Checks scene loading and messages sent by method name. A scene is registered as a function that
 * builds its objects; loading one removes the existing objects, apart from those marked as kept,
 * and then tells the listeners. LoadScene waits for the end of the frame, while LoadSceneNow acts
 * within the call. The message test uses Named, whose method table makes its two methods reachable
 * by string.
 */
#include <gtest/gtest.h>

#include "Recorder.h"
#include "engine/core/HeadlessHost.h"

using namespace Engine;

namespace {

TEST(SceneTest, LoadReplacesObjectsExceptKeptOnesAtEndOfFrame) {
    HeadlessHost host;
    Engine::Engine& e = host.engine();
    int built = 0;
    e.RegisterScene("A", [](Engine::Engine& en) { en.CreateObject("fromA"); });
    e.RegisterScene("B", [&](Engine::Engine& en) {
        ++built;
        en.CreateObject("fromB");
    });
    e.LoadSceneNow("A");
    SceneObject& kept = e.CreateObject("kept");
    // Not marked itself; it must survive because its parent is kept.
    e.CreateObject("child", &kept);
    e.KeepAcrossLoads(kept);
    std::vector<std::string> loaded;
    e.AddSceneLoadedListener([&](const std::string& n) { loaded.push_back(n); });
    const int changedId = e.AddActiveSceneChangedListener(
        [&](const std::string& from, const std::string& to) { loaded.push_back(from + "->" + to); });

    e.LoadScene("B");
    EXPECT_NE(e.Find("fromA"), nullptr);  // not before the frame ends
    host.Step();
    EXPECT_EQ(built, 1);
    EXPECT_EQ(e.Find("fromA"), nullptr);
    EXPECT_NE(e.Find("fromB"), nullptr);
    EXPECT_NE(e.Find("kept"), nullptr);
    EXPECT_NE(kept.FindChild("child"), nullptr);
    EXPECT_EQ(e.activeSceneName(), "B");
    // The active scene changes first, then the load is announced.
    EXPECT_EQ(loaded, (std::vector<std::string>{"A->B", "B"}));
    e.RemoveActiveSceneChangedListener(changedId);
    e.LoadSceneNow("B");
    // With the other listener removed, the second load adds a single entry to the two above, even
    // though B was already the active scene.
    EXPECT_EQ(loaded.size(), 3u);
}

TEST(SceneTest, UnknownSceneIsLoggedAndIgnored) {
    HeadlessHost host;
    std::vector<std::string> errors;
    int hook = Log::AddThreadedHook([&](const std::string& t, const std::string&, LogType type) {
        if (type == LogType::Error) errors.push_back(t);
    });
    host.engine().RegisterScene("A", [](Engine::Engine&) {});
    // Gives the failed load an active scene that it must leave in place.
    host.engine().LoadSceneNow("A");
    host.engine().LoadScene("Nope");
    host.Step();
    // Removed after the step, so an error logged by the call and one logged at the frame's end
    // would both be counted; exactly one is expected.
    Log::RemoveHook(hook);
    EXPECT_EQ(host.engine().activeSceneName(), "A");
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("Nope"), std::string::npos);
}

class Named : public Component {
public:
    const MethodTable& Methods() const override {
        // The table also covers a method that takes an argument, which the message has to supply.
        static const MethodTable table = MethodTableBuilder<Named>(Component::Methods())
                                             .Method("Ping", &Named::Ping)
                                             .Method("Add", &Named::Add)
                                             .Build();
        return table;
    }
    void Ping() { ++pings; }
    void Add(int v) { sum += v; }
    int pings = 0;
    int sum = 0;
};

TEST(SceneTest, MessagesByNameReachComponentsUpAndDownTheTree) {
    HeadlessHost host;
    auto& e = host.engine();
    SceneObject& root = e.CreateObject("root");
    SceneObject& mid = e.CreateObject("mid", &root);
    SceneObject& leaf = e.CreateObject("leaf", &mid);
    auto& a = root.AddComponent<Named>();
    auto& b = mid.AddComponent<Named>();
    auto& c = leaf.AddComponent<Named>();
    root.BroadcastMessage("Ping");
    // The broadcast includes the object it is sent to: root, mid and leaf get one each.
    EXPECT_EQ(a.pings + b.pings + c.pings, 3);
    leaf.SendMessageUpwards("Add", 2);
    // Going upwards includes the sender as well: 2 each for leaf, mid and root.
    EXPECT_EQ(a.sum + b.sum + c.sum, 6);
    EXPECT_FALSE(leaf.SendMessage("Missing", {}, SendOptions::DontRequireReceiver));
    EXPECT_EQ(root.FindChild("mid/leaf"), &leaf);
    // The search starts at the object itself, so it finds the leaf's own component and not that of
    // mid.
    EXPECT_EQ(leaf.GetComponentInParent<Named>(), &c);
    EXPECT_EQ(root.GetComponentsInChildren<Named>().size(), 3u);
}

}  // namespace
