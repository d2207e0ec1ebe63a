/*
 * Checks calls made by method name after a delay or at an interval, and that they end when
 * cancelled or when their object is destroyed. Saver lists Save in its method table, so that the
 * string can be resolved, and counts the calls.
 */
#include <gtest/gtest.h>

#include "engine/core/HeadlessHost.h"

using namespace Engine;

namespace {

class Saver : public Component {
public:
    const MethodTable& Methods() const override {
        // Built once, on the first call, and shared by all instances. It starts from the base
        // class's table.
        static const MethodTable table =
            MethodTableBuilder<Saver>(Component::Methods()).Method("Save", &Saver::Save).Build();
        return table;
    }
    void Save() {
        ++saves;
        ++totalSaves;
    }
    int saves = 0;
    // Static, so it can still be read after the instance with its own counter has been destroyed.
    static inline int totalSaves = 0;
};

TEST(InvokeTest, DelayedCallFiresOnceAfterScaledDelay) {
    HeadlessHost host;
    auto& s = host.engine().CreateObject("s").AddComponent<Saver>();
    s.Invoke("Save", 0.5f);
    EXPECT_TRUE(s.IsInvoking("Save"));
    host.RunFor(0.4);
    EXPECT_EQ(s.saves, 0);
    // 0.4 + 0.2 = 0.6 s, past the 0.5 s delay.
    host.RunFor(0.2);
    EXPECT_EQ(s.saves, 1);
    EXPECT_FALSE(s.IsInvoking());
    host.RunFor(1.0);
    EXPECT_EQ(s.saves, 1);
}

TEST(InvokeTest, RepeatingCallAndCancelByName) {
    HeadlessHost host;
    auto& s = host.engine().CreateObject("s").AddComponent<Saver>();
    s.InvokeRepeating("Save", 0.f, 0.25f);
    host.RunFor(0.9);
    EXPECT_EQ(s.saves, 4);  // at 0, .25, .5, .75
    s.CancelInvoke("Save");
    EXPECT_FALSE(s.IsInvoking("Save"));
    int saves = s.saves;
    host.RunFor(1.0);
    EXPECT_EQ(s.saves, saves);
}

TEST(InvokeTest, DelayedCallOnDestroyedObjectNeverFires) {
    HeadlessHost host;
    auto& s = host.engine().CreateObject("s").AddComponent<Saver>();
    Saver::totalSaves = 0;
    s.Invoke("Save", 0.1f);
    s.InvokeRepeating("Save", 0.2f, 0.1f);
    host.engine().Destroy(&s.sceneObject());
    host.Step();
    host.RunFor(1.0);
    EXPECT_EQ(Saver::totalSaves, 0);
}

}  // namespace
