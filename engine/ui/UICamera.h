#pragma once
// UICamera: the orthographic view of its UI root and the dispatcher of touches to UI objects.
// Touches arrive as screen points (pixels, bottom-left origin), either submitted directly (tests,
// injected input) or pulled every frame from `touchSource`. The object under a touch is the top one
// of a ray cast of the UI box colliders, ordered by panel depth, then widget depth.
#include <deque>
#include <functional>
#include <map>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/gfx/Input.h"

namespace Engine::UI {

class UIRoot;
class UIBoxCollider;

struct UITouch {
    int id = 0;
    glm::vec2 position{0.f};    ///< screen pixels
    glm::vec2 delta{0.f};       ///< since the previous event of this touch
    glm::vec2 totalDelta{0.f};  ///< since the touch went down
    Ref<SceneObject> pressed;   ///< the object the touch went down on
    Ref<SceneObject> current;   ///< the object under the touch now
    bool dragStarted = false;
    bool clickable = true;  ///< false once it moved past the click threshold
};

struct UIHit {
    SceneObject* object = nullptr;
    UIBoxCollider* collider = nullptr;
    int panelDepth = 0;
    int widgetDepth = 0;
    glm::vec3 point{0.f};  ///< the touch point in UI world space
};

class UICamera : public Component {
public:
    static constexpr int kMaxHits = 50;

    /// Screen pixels a touch must move before it drags, and before it no longer clicks.
    float dragThreshold = 8.f;
    float clickThreshold = 24.f;

    /// Pulls the frame's touches from the platform's input (set by the host); called at each Update.
    static std::function<void(UICamera&)> touchSource;

    /// The first enabled camera, or null.
    static UICamera* main();
    UIRoot* root() const;

    // ---- coordinates ----
    glm::vec3 ScreenToUI(glm::vec2 screen) const;
    glm::vec2 UIToScreen(const glm::vec3& world) const;

    // ---- ray cast ----
    /// Colliders under the screen point, topmost first, at most `maxHits`, leaving out the objects in
    /// `exclude` (and their children when `excludeChildren`).
    std::vector<UIHit> Raycast(glm::vec2 screen, int maxHits = kMaxHits,
                               const std::vector<const SceneObject*>& exclude = {},
                               bool excludeChildren = false) const;
    bool IsOverUI(glm::vec2 screen) const { return !Raycast(screen, 1).empty(); }

    // ---- touches ----
    /// Queues a touch event; events are dispatched in order at the next Update.
    void SubmitTouch(int id, TouchPhase phase, glm::vec2 screen);
    /// Dispatches queued events now.
    void ProcessTouches();
    /// The touch being dispatched (null outside dispatch), and the last touch position seen.
    static const UITouch* currentTouch;
    static glm::vec2 lastTouchPosition;
    static glm::vec3 lastWorldPosition;
    /// True while a touch that went down on the object is held.
    bool IsPressed(const SceneObject& object) const;
    int touchCount() const { return static_cast<int>(m_Touches.size()); }

    void Awake() override;
    void OnDestroy() override;
    void Update() override;

private:
    struct Queued {
        int id;
        TouchPhase phase;
        glm::vec2 position;
    };
    void Dispatch(const Queued& e);
    SceneObject* TopObject(glm::vec2 screen) const;
    template <class F>
    static void Notify(SceneObject* target, F&& call);

    std::deque<Queued> m_Queue;
    std::map<int, UITouch> m_Touches;
};

}  // namespace Engine::UI
