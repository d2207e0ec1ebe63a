/*
 * Connects the controls both play HUDs share to the table and the match. OnInit adds the spin
 * panel, the power arm and the ruler to their template nodes, then WireTouches forwards presses
 * and drags to them, and two bus messages enable or disable the arm and the ruler together.
 * OnUpdate shows the undo button while the current listener allows it, and AskUndo leads from that
 * button through a question to the paid GoBackToLastTurn. Any control may be missing from a
 * template, so each use tests its reference.
 */
#include "screens/play/GamePlayWindowBase.h"

#include <algorithm>

#include "data/DataMgr.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/UICamera.h"
#include "engine/ui/UIEventListener.h"
#include "engine/ui/UIWidget.h"
#include "framework/Core/Delegate.h"
#include "framework/MsgEvent/MessageCenter.h"
#include "framework/Sound/SoundHelper.h"
#include "match/GameListener.h"
#include "screens/common/CoinSpend.h"
#include "screens/play/BallAimLineWindow.h"
#include "screens/play/BallArm.h"
#include "screens/play/BallHitPoint.h"
#include "screens/play/GoBackToLastRoundWindow.h"
#include "screens/play/ScaleRuler.h"
#include "table/BallType.h"
#include "ui/Core/UIManager.h"
#include "ui/Generic/MessageTips.h"

