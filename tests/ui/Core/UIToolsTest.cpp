/*
 * Tests the helpers that work on a UI object tree: depth queries and renumbering of panels, the
 * creation of a background mask, and the search for a child by path or name. Each test builds a
 * small tree by hand, because the results depend on parentage, creation order and active state.
 */
#include <gtest/gtest.h>

#include "engine/ui/UIPanel.h"
#include "engine/ui/UIWidget.h"
#include "ui/Core/UITools.h"
#include "ui/UIFixture.h"

using Game::UI::Core::UITools;

namespace {

class UIToolsTest : public UITest::UIFixture {};

TEST_F(UIToolsTest, PanelDepthsRenumberInOrderAndEqualDepthsKeepTreeOrder) {
    Engine::SceneObject& w = engine().CreateObject("window", &uiRoot->sceneObject());
    // Without panels the result is -1, so one above it is 0; the widget query starts from 0
    // instead.
    EXPECT_EQ(UITools::GetTargetMaxPanelDepth(&w, true), -1);
    EXPECT_EQ(UITools::GetTargetMaxWidgetDepth(&w, true), 0);
    std::vector<Engine::UI::UIPanel*> panels;
    for (int d : {5, 2, 9, 2}) {
        auto& p = engine().CreateObject("p", &w).AddComponent<Engine::UI::UIPanel>();
        p.SetDepth(d);
        panels.push_back(&p);
    }
    panels[3]->sceneObject().SetActive(false);
    EXPECT_EQ(UITools::GetTargetMaxPanelDepth(&w, false), 9);
    // Sorted, the depths are 2, 2, 5, 9 and become 300 to 303. Gaps are closed, so the window uses
    // as many depths as it has panels.
    UITools::SetTargetMinPanelDepth(&w, 300);
    EXPECT_EQ(panels[0]->depth(), 302);
    EXPECT_EQ(panels[1]->depth(), 300);
    EXPECT_EQ(panels[2]->depth(), 303);
    EXPECT_EQ(panels[3]->depth(), 301);  // inactive ones too, after the equal depth met first
}

TEST_F(UIToolsTest, TheMaskIsBuiltOnceAndADrawnMaskNeedsAnAtlas) {
    Engine::SceneObject& w = engine().CreateObject("window", &uiRoot->sceneObject());
    w.AddComponent<Engine::UI::UIPanel>();
    bool isNew = false;
    EXPECT_EQ(UITools::AddBgColliderToTarget(&w, nullptr, "x", false, isNew, 0.5f), nullptr);
    Engine::SceneObject* first = UITools::AddBgColliderToTarget(&w, nullptr, "", true, isNew, 2.f);
    ASSERT_NE(first, nullptr);
    EXPECT_TRUE(isNew);
    // The requested alpha of 2 is clamped to 1.
    EXPECT_FLOAT_EQ(first->GetComponent<Engine::UI::UIWidget>()->alpha(), 1.f);
    // A repeated call finds the existing mask, and isNew tells the caller to skip one-time setup.
    EXPECT_EQ(UITools::AddBgColliderToTarget(&w, nullptr, "", true, isNew, 0.5f), first);
    EXPECT_FALSE(isNew);
    Engine::SceneObject& outside = engine().CreateObject("no root");
    // An object outside any UI root gets no mask, even though this variant needs no atlas.
    EXPECT_EQ(UITools::AddBgColliderToTarget(&outside, nullptr, "", true, isNew, 0.5f), nullptr);
}

TEST_F(UIToolsTest, FindDeepChildTriesThePathThenSearchesDepthFirst) {
    Engine::SceneObject& a = engine().CreateObject("a");
    Engine::SceneObject& b = engine().CreateObject("b", &a);
    Engine::SceneObject& c = engine().CreateObject("c", &b);
    EXPECT_EQ(UITools::FindDeepChild(&a, "b/c"), &c);
    // There is no direct child of that name, so the path lookup fails and the search finds the
    // grandchild.
    EXPECT_EQ(UITools::FindDeepChild(&a, "c"), &c);
    EXPECT_EQ(UITools::FindDeepChild(&a, ""), nullptr);
    EXPECT_EQ(UITools::FindDeepChild(nullptr, "c"), nullptr);
}

}  // namespace
