/*
 * Exercises the window context's value and action lookups on plain objects, without a scene, then
 * pins the values a default-built window property starts with.
 */
#include <gtest/gtest.h>

#include "ui/Core/UIWindowContextData.h"
#include "ui/Core/UIWindowProperty.h"

using namespace Game::UI;

TEST(UIWindowContextDataTest, KeysActionsAndEnumeration) {
    UIWindowContextData empty;
    EXPECT_FALSE(empty.Get("missing").has_value());
    EXPECT_FALSE(static_cast<bool>(empty.GetAction("ok")));
    EXPECT_EQ(empty.begin(), empty.end());

    UIWindowContextData d("bag");
    // An empty key is dropped on write. The initializer list further down is filtered in the same
    // way, so four pairs leave a, b and c.
    d.Set("", 1);
    EXPECT_TRUE(d.values().empty());
    d.Set("n", 1);
    d.Set("n", 2);
    EXPECT_EQ(*d.GetAs<int>("n"), 2);
    EXPECT_EQ(d.GetAs<std::string>("n"), nullptr);  // another type
    // A null action is not stored, so the key stays absent until the callable one arrives.
    d.AddAction("ok", nullptr);
    EXPECT_FALSE(d.ContainsActionKey("ok"));
    int ran = 0;
    d.AddAction("ok", [&] { ++ran; });
    d.GetAction("ok")();
    EXPECT_EQ(ran, 1);
    d.Remove("n");
    EXPECT_FALSE(d.ContainsKey("n"));

    UIWindowContextData three("t", {}, {{"a", 1}, {"", 9}, {"b", 2}, {"c", 3}});
    std::vector<std::string> keys;
    for (const auto& [k, v] : three) keys.push_back(k);
    EXPECT_EQ(keys, (std::vector<std::string>{"a", "b", "c"}));
}

TEST(UIWindowContextDataTest, FreshWindowPropertyDefaults) {
    UIWindowProperty p;
    EXPECT_EQ(static_cast<int>(p.windowType), 100);
    EXPECT_EQ(p.bgMaskMode, UIWindowBgMaskMode::None);
    EXPECT_FLOAT_EQ(p.bgMaskAlpha, 0.6f);
    EXPECT_FALSE(p.dontDestroy);
}
