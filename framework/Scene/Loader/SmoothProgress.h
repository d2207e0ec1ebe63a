#pragma once
// SmoothProgress: moves a ProgressInfo towards a target by step x 10 per frame (each value passed to the
// callback, one per end of frame) until it reaches the target. Run it as a timed routine:
//   host.StartCoroutine(SmoothProgress(info, 0.9f, notify, 0.016f).Run());
#include <functional>
#include <memory>

#include "engine/core/Routine.h"
#include "framework/Scene/Loader/ProgressInfo.h"

namespace Game::Scene::Loader {

class SmoothProgress {
public:
    using ProgressNotify = std::function<void(float)>;

    /// A missing `info` is created and handed back through the reference.
    SmoothProgress(std::shared_ptr<ProgressInfo>& info, float toProgress, ProgressNotify notify,
                   float smoothStep);

    /// The routine; it holds the info and the callback until it ends.
    Engine::Routine Run() const;

private:
    static Engine::Routine Steps(std::shared_ptr<ProgressInfo> info, ProgressNotify notify, float step);

    std::shared_ptr<ProgressInfo> m_ProgressInfo;
    ProgressNotify m_ProgressNotify;
    float m_SmoothStep = 0.f;
};

}  // namespace Game::Scene::Loader
