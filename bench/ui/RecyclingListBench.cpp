// A vertical recycling list of N levels scrolled by one screen per frame, headless: the CPU of one
// frame (the scroll, the recycling and refilling of the items, the engine's frame of every widget).
// The cost must not grow with the item count (1000 and 10000 items).
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "engine/core/HeadlessHost.h"
#include "engine/platform/Template.h"
#include "engine/ui/UIBoxCollider.h"
#include "engine/ui/UICamera.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UIRoot.h"
#include "engine/ui/UIScrollView.h"
#include "engine/ui/UISprite.h"
#include "ui/List/ScrollWrapContent.h"

namespace {

using namespace Engine::UI;

void BM_RecyclingListScrollOneScreenPerFrame(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    Engine::HeadlessHost host;
    Engine::Engine& e = host.engine();
    Engine::SceneObject& root = e.CreateObject("UI Root");
    root.AddComponent<UIRoot>();
    e.CreateObject("UI Camera", &root).AddComponent<UICamera>();
    UIPanel& panel = e.CreateObject("Scroll View", &root).AddComponent<UIPanel>();
    panel.SetClipping(UIPanel::Clipping::SoftClip);
    panel.SetBaseClipRegion({0, 0, 440, 720});
    UIScrollView& view = panel.sceneObject().AddComponent<UIScrollView>();
    view.movement = UIScrollView::Movement::Vertical;
    view.restrictWithinPanel = false;
    auto& list = e.CreateObject("Grid", &panel.sceneObject()).AddComponent<Game::UI::ScrollWrapContent>();
    list.itemSize = {420, 116};
    list.itemTemplate = std::make_shared<Engine::Template>("item", [](Engine::SceneObject& item) {
        item.AddComponent<UIWidget>().SetDimensions(420, 104);
        item.AddComponent<UIBoxCollider>();
        item.engine().CreateObject("bg", &item).AddComponent<UISprite>().SetDimensions(420, 104);
        item.engine().CreateObject("name", &item).AddComponent<UILabel>();
    });
    list.maxNum = count;
    long fills = 0;
    list.onItemShow = [&fills](Engine::SceneObject& item, int index) {
        ++fills;
        item.FindChild("name")->GetComponent<UILabel>()->SetText("Level " + std::to_string(index + 1));
    };
    list.Reset(false);
    host.Step();
    fills = 0;

    // Down the list one screen per frame, and back up from its end: every frame scrolls one screen.
    const float screen = 720.f;
    const float end = (count - 8) * 116.f;
    float travelled = 0.f;
    float direction = 1.f;
    for (auto _ : state) {
        if (travelled + screen * direction > end || travelled + screen * direction < 0.f)
            direction = -direction;
        view.MoveRelative({0, screen * direction, 0});
        travelled += screen * direction;
        host.Step();
    }
    state.counters["items_kept"] = static_cast<double>(list.children().size());
    state.counters["fills_per_frame"] =
        benchmark::Counter(static_cast<double>(fills) / static_cast<double>(state.iterations()));
}
BENCHMARK(BM_RecyclingListScrollOneScreenPerFrame)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);

}  // namespace
