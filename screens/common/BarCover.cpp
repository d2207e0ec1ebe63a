/*
 * Recomputes which bars are visible whenever a window shows or hides. Follow subscribes to the
 * manager once, and both events lead to Apply, which undoes its previous hiding and starts over
 * from the windows now shown. The shared CoverState remembers what was hidden, so bars that other
 * code switched off stay off.
 */
#include "screens/common/BarCover.h"

#include <algorithm>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "ui/Core/BaseWindow.h"
#include "ui/Core/UIManager.h"

namespace Game::Screens {

namespace {

struct CoverState {
    Engine::Ref<Engine::SceneObject> manager;              ///< the object of the manager followed
    std::vector<Engine::Ref<Engine::SceneObject>> hidden;  ///< bars hidden here
};

CoverState& State() {
    static CoverState state;
    return state;
}

/// The active objects named `name` under `root`.
void FindActive(Engine::SceneObject* root, std::string_view name, std::vector<Engine::SceneObject*>& out) {
    // Inactive branches are skipped whole, and the search doesn't look inside a match.
    if (!root || !root->activeSelf()) return;
    if (root->name() == name) {
        out.push_back(root);
        return;
    }
    for (Engine::SceneObject* child : root->children()) FindActive(child, name, out);
}

}  // namespace

void BarCover::Follow() {
    UI::UIManager* manager = UI::UIManager::InstanceNotAutoCreate();
    CoverState& state = State();
    // Each waking bar calls this, so without the check for the same manager the handlers would
    // pile up. A new manager gets its own subscriptions and an empty hidden list.
    if (!manager || (state.manager && state.manager.Get() == manager->gameObject())) return;
    state.manager = manager->gameObject();
    state.hidden.clear();
    manager->onWindowShow.Add([](UI::BaseWindow&) {
        if (UI::UIManager* m = UI::UIManager::InstanceNotAutoCreate()) Apply(*m);
    });
    manager->onWindowHide.Add([](UI::BaseWindow&) {
        if (UI::UIManager* m = UI::UIManager::InstanceNotAutoCreate()) Apply(*m);
    });
}

void BarCover::Apply(UI::UIManager& manager) {
    CoverState& state = State();
    // Restoring comes before the search, since FindActive can't see inactive bars. Refs that have
    // become empty are skipped.
    for (auto& bar : state.hidden)
        if (Engine::SceneObject* go = bar.Get()) go->SetActive(true);
    state.hidden.clear();
    std::vector<UI::BaseWindow*> shown =
        manager.GetAllShownWindows().value_or(std::vector<UI::BaseWindow*>{});
    // Highest panel depth first; windows of equal depth keep the manager's order.
    std::stable_sort(shown.begin(), shown.end(), [](const UI::BaseWindow* a, const UI::BaseWindow* b) {
        return a->MinPanelDepth() > b->MinPanelDepth();
    });
    for (const char* kind : kBars) {
        bool kept = false;  // the topmost window with this bar keeps it
        for (UI::BaseWindow* window : shown) {
            std::vector<Engine::SceneObject*> bars;
            FindActive(window->gameObject(), kind, bars);
            // A window without this kind of bar doesn't claim the place. With a shop at depth 30
            // over a lobby at 10, both with a CoinBar, the shop's stays and the lobby's is hidden.
            if (bars.empty()) continue;
            if (!kept) {
                kept = true;
                continue;
            }
            for (Engine::SceneObject* bar : bars) {
                bar->SetActive(false);
                state.hidden.emplace_back(bar);
            }
        }
    }
}

}  // namespace Game::Screens
