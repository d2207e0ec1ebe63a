#pragma once
// UIDrawList: what a UI root draws this frame, in order, as batches of vertices in UI world space.
// Panels draw by depth, the widgets of a panel by depth; equal depths keep the tree order. Without
// GL, so the order and content can be checked headless; UIRenderer draws the list.
#include <memory>
#include <vector>

#include "engine/ui/UIGeometry.h"
#include "engine/ui/UIMaterial.h"
#include "engine/ui/UIMath.h"

namespace Engine::UI {

class UIRoot;
class UIWidget;

struct UIDrawCall {
    std::shared_ptr<UITextureData> texture;  ///< null = untextured
    std::vector<UIVertex> vertices;          ///< quads, world space
    bool clipped = false;
    Rect clip;                ///< world space, when clipped
    glm::vec2 softness{0.f};  ///< fading edge inside the clip rectangle
    UIMaterial material;      ///< "_GrayScale" and what render callbacks set
    std::vector<UIWidget*> widgets;
};

class UIDrawList {
public:
    /// Visible widgets under the root in drawing order.
    static std::vector<UIWidget*> CollectWidgets(const UIRoot& root);
    /// The widgets' geometry batched into draw calls.
    static std::vector<UIDrawCall> Build(const UIRoot& root);
};

}  // namespace Engine::UI
