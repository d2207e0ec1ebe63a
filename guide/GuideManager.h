#pragma once
// GuideManager: runs the tutorial steps. Knows every step class by its guide id, starts a step on
// request at most once until the record is cleared, starts the successor when a step finishes, passes
// the "GuideNotify" notifications to the running steps and stops every running step before a scene
// switch. Created at start-up and kept for the run; the record lives in memory only. Main thread.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "framework/Singleton/Singleton.h"
#include "guide/IGuideUI.h"
#include "ui/Core/UIManager.h"

namespace Game {

namespace MsgEvent {
class MessageEvent;
}

class GuideManager : public Singleton<GuideManager> {
public:
    struct GuideClassInfo {
        int guideId = 0;
        UI::UIManager::WindowClass type;
    };
    /// Where the steps' windows come from: the window manager, or a fake in tests.
    class IStepWindows {
    public:
        virtual ~IStepWindows() = default;
        /// The shown window of the class taken as a step; nullptr when none was made or it is no step.
        virtual UI::Guide::IGuideUI* Show(const UI::UIManager::WindowClass& type) = 0;
        /// Destroys the step's window; the object goes at the end of the frame, so the step may still
        /// run the rest of the handler that finished it.
        virtual void Destroy(UI::Guide::IGuideUI& step) = 0;
    };

    /// The step table as a map from id; std::logic_error naming the id when two classes carry one id,
    /// so a broken table fails loudly at start-up instead of ending the registration halfway.
    static std::map<int, GuideClassInfo> BuildTypeMap(const std::vector<GuideClassInfo>& classes);

    /// Replaces the step table (tests use fake steps) and the window source (nullptr: the window
    /// manager). Throws as BuildTypeMap.
    void SetGuideClasses(const std::vector<GuideClassInfo>& classes, std::unique_ptr<IStepWindows> windows);

    void ExecuteGuide(int guideId);
    void OnGuideFinish(UI::Guide::IGuideUI& guide);
    void NotifyEvent(GuideNotifyType type, const std::any& param1, const std::any& param2);
    void ForceStopGuide();
    void ClearRecord() { m_RecordGuideList.clear(); }

    const std::vector<int>& record() const { return m_RecordGuideList; }
    const std::vector<UI::Guide::IGuideUI*>& running() const { return m_CurrentExecutedGuideList; }
    bool knows(int guideId) const { return m_GuideTypeMap.count(guideId) > 0; }

protected:
    void OnInit() override;

private:
    friend class Singleton<GuideManager>;
    GuideManager();

    UI::Guide::IGuideUI* CreateGuide(int guideId);
    void OnGuideNotifyMsg(MsgEvent::MessageEvent& msg);

    std::map<int, GuideClassInfo> m_GuideTypeMap;
    std::vector<UI::Guide::IGuideUI*> m_CurrentExecutedGuideList;
    std::vector<int> m_RecordGuideList;
    std::unique_ptr<IStepWindows> m_Windows;
};

/// The game's door to the tutorial.
class GuideHelper {
public:
    /// Starts a step when the tutorial is active (makes the manager when needed).
    static void PlayGuide(int guideId);
    /// Stops the running steps; never makes the manager.
    static void StopGuide();
    /// Forgets which steps ran (the game scene's end); never makes the manager.
    static void ClearRecord();
    static void NotifyGuide(GuideNotifyType type, std::any param1 = {}, std::any param2 = {});

    /// Off for the developer's level starter: no step starts.
    static inline bool activeGuide = true;
};

}  // namespace Game
