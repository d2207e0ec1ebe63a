/*
 * Checks a message's type rule and its key-value storage, then the similar storage of
 * SceneContextData together with its named actions. A typed read needs the type that was stored,
 * and iteration follows the order in which keys were first set. Each test builds its own objects,
 * with no fixture or shared state.
 */
#include "framework/MsgEvent/MessageEvent.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "framework/MsgEvent/BaseContextData.h"
#include "framework/Scene/SceneContextData.h"

namespace {

using Game::MsgEvent::MessageEvent;

TEST(MessageEventTest, EmptyTypeIsMisuse) {
    // Caught by hand because the text of the exception is checked along with its type.
    try {
        MessageEvent m("");
        FAIL() << "no exception";
    } catch (const std::invalid_argument& e) {
        EXPECT_STREQ(e.what(), "Message() : messageType should not be null !");
    }
}

TEST(MessageEventTest, WithoutDataEveryKeyIsAbsent) {
    MessageEvent m("T");
    EXPECT_FALSE(m.Get("progress").has_value());
    EXPECT_FALSE(m.ContainsKey("progress"));
    EXPECT_EQ(m.begin(), m.end());
    m.Remove("progress");
}

TEST(MessageEventTest, KeysFollowTheBagRules) {
    MessageEvent m("T");
    m.Set("b", 1);
    m.Set("a", 2);
    m.Set("b", 3);  // the last value, in its first place
    m.Set("", 9);   // ignored
    EXPECT_EQ(m.GetAs<int>("b"), 3);
    EXPECT_FALSE(m.ContainsKey(""));
    // b holds an int and is not converted to float, so the given default comes back.
    EXPECT_EQ(m.GetAs<float>("b", -1.f), -1.f) << "another type reads as absent";
    std::vector<std::string> keys;
    for (const auto& [k, v] : m) keys.push_back(k);
    EXPECT_EQ(keys, (std::vector<std::string>{"b", "a"}));
    m.Remove("b");
    EXPECT_FALSE(m.ContainsKey("b"));
}

TEST(MessageEventTest, ContextDataCopiesPairsAndKeepsActions) {
    Game::OrderedMap<std::string, std::any> dic;
    dic.Set("mode", 2);
    Game::Scene::SceneContextData data("lobby", std::string("list"), &dic);
    EXPECT_EQ(data.name(), "lobby");
    EXPECT_EQ(std::any_cast<std::string>(data.data), "list");
    EXPECT_EQ(data.GetAs<int>("mode"), 2);
    int runs = 0;
    data.AddAction("go", [&] { ++runs; });
    data.AddAction("", [&] { ++runs; });
    data.AddAction("none", nullptr);
    EXPECT_FALSE(data.ContainsActionKey("none"));
    ASSERT_TRUE(data.GetAction("go"));
    data.GetAction("go")();
    EXPECT_EQ(runs, 1);
    // An absent action comes back as an empty callable, so a caller can test it before the call.
    EXPECT_FALSE(data.GetAction("missing"));
}

}  // namespace
