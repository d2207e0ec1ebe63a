#pragma once
// Touches and keys, polled once per frame at frame start (an engine module). The mouse is touch 0
// (left button); real finger events become further touches. Positions are screen pixels with the
// origin at the bottom left. Escape is the back key. Main thread only.
//
// Queries are static and read the module of the current engine; without one they report nothing.
#include <cstdint>
#include <deque>
#include <functional>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/core/Engine.h"

namespace Engine {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
    int fingerId = 0;
    glm::vec2 position{0.f};
    glm::vec2 deltaPosition{0.f};  ///< since the previous frame (zero in the frame it began)
    float deltaTime = 0.f;         ///< seconds since the previous change of this touch
    int tapCount = 1;
    TouchPhase phase = TouchPhase::Began;
};

/// SDL keycodes. Any other SDL keycode can be cast to Key.
enum class Key : std::int32_t {
    Backspace = 8,
    Tab = 9,
    Return = 13,
    Escape = 27,  ///< the back key
    Space = 32,
    A = 'a',
    D = 'd',
    S = 's',
    W = 'w',
    Right = 79 | (1 << 30),
    Left = 80 | (1 << 30),
    Down = 81 | (1 << 30),
    Up = 82 | (1 << 30),
};

class Input final : public EngineModule {
public:
    Input();
    ~Input() override;

    /// Reads SDL's events (when SDL runs) and the next injected frame; updates touches and keys.
    void OnFrameStart() override;

    // ---- touches ----
    static int touchCount();
    /// Touch by index in this frame's list (0..touchCount-1); a default record when out of range.
    static Touch GetTouch(int index);
    static const std::vector<Touch>& touches();
    static bool touchSupported();

    // ---- keys ----
    static bool GetKey(Key key);      ///< held
    static bool GetKeyDown(Key key);  ///< went down this frame
    static bool GetKeyUp(Key key);    ///< went up this frame

    // ---- UI ----
    /// True when the UI layer reports the point (screen pixels) over one of its widgets.
    static bool IsPointerOverUI(glm::vec2 point);
    /// Set by the UI layer; an empty function clears it.
    static void SetPointerOverUIQuery(std::function<bool(glm::vec2)> query);

    // ---- tests ----
    /// Queues a touch event for a coming frame: Began presses finger `fingerId` at `position`, Moved or
    /// Stationary moves it there, Ended lifts it, Canceled cancels it. Each call is one frame later
    /// than the previous one, unless `sameFrame` joins it to the previous call's frame.
    static void InjectTouch(int fingerId, TouchPhase phase, glm::vec2 position, bool sameFrame = false);
    /// Queues a key press (`down`) or release for a coming frame, as InjectTouch.
    static void InjectKey(Key key, bool down, bool sameFrame = false);
    /// Frames queued and not yet delivered.
    static int pendingInjectedFrames();

private:
    struct DeviceEvent {
        enum Kind { TouchDown, TouchMove, TouchUp, TouchCancel, KeyDown, KeyUp } kind;
        std::int64_t source = 0;  ///< finger source id (mouse -1, injected finger n = -100 - n) or keycode
        glm::vec2 position{0.f};
    };
    struct TrackedTouch {
        std::int64_t source;
        Touch touch;
        glm::vec2 reported{0.f};  ///< position reported last frame
        glm::vec2 latest{0.f};    ///< position from this frame's events
        bool down = true;
        bool canceled = false;
        bool began = true;
        float sinceChange = 0.f;
    };

    static Input* Instance();
    void Apply(const DeviceEvent& e);
    void PollSdl();
    /// Focus went away: device touches are canceled, held keys released.
    void LoseDevices();
    int FreeFingerId(std::int64_t source) const;
    void BuildTouchList();

    std::vector<TrackedTouch> m_Tracked;
    std::vector<Touch> m_Touches;
    std::vector<std::int32_t> m_Held, m_Down, m_Up;
    std::deque<std::vector<DeviceEvent>> m_Injected;
    std::function<bool(glm::vec2)> m_PointerOverUI;
    bool m_MouseDown = false;
    bool m_SawFinger = false;
};

}  // namespace Engine
