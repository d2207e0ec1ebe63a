/*
 * Puts two invisible spacers beside the list object and passes each item the list wants filled to
 * whatever onItemShow holds at that moment, then takes the spacers down again on destruction.
 */
#include "ui/List/ScrollWrapContent.h"

#include <climits>

#include "engine/core/Engine.h"
#include "engine/ui/UIWidget.h"

namespace Game::UI {

ScrollWrapContent* ScrollWrapContent::Get(Engine::SceneObject* object) {
    return object ? &object->GetOrAddComponent<ScrollWrapContent>() : nullptr;
}

void ScrollWrapContent::OnAwake() {
    Engine::SceneObject* parent = sceneObject().parent();
    auto spacer = [&](const char* name) {
        Engine::SceneObject& o = sceneObject().engine().CreateObject(name, parent);
        auto& w = o.AddComponent<Engine::UI::UIWidget>();  // draws nothing, counts for the bounds
        w.SetDepth(INT_MAX);
        return Engine::Ref<Engine::UI::UIWidget>(&w);
    };
    invisibleWidgetStart = spacer("start_flag");
    invisibleWidgetEnd = spacer("end_flag");
    _updateItemCallback = [this](Engine::SceneObject& item, int index) {
        if (onItemShow) onItemShow(item, index);
    };
}

void ScrollWrapContent::OnDestroyed() {
    // The spacers are siblings of the list, not its children, so they are destroyed here
    // explicitly; one already gone is skipped.
    for (auto* spacer : {invisibleWidgetStart.Get(), invisibleWidgetEnd.Get()})
        if (spacer) spacer->sceneObject().engine().Destroy(&spacer->sceneObject());
    invisibleWidgetStart = {};
    invisibleWidgetEnd = {};
}

}  // namespace Game::UI
