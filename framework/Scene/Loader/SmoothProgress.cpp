/*
 * Steps a shared ProgressInfo towards its target, one move per frame. The constructor sets the
 * target and Run hands copies of the state to a static routine, so the SmoothProgress itself may
 * be a temporary.
 */
#include "framework/Scene/Loader/SmoothProgress.h"

#include <algorithm>

namespace Game::Scene::Loader {

SmoothProgress::SmoothProgress(std::shared_ptr<ProgressInfo>& info, float toProgress, ProgressNotify notify,
                               float smoothStep)
    : m_ProgressNotify(std::move(notify)), m_SmoothStep(smoothStep) {
    if (!info) info = std::make_shared<ProgressInfo>();
    // Only the target changes, so an info that was used before goes on from its current progress.
    info->SetToProgress(toProgress);
    m_ProgressInfo = info;
}

Engine::Routine SmoothProgress::Run() const {
    return Steps(m_ProgressInfo, m_ProgressNotify, m_SmoothStep);
}

Engine::Routine SmoothProgress::Steps(std::shared_ptr<ProgressInfo> info, ProgressNotify notify, float step) {
    // The target is read again on each pass, so it can be moved during the run. An info already at
    // its target ends without a callback.
    while (info && info->currentProgress() < info->toProgress()) {
        // A step of 0.016 moves 0.16 per frame and may pass the target: for 0.9 the sixth value is
        // 0.96. The step must be positive, or the loop does not end.
        info->SetCurrentProgress(std::min(1.f, info->currentProgress() + step * 10.f));
        if (notify) notify(info->currentProgress());
        co_await Engine::WaitForEndOfFrame{};
    }
}

}  // namespace Game::Scene::Loader
