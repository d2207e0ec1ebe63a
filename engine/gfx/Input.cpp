/*
 * Turns SDL events and injected test events into per-frame key and touch state. OnFrameStart
 * drives it: it drops finished touches, clears the key edges, polls SDL, plays one injected batch
 * and then builds the touch list. Both kinds of event pass through Apply, so tests take the same
 * path as devices. The static queries read what that step left behind on the current engine's
 * Input, and answer with empty values when there is none.
 */
#include "engine/gfx/Input.h"

#include <SDL.h>

#include <algorithm>

#include "engine/gfx/Screen.h"

namespace Engine {
namespace {
// Sources share one number line: the mouse is -1, SDL fingers are 1 and up, injected finger n is
// -100 - n, so finger 3 is -103. Injected ids must be 0 or more; -1 would give -99, which counts
// as a device.
constexpr std::int64_t kMouseSource = -1;
constexpr std::int64_t InjectedSource(int fingerId) {
    return -100 - static_cast<std::int64_t>(fingerId);
}

// Gives touches() something to return by reference when there is no Input.
const std::vector<Touch>& NoTouches() {
    static const std::vector<Touch> none;
    return none;
}

// The lists hold SDL key codes as PollSdl received them, so the values of Key have to be those
// codes.
bool Contains(const std::vector<std::int32_t>& keys, Key key) {
    return std::find(keys.begin(), keys.end(), static_cast<std::int32_t>(key)) != keys.end();
}

/// Window pixels (origin top left) to screen pixels (origin bottom left) of the drawable.
glm::vec2 FromWindow(Uint32 windowId, float x, float y) {
    float scaleX = 1.f, scaleY = 1.f;
    // The window's own drawable height, not Screen's: in the frame of a resize Screen still has the
    // size of the frame before.
    float height = static_cast<float>(Screen::height());
    if (SDL_Window* window = SDL_GetWindowFromID(windowId)) {
        int ww = 0, wh = 0, dw = 0, dh = 0;
        SDL_GetWindowSize(window, &ww, &wh);
        SDL_GL_GetDrawableSize(window, &dw, &dh);
        // A size of zero would divide by zero or flip around nothing; the unscaled fallback stays
        // in that case, as it does for an unknown window.
        if (ww > 0 && wh > 0 && dw > 0 && dh > 0) {
            // A window of 800x600 with a 1600x1200 drawable has scale 2, so (100, 50) becomes
            // (200, 1100).
            scaleX = static_cast<float>(dw) / static_cast<float>(ww);
            scaleY = static_cast<float>(dh) / static_cast<float>(wh);
            height = static_cast<float>(dh);
        }
    }
    return {x * scaleX, height - y * scaleY};
}
}  // namespace

Input::Input() = default;
Input::~Input() = default;

Input* Input::Instance() {
    Engine* engine = Engine::CurrentOrNull();
    return engine ? engine->GetModule<Input>() : nullptr;
}

void Input::OnFrameStart() {
    // Touches reported as ended or canceled last frame are gone now.
    std::erase_if(m_Tracked, [](const TrackedTouch& t) {
        return t.touch.phase == TouchPhase::Ended || t.touch.phase == TouchPhase::Canceled;
    });
    // Key edges last one frame, and they must be cleared before PollSdl, which records the new
    // ones.
    m_Down.clear();
    m_Up.clear();
    PollSdl();
    if (!m_Injected.empty()) {
        // One batch is played per frame, after the device events. It is moved out first because
        // pop_front destroys the original.
        std::vector<DeviceEvent> frame = std::move(m_Injected.front());
        m_Injected.pop_front();
        for (const DeviceEvent& e : frame) Apply(e);
    }
    // Comes last, since a touch's phase and delta depend on where the frame's events left it.
    BuildTouchList();
}

void Input::PollSdl() {
    // Without SDL's event subsystem there is nothing to poll, but injected events still work.
    if (!SDL_WasInit(SDL_INIT_EVENTS)) return;
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        switch (e.type) {
            case SDL_QUIT:
                if (Engine* engine = Engine::CurrentOrNull()) engine->Quit();
                break;
            case SDL_WINDOWEVENT:
                // Runs before the focus message goes out, so the held keys are already released
                // when it is handled.
                if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) LoseDevices();
                if (e.window.event == SDL_WINDOWEVENT_FOCUS_GAINED ||
                    e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
                    if (Engine* engine = Engine::CurrentOrNull())
                        engine->SendApplicationFocus(e.window.event == SDL_WINDOWEVENT_FOCUS_GAINED);
                }
                break;
            case SDL_KEYDOWN:
                if (!e.key.repeat) Apply({DeviceEvent::KeyDown, e.key.keysym.sym, {}});
                break;
            case SDL_KEYUP:
                Apply({DeviceEvent::KeyUp, e.key.keysym.sym, {}});
                break;
            case SDL_MOUSEBUTTONDOWN:
            case SDL_MOUSEBUTTONUP:
                // Mouse events that SDL synthesises from fingers would double the finger's touch.
                if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) break;
                // Remembers the left button so that motion without a press, plain hovering, makes
                // no touch.
                m_MouseDown = e.type == SDL_MOUSEBUTTONDOWN;
                Apply({m_MouseDown ? DeviceEvent::TouchDown : DeviceEvent::TouchUp, kMouseSource,
                       FromWindow(e.button.windowID, static_cast<float>(e.button.x),
                                  static_cast<float>(e.button.y))});
                break;
            case SDL_MOUSEMOTION: {
                if (e.motion.which == SDL_TOUCH_MOUSEID || !m_MouseDown) break;
                const glm::vec2 p = FromWindow(e.motion.windowID, static_cast<float>(e.motion.x),
                                               static_cast<float>(e.motion.y));
                Apply({DeviceEvent::TouchMove, kMouseSource, p});
                // The button went up where no event reached us (outside the window, uncaptured).
                if (!(e.motion.state & SDL_BUTTON_LMASK)) {
                    m_MouseDown = false;
                    Apply({DeviceEvent::TouchUp, kMouseSource, p});
                }
                break;
            }
            case SDL_FINGERDOWN:
            case SDL_FINGERMOTION:
            case SDL_FINGERUP: {
                m_SawFinger = true;
                // SDL gives fingers as fractions from the top left, so y is flipped: (0.25, 0.25)
                // on an 800x600 screen is (200, 450).
                glm::vec2 p{e.tfinger.x * static_cast<float>(Screen::width()),
                            (1.f - e.tfinger.y) * static_cast<float>(Screen::height())};
                auto kind = e.type == SDL_FINGERDOWN ? DeviceEvent::TouchDown
                            : e.type == SDL_FINGERUP ? DeviceEvent::TouchUp
                                                     : DeviceEvent::TouchMove;
                // Finger ids are non-negative on every SDL backend; keep them apart from ours.
                Apply({kind, static_cast<std::int64_t>(e.tfinger.fingerId) + 1, p});
                break;
            }
            default:
                break;
        }
    }
}

