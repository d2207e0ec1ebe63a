/*
 * Pins down the order and reach of message dispatch: which handlers run, in what sequence, and how
 * changes made from inside a handler affect the walk in progress. Send builds a Probe message and
 * sends it; Listener objects write their names to a shared log, so one vector comparison checks
 * both order and count. An onCall action lets a handler add, remove, send or throw in the middle
 * of a dispatch. The expected sequences are those of an index moving along a live list, not a
 * snapshot, with higher priorities in front.
 */
#include "framework/MsgEvent/MessageCenter.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "framework/CoreFixture.h"

namespace {

using FrameworkTest::CoreFixture;
using Game::MsgEvent::MessageCenter;
using Game::MsgEvent::MessageEvent;
using Game::MsgEvent::MessageHandler;

constexpr const char* kType = "Probe";

/// A listener that records its calls by name into a shared log.
class Listener {
public:
    // Keeps a pointer to the log, not a copy, so the vector must outlive the listener; the tests
    // pass the fixture's calls.
    Listener(std::string name, std::vector<std::string>& log) : m_Name(std::move(name)), m_Log(&log) {}
    void Handle(MessageEvent&) {
        // The name is logged before onCall runs, so a handler that throws or removes itself still
        // leaves its entry.
        m_Log->push_back(m_Name);
        if (onCall) onCall();
    }
    // Builds a new value at each call. Adding and removing work with separate values because
    // handlers compare by receiver and method.
    MessageHandler Handler() { return MessageHandler::Bind(this, &Listener::Handle); }
    std::function<void()> onCall;

private:
    std::string m_Name;
    std::vector<std::string>* m_Log;
};

class MessageCenterTest : public CoreFixture {
protected:
    MessageCenter& bus = *MessageCenter::Instance();
    std::vector<std::string> calls;
    void Send() {
        MessageEvent m(kType);
        m.Send();
    }
};

TEST_F(MessageCenterTest, HigherPriorityFirstEqualPrioritiesInArrivalOrder) {
    Listener a("5a", calls), b("3", calls), c("5b", calls), d("7", calls);
    bus.AddListener(kType, a.Handler(), 5);
    bus.AddListener(kType, b.Handler(), 3);
    bus.AddListener(kType, c.Handler(), 5);
    bus.AddListener(kType, d.Handler(), 7);
    Send();
    EXPECT_EQ(calls, (std::vector<std::string>{"7", "5a", "5b", "3"}));
}

TEST_F(MessageCenterTest, HandlersBuiltTwiceFromTheSameReceiverAndMethodAreOne) {
    Listener a("a", calls), b("b", calls);
    bus.AddListener(kType, a.Handler(), 1);
    bus.AddListener(kType, b.Handler(), 5);
    bus.AddListener(kType, a.Handler(), 10);  // ignored: keeps priority 1
    Send();
    EXPECT_EQ(calls, (std::vector<std::string>{"b", "a"}));
    bus.RemoveListener(kType, a.Handler());  // removed with a value built anew
    calls.clear();
    Send();
    EXPECT_EQ(calls, (std::vector<std::string>{"b"}));
    EXPECT_FALSE(a.Handler() == b.Handler());
}

TEST_F(MessageCenterTest, SelfRemovalDuringDispatchSkipsTheNextListenerThisTimeOnly) {
    Listener a("A", calls), b("B", calls), c("C", calls);
    // With the list A, B, C, the walk is at index 0 when A removes itself. B slides to index 0,
    // the walk goes on at index 1 and finds C. B's entry is still listed, so the second send
    // reaches it.
    a.onCall = [&] { bus.RemoveListener(kType, a.Handler()); };
    bus.AddListener(kType, a.Handler(), -1);
    bus.AddListener(kType, b.Handler(), -1);
    bus.AddListener(kType, c.Handler(), -1);
    Send();
    EXPECT_EQ(calls, (std::vector<std::string>{"A", "C"}));
    calls.clear();
    Send();
    EXPECT_EQ(calls, (std::vector<std::string>{"B", "C"}));
}

TEST_F(MessageCenterTest, EntriesAddedDuringDispatchFollowTheLiveList) {
    Listener a("A", calls), front("front", calls), back("back", calls);
    bool added = false;
    // The list starts as just A at index 0. Adding back gives A, back; adding front gives front,
    // A, back. The walk moves on to index 1 and meets A again, then back at index 2, while front
    // at index 0 is already passed. The added flag keeps A's second call from inserting again.
    a.onCall = [&] {
        if (added) return;
        added = true;
        bus.AddListener(kType, back.Handler(), -5);  // behind: reached in this dispatch
        bus.AddListener(kType, front.Handler(), 9);  // in front: pushes A back, so A runs again
    };
    bus.AddListener(kType, a.Handler(), 0);
    Send();
    EXPECT_EQ(calls, (std::vector<std::string>{"A", "A", "back"}));
}

TEST_F(MessageCenterTest, RemovingEveryListenerDuringDispatchEndsTheWalk) {
    for (bool removeAll : {false, true}) {
        calls.clear();
        Listener a("A", calls), b("B", calls);
        // Each pass builds its own listeners on the stack, so the handler must leave no entry
        // behind for the next pass.
        a.onCall = [&] {
            if (removeAll) {
                bus.RemoveAllListener();
            } else {
                bus.RemoveListener(kType, a.Handler());
                bus.RemoveListener(kType, b.Handler());
            }
        };
        bus.AddListener(kType, a.Handler(), 0);
        bus.AddListener(kType, b.Handler(), 0);
        Send();
        EXPECT_EQ(calls, (std::vector<std::string>{"A"})) << "removeAll=" << removeAll;
        EXPECT_EQ(bus.ListenerCount(kType), 0u);
    }
}

class ComponentListener : public Engine::Component {
public:
    int calls = 0;
    void Handle(MessageEvent&) { ++calls; }
};

// Counts through a pointer to an outside int, so the total can still be read after the object is
// freed.
class PlainListener : public std::enable_shared_from_this<PlainListener> {
public:
    int* calls = nullptr;
    void Handle(MessageEvent&) { ++*calls; }
};

TEST_F(MessageCenterTest, ListenersWhoseObjectIsGoneAreSkipped) {
    Engine::SceneObject& go = engine().CreateObject("go");
    ComponentListener& comp = go.AddComponent<ComponentListener>();
    bus.AddListener(kType, MessageHandler::Bind(&comp, &ComponentListener::Handle), 0);
    int plainCalls = 0;
    auto plain = std::make_shared<PlainListener>();
    plain->calls = &plainCalls;
    bus.AddListener(kType, MessageHandler::Bind(plain.get(), &PlainListener::Handle), 0);
    Listener survivor("survivor", calls);
    bus.AddListener(kType, survivor.Handler(), 0);

    Send();
    EXPECT_EQ(comp.calls, 1);
    EXPECT_EQ(plainCalls, 1);
    engine().Destroy(&go);
    Frame();
    plain.reset();
    Send();  // under the sanitizers, calling either gone receiver fails here
    EXPECT_EQ(plainCalls, 1);
    EXPECT_EQ(calls, (std::vector<std::string>{"survivor", "survivor"}));
}

TEST_F(MessageCenterTest, GoneListenerKeepsItsPlaceInTheWalk) {
    Listener a("A", calls), b("B", calls);
    auto gone = std::make_shared<PlainListener>();
    int goneCalls = 0;
    gone->calls = &goneCalls;
    // Without the gone entry holding index 1, B would move to index 0 when A leaves and be missed.
    a.onCall = [&] { bus.RemoveListener(kType, a.Handler()); };
    bus.AddListener(kType, a.Handler(), 0);
    bus.AddListener(kType, MessageHandler::Bind(gone.get(), &PlainListener::Handle), 0);
    bus.AddListener(kType, b.Handler(), 0);
    gone.reset();
    Send();  // the gone entry slides into A's place and is the one skipped
    EXPECT_EQ(calls, (std::vector<std::string>{"A", "B"}));
    EXPECT_EQ(goneCalls, 0);
}

TEST_F(MessageCenterTest, NormalListenersRunBeforeGlobalOnesAndAGlobalAddedMeanwhileIsReached) {
    Listener normal("normal", calls), global("global", calls), late("late global", calls);
    // Priorities order entries within a group, not across groups: normal at -100 still precedes
    // global at 100. late joins at -1, behind global, so the walk has yet to reach it.
    normal.onCall = [&] { bus.AddGlobalListener(kType, late.Handler(), -1); };
    bus.AddGlobalListener(kType, global.Handler(), 100);
    bus.AddListener(kType, normal.Handler(), -100);
    Send();
    EXPECT_EQ(calls, (std::vector<std::string>{"normal", "global", "late global"}));
}

TEST_F(MessageCenterTest, NestedSendIsDispatchedCompletelyFirst) {
    Listener outer("outer", calls), inner("inner", calls), tail("tail", calls);
    outer.onCall = [&] {
        MessageEvent m("Inner");
        m.Send();
    };
    bus.AddListener(kType, outer.Handler(), 1);
    bus.AddListener(kType, tail.Handler(), 0);
    bus.AddListener("Inner", inner.Handler(), 0);
    Send();
    EXPECT_EQ(calls, (std::vector<std::string>{"outer", "inner", "tail"}));
}

TEST_F(MessageCenterTest, HandlerExceptionReachesTheSenderAndStopsTheDispatch) {
    Listener a("A", calls), b("B", calls);
    a.onCall = [] { throw std::runtime_error("boom"); };
    bus.AddListener(kType, a.Handler(), 1);
    bus.AddListener(kType, b.Handler(), 0);
    EXPECT_THROW(Send(), std::runtime_error);
    EXPECT_EQ(calls, (std::vector<std::string>{"A"}));
}

TEST_F(MessageCenterTest, MessageTypesWithoutListenersAndNullMessagesDoNothing) {
    Listener a("A", calls);
    bus.AddListener("Other", a.Handler(), 0);
    Send();
    bus.SendMessage(nullptr);
    // An empty type and an empty handler are both turned away without an entry, which the counts
    // of 0 confirm.
    bus.AddListener("", a.Handler(), 0);
    bus.AddListener(kType, MessageHandler{}, 0);
    EXPECT_TRUE(calls.empty());
    EXPECT_EQ(bus.ListenerCount(""), 0u);
    EXPECT_EQ(bus.ListenerCount(kType), 0u);
}

}  // namespace
