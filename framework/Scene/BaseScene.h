#pragma once
// BaseScene: the logic object of one engine scene, bound to the scene's driver object.
//   wake-up:     windows of the previous scene destroyed (those not marked to survive), then listens for
//                "OnSceneLoaderCompleted";
//   first frame: starts once with the context data the switch left (unless a scene loader is still
//                running: then it starts on "OnSceneLoaderCompleted"), and always clears that slot;
//   start:       full-screen touch detector, OnSceneStart(data), loading page closed (except in the
//                loading scene itself);
//   each frame:  the back key (Escape) going down calls OnAndroidBackDown once;
//   destroyed, application quit: the preference store is written.
#include <functional>
#include <memory>

#include "engine/core/Ref.h"
#include "framework/Core/Event.h"
#include "framework/Mono/BaseMono.h"
#include "framework/MsgEvent/MessageEvent.h"
#include "framework/Scene/SceneContextData.h"
#include "framework/Scene/SceneType.h"
#include "framework/Touch/TouchInfo.h"

namespace Game {
class TouchDetector;
}

namespace Game::Scene {

class BaseScene : public BaseMono {
public:
    ~BaseScene() override;

    virtual SceneType GetSceneType() const = 0;
    /// Once per scene object, at its first frame, with the data the switch left (may be nullptr).
    virtual void OnSceneStart(std::shared_ptr<SceneContextData> data);
    virtual void OnTouchBegin(const TouchInfo& info);
    virtual void OnTouchStay(const TouchInfo& info);
    virtual void OnTouchEnd(const TouchInfo& info);
    /// The back key went down this frame.
    virtual void OnAndroidBackDown();

    void OnWakeUp() override;
    void OnFirstFrame() override;
    void OnFrame() override;
    void OnDestroyed() override;
    void OnAppPause(bool pauseStatus) override;
    void OnAppQuit() override;

    /// Raised after the matching virtual operation, with the same report.
    Event<const TouchInfo&> onTouchBeginCallback;
    Event<const TouchInfo&> onTouchStayCallback;
    Event<const TouchInfo&> onTouchEndCallback;

    void _StartScene(std::shared_ptr<SceneContextData> data);
    void _ExcuteStartScene(std::shared_ptr<SceneContextData> data);
    /// Bus handler of "OnSceneLoaderCompleted".
    void _OnSceneStartMsg(MsgEvent::MessageEvent& message);
    void InitTouchDetector();
    void _OnSceneTouchBegin(const TouchInfo& info);
    void _onSceneTouchStay(const TouchInfo& info);
    void _OnSceneTouchEnd(const TouchInfo& info);
    /// Calls `action` after max(0, delay) scaled seconds on this scene (it ends with the scene object).
    void DelayDoAction(float delay, std::function<void()> action);

    bool isStarted() const { return m_IsExcuteStartScene; }
    TouchDetector* sceneTouchDetector() const;

protected:
    BaseScene() = default;

private:
    void StartWithPendingData();
    Engine::Routine _DelayDoAction(float delay, std::function<void()> action);

    bool m_IsExcuteStartScene = false;
    Engine::Ref<TouchDetector> m_SceneTouchDetector;
};

}  // namespace Game::Scene
