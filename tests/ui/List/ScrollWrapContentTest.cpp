/*
 * Tests a list that shows many entries with a few recycled item objects. Build() creates the clip
 * panel, the scroll view and the list, and Reset() then lays the items out, so a test sets its
 * options between the two. Moving the view renames and refills items whose index has changed. The
 * fill callback records which index each object was last given, and the checks compare that record
 * with the object's name.
 */
#include <gtest/gtest.h>

#include <map>

#include "engine/ui/SpringPanel.h"
#include "engine/ui/UIBoxCollider.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UIScrollView.h"
#include "engine/ui/UIWidget.h"
#include "ui/List/ScrollWrapContent.h"
#include "ui/UIFixture.h"

using namespace Game::UI;
using Engine::SceneObject;

namespace {

/// A horizontal list of 100-wide items in a clip region `clipWidth` wide.
class ScrollWrapContentTest : public UITest::UIFixture {
protected:
    // Clip length and item count are free, while items measure 100 by 100, so positions are easy
    // to work out: item n starts n * 100 along the list. For a vertical list, clipWidth is the
    // height of the region. Nothing is laid out until Reset() is called.
    void Build(int count, float clipWidth, bool vertical = false) {
        panel =
            &engine().CreateObject("Scroll View", &uiRoot->sceneObject()).AddComponent<Engine::UI::UIPanel>();
        panel->SetClipping(Engine::UI::UIPanel::Clipping::SoftClip);
        panel->SetBaseClipRegion(vertical ? glm::vec4(0, 0, 100, clipWidth)
                                          : glm::vec4(0, 0, clipWidth, 100));
        view = &panel->sceneObject().AddComponent<Engine::UI::UIScrollView>();
        view->movement = vertical ? Engine::UI::UIScrollView::Movement::Vertical
                                  : Engine::UI::UIScrollView::Movement::Horizontal;
        list = &engine().CreateObject("Grid", &panel->sceneObject()).AddComponent<ScrollWrapContent>();
        list->itemTemplate = std::make_shared<Engine::Template>("item", [](SceneObject& root) {
            root.AddComponent<Engine::UI::UIWidget>().SetDimensions(100, 100);
            root.AddComponent<Engine::UI::UIBoxCollider>();
        });
        list->maxNum = count;
        // The map keeps the latest index for each object, and the counter tells a refill from an
        // item that was left alone.
        list->onItemShow = [this](SceneObject& item, int index) {
            shown[&item] = index;
            ++fills;
        };
    }
    /// Indices of the active kept items, in list order.
    std::vector<int> Active() const {
        std::vector<int> out;
        for (SceneObject* c : list->children())
            if (c->activeSelf()) out.push_back(std::stoi(c->name()));
        // Recycled objects need not stand in index order among the children, so the indices are
        // sorted before they are compared.
        std::sort(out.begin(), out.end());
        return out;
    }
    /// Indices the kept items show (every active item's fill matches its name).
    void ExpectFilledByName() const {
        for (SceneObject* c : list->children())
            if (c->activeSelf()) {
                // at() throws for an object that was never filled, so an active item without a
                // fill fails the test too.
                EXPECT_EQ(shown.at(c), std::stoi(c->name()));
            }
    }

