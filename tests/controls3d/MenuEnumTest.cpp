// Drop-down lists: opening and closing from the head, selection, the animation lock, the first-run
// selection, and the messenger list with its panel and timed message.
#include "ControlsFixture.h"
#include "controls3d/Enum3D.h"
#include "controls3d/EnumMessenger.h"

namespace ControlsTest {
namespace {

using Game::Button3D;

class MenuEnumTest : public ControlsFixture {
protected:
    /// A list whose head sits at the origin and whose n items sit on it until the list opens.
    template <class T, class Setup>
    T& AddList(int n, Setup&& setup) {
        Engine::SceneObject& o = engine().CreateObject("List");
        // Inactive while it is put together, so that the list wakes with its head, its items and
        // the changes made by setup all in place.
        o.SetActive(false);
        Engine::SceneObject& head = Box("Head", {0, 0, 0}, {1, 0.6f, 0.2f}, &o);
        auto& headButton = head.AddComponent<Button3D>();
        headButton.text = &head.AddComponent<Game::TextMesh3D>();
        auto& list = o.AddComponent<T>();
        list.enumButton = &headButton;
        for (int i = 0; i < n; ++i) {
            // At z = 0.5 the items lie behind the head as the camera sees it: their front is at
            // 0.4, the head's at -0.1. A tap on the closed list therefore meets the head first.
            Engine::SceneObject& item = Box("Item" + std::to_string(i), {0, 0, 0.5f}, {1, 0.6f, 0.2f}, &o);
            auto& b = item.AddComponent<Button3D>();
            b.ButtonName = "Item " + std::to_string(i);
            b.text = &item.AddComponent<Game::TextMesh3D>();
            list.buttons.push_back(&b);
        }
        setup(list);
        o.SetActive(true);
        // Replaces the dispatcher's lists, so after a second AddList in one test the pointer
        // reaches the newer list alone.
        menu->enums = {&list};
        // The first frame is part of the setup; the tests check the closed look and the first-run
        // selection right after it.
        Step();
        return list;
    }
    /// World position of item i once the list is open (the default step and move).
    static glm::vec3 ItemAt(int i) { return glm::vec3(1.3f, 0.7f - 0.7f * (i + 1), 0.5f); }
};

TEST_F(MenuEnumTest, HeadOpensAndItemSelectsAndCloses) {
    auto& list = AddList<Game::Enum3D>(3, [](Game::Enum3D&) {});
    EXPECT_FALSE(list.isOpened);
    for (const auto& item : list.buttons) EXPECT_FALSE(item->enabled());
    EXPECT_TRUE(list.enumButton->state) << "a closed list shows its head on";

    Tap({0, 0, 0});
    Wait(0.3);  // the head's down notice
    // Both flags are true here: isOpened changes when the unfolding starts, and inProcess marks
    // that it is still running.
    EXPECT_TRUE(list.isOpened);
    EXPECT_TRUE(list.inProcess);
    Wait(0.4);  // the unfolding
    EXPECT_FALSE(list.inProcess);
    for (int i = 0; i < 3; ++i) {
        EXPECT_TRUE(list.buttons[i]->enabled());
        // Items open beside the head, one step of 0.7 apart: item 0 at y = 0.7 - 0.7 = 0, item 1
        // at -0.7, item 2 at -1.4. At x = 1.3 their left edge is 0.8, clear of the head's right
        // edge at 0.5.
        EXPECT_NEAR(glm::length(list.buttons[i]->transform().position() - ItemAt(i)), 0.f, 1e-4f);
        EXPECT_EQ(list.buttons[i]->transform().localScale(), glm::vec3(1.f));
    }
    EXPECT_FALSE(list.enumButton->state);

    Tap(ItemAt(1));
    Wait(0.3);
    EXPECT_EQ(list.curentButton.Get(), list.buttons[1].Get());
    EXPECT_FALSE(list.isOpened);
    // AddList sets no text on the items, so this label comes from the chosen item's ButtonName.
    EXPECT_EQ(list.enumButton.Cast<Button3D>()->text->text(), "Item 1");
    Wait(0.4);
    EXPECT_FALSE(list.inProcess);
    EXPECT_EQ(list.buttons[1]->transform().localScale(), glm::vec3(0.f));
    EXPECT_FALSE(list.buttons[0]->enabled());
}

TEST_F(MenuEnumTest, HeadPressDuringTheAnimationIsIgnored) {
    // The animation must outlast the second tap and its notice, 2/30 + 0.3 = about 0.37 s. One
    // second leaves room for that.
    auto& list = AddList<Game::Enum3D>(2, [](Game::Enum3D& l) { l.OpenCloseTime = 1.f; });
    Tap({0, 0, 0});
    Wait(0.3);
    // Stops the test if the unfolding is already over, since the second press would then close the
    // list by right.
    ASSERT_TRUE(list.inProcess);
    Tap({0, 0, 0});
    Wait(0.3);
    EXPECT_TRUE(list.isOpened) << "the second press did not close it";
    Wait(1.0);
    EXPECT_FALSE(list.inProcess);
    EXPECT_TRUE(list.isOpened);
}

TEST_F(MenuEnumTest, FirstRunSelectsTheFirstItemAndEmptyListOpensAtOnce) {
    // Set before AddList, because the selection has already happened when AddList returns.
    controller.IsFirstTimeStarted = true;
    auto& list = AddList<Game::Enum3D>(3, [](Game::Enum3D&) {});
    EXPECT_EQ(list.curentButton.Get(), list.buttons[0].Get());
    EXPECT_EQ(list.enumButton.Cast<Button3D>()->text->text(), "Item 0");

    auto& empty = AddList<Game::Enum3D>(0, [](Game::Enum3D&) {});
    // Called directly and checked without running a frame: with no items there is nothing to
    // unfold, so the list is open at once and never enters the animation.
    empty.OpenCloseList(false);
    EXPECT_TRUE(empty.isOpened);
    EXPECT_FALSE(empty.inProcess);
}

TEST_F(MenuEnumTest, MessengerListShowsItsPanelAndSendsTheChosenText) {
    Engine::SceneObject& wall = engine().CreateObject("MessengerWall");
    Engine::SceneObject& messengerObject = engine().CreateObject("Messenger");
    messengerObject.SetActive(false);
    auto& mine = engine().CreateObject("Mine", &messengerObject).AddComponent<Game::TextMesh3D>();
    auto& messenger = messengerObject.AddComponent<Game::ProfileMessenger>();
    messenger.myMessage = &mine;
    messengerObject.SetActive(true);
    EXPECT_FALSE(mine.visible());

    auto& list = AddList<Game::EnumMessenger>(2, [&](Game::EnumMessenger& l) {
        // The panel starts out active; the list hides it before AddList returns.
        l.MessengerWall = &wall;
        l.profileMessenger = &messenger;
    });
    EXPECT_FALSE(wall.activeSelf());
    // Items are placed by hand so that the later tap at ItemAt(1) meets item 1. The index is the
    // distance between addresses inside the vector, which works because item is a reference; a
    // copy would give a meaningless result.
    for (const auto& item : list.buttons)
        item->transform().SetLocalPosition(ItemAt(static_cast<int>(&item - list.buttons.data())));
    Tap({0, 0, 0});
    Wait(0.4);
    EXPECT_TRUE(wall.activeSelf());
    EXPECT_FALSE(list.inProcess);

    // Changed after the list has opened and different from the ButtonName "Item 1", so the message
    // has to be read from the item's text at the time of the choice.
    list.buttons[1].Cast<Button3D>()->text->SetText("Good shot!");
    Tap(ItemAt(1));
    Wait(0.35);
    EXPECT_FALSE(wall.activeSelf());
    EXPECT_EQ(mine.text(), "Good shot!");
    EXPECT_TRUE(mine.visible());
    Wait(0.4);
    EXPECT_FALSE(list.isOpened);
    EXPECT_FALSE(list.inProcess);
    // The message was still visible at the check after the choice; 0.4 + 1.5 = 1.9 s later its
    // time must have run out.
    Wait(1.5);
    EXPECT_FALSE(mine.visible());
}

}  // namespace
}  // namespace ControlsTest
