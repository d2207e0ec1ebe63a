#pragma once
// UIEventListener: subscribers for the touch events of one object. Every event passes the object.
#include "engine/core/SceneObject.h"
#include "engine/ui/UIEvent.h"
#include "engine/ui/UIEventHandler.h"

namespace Engine::UI {

class UIEventListener : public Component, public UIEventHandler {
public:
    UIEvent<SceneObject&> onClick;
    UIEvent<SceneObject&, bool> onPress;
    UIEvent<SceneObject&> onDragStart;
    UIEvent<SceneObject&, glm::vec2> onDrag;
    UIEvent<SceneObject&> onDragEnd;

    /// The object's listener, added when it has none.
    static UIEventListener& Get(SceneObject& object) { return object.GetOrAddComponent<UIEventListener>(); }

    void OnClick() override { onClick.Invoke(sceneObject()); }
    void OnPress(bool pressed) override { onPress.Invoke(sceneObject(), pressed); }
    void OnDragStart() override { onDragStart.Invoke(sceneObject()); }
    void OnDrag(glm::vec2 delta) override { onDrag.Invoke(sceneObject(), delta); }
    void OnDragEnd() override { onDragEnd.Invoke(sceneObject()); }
};

}  // namespace Engine::UI
