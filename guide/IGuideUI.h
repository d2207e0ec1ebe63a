#pragma once
// IGuideUI: what the guide manager drives of a tutorial step. The manager sets onFinish before
// StartGuide; the step calls onFinish with itself once its condition is met. Main thread.
#include <any>
#include <functional>

#include "framework/MsgEvent/EGuideMsg.h"

namespace Game::UI::Guide {

class IGuideUI {
public:
    using FinishCallback = std::function<void(IGuideUI&)>;
    virtual ~IGuideUI() = default;

    virtual void StartGuide() = 0;
    virtual void OnNotify(GuideNotifyType type, const std::any& param1, const std::any& param2) = 0;
    virtual const FinishCallback& onFinish() const = 0;
    virtual void SetOnFinish(FinishCallback callback) = 0;
    /// Ends the step without finishing it: no onFinish, no successor.
    virtual void ForceStop() = 0;
    /// The successor's id, -1 for none.
    virtual int NextGuide() = 0;
};

}  // namespace Game::UI::Guide