void Input::LoseDevices() {
    // Without focus no release reaches us: cancel the device touches and let the held keys go up, so
    // nothing stays pressed. Injected touches belong to tests and go on.
    for (TrackedTouch& t : m_Tracked) {
        // Greater than -100 selects the mouse and SDL fingers. The entries stay tracked so that
        // BuildTouchList can report them as Canceled.
        if (t.source > InjectedSource(0) && t.down) {
            t.down = false;
            t.canceled = true;
        }
    }
    m_MouseDown = false;
    // Keys carry no source, so injected ones are released too. A KeyUp that arrives later finds
    // nothing held and is ignored.
    for (std::int32_t key : m_Held) m_Up.push_back(key);
    m_Held.clear();
}

// A device touch gets the lowest id not in use: with 0 and 2 tracked, 1. Touches that ended this
// frame still count, so a new finger does not take over an id whose end has yet to be reported.
int Input::FreeFingerId(std::int64_t source) const {
    if (source <= -100) return static_cast<int>(-100 - source);  // injected touches keep their id
    for (int id = 0;; ++id) {
        bool used = std::any_of(m_Tracked.begin(), m_Tracked.end(),
                                [id](const TrackedTouch& t) { return t.touch.fingerId == id; });
        if (!used) return id;
    }
}

// Updates the tracked state for one event; `source` is a key code for key events and a touch
// source otherwise. A key pressed and released within one frame ends up in both m_Down and m_Up
// but not in m_Held, so GetKeyDown is true while GetKey is false.
void Input::Apply(const DeviceEvent& e) {
    auto held = std::find(m_Held.begin(), m_Held.end(), static_cast<std::int32_t>(e.source));
    switch (e.kind) {
        case DeviceEvent::KeyDown:
            if (held == m_Held.end()) {
                m_Held.push_back(static_cast<std::int32_t>(e.source));
                m_Down.push_back(static_cast<std::int32_t>(e.source));
            }
            return;
        case DeviceEvent::KeyUp:
            if (held != m_Held.end()) {
                m_Held.erase(held);
                m_Up.push_back(static_cast<std::int32_t>(e.source));
            }
            return;
        default:
            break;
    }
    // Matches touches still down, so a source that lifts and presses again within a frame gets a
    // second entry beside the one that is ending.
    auto it = std::find_if(m_Tracked.begin(), m_Tracked.end(),
                           [&](const TrackedTouch& t) { return t.source == e.source && t.down; });
    if (e.kind == DeviceEvent::TouchDown && it == m_Tracked.end()) {
        TrackedTouch t{e.source, {}, e.position, e.position};
        t.touch.fingerId = FreeFingerId(e.source);
        t.touch.position = e.position;
        m_Tracked.push_back(t);
        return;
    }
    if (it == m_Tracked.end()) return;  // a move or lift of a finger we never saw go down
    // A second TouchDown from a source already down ends here too and merely moves the touch.
    it->latest = e.position;
    // A lift only marks the entry; it is removed at the start of the frame after its end was
    // reported.
    if (e.kind == DeviceEvent::TouchUp) it->down = false;
    if (e.kind == DeviceEvent::TouchCancel) {
        it->down = false;
        it->canceled = true;
    }
}

