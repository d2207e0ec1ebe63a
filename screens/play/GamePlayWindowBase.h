#pragma once
// GamePlayWindowBase: what every play HUD has: the power arm, the fine-aim ruler, the spin button and
// its panel, the undo button and the menu button. The arm and the ruler slide in on "EnableMoveCue" and
// out on "DisableMoveCue"; the undo button shows while the last stroke can be taken back. It creates the
// aim-line window under it and hands that window the aim pictures of table play.
#include <vector>

#include "engine/core/Ref.h"
#include "framework/MsgEvent/MessageEvent.h"
#include "table/BallAimData.h"
#include "ui/Core/BaseWindow.h"

namespace Game::Screens {

class BallAimLineWindow;
class BallArm;
class BallHitPoint;
class ScaleRuler;

class GamePlayWindowBase : public UI::BaseWindow {
public:
    /// The target balls shown: no cue ball, no stripes (unless versus), the black only once it is the
    /// last; ascending.
    static std::vector<int> FilterTargets(const std::vector<int>& ids, bool versus);

    /// Takes back the last stroke for `price` coins: false (and the coin shop) when short of coins,
    /// false when the table refuses; else the coins are spent.
    static bool GoBackToLastTurn(int price);

    BallArm* ballArm() const { return m_BallArm.Get(); }
    ScaleRuler* scaleRuler() const { return m_ScaleRuler.Get(); }
    BallHitPoint* ballHitPoint() const { return m_BallHitPoint.Get(); }
    BallAimLineWindow* ballAimLine() const { return m_BallAimLine.Get(); }

    /// Shows or hides the aim-line window by its scene object; for the window manager it stays shown.
    void SetBallAimLineActive(bool isShow);
    /// Hands the aim picture to the aim-line window.
    void SetBallAimLineData(const IBallAimData& data);

protected:
    void OnInit() override;
    void OnInitEnd() override;
    void OnUpdate() override;
    void OnDestroyWindow() override;
    void OnClickCollider(Engine::SceneObject& go) override;

private:
    void OnEnableMoveCue(MsgEvent::MessageEvent&);
    void OnDisableMoveCue(MsgEvent::MessageEvent&);
    void AskUndo();
    void WireTouches();

    Engine::Ref<BallArm> m_BallArm;
    Engine::Ref<ScaleRuler> m_ScaleRuler;
    Engine::Ref<BallHitPoint> m_BallHitPoint;
    Engine::Ref<Engine::SceneObject> m_UndoButton;
    Engine::Ref<BallAimLineWindow> m_BallAimLine;
};

}  // namespace Game::Screens
