/*
 * Turns guide ids into running steps and keeps two lists: the steps running now and the ids
 * started since the last clearing. ExecuteGuide makes the window, enters the step in both lists,
 * sets its finish callback and starts it. The callback leads to OnGuideFinish, which destroys the
 * window and sends the successor through ExecuteGuide again. Steps can finish in the middle of a
 * notification, so the loops over running steps work on a local vector and not on the member.
 */
#include "guide/GuideManager.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/Log.h"
#include "framework/Core/Delegate.h"
#include "framework/MsgEvent/MessageCenter.h"
#include "framework/Scene/SceneLoader.h"
#include "guide/GuideSteps.h"

namespace Game {

namespace {

using UI::Guide::IGuideUI;

/// Identity of the manager's subscriptions, which outlive any one instance (tests make several).
const char s_SubscriptionKey = 0;

class WindowManagerSteps final : public GuideManager::IStepWindows {
public:
    // The cast goes sideways from the window to its step interface, so it gives null for a missing
    // window and for one that is no step; ExecuteGuide logs both cases.
    IGuideUI* Show(const UI::UIManager::WindowClass& type) override {
        UI::BaseWindow* window = UI::UIManager::Instance()->Base_ShowWindow(type, true, {}, nullptr);
        return dynamic_cast<IGuideUI*>(window);
    }
    // Looks the manager up without creating it, so that cleaning up a step never brings a window
    // manager into being.
    void Destroy(IGuideUI& step) override {
        if (auto* window = dynamic_cast<UI::BaseWindow*>(&step))
            if (UI::UIManager* manager = UI::UIManager::InstanceNotAutoCreate())
                manager->DestroyWindow(window);
    }
};

}  // namespace

GuideManager::GuideManager() : m_Windows(std::make_unique<WindowManagerSteps>()) {}

std::map<int, GuideManager::GuideClassInfo> GuideManager::BuildTypeMap(
    const std::vector<GuideClassInfo>& classes) {
    std::map<int, GuideClassInfo> map;
    for (const GuideClassInfo& info : classes) {
        // emplace keeps the first entry for an id, so map.at names the earlier class and info the
        // later one.
        if (!map.emplace(info.guideId, info).second)
            throw std::logic_error("GuideManager: the guide id " + std::to_string(info.guideId) +
                                   " is carried by both " + map.at(info.guideId).type.name + " and " +
                                   info.type.name);
    }
    return map;
}

void GuideManager::SetGuideClasses(const std::vector<GuideClassInfo>& classes,
                                   std::unique_ptr<IStepWindows> windows) {
    // Comes first because it may throw: on a duplicate id the old table and the old window source
    // both stay in place.
    m_GuideTypeMap = BuildTypeMap(classes);
    m_Windows = windows ? std::move(windows) : std::make_unique<WindowManagerSteps>();
}

void GuideManager::OnInit() {
    m_GuideTypeMap = BuildTypeMap(UI::Guide::GuideSteps::All());
    using Handler = Delegate<void(MsgEvent::MessageEvent&)>;
    // The lambda looks the manager up for each message and captures nothing, since the
    // subscription can outlast the instance that made it.
    MsgEvent::MessageCenter::Instance()->AddGlobalListener(
        MsgEvent::MessageType::GuideNotify,
        Handler::FromLambda(&s_SubscriptionKey, "OnGuideNotifyMsg",
                            [](MsgEvent::MessageEvent& msg) {
                                if (GuideManager* m = InstanceNotAutoCreate()) m->OnGuideNotifyMsg(msg);
                            }),
        -1);
    auto onBeforeLoad =
        Delegate<void(SceneType)>::FromLambda(&s_SubscriptionKey, "OnBeforeLoadScene", [](SceneType) {
            if (GuideManager* m = InstanceNotAutoCreate()) m->ForceStopGuide();
        });
    // Removing before adding keeps a second OnInit from subscribing the same handler twice; both
    // use the same key and name.
    SceneLoader::onBeforeLoadScene() -= onBeforeLoad;
    SceneLoader::onBeforeLoadScene() += onBeforeLoad;
}

IGuideUI* GuideManager::CreateGuide(int guideId) {
    auto it = m_GuideTypeMap.find(guideId);
    if (it == m_GuideTypeMap.end()) return nullptr;
    return m_Windows->Show(it->second.type);
}

// The record check also covers successors: when 20005 finishes and asks for 20021, the chain ends
// there if 20021 has already run. An id is recorded once its window exists, so a request that
// failed can be made again.
void GuideManager::ExecuteGuide(int guideId) {
    if (std::find(m_RecordGuideList.begin(), m_RecordGuideList.end(), guideId) != m_RecordGuideList.end())
        return;
    IGuideUI* guide = CreateGuide(guideId);
    if (!guide) {
        Engine::Log::Error("GuideManager : ExecuteGuide() failed! guide == null! guideId = " +
                           std::to_string(guideId));
        return;
    }
    // Catches a window source that hands back a step still running, which can happen once the
    // record is cleared; the step is not started a second time.
    if (std::find(m_CurrentExecutedGuideList.begin(), m_CurrentExecutedGuideList.end(), guide) !=
        m_CurrentExecutedGuideList.end())
        return;
    // Both lists and the callback must be set before StartGuide, so that a step finishing inside
    // that call is found and removed properly.
    m_CurrentExecutedGuideList.push_back(guide);
    m_RecordGuideList.push_back(guideId);
    guide->SetOnFinish([](IGuideUI& finished) {
        if (GuideManager* m = InstanceNotAutoCreate()) m->OnGuideFinish(finished);
    });
    guide->StartGuide();
}

void GuideManager::OnGuideFinish(IGuideUI& guide) {
    // Asked before Destroy, while the step is surely whole; afterwards just its address is used,
    // for the erase.
    const int next = guide.NextGuide();
    m_Windows->Destroy(guide);
    // The finished step leaves the list before its successor starts, so a notification sent during
    // that start no longer reaches it.
    std::erase(m_CurrentExecutedGuideList, &guide);
    if (next != -1) ExecuteGuide(next);
}

void GuideManager::OnGuideNotifyMsg(MsgEvent::MessageEvent& msg) {
    if (auto* guideMsg = dynamic_cast<MsgEvent::EGuideMsg*>(&msg))
        NotifyEvent(guideMsg->notifyType, guideMsg->notifyParam1, guideMsg->notifyParam2);
}

void GuideManager::NotifyEvent(GuideNotifyType type, const std::any& param1, const std::any& param2) {
    if (m_CurrentExecutedGuideList.empty()) return;
    // A copy: a step that finishes here leaves the list and its successor joins it, unnotified.
    const std::vector<IGuideUI*> steps = m_CurrentExecutedGuideList;
    // The lookup compares addresses and does not touch the step, so a pointer no longer in the
    // list is never followed.
    for (IGuideUI* step : steps) {
        // A step finished by an earlier one in this loop is gone from the list: skip it.
        if (step && std::find(m_CurrentExecutedGuideList.begin(), m_CurrentExecutedGuideList.end(), step) !=
                        m_CurrentExecutedGuideList.end())
            step->OnNotify(type, param1, param2);
    }
}

void GuideManager::ForceStopGuide() {
    if (m_CurrentExecutedGuideList.empty()) return;
    // The member list is emptied before the first ForceStop, so calls coming back from a step see
    // nothing running and cannot disturb this loop. The record stays, so a stopped step does not
    // start again until ClearRecord.
    const std::vector<IGuideUI*> steps = std::move(m_CurrentExecutedGuideList);
    m_CurrentExecutedGuideList.clear();
    for (IGuideUI* step : steps)
        if (step) step->ForceStop();
}

// ---- GuideHelper ----

void GuideHelper::PlayGuide(int guideId) {
    // The switch is tested here and not in ExecuteGuide, so turning it off blocks new requests
    // while a chain already running still goes on to its successors.
    if (activeGuide) GuideManager::Instance()->ExecuteGuide(guideId);
}

void GuideHelper::StopGuide() {
    if (GuideManager* m = GuideManager::InstanceNotAutoCreate()) m->ForceStopGuide();
}

void GuideHelper::ClearRecord() {
    if (GuideManager* m = GuideManager::InstanceNotAutoCreate()) m->ClearRecord();
}

void GuideHelper::NotifyGuide(GuideNotifyType type, std::any param1, std::any param2) {
    MsgEvent::EGuideMsg::Notify(type, std::move(param1), std::move(param2));
}

}  // namespace Game