void Input::BuildTouchList() {
    const float dt = Time::unscaledDeltaTime();
    m_Touches.clear();
    for (TrackedTouch& t : m_Tracked) {
        // A reference, because the phase written here is what OnFrameStart checks next frame to
        // drop the touch.
        Touch& touch = t.touch;
        // Covers the whole frame: moves from 10 to 14 to 20 give a delta of 10. Movement within
        // the first frame shows up in the position but in no delta.
        touch.deltaPosition = t.began ? glm::vec2(0.f) : t.latest - t.reported;
        bool moved = touch.deltaPosition != glm::vec2(0.f);
        t.sinceChange += dt;
        if (t.began) {
            // A press and release within one frame still shows Began first; the end follows next frame.
            touch.phase = TouchPhase::Began;
            t.began = false;
            t.sinceChange = 0.f;
        } else if (!t.down) {
            touch.phase = t.canceled ? TouchPhase::Canceled : TouchPhase::Ended;
        } else {
            touch.phase = moved ? TouchPhase::Moved : TouchPhase::Stationary;
        }
        // Time since the last movement, the current frame included: two still frames and then a
        // move, at 0.016 s each, report 0.048 on the move, after which the count restarts.
        touch.deltaTime = t.sinceChange;
        if (moved) t.sinceChange = 0.f;
        touch.position = t.latest;
        t.reported = t.latest;
        m_Touches.push_back(touch);
    }
}

int Input::touchCount() {
    Input* in = Instance();
    return in ? static_cast<int>(in->m_Touches.size()) : 0;
}

Touch Input::GetTouch(int index) {
    const auto& list = touches();
    // An index out of range gives a default Touch instead of an error.
    if (index < 0 || index >= static_cast<int>(list.size())) return Touch{};
    return list[static_cast<size_t>(index)];
}

// The list behind the reference is rebuilt each frame; copy it to keep touches for longer.
const std::vector<Touch>& Input::touches() {
    Input* in = Instance();
    return in ? in->m_Touches : NoTouches();
}

bool Input::touchSupported() {
    Input* in = Instance();
    // Some platforms do not list a touch device until it has been used, so a finger event already
    // seen counts as well.
    return (in && in->m_SawFinger) || (SDL_WasInit(SDL_INIT_EVENTS) && SDL_GetNumTouchDevices() > 0);
}

bool Input::GetKey(Key key) {
    Input* in = Instance();
    return in && Contains(in->m_Held, key);
}
bool Input::GetKeyDown(Key key) {
    Input* in = Instance();
    return in && Contains(in->m_Down, key);
}
bool Input::GetKeyUp(Key key) {
    Input* in = Instance();
    return in && Contains(in->m_Up, key);
}

bool Input::IsPointerOverUI(glm::vec2 point) {
    Input* in = Instance();
    // Answers false until a query has been set.
    return in && in->m_PointerOverUI && in->m_PointerOverUI(point);
}

void Input::SetPointerOverUIQuery(std::function<bool(glm::vec2)> query) {
    if (Input* in = Instance()) in->m_PointerOverUI = std::move(query);
}

// Queues the event for a later OnFrameStart. Moved and Stationary both become a move, and
// BuildTouchList picks the phase from whether the position changed.
void Input::InjectTouch(int fingerId, TouchPhase phase, glm::vec2 position, bool sameFrame) {
    Input* in = Instance();
    if (!in) return;
    DeviceEvent::Kind kind = phase == TouchPhase::Began      ? DeviceEvent::TouchDown
                             : phase == TouchPhase::Ended    ? DeviceEvent::TouchUp
                             : phase == TouchPhase::Canceled ? DeviceEvent::TouchCancel
                                                             : DeviceEvent::TouchMove;
    // Opens a new frame unless the event may join the last one queued. Began, Moved, then a second
    // finger's Began with sameFrame makes two frames, the second holding two events.
    if (!sameFrame || in->m_Injected.empty()) in->m_Injected.emplace_back();
    in->m_Injected.back().push_back({kind, InjectedSource(fingerId), position});
}

void Input::InjectKey(Key key, bool down, bool sameFrame) {
    Input* in = Instance();
    if (!in) return;
    // Keys and touches share the queue, so sameFrame can also pair a key with a touch.
    if (!sameFrame || in->m_Injected.empty()) in->m_Injected.emplace_back();
    in->m_Injected.back().push_back(
        {down ? DeviceEvent::KeyDown : DeviceEvent::KeyUp, static_cast<std::int32_t>(key), {}});
}

int Input::pendingInjectedFrames() {
    Input* in = Instance();
    // The batch being played has already left the queue, so 0 means that nothing is left for later
    // frames.
    return in ? static_cast<int>(in->m_Injected.size()) : 0;
}

}  // namespace Engine
