#pragma once
// TweenSequence: a timeline of value animations and callbacks on one host object, for choreographed
// reveals (a score counting up while stars pop in, a result card's entrance). Items are placed at
// absolute times; intervals extend the end. It plays from the frame after Begin(), on scaled or real
// time, and goes away when it ends.
//
// onFinished runs once: Completed when the end is reached, TargetDestroyed when the host is destroyed
// first. Kill() stops it where it is, without completing the items and without the callback.
#include <functional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Ease.h"
#include "engine/ui/Tween.h"

namespace Engine::UI {

class TweenSequence : public Component {
public:
    bool ignoreTimeScale = false;
    std::function<void(TweenResult)> onFinished;

    /// A new, empty sequence on `host`, playing.
    static TweenSequence& Begin(SceneObject& host);

    /// From `at` seconds, over `duration`, calls `onValue` with the eased progress 0..1 every frame;
    /// the last call is exactly 1.
    TweenSequence& Insert(float at, float duration, std::function<void(float)> onValue,
                          Ease ease = Ease::Linear);
    /// Calls `action` once when `at` seconds have passed.
    TweenSequence& InsertCallback(float at, std::function<void()> action);
    /// Extends the end by `seconds` after everything placed so far.
    TweenSequence& AppendInterval(float seconds);
    /// Calls `action` at the current end.
    TweenSequence& AppendCallback(std::function<void()> action) {
        return InsertCallback(duration(), std::move(action));
    }

    float duration() const { return m_Duration; }
    float elapsed() const { return m_Elapsed; }
    bool isPlaying() const { return m_Playing; }
    /// Ends the sequence now, without completing it and without onFinished.
    void Kill();

    void Update() override;
    void OnDestroy() override;

private:
    struct Item {
        float at = 0.f;
        float duration = 0.f;  ///< 0 for a callback
        Ease ease = Ease::Linear;
        std::function<void(float)> onValue;
        std::function<void()> action;
        bool done = false;
    };
    /// Runs the items due at the elapsed time; false when a callback ended the sequence or its host.
    bool Advance();
    void Finish(TweenResult result);

    std::vector<Item> m_Items;
    float m_Duration = 0.f;
    float m_Elapsed = 0.f;
    bool m_Playing = false;
    long m_BeginFrame = 0;  ///< the frame Begin() ran in, which adds no time
};

}  // namespace Engine::UI
