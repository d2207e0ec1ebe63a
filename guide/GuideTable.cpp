/*
 * Answers the tutorial's questions about the table by finding the current listener, table facade
 * or HUD anew on each call, keeping no pointer between calls. When the object is not there,
 * queries give an empty, false, zero or null result and setters do nothing, so a step may ask
 * while no match runs. Get and Set share one slot that owns the current view.
 */
#include "guide/GuideTable.h"

#include "engine/core/Transform.h"
#include "engine/gfx/Input.h"
#include "framework/Util/GameUtil.h"
#include "match/GameListener.h"
#include "match/MatchHooks.h"
#include "screens/play/GamePlaySingleWindow.h"
#include "table/BallController.h"
#include "table/CueController.h"
#include "table/CueControllerData.h"
#include "table/GameResponse.h"
#include "ui/Core/UIManager.h"

namespace Game::UI::Guide {

namespace {

class GameTable final : public IGuideTable {
public:
    // Returns copies of the positions at this moment. Null entries are skipped, so the result can
    // be shorter than the table's own list and its indexes need not agree with it; use the id.
    std::vector<Ball> Balls() override {
        std::vector<Ball> out;
        const GameRuntimeInfo* info = Runtime();
        if (!info || !info->bc) return out;
        for (const BallController* ball : *info->bc)
            if (ball) out.push_back({ball->id, ball->transform().position()});
        return out;
    }
    std::optional<std::pair<glm::vec3, glm::vec3>> Cue() override {
        const GameRuntimeInfo* info = Runtime();
        if (!info || !info->CueTransform) return std::nullopt;
        return std::make_pair(info->CueTransform->position(), info->CueTransform->forward());
    }
    bool CueShown() override {
        GameResponse* r = GameResponse::InstanceIfAlive();
        const CueController* c = r ? r->cueController() : nullptr;
        return c && c->cueControllerData->IsCueComponentShow;
    }
    // A touch in phase Ended or Canceled can still be listed in the frame the finger lifts, so it
    // does not count. With one Ended and one Moved touch the answer is true.
    bool FingerDown() override {
        for (const Engine::Touch& touch : Engine::Input::touches())
            if (touch.phase != Engine::TouchPhase::Ended && touch.phase != Engine::TouchPhase::Canceled)
                return true;
        return false;
    }
    void SetCueForward(glm::vec3 dir) override {
        if (GameResponse* r = GameResponse::InstanceIfAlive()) r->SetCueForward(dir);
    }
    void SetCueYaw(float degrees) override {
        if (GameResponse* r = GameResponse::InstanceIfAlive())
            r->SetCueRotation(Engine::Transform::EulerToQuat({0.f, degrees, 0.f}), true);
    }
    // The zero vector means no table; it has no direction, so check its length before normalizing
    // it.
    glm::vec3 TargetBallDir(int ballId, int holeId) override {
        GameResponse* r = GameResponse::InstanceIfAlive();
        return r ? r->GetTargetBallDir(ballId, holeId) : glm::vec3(0.f);
    }
    // An absent pocket becomes nullopt, which a caller can tell apart from a pocket at the world
    // origin.
    std::optional<glm::vec3> AwardHole() override {
        GameResponse* r = GameResponse::InstanceIfAlive();
        Engine::Transform* hole = r ? r->GetDoubleGoldHolle() : nullptr;
        if (!hole) return std::nullopt;
        return hole->position();
    }
    // This and the next setter go through the current listener, while the cue and spin setters use
    // GameResponse, so one group can have effect while the other does nothing.
    void SetAutoLookAtBall(bool enable) override {
        if (GameListener* l = GameListener::Current()) l->SetAutoLookAtBall(enable);
    }
    void SetCueControlEnabel(bool enable) override {
        if (GameListener* l = GameListener::Current()) l->SetCueControlEnabel(enable);
    }
    void ControllBallPivot(float x, float y, bool enter) override {
        if (GameResponse* r = GameResponse::InstanceIfAlive()) r->ControllBallPivot(x, y, enter);
    }
    glm::vec3 ToUI(glm::vec3 worldPos) override {
        return GameUtil::TransformWorldPos_To_UIWorldPos(worldPos);
    }
    glm::vec3 ToUIVector(glm::vec3 worldVector) override {
        return GameUtil::TransformWorldVector_To_UIWorldVector(worldVector);
    }
    // The versus HUD comes from the hook as an interface, so it must be cast to the window base
    // and gives null if it is not one. The arcade HUD is asked of the window manager, which is not
    // created just for this.
    Screens::GamePlayWindowBase* PlayHud(bool versus) override {
        if (versus) {
            const auto& hud = MatchHooks::Get().versusHud;
            return hud ? dynamic_cast<Screens::GamePlayWindowBase*>(hud(false)) : nullptr;
        }
        UIManager* manager = UIManager::InstanceNotAutoCreate();
        return manager ? manager->GetWindow<Screens::GamePlaySingleWindow>(false, true) : nullptr;
    }

private:
    static GameRuntimeInfo* Runtime() {
        GameListener* listener = GameListener::Current();
        return listener ? listener->GetGameRuntimeInfo() : nullptr;
    }
};

// A function-local static is built on first use, so it does not depend on the order in which other
// files' globals are set up. It is returned by reference so that Set can replace the content.
std::unique_ptr<IGuideTable>& Slot() {
    static std::unique_ptr<IGuideTable> table = std::make_unique<GameTable>();
    return table;
}

}  // namespace

// The reference holds until the next Set, which destroys the old view, so fetch it anew instead of
// storing it.
IGuideTable& GuideTable::Get() {
    return *Slot();
}

void GuideTable::Set(std::unique_ptr<IGuideTable> table) {
    Slot() = table ? std::move(table) : std::make_unique<GameTable>();
}

}  // namespace Game::UI::Guide
