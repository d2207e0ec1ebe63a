/*
 * Plays a list of timed items against one elapsed clock that Update advances. Adding an item
 * pushes the end out far enough to cover it, and reaching that end destroys the component and
 * reports Completed. Callbacks may add items, kill the sequence or destroy the host, so after each
 * item Advance checks that the sequence is still alive and playing before it goes on.
 */
#include "engine/ui/TweenSequence.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/Ref.h"
#include "engine/core/Time.h"

namespace Engine::UI {

TweenSequence& TweenSequence::Begin(SceneObject& host) {
    TweenSequence& s = host.AddComponent<TweenSequence>();
    s.m_Playing = true;
    s.m_BeginFrame = Time::frameCount();
    return s;
}

TweenSequence& TweenSequence::Insert(float at, float duration, std::function<void(float)> onValue,
                                     Ease ease) {
    Item item;
    item.at = std::max(0.f, at);
    item.duration = std::max(0.f, duration);
    item.ease = ease;
    item.onValue = std::move(onValue);
    m_Duration = std::max(m_Duration, item.at + item.duration);
    m_Items.push_back(std::move(item));
    return *this;
}

TweenSequence& TweenSequence::InsertCallback(float at, std::function<void()> action) {
    Item item;
    item.at = std::max(0.f, at);
    item.action = std::move(action);
    m_Duration = std::max(m_Duration, item.at);
    m_Items.push_back(std::move(item));
    return *this;
}

TweenSequence& TweenSequence::AppendInterval(float seconds) {
    // Moves only the end: after an Insert at 0 lasting 0.5, an interval of 0.2 puts the next
    // AppendCallback at 0.7.
    m_Duration += std::max(0.f, seconds);
    return *this;
}

void TweenSequence::Kill() {
    if (!m_Playing) return;
    // Cleared before Destroy, so that OnDestroy does not report TargetDestroyed.
    m_Playing = false;
    onFinished = nullptr;
    sceneObject().engine().Destroy(this);
}

void TweenSequence::Update() {
    if (!m_Playing) return;
    // Items are usually added right after Begin(); time starts with the next frame.
    if (Time::frameCount() != m_BeginFrame)
        m_Elapsed += ignoreTimeScale ? Time::unscaledDeltaTime() : Time::deltaTime();
    // On false the sequence may be gone, so no member is read after it.
    if (!Advance()) return;
    if (m_Elapsed >= m_Duration) Finish(TweenResult::Completed);
}

bool TweenSequence::Advance() {
    Ref<TweenSequence> self(this);
    // In time order, and in insertion order at equal times; an item may add further items.
    std::vector<size_t> order(m_Items.size());
    // Items added during this pass are not in `order`; the indices stay good because the list only
    // grows.
    for (size_t i = 0; i < order.size(); ++i) order[i] = i;
    std::stable_sort(order.begin(), order.end(),
                     [&](size_t a, size_t b) { return m_Items[a].at < m_Items[b].at; });
    for (size_t index : order) {
        if (m_Items[index].done || m_Elapsed < m_Items[index].at) continue;
        // Copy what the call needs: the call may add items (moving the list) or kill the sequence.
        const Item& item = m_Items[index];
        if (item.action) {
            m_Items[index].done = true;
            auto action = item.action;
            Engine::Guard("TweenSequence", [&] { action(); });
        } else if (item.onValue) {
            // For an item at 1 lasting 0.5, an elapsed time of 1.2 gives t = 0.4 and 1.6 gives 1,
            // so a long frame that skips the whole item still delivers the final value.
            const float t = item.duration > 0.f ? std::min(1.f, (m_Elapsed - item.at) / item.duration) : 1.f;
            if (t >= 1.f) m_Items[index].done = true;
            auto onValue = item.onValue;
            const float value = t >= 1.f ? 1.f : Evaluate(item.ease, t);
            Engine::Guard("TweenSequence", [&] { onValue(value); });
        } else {
            m_Items[index].done = true;
        }
        // `self` is tested first because the other two checks need a live component.
        if (!self || !sceneObject().IsAlive() || !m_Playing) return false;
    }
    return true;
}

void TweenSequence::Finish(TweenResult result) {
    m_Playing = false;
    // With TargetDestroyed the component is already being destroyed, so only the callback is left
    // to run.
    if (result == TweenResult::Completed) sceneObject().engine().Destroy(this);
    if (!onFinished) return;
    auto fn = std::move(onFinished);
    onFinished = nullptr;
    fn(result);
}

void TweenSequence::OnDestroy() {
    if (m_Playing) Finish(TweenResult::TargetDestroyed);
}

}  // namespace Engine::UI
