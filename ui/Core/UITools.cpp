/*
 * Helpers that search and edit the scene object tree, in particular panel depths and the
 * background mask of a window. The panel functions all build on GetSortedPanel and so agree on one
 * order, while the mask builder combines the root search, the name search, the panel lookup and
 * the parenting helper. A null target yields null, an empty list or a default number, so a failed
 * lookup can be passed straight in.
 */
#include "ui/Core/UITools.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/Layers.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/UIAtlas.h"
#include "engine/ui/UIBoxCollider.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UIRoot.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UIWidget.h"

namespace Game::UI::Core {

using Engine::SceneObject;
using Engine::UI::UIPanel;

SceneObject* UITools::FindUIRoot(SceneObject* target) {
    for (SceneObject* o = target; o; o = o->parent())
        if (o->GetComponent<Engine::UI::UIRoot>()) return o;
    return nullptr;
}

SceneObject* UITools::FindDeepChild(SceneObject* target, std::string_view name) {
    if (!target || name.empty()) return nullptr;
    // Each level tries the direct lookup before descending, so a match right under the target wins
    // over a deeper one in an earlier branch.
    if (SceneObject* direct = target->FindChild(name)) return direct;
    for (SceneObject* child : target->children())
        if (SceneObject* found = FindDeepChild(child, name)) return found;
    return nullptr;
}

void UITools::AddChildToTarget(SceneObject* target, SceneObject* child, bool resetPosition,
                               bool setLayerFromParent) {
    if (!target || !child) return;
    child->SetParent(target, false);
    if (resetPosition) {
        child->transform().SetLocalScale(glm::vec3(1.f));
        child->transform().SetLocalPosition(glm::vec3(0.f));
        child->transform().SetLocalRotation(glm::quat(1.f, 0.f, 0.f, 0.f));
    }
    // The layer is copied once; a later change of the target's layer does not reach the child.
    if (setLayerFromParent) SetLayer(child, target->layer());
}

void UITools::SetLayer(SceneObject* target, std::string_view layerName) {
    if (layerName.empty()) return;
    SetLayer(target, Engine::Layers::NameToLayer(layerName));
}

void UITools::SetLayer(SceneObject* target, int layer) {
    // A negative layer leaves the tree untouched, which also covers a negative result of
    // NameToLayer in the overload above.
    if (!target || layer < 0) return;
    target->SetLayerRecursively(layer);
}

std::vector<UIPanel*> UITools::GetSortedPanel(SceneObject* target, bool includeInactive) {
    if (!target) return {};
    std::vector<UIPanel*> panels = target->GetComponentsInChildren<UIPanel>(includeInactive);
    std::stable_sort(panels.begin(), panels.end(),
                     [](const UIPanel* a, const UIPanel* b) { return a->depth() < b->depth(); });
    return panels;
}

SceneObject* UITools::GetPanelDepthMaxMin(SceneObject* target, bool isMax, bool includeInactive) {
    std::vector<UIPanel*> panels = GetSortedPanel(target, includeInactive);
    if (panels.empty()) return nullptr;
    return isMax ? &panels.back()->sceneObject() : &panels.front()->sceneObject();
}

void UITools::SetTargetMinPanelDepth(SceneObject* target, int minDepth) {
    int depth = minDepth;
    // Sorting is finished before the first write, so new depths cannot disturb the order. Ties are
    // split in tree order: depths 5, 2, 5 with minDepth 100 become 101, 100, 102.
    for (UIPanel* p : GetSortedPanel(target, true)) p->SetDepth(depth++);
}

int UITools::GetTargetMaxPanelDepth(SceneObject* target, bool includeInactive) {
    std::vector<UIPanel*> panels = GetSortedPanel(target, includeInactive);
    return panels.empty() ? -1 : panels.back()->depth();
}

int UITools::GetTargetMaxWidgetDepth(SceneObject* target, bool includeInactive) {
    if (!target) return 0;
    std::vector<Engine::UI::UIWidget*> widgets =
        target->GetComponentsInChildren<Engine::UI::UIWidget>(includeInactive);
    int best = 0;
    bool any = false;
    for (auto* w : widgets) {
        // The first depth is taken as it is, so widgets that all lie below zero give a negative
        // result: -10 and -3 yield -3, where a maximum started at 0 would yield 0.
        best = any ? std::max(best, w->depth()) : w->depth();
        any = true;
    }
    return best;
}

SceneObject* UITools::AddBgColliderToTarget(SceneObject* target,
                                            const std::shared_ptr<Engine::UI::UIAtlas>& atlas,
                                            const std::string& maskSpriteName, bool isTransparent,
                                            bool& isNew, float alpha) {
    isNew = false;
    if (!target) return nullptr;
    if (!isTransparent && (!atlas || maskSpriteName.empty())) return nullptr;
    SceneObject* uiRoot = FindUIRoot(target);
    if (!uiRoot) return nullptr;

    SceneObject* holder = FindDeepChild(target, "_WindowBg");
    if (!holder) {
        // The holder goes into the lowest panel, inactive ones counted, so that the mask is drawn
        // with the window's rearmost content; a window without panels holds it directly.
        SceneObject* parent = GetPanelDepthMaxMin(target, false, true);
        if (!parent) parent = target;
        holder = &target->engine().CreateObject("_WindowBg", parent);
        AddChildToTarget(parent, holder, true, true);
    }
    // An existing mask is returned unchanged with isNew false: the atlas, sprite name,
    // transparency and alpha of this call have no effect on it.
    if (SceneObject* existing = FindDeepChild(holder, "_WindowBgCollider")) return existing;

    SceneObject& maskObject = target->engine().CreateObject("_WindowBgCollider", holder);
    AddChildToTarget(holder, &maskObject, true, true);
    Engine::UI::UIWidget* widget = nullptr;
    if (isTransparent) {
        widget = &maskObject.AddComponent<Engine::UI::UIWidget>();
    } else {
        auto& sprite = maskObject.AddComponent<Engine::UI::UISprite>();
        sprite.SetAtlas(atlas);
        sprite.SetSpriteName(maskSpriteName);
        sprite.SetType(Engine::UI::UISprite::Type::Sliced);
        widget = &sprite;
    }
    // The anchor is the UI root, not the window, so the mask spans the root's area even when the
    // window is smaller.
    widget->SetAnchor(uiRoot, 0.f, 0.f, 0.f, 0.f);
    widget->UpdateAnchors();
    // Widgets of the same panel need a depth above -10 to be drawn in front of the mask.
    widget->SetDepth(-10);
    widget->SetAlpha(std::clamp(alpha, 0.f, 1.f));
    maskObject.AddComponent<Engine::UI::UIBoxCollider>().autoFit = true;
    isNew = true;
    return &maskObject;
}

}  // namespace Game::UI::Core
