/*
 * Exercises events together with the delegates they store. A raise calls the subscribers present
 * when it begins, in order, and passes over those whose receiver is gone. Unsubscribing rests on
 * delegate equality: a newly bound delegate removes the stored one when receiver and operation
 * match, which is what the delegate tests pin down.
 */
#include "framework/Core/Event.h"

#include <gtest/gtest.h>

#include "engine/core/HeadlessHost.h"

namespace {

using Game::Event;

struct Receiver {
    std::vector<std::string>* log;
    std::string name;
    void On(int v) { log->push_back(name + std::to_string(v)); }
};

TEST(EventTest, RaiseCallsTheSubscribersOfTheMomentInOrder) {
    std::vector<std::string> log;
    Receiver a{&log, "a"}, b{&log, "b"};
    Event<int> e;
    using H = Event<int>::Handler;
    e += H::Bind(&a, &Receiver::On);
    // The lambda has no identity of its own, so a receiver and a name are given for it. On the
    // first raise it turns the list [a.On, lambda] into [lambda, b.On].
    e += H::FromLambda(&b, "remove a", [&](int v) {
        log.push_back("b" + std::to_string(v));
        e -= H::Bind(&a, &Receiver::On);  // takes effect at the next raise
        e += H::Bind(&b, &Receiver::On);
    });
    e.Invoke(1);
    EXPECT_EQ(log, (std::vector<std::string>{"a1", "b1"}));
    log.clear();
    e.Invoke(2);
    // The first "b2" comes from the lambda, the second from the b.On added during raise 1. The
    // b.On added during raise 2 is not called yet.
    EXPECT_EQ(log, (std::vector<std::string>{"b2", "b2"}));
}

TEST(EventTest, SubscribersWhoseReceiverIsGoneAreSkipped) {
    Engine::HeadlessHost host;
    struct Listener : Engine::Component {
        int calls = 0;
        void On() { ++calls; }
    };
    struct Plain : std::enable_shared_from_this<Plain> {
        int* calls = nullptr;
        void On() { ++*calls; }
    };
    Listener& comp = host.engine().CreateObject("go").AddComponent<Listener>();
    int plainCalls = 0;
    auto plain = std::make_shared<Plain>();
    plain->calls = &plainCalls;
    Event<> e;
    e += Event<>::Handler::Bind(&comp, &Listener::On);
    e += Event<>::Handler::Bind(plain, &Plain::On);
    EXPECT_TRUE(e.HasSubscribers());
    e.Invoke();
    // Both receivers end in their own way: the component once the host has stepped, the plain
    // object when its only shared owner lets go.
    host.engine().Destroy(&comp.sceneObject());
    host.Step();
    plain.reset();
    EXPECT_FALSE(e.HasSubscribers());
    e.Invoke();
    EXPECT_EQ(plainCalls, 1);
}

TEST(DelegateTest, IdentityComesFromReceiverAndOperation) {
    std::vector<std::string> log;
    Receiver a{&log, "a"}, b{&log, "b"};
    using D = Game::Delegate<void(int)>;
    EXPECT_TRUE(D::Bind(&a, &Receiver::On) == D::Bind(&a, &Receiver::On));
    EXPECT_FALSE(D::Bind(&a, &Receiver::On) == D::Bind(&b, &Receiver::On));
    EXPECT_TRUE(D::FromLambda(&a, "x", [](int) {}) == D::FromLambda(&a, "x", [](int) {}));
    EXPECT_FALSE(D::FromLambda(&a, "x", [](int) {}) == D::FromLambda(&a, "y", [](int) {}));
    // With neither receiver nor name, a delegate made from a callable equals only its own copies.
    D unique = D::FromCallable([](int) {});
    D copy = unique;
    EXPECT_TRUE(unique == copy);
    EXPECT_FALSE(unique == D::FromCallable([](int) {}));
    EXPECT_TRUE(D{} == nullptr);
}

}  // namespace

namespace {

struct Left {
    virtual ~Left() = default;
    int left = 0;
};
struct Handler {
    virtual ~Handler() = default;
    void On(int) {}
};
struct Both : Left, Handler {};

TEST(DelegateTest, SameObjectThroughAnotherBaseIsTheSameReceiver) {
    Both both;
    Handler* asHandler = &both;
    using D = Game::Delegate<void(int)>;
    // Left comes first in Both, so the Handler part has another address. If the addresses were
    // equal, the comparison below would prove nothing.
    ASSERT_NE(static_cast<void*>(asHandler), static_cast<void*>(&both));
    EXPECT_TRUE(D::Bind(&both, &Handler::On) == D::Bind(asHandler, &Handler::On));
}

}  // namespace
