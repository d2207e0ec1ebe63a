/*
 * Turns the widgets under a UI root into batched draw calls. CollectWidgets walks the active tree
 * and sorts what it finds; Build then fills each widget's geometry, works out its clip rectangle
 * and material, and appends the vertices to the previous call or to a new one. The calls hold raw
 * widget pointers, so those are usable only while the widgets exist.
 */
#include "engine/ui/UIDrawList.h"

#include <algorithm>
#include <map>

#include "engine/ui/UIPanel.h"
#include "engine/ui/UIRoot.h"
#include "engine/ui/UIWidget.h"

namespace Engine::UI {
namespace {

void Walk(SceneObject& o, std::vector<UIWidget*>& out) {
    // An inactive object hides its whole subtree, because the walk returns before reaching the
    // children.
    if (!o.activeInHierarchy()) return;
    for (const auto& c : o.components())
        if (auto* w = dynamic_cast<UIWidget*>(c.get()); w && w->enabled() && !o.destroyQueued())
            out.push_back(w);
    for (SceneObject* child : o.children()) Walk(*child, out);
}

/// The clip rectangle of a panel and its clipping parents in world space.
bool PanelClip(const UIPanel* panel, Rect& clip, glm::vec2& softness) {
    bool any = false;
    for (const UIPanel* p = panel; p; p = p->parentPanel()) {
        if (!p->clipsChildren()) continue;
        auto c = p->worldCorners();
        Rect r{glm::min(glm::vec2(c[0]), glm::vec2(c[2])), glm::max(glm::vec2(c[0]), glm::vec2(c[2]))};
        // The innermost clipping panel sets the softness; outer ones only narrow the rectangle.
        // Disjoint rectangles intersect to an empty one, and the result still counts as clipped.
        if (!any) softness = p->clipSoftness();
        clip = any ? clip.Intersect(r) : r;
        any = true;
    }
    return any;
}

}  // namespace

std::vector<UIWidget*> UIDrawList::CollectWidgets(const UIRoot& root) {
    std::vector<UIWidget*> widgets;
    Walk(root.sceneObject(), widgets);
    // Group by panel (panels by depth, then by first appearance), then by widget depth.
    std::map<const UIPanel*, int> firstSeen;
    // emplace keeps the first entry, so widgets on panels A, B, A give A rank 0 and B rank 1.
    for (UIWidget* w : widgets) firstSeen.emplace(w->panel(), static_cast<int>(firstSeen.size()));
    std::stable_sort(widgets.begin(), widgets.end(), [&](UIWidget* a, UIWidget* b) {
        const UIPanel* pa = a->panel();
        const UIPanel* pb = b->panel();
        if (pa != pb) {
            int da = pa ? pa->depth() : 0, db = pb ? pb->depth() : 0;
            if (da != db) return da < db;
            return firstSeen[pa] < firstSeen[pb];
        }
        return a->depth() < b->depth();
    });
    return widgets;
}

std::vector<UIDrawCall> UIDrawList::Build(const UIRoot& root) {
    std::vector<UIDrawCall> calls;
    UIGeometry g;
    for (UIWidget* w : CollectWidgets(root)) {
        g.Clear();
        w->OnFill(g);
        if (w->onPostFill) w->onPostFill(*w, g);
        if (g.Empty()) continue;
        UIDrawCall call;
        // Read after OnFill: a label without a font picks its default there and has no texture
        // before.
        call.texture = w->mainTexture();
        call.clipped = PanelClip(w->panel(), call.clip, call.softness);
        call.material.SetFloat("_GrayScale", w->grayScale());
        if (w->onRender) w->onRender(*w, call.material);
        const glm::mat4 m = w->transform().localToWorldMatrix();
        // Only the last call is a candidate, which keeps the drawing order: textures A, B, A make
        // three calls, not two. Values set by onRender are compared too, so they can split a
        // batch.
        bool merge = !calls.empty() && calls.back().texture == call.texture &&
                     calls.back().clipped == call.clipped &&
                     (!call.clipped ||
                      (calls.back().clip.min == call.clip.min && calls.back().clip.max == call.clip.max &&
                       calls.back().softness == call.softness)) &&
                     calls.back().material == call.material;
        UIDrawCall& target = merge ? calls.back() : (calls.push_back(std::move(call)), calls.back());
        target.widgets.push_back(w);
        for (const UIVertex& v : g.vertices) {
            UIVertex t = v;
            t.position = glm::vec3(m * glm::vec4(v.position, 1.f));
            target.vertices.push_back(t);
        }
    }
    return calls;
}

}  // namespace Engine::UI
