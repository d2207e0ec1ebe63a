#pragma once
// BaseGuide: base of every tutorial step window: top layer, no mask of its own, a speech bubble parked
// far off screen until the step shows it one frame after its start, the any-touch check of every frame
// and the close on ForceStop. A step finishes by calling onFinish with itself; the manager destroys its
// window at the end of the frame and starts the successor inside that call. Main thread.
#include <string>

#include <glm/glm.hpp>

#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "guide/GuideTable.h"
#include "guide/IGuideUI.h"
#include "ui/Bubble/BubbleText.h"
#include "ui/Core/BaseWindow.h"

namespace Game::UI::Guide {

class BaseGuide : public BaseWindow, public IGuideUI {
public:
    using ArrowDir = BubbleText::ArrowDir;
    /// Where a new bubble waits until its step shows it (UI world space).
    static constexpr glm::vec3 kParkedPosition{-10000.f, -10000.f, 0.f};

    // ---- IGuideUI ----
    void StartGuide() override { BeginDelayShow(); }
    void OnNotify(GuideNotifyType, const std::any&, const std::any&) override {}
    const FinishCallback& onFinish() const override { return m_OnFinish; }
    void SetOnFinish(FinishCallback callback) override { m_OnFinish = std::move(callback); }
    void ForceStop() override { Close(true); }
    int NextGuide() override { return -1; }

    BubbleText* bubble() const { return m_Bubble.Get(); }
    /// The step's guide id (its word id).
    virtual int GuideId() const = 0;

protected:
    void OnInitProperty(UIWindowProperty& property) override;
    void OnInit() override { InitBubbleText(); }
    /// The any-touch check, then the step's own per-frame test.
    void OnUpdate() final;
    /// The step's own per-frame test (after the touch check).
    virtual void OnCheckUpdate() {}
    /// A finger was lifted this frame.
    virtual void OnAnyPress() {}
    /// The second step of the delayed show, one frame after the start.
    virtual void DelayShow() {}

    void InitBubbleText();
    void CheckPress();
    /// Starts the routine that runs DelayShow one frame later, on the window's own object.
    void BeginDelayShow();
    /// Calls onFinish with this step (the manager may destroy the window and start the successor).
    void Finish();
    /// Activates the bubble and points it with the word of this step's id, kept on the screen.
    void ShowBubble(ArrowDir dir, glm::vec3 uiWorldPos);
    /// A bubble that would leave the screen points from its other side when that fits, and slides along
    /// its arrow's edge into the screen with the arrow kept over `target`.
    void KeepBubbleOnScreen(glm::vec3 target);
    /// The world position of a child of the step's window (its origin when missing).
    glm::vec3 ChildPosition(const std::string& path) const;
    Engine::SceneObject* Child(const std::string& path) const;

    static IGuideTable& Table() { return GuideTable::Get(); }

private:
    Engine::Routine DelayShowRoutine();

    FinishCallback m_OnFinish;
    Engine::Ref<BubbleText> m_Bubble;
};

}  // namespace Game::UI::Guide
