/*
 * Turns queued touch events into calls on the UIEventHandler components of the object under the
 * touch. Update lets touchSource submit events and then dispatches them in order; each touch lives
 * in m_Touches from Began until it ends or is cancelled. The object found by the ray cast at Began
 * receives all later drag, release and click calls, even when the finger has moved off it.
 * Handlers may change the scene during a call, so the dispatch code checks again what is alive
 * after calling them.
 */
#include "engine/ui/UICamera.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/ui/UIBoxCollider.h"
#include "engine/ui/UIEventHandler.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UIRoot.h"
#include "engine/ui/UIWidget.h"

namespace Engine::UI {

std::function<void(UICamera&)> UICamera::touchSource;
const UITouch* UICamera::currentTouch = nullptr;
glm::vec2 UICamera::lastTouchPosition{0.f};
glm::vec3 UICamera::lastWorldPosition{0.f};

namespace {
std::vector<UICamera*>& Cameras() {
    static std::vector<UICamera*> cameras;
    return cameras;
}

/// Depth of a collider's object: its own widget's, else the lowest of the widgets below it.
void RaycastDepth(const SceneObject& object, int& panelDepth, int& widgetDepth) {
    // These values stand when the object has no widget of its own and no enabled widget below it.
    UIPanel* panel = UIPanel::Find(object);
    panelDepth = panel ? panel->depth() : 0;
    widgetDepth = 0;
    if (auto* w = object.GetComponent<UIWidget>()) {
        widgetDepth = w->depth();
        return;
    }
    bool found = false;
    for (UIWidget* w : object.GetComponentsInChildren<UIWidget>()) {
        if (!w->enabled()) continue;
        UIPanel* p = w->panel();
        int pd = p ? p->depth() : 0;
        // Compares panel depth first, then widget depth: widgets at (2, 0), (1, 5) and (1, 3) give
        // (1, 3). Taking the lowest lets controls with greater depths inside a large touch area
        // win over the area itself.
        if (!found || pd < panelDepth || (pd == panelDepth && w->depth() < widgetDepth)) {
            panelDepth = pd;
            widgetDepth = w->depth();
            found = true;
        }
    }
}
}  // namespace

// Cameras are listed in the order of their Awake calls, so among several active ones the earliest
// wins.
UICamera* UICamera::main() {
    for (UICamera* c : Cameras())
        if (c->isActiveAndEnabled()) return c;
    return nullptr;
}

void UICamera::Awake() {
    Cameras().push_back(this);
}
void UICamera::OnDestroy() {
    std::erase(Cameras(), this);
    if (currentTouch && Cameras().empty()) currentTouch = nullptr;
}

UIRoot* UICamera::root() const {
    return sceneObject().GetComponentInParent<UIRoot>(true);
}

glm::vec3 UICamera::ScreenToUI(glm::vec2 screen) const {
    UIRoot* r = root();
    const glm::vec2 half = glm::vec2(UIRoot::screenSize()) * 0.5f;
    const float adjust = r ? r->pixelSizeAdjustment() : 1.f;
    // The origin moves from the bottom-left corner to the screen centre before scaling. On a
    // 1920x1080 screen with an adjustment of 0.5, the point (1920, 1080) becomes (480, 270) in the
    // root's space.
    glm::vec3 local((screen - half) * adjust, 0.f);
    return r ? r->transform().TransformPoint(local) : local;
}

glm::vec2 UICamera::UIToScreen(const glm::vec3& world) const {
    UIRoot* r = root();
    glm::vec3 local = r ? r->transform().InverseTransformPoint(world) : world;
    const float adjust = r ? r->pixelSizeAdjustment() : 1.f;
    // Undoes ScreenToUI step by step, so the two must change together.
    return glm::vec2(local) / adjust + glm::vec2(UIRoot::screenSize()) * 0.5f;
}

std::vector<UIHit> UICamera::Raycast(glm::vec2 screen, int maxHits,
                                     const std::vector<const SceneObject*>& exclude,
                                     bool excludeChildren) const {
    std::vector<UIHit> hits;
    UIRoot* r = root();
    if (!r || maxHits <= 0) return hits;
    const glm::vec3 world = ScreenToUI(screen);
    auto excluded = [&](const SceneObject& o) {
        for (const SceneObject* e : exclude) {
            if (!e) continue;
            if (e == &o || (excludeChildren && o.IsChildOf(*e))) return true;
        }
        return false;
    };
    for (UIBoxCollider* c : r->sceneObject().GetComponentsInChildren<UIBoxCollider>()) {
        if (!c->enabled() || excluded(c->sceneObject()) || !c->Contains(world)) continue;
        // A collider can contain the point and still not count, when its panel reports that point
        // as not visible.
        if (UIPanel* p = UIPanel::Find(c->sceneObject()); p && !p->IsVisible(world)) continue;
        UIHit h;
        h.object = &c->sceneObject();
        h.collider = c;
        h.point = world;
        RaycastDepth(*h.object, h.panelDepth, h.widgetDepth);
        hits.push_back(h);
    }
    // Later in the tree draws later, so among equal depths the later one is on top.
    std::reverse(hits.begin(), hits.end());
    // Panel depth decides first: panel 2 with widget 0 lies above panel 1 with widget 99. The sort
    // must be stable, or the reversed tree order among equal depths would be lost.
    std::stable_sort(hits.begin(), hits.end(), [](const UIHit& a, const UIHit& b) {
        return a.panelDepth != b.panelDepth ? a.panelDepth > b.panelDepth : a.widgetDepth > b.widgetDepth;
    });
    // Trimming comes after sorting, so a limit of 1 yields the topmost hit and not merely the
    // first found.
    if (static_cast<int>(hits.size()) > maxHits) hits.resize(static_cast<size_t>(maxHits));
    return hits;
}

SceneObject* UICamera::TopObject(glm::vec2 screen) const {
    std::vector<UIHit> hits = Raycast(screen, 1);
    return hits.empty() ? nullptr : hits.front().object;
}

bool UICamera::IsPressed(const SceneObject& object) const {
    for (const auto& [id, t] : m_Touches)
        if (t.pressed.Get() == &object) return true;
    return false;
}

void UICamera::SubmitTouch(int id, TouchPhase phase, glm::vec2 screen) {
    m_Queue.push_back({id, phase, screen});
}

void UICamera::Update() {
    if (touchSource) touchSource(*this);
    ProcessTouches();
}

void UICamera::ProcessTouches() {
    while (!m_Queue.empty()) {
        // The event is copied and removed before dispatch because a handler may submit more
        // touches. Those join the end of the queue and are handled in this same loop.
        Queued e = m_Queue.front();
        m_Queue.pop_front();
        Dispatch(e);
        // A handler may have destroyed this camera; the remaining events are then dropped.
        if (!IsAlive()) return;
    }
}

template <class F>
void UICamera::Notify(SceneObject* target, F&& call) {
    if (!::Engine::IsAlive(target) || !target->activeInHierarchy()) return;
    Ref<SceneObject> keep(target);
    std::vector<Component*> receivers;
    // The list is copied first because a handler may add or remove components, which would upset a
    // loop over the live container.
    for (const auto& c : target->components()) receivers.push_back(c.get());
    for (Component* c : receivers) {
        // Checked before each call, since an earlier receiver may have destroyed the object or
        // disabled a later receiver.
        if (!keep || !::Engine::IsAlive(c) || !c->isActiveAndEnabled()) continue;
        if (auto* h = dynamic_cast<UIEventHandler*>(c)) Engine::Guard("UICamera event", [&] { call(*h); });
    }
}

void UICamera::Dispatch(const Queued& e) {
    lastTouchPosition = e.position;
    lastWorldPosition = ScreenToUI(e.position);
    if (e.phase == TouchPhase::Began) {
        // A touch that began again without having ended: release what it held first.
        if (m_Touches.count(e.id)) {
            // Cancelling at the touch's last known position gives a zero delta, and a cancelled
            // touch never clicks.
            Dispatch({e.id, TouchPhase::Canceled, m_Touches[e.id].position});
            // The nested Dispatch set both values to the old touch's position, so they are set
            // again for the new one.
            lastTouchPosition = e.position;
            lastWorldPosition = ScreenToUI(e.position);
        }
        UITouch t;
        t.id = e.id;
        t.position = e.position;
        SceneObject* top = TopObject(e.position);
        t.pressed = top;
        t.current = top;
        // Stored before the handlers run, so IsPressed already returns true for the object inside
        // OnPress. A touch on empty space is stored too, with a null pressed object.
        UITouch& touch = m_Touches[e.id] = t;
        currentTouch = &touch;
        Notify(top, [](UIEventHandler& h) { h.OnPress(true); });
        currentTouch = nullptr;
        return;
    }
    auto it = m_Touches.find(e.id);
    if (it == m_Touches.end()) return;  // a move or end without a begin
    UITouch& touch = it->second;
    touch.delta = e.position - touch.position;
    touch.totalDelta += touch.delta;
    touch.position = e.position;
    touch.current = TopObject(e.position);
    currentTouch = &touch;

    if (e.phase == TouchPhase::Moved || e.phase == TouchPhase::Stationary) {
        // This is the straight distance from the starting point, not the path length: 5 pixels
        // right and 5 back give 0. Once clickable is cleared, though, moving back does not restore
        // it. With the default thresholds a net move of 10 pixels starts a drag and can still end
        // in a click.
        const float moved = glm::length(touch.totalDelta);
        if (moved > clickThreshold) touch.clickable = false;
        if (touch.pressed && touch.delta != glm::vec2(0.f)) {
            if (!touch.dragStarted && moved > dragThreshold) {
                touch.dragStarted = true;
                Notify(touch.pressed.Get(), [](UIEventHandler& h) { h.OnDragStart(); });
            }
            // The event that starts the drag also delivers its own delta, but earlier movement is
            // not made up: after two moves of 5 pixels, OnDrag first reports 5, not 10.
            if (touch.dragStarted) {
                glm::vec2 d = touch.delta;
                Notify(touch.pressed.Get(), [d](UIEventHandler& h) { h.OnDrag(d); });
            }
        }
        currentTouch = nullptr;
        return;
    }

    // Ended or cancelled: drag end, release, then the click when it ended where it began.
    UITouch done = touch;
    // The handlers get a local copy because the erase below invalidates touch. Erasing first means
    // IsPressed no longer counts this touch during the release and click calls. currentTouch must
    // be cleared before the copy goes out of scope.
    currentTouch = &done;
    m_Touches.erase(it);
    if (done.dragStarted) Notify(done.pressed.Get(), [](UIEventHandler& h) { h.OnDragEnd(); });
    Notify(done.pressed.Get(), [](UIEventHandler& h) { h.OnPress(false); });
    // Testing done.pressed keeps a touch that began and ended over nothing from matching as null
    // against null.
    if (e.phase == TouchPhase::Ended && done.clickable && done.pressed &&
        done.pressed.Get() == done.current.Get())
        Notify(done.pressed.Get(), [](UIEventHandler& h) { h.OnClick(); });
    currentTouch = nullptr;
}

}  // namespace Engine::UI