namespace Game::Screens {

namespace {
using Handler = Delegate<void(MsgEvent::MessageEvent&)>;
/// Tip when the listener refuses to take the stroke back.
constexpr int kUndoFailedWord = 40043;
glm::vec3 TouchUI() {
    return Engine::UI::UICamera::lastWorldPosition;
}
glm::vec2 TouchScreen() {
    return Engine::UI::UICamera::lastTouchPosition;
}
}  // namespace

// Ids outside 1 to 15 go first, and outside versus the coloured group too, so the size test that
// follows counts only balls the player may aim for. The 8 is dropped while another target remains:
// {8, 3, 1} becomes {1, 3}, while {8} stays {8}. The result is sorted, which callers use to
// compare lists.
std::vector<int> GamePlayWindowBase::FilterTargets(const std::vector<int>& ids, bool versus) {
    std::vector<int> out;
    for (int id : ids) {
        if (id <= 0 || id > 15) continue;
        if (!versus && BallType::BallID_To_BallType(id) == BallType::colored) continue;
        out.push_back(id);
    }
    if (out.size() > 1) std::erase(out, 8);
    std::sort(out.begin(), out.end());
    return out;
}

bool GamePlayWindowBase::GoBackToLastTurn(int price) {
    return CoinSpend::Spend(
        price,
        [] {
            // The listener is looked up when the callback runs, not when the question was opened,
            // so a match that is gone by then counts as a refusal.
            GameListener* listener = GameListener::Current();
            return listener && listener->GoBakLastCueState();
        },
        kUndoFailedWord);
}

void GamePlayWindowBase::OnInit() {
    Engine::SceneObject* go = gameObject();
    if (Engine::SceneObject* panel = go->FindChild("panel_BallHitPoint")) {
        panel->SetActive(true);
        m_BallHitPoint = &panel->AddComponent<BallHitPoint>();
        Engine::SceneObject* button = go->FindChild("Anchor_TopRight/bg_btn_BallHitPoint/btn_BallHitPoint");
        auto* w = button ? button->GetComponent<Engine::UI::UIWidget>() : nullptr;
        // Without the button the dot is null and the half width 0; BallHitPoint tests the dot
        // before moving it.
        m_BallHitPoint->SetButtonDot(button ? button->FindChild("red_point") : nullptr,
                                     w ? 0.5f * static_cast<float>(w->width()) : 0.f);
        // Hiding also sends the centred spin point with `enter` false, so the HUD starts with the
        // table free for aiming. It comes after SetButtonDot so that the dot is centred as well.
        m_BallHitPoint->Hide();
    }
    if (Engine::SceneObject* arm = go->FindChild("Anchor_Right/bg_ball_arm"))
        m_BallArm = &arm->AddComponent<BallArm>();
    if (Engine::SceneObject* ruler = go->FindChild("Anchor_Left/ruler"))
        m_ScaleRuler = &ruler->AddComponent<ScaleRuler>();
    m_UndoButton = go->FindChild("Anchor_TopLeft/btn_back_to_LastRount");
    // Starts hidden; OnUpdate shows it once there is a stroke to take back.
    if (m_UndoButton) m_UndoButton->SetActive(false);
    // Must follow the AddComponent calls above: the handlers copy the references as they are now,
    // and would hold empty ones if wired earlier.
    WireTouches();
    auto* bus = MsgEvent::MessageCenter::Instance();
    bus->AddListener("EnableMoveCue", Handler::Bind(this, &GamePlayWindowBase::OnEnableMoveCue), -1);
    bus->AddListener("DisableMoveCue", Handler::Bind(this, &GamePlayWindowBase::OnDisableMoveCue), -1);
}

void GamePlayWindowBase::WireTouches() {
    using Engine::UI::UIEventListener;
    Engine::SceneObject* go = gameObject();
    // The handlers capture these references by value instead of the window, and test them on each
    // event, so a touch that finds its control gone does nothing.
    Engine::Ref<BallArm> armRef = m_BallArm;
    Engine::Ref<ScaleRuler> rulerRef = m_ScaleRuler;
    Engine::Ref<BallHitPoint> spinRef = m_BallHitPoint;
    if (Engine::SceneObject* arm = go->FindChild("Anchor_Right/bg_ball_arm")) {
        UIEventListener& l = UIEventListener::Get(*arm);
        l.onPress.Add([armRef](Engine::SceneObject&, bool down) {
            BallArm* a = armRef.Get();
            if (!a) return;
            if (down) {
                a->TouchBegin(TouchUI());
            } else {
                a->TouchEnd();
            }
        });
        l.onDrag.Add([armRef](Engine::SceneObject&, glm::vec2) {
            if (BallArm* a = armRef.Get()) a->TouchMove(TouchUI());
        });
    }
    if (Engine::SceneObject* ruler = go->FindChild("Anchor_Left/ruler/ruler_clip_range/bg_ruler")) {
        UIEventListener& l = UIEventListener::Get(*ruler);
        Engine::Ref<Engine::SceneObject> track(ruler);
        // Gives the finger's height in the track's own space, worked out afresh for each event,
        // while the ruler also gets the raw screen point. A track that is gone gives 0.
        auto localY = [track] { return track ? track->transform().InverseTransformPoint(TouchUI()).y : 0.f; };
        l.onPress.Add([rulerRef, localY](Engine::SceneObject&, bool down) {
            ScaleRuler* r = rulerRef.Get();
            if (!r) return;
            if (down) {
                r->TouchBegin(TouchScreen(), localY());
            } else {
                r->TouchEnd(TouchScreen());
            }
        });
        l.onDrag.Add([rulerRef, localY](Engine::SceneObject&, glm::vec2) {
            if (ScaleRuler* r = rulerRef.Get()) r->TouchMove(TouchScreen(), localY());
        });
    }
    if (Engine::SceneObject* ball = go->FindChild("panel_BallHitPoint/ball_container")) {
        UIEventListener& l = UIEventListener::Get(*ball);
        l.onPress.Add([spinRef](Engine::SceneObject&, bool down) {
            // Only the press counts; letting go leaves the spin where the last press or drag put
            // it.
            if (BallHitPoint* b = spinRef.Get(); b && down) b->TouchAt(TouchUI());
        });
        l.onDrag.Add([spinRef](Engine::SceneObject&, glm::vec2) {
            if (BallHitPoint* b = spinRef.Get()) b->TouchAt(TouchUI());
        });
    }
}

void GamePlayWindowBase::OnInitEnd() {
    // Created and shown at once on its own layer under this window; the HUD only keeps a reference.
    m_BallAimLine = UI::UIManager::Instance()->GetWindow<BallAimLineWindow>(true, true);
}

void GamePlayWindowBase::SetBallAimLineActive(bool isShow) {
    // SetActive is called only on a real change, so the listener may repeat the same state freely.
    if (BallAimLineWindow* w = m_BallAimLine.Get())
        if (w->gameObject()->activeSelf() != isShow) w->gameObject()->SetActive(isShow);
}

void GamePlayWindowBase::SetBallAimLineData(const IBallAimData& data) {
    if (BallAimLineWindow* w = m_BallAimLine.Get()) w->SetLine(&data);
}

void GamePlayWindowBase::OnDestroyWindow() {
    // The bus holds handlers bound to this window, so they must be removed before it goes; each is
    // bound to the same method as in OnInit so that the bus can match it. The non-creating
    // accessor keeps teardown from bringing a new bus to life.
    if (auto* bus = MsgEvent::MessageCenter::InstanceNotAutoCreate()) {
        bus->RemoveListener("EnableMoveCue", Handler::Bind(this, &GamePlayWindowBase::OnEnableMoveCue));
        bus->RemoveListener("DisableMoveCue", Handler::Bind(this, &GamePlayWindowBase::OnDisableMoveCue));
    }
}

void GamePlayWindowBase::OnEnableMoveCue(MsgEvent::MessageEvent&) {
    if (m_BallArm) m_BallArm->Enable();
    if (m_ScaleRuler) m_ScaleRuler->Enable();
}

void GamePlayWindowBase::OnDisableMoveCue(MsgEvent::MessageEvent&) {
    if (m_BallArm) m_BallArm->Disable();
    if (m_ScaleRuler) m_ScaleRuler->Disable();
}

void GamePlayWindowBase::OnUpdate() {
    GameListener* listener = GameListener::Current();
    // Asked again on each update, so the button follows the match without any message; with no
    // listener it is hidden.
    const bool canUndo = listener && listener->CanGoBackLastCueState();
    if (m_UndoButton && m_UndoButton->activeSelf() != canUndo) m_UndoButton->SetActive(canUndo);
}

void GamePlayWindowBase::OnClickCollider(Engine::SceneObject& go) {
    // Names not listed here are ignored, which leaves btn_menu to the derived windows.
    const std::string& name = go.name();
    if (name == "btn_BallHitPoint") {
        SoundHelper::NormalButton();
        if (m_BallHitPoint) m_BallHitPoint->Show();
    } else if (name == "bg_mask_BallHitPoint") {
        if (m_BallHitPoint) m_BallHitPoint->OnClickMask();
    } else if (name == "btn_back_to_LastRount") {
        AskUndo();
    }
}

void GamePlayWindowBase::AskUndo() {
    DataMgr* data = DataMgr::Instance();
    // Read once and captured by the \"ok\" action, so the player is charged the price the question
    // showed even if the player data changes while it is open.
    const int price = data ? data->GamePlayerInfo().PlayerGfu() : 0;
    auto show = std::make_shared<UI::UIWindowContextData>();
    show->Set("coin", price);
    show->AddAction("ok", [price] {
        // When the payment or the undo fails the question stays open, and neither the hide nor the
        // success tip runs.
        if (!GoBackToLastTurn(price)) return;
        UI::UIManager::Instance()->HideWindow<GoBackToLastRoundWindow>(true);
        UI::MessageTips::Show(10, std::nullopt, UI::MessageTipStyle::BottomRight, 1.5f, 1.f, 1.f);
    });
    show->AddAction("no", [] { UI::UIManager::Instance()->HideWindow<GoBackToLastRoundWindow>(true); });
    UI::UIManager::Instance()->ShowWindow<GoBackToLastRoundWindow>(show);
    SoundHelper::OpenWindow();
}

}  // namespace Game::Screens
