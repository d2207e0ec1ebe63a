#pragma once
// Stateless tools on the widget tree: finding the UI root and children, parenting, render layers, panel
// depths, and the full-screen background mask of a window. Main thread.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {
class SceneObject;
class Transform;
namespace UI {
class UIAtlas;
class UIPanel;
}  // namespace UI
}  // namespace Engine

namespace Game::UI::Core {

struct UITools {
    /// The object of the nearest UI root at or above the target; nullptr when none.
    static Engine::SceneObject* FindUIRoot(Engine::SceneObject* target);
    /// A descendant named `name`: the direct path first, then depth-first over the children in order.
    static Engine::SceneObject* FindDeepChild(Engine::SceneObject* target, std::string_view name);
    /// Makes `child` a child of `target` (world pose not kept); optionally resets its local pose and gives
    /// it and its descendants the target's render layer.
    static void AddChildToTarget(Engine::SceneObject* target, Engine::SceneObject* child,
                                 bool resetPosition = false, bool setLayerFromParent = false);
    static void SetLayer(Engine::SceneObject* target, std::string_view layerName);
    static void SetLayer(Engine::SceneObject* target, int layer);

    /// The panels on the target and its descendants by ascending depth; equal depths keep tree order.
    static std::vector<Engine::UI::UIPanel*> GetSortedPanel(Engine::SceneObject* target,
                                                            bool includeInactive);
    /// The object of the panel with the greatest (isMax) or smallest depth; nullptr when none.
    static Engine::SceneObject* GetPanelDepthMaxMin(Engine::SceneObject* target, bool isMax,
                                                    bool includeInactive);
    /// All panels under the target, inactive ones too, in depth order get minDepth, minDepth + 1, ...
    static void SetTargetMinPanelDepth(Engine::SceneObject* target, int minDepth);
    /// The greatest panel depth under the target; -1 when there is none.
    static int GetTargetMaxPanelDepth(Engine::SceneObject* target, bool includeInactive);
    /// The greatest widget depth under the target; 0 when there is none.
    static int GetTargetMaxWidgetDepth(Engine::SceneObject* target, bool includeInactive);

    /// Builds, or finds, the window's full-screen mask "_WindowBgCollider": an invisible widget when
    /// `isTransparent`, else a sprite of `atlas`; anchored to the UI root, depth -10 in the window's lowest
    /// panel, with a box collider. nullptr when it cannot be built. `isNew` tells whether it was made now.
    static Engine::SceneObject* AddBgColliderToTarget(Engine::SceneObject* target,
                                                      const std::shared_ptr<Engine::UI::UIAtlas>& atlas,
                                                      const std::string& maskSpriteName, bool isTransparent,
                                                      bool& isNew, float alpha);
};

}  // namespace Game::UI::Core
