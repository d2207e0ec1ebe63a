// The settings kept in the preference store, and the map holders of the versus play.
#include "data/GlobalData.h"

#include <gtest/gtest.h>

#include "DataTestSupport.h"
#include "data/SerializableDictionary.h"

namespace {

TEST(GlobalDataTest, OnlyAStoredOneReadsAsOnAndAMissingSettingIsOn) {
    DataTest::TempDir dir;
    Engine::Paths::SetPersistentDataPath(dir.str());
    Engine::Preferences::Reload();
    EXPECT_TRUE(Game::GlobalData::IsBGMEnable());
    EXPECT_TRUE(Game::GlobalData::IsSoundEnable());
    EXPECT_TRUE(Game::GlobalData::ShouldPlayGuideWhenPvP());
    // Any value but 1 reads as off, so a stored 2 is not treated as true.
    Engine::Preferences::SetInt("setting_bgm", 2);
    EXPECT_FALSE(Game::GlobalData::IsBGMEnable());
    Game::GlobalData::SetIsSoundEnable(false);
    // The fallback of -1 tells a stored 0 from a setting that was never written.
    EXPECT_EQ(Engine::Preferences::GetInt("setting_sound", -1), 0);
    EXPECT_FALSE(Game::GlobalData::IsSoundEnable());
    Game::GlobalData::SetIsSoundEnable(true);
    EXPECT_TRUE(Game::GlobalData::IsSoundEnable());
    Engine::Preferences::Reload();
    Engine::Paths::SetPersistentDataPath("");
}

TEST(SerializableDictionaryTest, ListsFollowTheMapAndRebuildItFromTheShorterList) {
    Game::OrderedMap<int, int> map;
    map.Set(5, 50);
    map.Set(2, 20);
    Game::IntIntDict dict(&map);
    dict.OnBeforeSerialize();
    // The keys keep the order of insertion, 5 before 2, and each value stands at the index of its
    // key.
    EXPECT_EQ(dict._keys, (std::vector<int>{5, 2}));
    EXPECT_EQ(dict._values, (std::vector<int>{50, 20}));

    dict._keys = {1, 2, 3};
    dict._values = {10, 20};
    dict.OnAfterDeserialize();
    // The old key 5 is gone and key 3 has no value to pair with, which leaves 1 with 10 and 2 with
    // 20.
    EXPECT_EQ(map.size(), 2u);
    EXPECT_EQ(dict[2], 20);
    EXPECT_THROW((void)dict[3], std::out_of_range);

    dict._keys = {1, 1};
    dict._values = {10, 11};
    // A repeated key is an error here; the later value does not replace the earlier one.
    EXPECT_THROW(dict.OnAfterDeserialize(), std::invalid_argument);

    // With no map behind it, both calls must leave the lists as they are.
    Game::IntIntDict none(nullptr);
    none._keys = {1};
    none._values = {2};
    none.OnAfterDeserialize();
    none.OnBeforeSerialize();
    EXPECT_EQ(none._keys, std::vector<int>{1});
}

}  // namespace
