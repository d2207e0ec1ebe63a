/*
 * Drives the window manager through creation, showing, hiding and destruction with probe windows
 * that write each hook they receive to one shared log. The manager's show, hide and destroy events
 * go to the same log, so one comparison checks the order of hooks, events and callbacks together.
 * Tests take the log after each action, which empties it for the next expectation. Windows with
 * animations hand their completion callbacks to the test, which decides when a lock ends. Further
 * tests cover panel depths, input routing, the background mask, delayed actions, tweens and unit
 * conversion.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/gfx/Camera.h"
#include "engine/gfx/Screen.h"
#include "engine/platform/TemplateRegistry.h"
#include "engine/ui/UIBoxCollider.h"
#include "engine/ui/UIEventListener.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UIWidget.h"
#include "framework/Util/GameUtil.h"
#include "ui/Core/IWindowAnimation.h"
#include "ui/Core/UIManager.h"
#include "ui/Core/UITools.h"
#include "ui/UIFixture.h"

using namespace Game::UI;
using Engine::SceneObject;

namespace {

// Global because handlers without captures and all probe types write to it. It outlives a test, so
// the fixture clears it before any window exists.
std::vector<std::string> g_Log;

/// A template of four panels (depths 0..3) and a button "btn_ok" inside the lowest one.
void BuildProbe(SceneObject& root) {
    Engine::Engine& e = root.engine();
    root.AddComponent<Engine::UI::UIPanel>().SetDepth(0);
    for (int d = 1; d <= 3; ++d)
        e.CreateObject("panel" + std::to_string(d), &root).AddComponent<Engine::UI::UIPanel>().SetDepth(d);
    // Centred on the window and 200 wide, it spans x from -100 to 100. The other button spans 350
    // to 450, so a tap at the middle of one cannot hit the other.
    SceneObject& ok = e.CreateObject("btn_ok", &root);
    ok.AddComponent<Engine::UI::UIWidget>().SetDimensions(200, 100);
    ok.AddComponent<Engine::UI::UIBoxCollider>();
    // A button that routes its own clicks before the window's first frame.
    SceneObject& own = e.CreateObject("btn_own", &root);
    own.transform().SetLocalPosition({400, 0, 0});
    own.AddComponent<Engine::UI::UIWidget>().SetDimensions(100, 100);
    own.AddComponent<Engine::UI::UIBoxCollider>();
    Engine::UI::UIEventListener::Get(own).onClick.Add([](SceneObject&) { g_Log.push_back("own handler"); });
}

// The number makes every instantiation a separate window class, so the manager can hold several at
// once, and it prefixes the log lines to show which window ran a hook.
template <int N>
class Probe : public BaseWindow {
public:
    // All instantiations inherit this one path, so a single template registration serves every
    // probe window.
    static constexpr const char* kResPath = "UI/Prefabs/Panel_Probe";
    // The settings below are read once in OnInitProperty, which runs during creation. A derived
    // probe must therefore set them in its constructor; a change after ShowWindow returns comes
    // too late.
    UIWindowType layer = UIWindowType::Popup;
    UIWindowBgMaskMode mask = UIWindowBgMaskMode::None;
    bool survive = false;
    ShowData seen;

protected:
    void Log(const std::string& hook) { g_Log.push_back(std::to_string(N) + ":" + hook); }
    void OnInitProperty(UIWindowProperty& p) override {
        Log("OnInitProperty");
        p.windowType = layer;
        p.bgMaskMode = mask;
        p.dontDestroy = survive;
    }
    void OnInit() override { Log("OnInit"); }
    void OnInitEnd() override { Log("OnInitEnd"); }
    void OnAwake() override { Log("OnAwake"); }
    void OnStart() override { Log("OnStart"); }
    void OnBeforeShow(const ShowData& d) override {
        // Kept so that the two later show hooks can tell whether they got the very same data
        // object; a mismatch changes the log text and fails the comparison.
        seen = d;
        Log("OnBeforeShow");
    }
    void OnShow(const ShowData& d) override { Log(d == seen ? "OnShow" : "OnShow(other data)"); }
    void OnAfterShow(const ShowData& d) override {
        Log(d == seen ? "OnAfterShow" : "OnAfterShow(other data)");
    }
    void OnBeforeHide() override { Log("OnBeforeHide"); }
    void OnHide() override { Log("OnHide"); }
    void OnAfterHide() override { Log("OnAfterHide"); }
    void OnClickCollider(SceneObject& go) override { Log("click " + go.name()); }
    void OnClickBgMask() override { Log("mask"); }
    void OnAndroidBackDown() override { Log("back"); }
    void OnDestroyWindow() override { Log("OnDestroyWindow"); }
};
using WindowA = Probe<1>;
using WindowB = Probe<2>;

class Keeper : public Probe<3> {
public:
    // Set in the constructor so that the value is in place when OnInitProperty copies it to
    // dontDestroy.
    Keeper() { survive = true; }
};

/// Enter and exit animations that end when the test says so.
class Animated : public Probe<4>, public IWindowAnimation {
public:
    void EnterAnimation(std::function<void()> onComplete) override {
        Log("EnterAnimation");
        // Only stored, not called: the window stays locked until the test invokes it. Calling it
        // here would end the animation inside ShowWindow.
        enterDone = std::move(onComplete);
    }
    void ExitAnimation(std::function<void()> onComplete) override {
        Log("ExitAnimation");
        exitDone = std::move(onComplete);
    }
    std::function<void()> enterDone, exitDone;
};

// Declares no kResPath, which leaves the manager with no template to build the window from.
class NoPath : public BaseWindow {
protected:
    void OnInitProperty(UIWindowProperty&) override {}
};

class UIManagerTest : public UITest::UIFixture {
protected:
    UIManagerTest() {
        g_Log.clear();
        Engine::TemplateRegistry::Register(WindowA::kResPath, &BuildProbe);
        manager = UIManager::Instance();
        manager->onWindowShow.Add([](BaseWindow&) { g_Log.push_back("event show"); });
        manager->onWindowHide.Add([](BaseWindow&) { g_Log.push_back("event hide"); });
        manager->onWindowDestroy.Add([](BaseWindow&) { g_Log.push_back("event destroy"); });
    }
    // Returns the lines gathered since the last call and leaves the log empty, so each expectation
    // covers just the steps in between.
    std::vector<std::string> TakeLog() { return std::exchange(g_Log, {}); }
    // Lists the depths in the order the sorted panel query yields them, inactive panels included,
    // so a hidden window can be measured too.
    static std::vector<int> PanelDepths(BaseWindow& w) {
        std::vector<int> out;
        for (auto* p : Core::UITools::GetSortedPanel(w.gameObject(), true)) out.push_back(p->depth());
        return out;
    }
    UIManager* manager = nullptr;
};

TEST_F(UIManagerTest, CreationAndShowRunTheHooksInOrderWithTheSameData) {
    auto data = std::make_shared<UIWindowContextData>("probe");
    WindowA* a = manager->ShowWindow<WindowA>(data);
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(TakeLog(),
              (std::vector<std::string>{"1:OnAwake", "1:OnInitProperty", "1:OnInit", "1:OnInitEnd",
                                        "1:OnBeforeShow", "1:OnShow", "1:OnAfterShow", "event show"}));
    EXPECT_TRUE(a->IsShown());
    EXPECT_FALSE(a->IsLock());
    EXPECT_EQ(a->gameObject()->parent()->name(), "PopupRoot");
    // OnStart belongs to the first frame, not to creation, so it appears only after this step.
    Step();
    EXPECT_EQ(TakeLog(), std::vector<std::string>{"1:OnStart"});

    bool done = false;
    manager->HideWindow(a, [&] {
        done = true;
        g_Log.push_back("callback");
    });
    // Without an exit animation the hide completes inside the call, so the callback has already
    // run. The log below also fixes its place: after OnAfterHide and before the hide event.
    EXPECT_TRUE(done);
    EXPECT_EQ(TakeLog(), (std::vector<std::string>{"1:OnBeforeHide", "1:OnHide", "1:OnAfterHide", "callback",
                                                   "event hide"}));
    EXPECT_FALSE(a->gameObject()->activeSelf());
}

TEST_F(UIManagerTest, AnAnimatedWindowStaysLockedAndIgnoresClicksUntilItsAnimationEnds) {
    Animated* w = manager->ShowWindow<Animated>();
    // The show event does not wait for the animation; OnAfterShow does, and is therefore absent
    // here.
    EXPECT_EQ(TakeLog(),
              (std::vector<std::string>{"4:OnAwake", "4:OnInitProperty", "4:OnInit", "4:OnInitEnd",
                                        "4:OnBeforeShow", "4:OnShow", "4:EnterAnimation", "event show"}));
    EXPECT_TRUE(w->IsLock());
    SceneObject* ok = w->gameObject()->FindChild("btn_ok");
    // The tap lets frames pass, which is why OnStart turns up in the log while the click does not.
    Tap(*ok);
    EXPECT_EQ(TakeLog(), std::vector<std::string>{"4:OnStart"});  // the click was ignored
    manager->HideWindow(w);                                       // refused while locked
    EXPECT_TRUE(w->IsShown());
    w->enterDone();
    w->enterDone();  // a second report changes nothing
    EXPECT_EQ(TakeLog(), std::vector<std::string>{"4:OnAfterShow"});
    Tap(*ok);
    EXPECT_EQ(TakeLog(), std::vector<std::string>{"4:click btn_ok"});

    manager->HideWindow(w);
    // The hide event is raised as soon as the exit animation starts. OnHide and OnAfterHide follow
    // only once it reports its end, so a listener must not take the event to mean that the hide
    // hooks have run.
    EXPECT_EQ(TakeLog(), (std::vector<std::string>{"4:OnBeforeHide", "4:ExitAnimation", "event hide"}));
    EXPECT_EQ(manager->ShowWindow<Animated>(), w);  // a show during the exit animation has no effect
    EXPECT_TRUE(TakeLog().empty());
    w->exitDone();
    EXPECT_EQ(TakeLog(), (std::vector<std::string>{"4:OnHide", "4:OnAfterHide"}));
    EXPECT_FALSE(w->IsLock());
}

TEST_F(UIManagerTest, AnAnimationKilledByDeactivationStillUnlocksTheWindow) {
    Animated* w = manager->ShowWindow<Animated>();
    ASSERT_TRUE(w->IsLock());
    w->gameObject()->SetActive(false);  // the animation can never end now
    EXPECT_FALSE(w->IsLock());
    // Deactivating the object releases the lock but is not a hide: the window still counts as
    // shown.
    EXPECT_TRUE(w->IsShown());
}

TEST_F(UIManagerTest, AButtonWithItsOwnHandlerIsNotRoutedToTheWindow) {
    WindowA* a = manager->ShowWindow<WindowA>();
    // Lets the window pass its first frame, so the button is tapped after the window has had its
    // chance to hook up clicks. The handler added in the template must still be the only one to
    // answer.
    Step();
    TakeLog();
    Tap(*a->gameObject()->FindChild("btn_own"));
    EXPECT_EQ(TakeLog(), std::vector<std::string>{"own handler"});
}

TEST_F(UIManagerTest, ADoubleShowRunsNoHookAndDeliversNoData) {
    WindowA* a = manager->ShowWindow<WindowA>(std::make_shared<UIWindowContextData>("first"));
    TakeLog();
    // The existing window comes back, but the new data is dropped. A caller who wants fresh data
    // delivered has to hide the window first.
    EXPECT_EQ(manager->ShowWindow<WindowA>(std::make_shared<UIWindowContextData>("second")), a);
    EXPECT_TRUE(TakeLog().empty());
    EXPECT_EQ(a->seen->name(), "first");
}

TEST_F(UIManagerTest, RestackingPlacesWindowsAboveTheLayerAndNeverIntoTheNextOne) {
    // An empty Popup layer: template depths 0..3 become 300..303.
    WindowA* a = manager->ShowWindow<WindowA>();
    // The order of the panels inside the window is kept; only the base moves, here by 300.
    EXPECT_EQ(PanelDepths(*a), (std::vector<int>{300, 301, 302, 303}));
    EXPECT_EQ(a->MinPanelDepth(), 300);
    // A second window lies one above the first's highest panel and becomes the top window.
    WindowB* b = manager->ShowWindow<WindowB>();
    EXPECT_EQ(b->MinPanelDepth(), 304);
    EXPECT_EQ(manager->GetCurrentTopWindow(), b);
    // Re-showing them alternately packs the layer instead of climbing into Popup2 (400).
    for (int i = 0; i < 40; ++i) {
        // Each window takes four depths. If every show simply went above the current top, B at 304
        // would be followed by 308, 312 and so on, and the 24th of these 80 shows would start at
        // 304 + 24 * 4 = 400, inside the next layer.
        manager->HideWindow(a, false);
        manager->ShowWindow<WindowA>(false);
        manager->HideWindow(b, false);
        manager->ShowWindow<WindowB>(false);
    }
    for (BaseWindow* w : {static_cast<BaseWindow*>(a), static_cast<BaseWindow*>(b)})
        for (int d : PanelDepths(*w)) {
            EXPECT_GE(d, 300);
            EXPECT_LT(d, 400);
        }
    EXPECT_EQ(manager->GetCurrentTopWindow(), b);
    // Packing must not swap the windows: the one shown last stays on top.
    EXPECT_GT(b->MinPanelDepth(), a->MinPanelDepth());
}

TEST_F(UIManagerTest, TheBackKeyReachesOnlyTheTopWindowAlsoWhenLocked) {
    manager->ShowWindow<WindowA>();
    Animated* top = manager->ShowWindow<Animated>();  // locked by its enter animation
    ASSERT_TRUE(top->IsLock());
    TakeLog();
    PressBack();
    const auto log = TakeLog();
    // Lines are counted instead of comparing the whole log, since the frames run by the key press
    // can also add OnStart lines.
    EXPECT_EQ(std::count(log.begin(), log.end(), "4:back"), 1);
    EXPECT_EQ(std::count(log.begin(), log.end(), "1:back"), 0);
}

TEST_F(UIManagerTest, GetWindowFlagMatrix) {
    // The first flag allows creation, the second asks for a hidden window to be shown. A newly
    // created window is shown even when the second flag is false.
    EXPECT_EQ(manager->GetWindow<WindowA>(false, true), nullptr);  // no window, no creation
    WindowA* a = manager->GetWindow<WindowA>(true, false);         // created and shown
    ASSERT_NE(a, nullptr);
    EXPECT_TRUE(a->IsShown());
    manager->HideWindow(a, false);
    EXPECT_EQ(manager->GetWindow<WindowA>(false, false), a);
    EXPECT_FALSE(a->IsShown());  // returned hidden
    EXPECT_EQ(manager->GetWindow<WindowA>(false, true), a);
    EXPECT_TRUE(a->IsShown());  // shown again
}

TEST_F(UIManagerTest, ARefusedHideStillRunsItsCallbackOnce) {
    int calls = 0;
    manager->HideWindow<WindowA>([&] { ++calls; });  // no such window
    // The callback tells a caller that the request is finished, not that a window was hidden. Code
    // that waits for it goes on either way, but must check the state itself.
    EXPECT_EQ(calls, 1);
    Animated* w = manager->ShowWindow<Animated>();
    manager->HideWindow(w, [&] { ++calls; });  // locked
    EXPECT_EQ(calls, 2);
    EXPECT_TRUE(w->IsShown());
}

TEST_F(UIManagerTest, DestroyAllWindowKeepsTheSurvivorsInTheirState) {
    manager->ShowWindow<WindowA>();
    Keeper* keeper = manager->ShowWindow<Keeper>();
    Step();
    TakeLog();
    manager->DestroyAllWindow();
    // The event is raised during the call, while the window's own OnDestroyWindow arrives with the
    // next frame. Just one event appears, because the surviving window is left alone.
    EXPECT_EQ(TakeLog(), std::vector<std::string>{"event destroy"});
    Step();
    EXPECT_EQ(TakeLog(), std::vector<std::string>{"1:OnDestroyWindow"});
    EXPECT_EQ(manager->GetWindow<WindowA>(false, false), nullptr);
    EXPECT_EQ(manager->GetWindow<Keeper>(false, false), keeper);
    EXPECT_TRUE(keeper->IsShown());
}

TEST_F(UIManagerTest, DestroyingAShownWindowRaisesOnlyTheDestroyEvent) {
    manager->ShowWindow<WindowA>();
    Step();
    TakeLog();
    manager->DestroyWindow<WindowA>();
    Step();
    // No hide hook and no hide event run on this path, so cleanup that must also happen on
    // destruction belongs in OnDestroyWindow.
    EXPECT_EQ(TakeLog(), (std::vector<std::string>{"event destroy", "1:OnDestroyWindow"}));
    // With no window left the result is an empty optional, which callers have to test before
    // reading it.
    EXPECT_FALSE(manager->GetAllShownWindows().has_value());
}

TEST_F(UIManagerTest, CloseDestroysHiddenWindowsAtOnceAndLockedOnesWhenTheyUnlock) {
    WindowA* a = manager->ShowWindow<WindowA>();
    manager->HideWindow(a, false);
    a->Close(true);
    EXPECT_EQ(manager->GetWindow<WindowA>(false, false), nullptr);

    Animated* w = manager->ShowWindow<Animated>();
    w->Close(true);  // locked by its enter animation
    // The request is remembered rather than refused: the window stays registered until its lock
    // ends.
    EXPECT_NE(manager->GetWindow<Animated>(false, false), nullptr);
    w->enterDone();  // unlocked: the close goes on with the exit animation
    ASSERT_TRUE(w->exitDone);
    // Destruction waits for the exit animation as well, so a close during the enter animation
    // needs both completion reports.
    w->exitDone();
    EXPECT_EQ(manager->GetWindow<Animated>(false, false), nullptr);
}

TEST_F(UIManagerTest, AClassWithoutTemplatePathCannotBeCreated) {
    EXPECT_EQ(manager->ShowWindow<NoPath>(), nullptr);
    // The failure is logged twice, once for the missing path and once for the failed creation, and
    // ShowWindow returns null instead of throwing.
    EXPECT_EQ(CountLog("can't get windowPrefabPath from Attribute! windowId = NoPath"), 1);
    EXPECT_EQ(CountLog("CreateWindow() failed! window = NoPath"), 1);
}

TEST_F(UIManagerTest, ABlackMaskSitsBehindTheWindowAndReportsItsClicks) {
    struct Masked : Probe<5> {
        // Assigned here because the mask mode is taken over during creation.
        Masked() { mask = UIWindowBgMaskMode::Black; }
    };
    Masked* w = manager->ShowWindow<Masked>();
    ASSERT_TRUE(w->HasColliderBg());
    SceneObject* mask = w->BgMaskObject();
    auto* widget = mask->GetComponent<Engine::UI::UIWidget>();
    EXPECT_EQ(widget->depth(), -10);
    EXPECT_FLOAT_EQ(widget->alpha(), 0.6f);
    // One object lies between the mask and the window root, and the root itself carries the panel
    // of depth 0.
    EXPECT_EQ(mask->parent()->parent(), w->gameObject());  // in the lowest panel
    Step();
    TakeLog();
    // The point is away from both buttons, so the mask is what receives the press. Press and
    // release are sent in separate frames to form a click.
    camera->SubmitTouch(0, Engine::TouchPhase::Began, {50, 50});  // a corner of the screen
    Step();
    camera->SubmitTouch(0, Engine::TouchPhase::Ended, {50, 50});
    Step();
    EXPECT_EQ(TakeLog(), std::vector<std::string>{"5:mask"});
    manager->HideWindow(w, false);
    manager->ShowWindow<Masked>(false);
    EXPECT_EQ(w->BgMaskObject(), mask);  // built once
}

TEST_F(UIManagerTest, DelayDoActionRunsOnGameTimeOnlyWhileTheWindowExists) {
    WindowA* a = manager->ShowWindow<WindowA>();
    int ran = 0;
    // A negative delay is accepted and the action runs by the next frame. The null action after it
    // must be harmless.
    a->DelayDoAction(-1.f, [&] { ++ran; });
    a->DelayDoAction(0.5f, nullptr);
    Step();
    EXPECT_EQ(ran, 1);
    a->DelayDoAction(0.5f, [&] { ++ran; });
    manager->DestroyWindow<WindowA>();
    // Runs well past the 0.5 s delay: the pending action went away with its window, so the count
    // stays at 1.
    RunFor(1.0);
    EXPECT_EQ(ran, 1);
}

TEST_F(UIManagerTest, TweensStartAtFromWaitAFrameAndEndExactlyAtTo) {
    WindowA* a = manager->ShowWindow<WindowA>();
    SceneObject& target = engine().CreateObject("target", a->gameObject());
    int done = 0;
    // Even with zero duration the start value is applied at once and the end value with the
    // callback a frame later, so a caller can still finish its setup after this call.
    a->MoveTo(&target, {1, 2, 3}, {5, 6, 7}, 0.f, [&] { ++done; });
    EXPECT_EQ(target.transform().localPosition(), glm::vec3(1, 2, 3));
    EXPECT_EQ(done, 0);
    Step();
    EXPECT_EQ(target.transform().localPosition(), glm::vec3(5, 6, 7));
    EXPECT_EQ(done, 1);

    a->ScaleTo(&target, glm::vec3(0), glm::vec3(2), 1.f);  // linear and clamped
    RunFor(0.5);
    EXPECT_NEAR(target.transform().localScale().x, 1.f, 0.05f);
    Engine::Time::SetTimeScale(0.f);  // scaled game time: a paused game holds the tween
    RunFor(1.0);
    EXPECT_NEAR(target.transform().localScale().x, 1.f, 0.05f);
    Engine::Time::SetTimeScale(1.f);
    // Half a second had passed before the pause, so 0.5 + 0.6 = 1.1 s exceeds the duration and the
    // scale must be exactly 2.
    RunFor(0.6);
    EXPECT_EQ(target.transform().localScale(), glm::vec3(2));

    float peak = 0.f;
    // The curve's result is not clamped: at p = 0.96 it gives 1.44, which puts x at 14.4, beyond
    // the target of 10. It returns 1 at p = 1, so the tween still ends exactly on the target.
    a->MoveTo(
        &target, glm::vec3(0), glm::vec3(10, 0, 0), 1.f, [&] { ++done; },
        [](float p) { return p < 1.f ? p * 1.5f : 1.f; });  // a curve may overshoot
    for (int i = 0; i < 70; ++i) {
        Step();
        peak = std::max(peak, target.transform().localPosition().x);
    }
    EXPECT_GT(peak, 14.f);
    EXPECT_EQ(target.transform().localPosition().x, 10.f);
    EXPECT_EQ(done, 2);

    a->MoveTo(nullptr, glm::vec3(0), glm::vec3(1), 1.f, [&] { ++done; });  // no target: done at once
    EXPECT_EQ(done, 3);
}

TEST_F(UIManagerTest, TheWindowServiceDestroysWindowsForTheScenes) {
    Game::UI::UIFramework::Install();
    manager->ShowWindow<WindowA>();
    Game::UIHooks::WindowService().DestroyAllWindow();
    EXPECT_EQ(manager->GetWindow<WindowA>(false, false), nullptr);
    bool closed = false;
    // No loading page was opened in this test, yet the callback runs, so a scene waiting on it is
    // not held up.
    Game::UIHooks::WindowService().CloseLoadingPage([&] { closed = true; });
    EXPECT_TRUE(closed);
}

}  // namespace

TEST_F(UIManagerTest, TheGameUtilitiesMeasureTableVectorsAndLengthsInTheManagersRoot) {
    // An orthographic main camera at the origin looking along +z, 5 world units to half the screen.
    Engine::Screen::SetSize(Engine::UI::UIRoot::kDesignWidth, Engine::UI::UIRoot::kDesignHeight);
    SceneObject& o = engine().CreateObject("Main Camera");
    o.SetTag("MainCamera");
    auto& mainCamera = o.AddComponent<Engine::Camera>();
    mainCamera.SetOrthographic(true);
    // Half the screen height is 5 world units, so the full 10 units cover the 1080 UI units of the
    // root and one world unit is 108.
    mainCamera.SetOrthographicSize(5.f);
    // The manager hands its root to the utilities when it starts; without it a vector would be zero.
    const glm::vec3 up = Game::GameUtil::TransformWorldVector_To_UIWorldVector({0, 2, 0});
    EXPECT_NEAR(up.x, 0.f, 1e-3f);
    EXPECT_NEAR(up.y, 108.f, 1e-2f);  // normalised first: one world unit is 1080 / 10 UI units
    // Unlike the vector above, a length is not normalised: 5 * 108 = 540.
    EXPECT_NEAR(Game::GameUtil::WorldLength_To_UILength(5.f), 540.f, 1e-2f);
}