    Engine::UI::UIPanel* panel = nullptr;
    Engine::UI::UIScrollView* view = nullptr;
    ScrollWrapContent* list = nullptr;
    std::map<SceneObject*, int> shown;
    int fills = 0;
};

// A view 560 wide spans 5.6 items and keeps 7 objects, even when only 3 have an entry to show.
// Asking for 98 as the first of 100 is clamped to 100 - 5.6 = 94.4, so the view ends exactly at
// the last item and the window is 93 to 99.
TEST_F(ScrollWrapContentTest, IndexWindowTable) {
    struct Case {
        int count;
        float clip;
        float first;
        int from, to, active;
        float firstAfter;
    };
    const Case cases[] = {
        {100, 560, 0, 0, 6, 7, 0.f},
        {3, 560, 0, 0, 2, 3, 0.f},
        {100, 560, 98, 93, 99, 7, 94.4f},
    };
    for (const Case& c : cases) {
        Build(c.count, c.clip);
        list->first = c.first;
        list->Reset();
        EXPECT_EQ(list->children().size(), 7u);
        EXPECT_EQ(list->from, c.from);
        EXPECT_EQ(list->to, c.to);
        EXPECT_EQ(static_cast<int>(Active().size()), c.active);
        EXPECT_NEAR(list->first, c.firstAfter, 1e-4f);
        ExpectFilledByName();
        // Each row builds a new list, so the old one goes at once. The record is keyed by object
        // address and must be emptied with it, since a new item may reuse an address.
        engine().DestroyImmediate(&panel->sceneObject());
        shown.clear();
    }
}

TEST_F(ScrollWrapContentTest, ScrollingRecyclesItemsAndAFlingIsCaughtUpAtOnce) {
    Build(100, 560);
    list->Reset();
    EXPECT_EQ(Active(), (std::vector<int>{0, 1, 2, 3, 4, 5, 6}));
    // The view now covers 300 to 860. Its centre, 580, lies in item 5, and three items on each
    // side give 2 to 8.
    view->MoveRelative({-300, 0, 0});                              // three items to the left
    EXPECT_EQ(Active(), (std::vector<int>{2, 3, 4, 5, 6, 7, 8}));  // centred on the view
    ExpectFilledByName();
    // The total shift is 5300, which puts the centre at 5580 in item 55, hence 52 to 58. The
    // window must jump there directly, not move by one item per call.
    view->MoveRelative({-5000, 0, 0});  // fifty items in one move
    const auto after = Active();
    EXPECT_EQ(after.front(), 52);
    EXPECT_EQ(after.back(), 58);
    ExpectFilledByName();
    // The items sit at their index positions.
    for (SceneObject* c : list->children())
        EXPECT_FLOAT_EQ(c->transform().localPosition().x, list->GetItemPosByIndex(std::stoi(c->name())).x);
}

TEST_F(ScrollWrapContentTest, AVerticalListRunsDownwards) {
    Build(50, 560, true);
    list->Reset();
    EXPECT_GT(list->GetItemPosByIndex(0).y, list->GetItemPosByIndex(1).y);
    // The centre lies at 1000 + 280 = 1280, in item 12, so the window starts three earlier, at 9.
    view->MoveRelative({0, 1000, 0});  // ten items up
    EXPECT_EQ(Active().front(), 9);
    ExpectFilledByName();
}

TEST_F(ScrollWrapContentTest, InsertAndRemoveRefillFromTheIndexOnAndIgnoreBadIndices) {
    Build(7, 560);
    list->Reset();
    fills = 0;
    list->RemoveItem(-1);
    list->RemoveItem(7);
    // With 7 entries the valid indices are 0 to 6. Inserting at 7 is refused as well, so this call
    // cannot append.
    list->InsertItem(7);
    EXPECT_EQ(list->maxNum, 7);
    EXPECT_EQ(fills, 0);
    list->RemoveItem(3);  // 3, 4 and 5 refill; the item at 6 hides (6 is the new count)
    EXPECT_EQ(list->maxNum, 6);
    EXPECT_EQ(fills, 3);
    EXPECT_EQ(Active(), (std::vector<int>{0, 1, 2, 3, 4, 5}));
    EXPECT_FLOAT_EQ(list->invisibleWidgetEnd->transform().localPosition().x, list->GetItemPosByIndex(5).x);
    fills = 0;
    // Inserting at the front shifts every entry, so all seven visible items refill, including the
    // one hidden by the removal.
    list->InsertItem(0);
    EXPECT_EQ(fills, 7);
    EXPECT_EQ(static_cast<int>(Active().size()), 7);
}

TEST_F(ScrollWrapContentTest, SpacersSpanTheWholeListAndFollowTheCount) {
    Build(5, 100);  // one page per view
    list->Reset();
    EXPECT_EQ(list->invisibleWidgetStart->sceneObject().name(), "start_flag");
    EXPECT_EQ(list->invisibleWidgetEnd->sceneObject().parent(), &panel->sceneObject());
    EXPECT_FLOAT_EQ(list->invisibleWidgetEnd->transform().localPosition().x, list->GetItemPosByIndex(4).x);
    list->RemoveAllItem();
    // An empty list puts the end spacer at index 0, not at -1.
    EXPECT_FLOAT_EQ(list->invisibleWidgetEnd->transform().localPosition().x, list->GetItemPosByIndex(0).x);
    EXPECT_TRUE(Active().empty());
    list->onItemShow = nullptr;  // a list without a filler still lays out
    list->maxNum = 5;
    list->Reset();
    // A view one item long keeps three objects.
    EXPECT_EQ(Active().size(), 3u);
}

TEST_F(ScrollWrapContentTest, DestroyedItemsLeaveTheListBeforeTheNextWrap) {
    Build(100, 560);
    list->Reset();
    list->DestoryAllItem(false);
    Step();  // the items are gone now
    // The count is set again so that the move has indices to wrap over although the old items are
    // gone.
    list->maxNum = 100;
    view->MoveRelative({-300, 0, 0});  // must not touch the destroyed items
    EXPECT_EQ(list->children().size(), 1u);
}

TEST_F(ScrollWrapContentTest, SpringListAndReCenterBringTheNearestItemToTheCentre) {
    Build(100, 560);
    list->autoCenter = true;
    list->Reset();
    SceneObject* centred = nullptr;
    list->centerCallback = [&](SceneObject* o) { centred = o; };
    list->SpringList(20);
    RunFor(3.0);
    ASSERT_NE(centred, nullptr);
    EXPECT_EQ(centred->name(), "20");
    // The centred item's centre is the view's centre.
    const auto corners = panel->worldCorners();
    // Corners 0 and 2 lie diagonally opposite, so their midpoint is the centre of the panel.
    const glm::vec3 center = (corners[0] + corners[2]) * 0.5f;
    EXPECT_NEAR(centred->transform().position().x, center.x, 1.f);
    // A small nudge re-centres on the same item.
    view->MoveRelative({-30, 0, 0});
    list->ReCenter();
    RunFor(3.0);
    EXPECT_EQ(list->centeredObject()->name(), "20");
}

TEST_F(ScrollWrapContentTest, TheFlyInSpringsEachItemHomeAndReportsItOnce) {
    Build(10, 560);
    std::vector<int> landed;
    list->moveEffectFinishCallback = [&](SceneObject&, int index) { landed.push_back(index); };
    list->Reset(true);
    EXPECT_FALSE(view->enabled());  // no dragging during the fly-in
    RunFor(4.0);
    // Landing order is left open by the sort, but an item reported twice or not at all would still
    // break the comparison.
    std::sort(landed.begin(), landed.end());
    EXPECT_EQ(landed, (std::vector<int>{0, 1, 2, 3, 4, 5, 6}));
    EXPECT_TRUE(view->enabled());
    for (SceneObject* c : list->children())
        EXPECT_FLOAT_EQ(c->transform().localPosition().x, list->GetItemPosByIndex(std::stoi(c->name())).x);
}

}  // namespace
