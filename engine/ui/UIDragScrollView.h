#pragma once
// UIDragScrollView: on an item of a scroll list; its object's presses and drags move the scroll view
// (the nearest one above the item unless set).
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/UIEventHandler.h"
#include "engine/ui/UIScrollView.h"

namespace Engine::UI {

class UIDragScrollView : public Component, public UIEventHandler {
public:
    Ref<UIScrollView> scrollView;

    UIScrollView* Find() {
        if (!scrollView) scrollView = sceneObject().GetComponentInParent<UIScrollView>();
        return scrollView.Get();
    }
    void OnPress(bool pressed) override {
        if (UIScrollView* s = Find()) s->Press(pressed);
    }
    void OnDragStart() override {
        if (UIScrollView* s = Find()) s->DragStarted();
    }
    void OnDrag(glm::vec2 delta) override {
        if (UIScrollView* s = Find()) s->Drag(delta);
    }
};

}  // namespace Engine::UI
