#include "engine/ui/UIRect.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UIWidget.h"

namespace Engine::UI {

UIRect* UIRect::parentRect() const {
    // A widget on the same object as its panel takes the panel as its parent rect.
    if (dynamic_cast<const UIWidget*>(this)) {
        if (UIPanel* p = sceneObject().GetComponent<UIPanel>()) return p;
    }
    for (SceneObject* o = sceneObject().parent(); o; o = o->parent()) {
        if (UIWidget* w = o->GetComponent<UIWidget>()) return w;
        if (UIPanel* p = o->GetComponent<UIPanel>()) return p;
    }
    return nullptr;
}

float UIRect::finalAlpha() const {
    const UIRect* parent = parentRect();
    return localAlpha() * (parent ? parent->finalAlpha() : 1.f);
}

}  // namespace Engine::UI
