/*
 * Presents the result of a versus match on two role cards and offers a rematch or the way out.
 * OnShow turns the record into role results, and ShowResult gives the local role to the left card
 * and the other to the right. Each card is first reset by BeforeShowState; the window's fade then
 * calls StartShowState, which plays the winner's animation. Animations run on unscaled time, so
 * they don't depend on the game's time scale. A rematch may have to wait for an advert, which
 * m_ShouldStartGame remembers until the message bus reports the player's return.
 */
#include "screens/results/GameWinMultiWindow.h"

#include <glm/glm.hpp>

#include "data/GlobalData.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/ui/TweenSequence.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UISprite.h"
#include "framework/Core/Delegate.h"
#include "framework/MsgEvent/MessageCenter.h"
#include "framework/MsgEvent/MessageType.h"
#include "framework/Sound/SoundHelper.h"
#include "match/GameHelper.h"
#include "screens/common/CoinBar.h"
#include "screens/common/ScreenWidgets.h"
#include "screens/play/GamePlayMultiWindow.h"
#include "screens/results/ResultScreens.h"
#include "table/CuePlayer.h"
#include "ui/Core/UIManager.h"
#include "ui/Util/BaseUIEffect.h"

namespace Game::Screens {

namespace {

using Handler = Delegate<void(MsgEvent::MessageEvent&)>;
constexpr float kFlareDegreesPerSecond = 40.f;

void SetShown(const Engine::Ref<Engine::SceneObject>& go, bool shown) {
    if (go) go->SetActive(shown);
}

// A panel takes precedence over a widget on the same object; an object with neither is left alone,
// and null is accepted, so callers needn't check.
void SetWidgetAlpha(Engine::SceneObject* go, float alpha) {
    if (!go) return;
    if (auto* panel = go->GetComponent<Engine::UI::UIPanel>()) {
        panel->SetAlpha(alpha);
    } else if (auto* w = go->GetComponent<Engine::UI::UIWidget>()) {
        w->SetAlpha(alpha);
    }
}

}  // namespace

// ---- a role card ----

void GameWinMultiWindow::RoleInfo::Awake() {
    // Looks the parts up once by path. Any of them may be missing, so the other methods test each
    // one before use.
    Engine::SceneObject& go = sceneObject();
    m_SP_Portrait = go.FindChild("bg_portrait/portrait");
    m_LB_Name = go.FindChild("label_name");
    m_BgFlare = go.FindChild("bgFlare");
    m_LoserMask = go.FindChild("black_mask");
    m_WinnerBorder = go.FindChild("board");
    m_WinnerIcon = go.FindChild("sp_winner");
    // The winner label sits in a clipping panel that uncovers it from the left.
    m_WinnerLabelClip = go.FindChild("winner_clip");
    m_WinnerLabel = m_WinnerLabelClip ? m_WinnerLabelClip->FindChild("label_winner") : nullptr;
    m_WinEff = go.FindChild("eff_win");
    if (auto* eff = m_WinEff ? m_WinEff->GetComponent<UI::BaseUIEffect>() : nullptr) eff->Stop();
    m_FlareSpinning = false;
}

// Turns the flare by lowering z, 20 degrees in half a second; unscaled time keeps it turning while
// the game is paused.
void GameWinMultiWindow::RoleInfo::Update() {
    if (!m_FlareSpinning || !m_BgFlare) return;
    glm::vec3 euler = m_BgFlare->transform().localEulerAngles();
    euler.z -= kFlareDegreesPerSecond * Engine::Time::unscaledDeltaTime();
    m_BgFlare->transform().SetLocalEulerAngles(euler);
}

void GameWinMultiWindow::RoleInfo::SetInfo(const std::string& name, const std::string& portraitSprite) {
    Widgets::SetPlainText(m_LB_Name ? m_LB_Name->GetComponent<Engine::UI::UILabel>() : nullptr, name);
    if (auto* s = m_SP_Portrait ? m_SP_Portrait->GetComponent<Engine::UI::UISprite>() : nullptr)
        s->SetSpriteName(portraitSprite);
}

// Reads the name back from the label, so it is the text as displayed; ShowResult uses it for the
// log.
std::string GameWinMultiWindow::RoleInfo::Name() const {
    const auto* l = m_LB_Name ? m_LB_Name->GetComponent<Engine::UI::UILabel>() : nullptr;
    return l ? l->text() : std::string();
}

void GameWinMultiWindow::RoleInfo::SetInfo(int nameWord, const std::string& portraitSprite) {
    // The plain overload writes the name label too, so the word has to be set after it or the
    // plain text would replace it.
    SetInfo(std::string(), portraitSprite);
    Widgets::SetWord(m_LB_Name ? m_LB_Name->GetComponent<Engine::UI::UILabel>() : nullptr, nameWord);
}

// Uncovers the winner label from 0 (hidden) to 1 (whole); values outside are clamped.
void GameWinMultiWindow::RoleInfo::SetClipAmount(float amount) {
    m_WinnerLabelClipAmount = glm::clamp(amount, 0.f, 1.f);
    auto* panel = m_WinnerLabelClip ? m_WinnerLabelClip->GetComponent<Engine::UI::UIPanel>() : nullptr;
    auto* label = m_WinnerLabel ? m_WinnerLabel->GetComponent<Engine::UI::UIWidget>() : nullptr;
    if (!panel || !label) return;
    // The 40 added to each dimension leaves a margin of 20 on every side of the label, so its
    // edges aren't cut at full width.
    const float w = static_cast<float>(label->width()) + 40.f;
    const float h = static_cast<float>(label->height()) + 40.f;
    const float shown = w * m_WinnerLabelClipAmount;
    // The centre moves with the width so that the left edge stays put. With w = 200 and an amount
    // of 0.25, 50 units are shown around centre -75, that is from -100 to -50.
    panel->SetBaseClipRegion({-0.5f * w + 0.5f * shown, 0.f, shown, h});
    // At amount 0 the clip region has no width, so the label is switched off instead of relying on
    // an empty region.
    m_WinnerLabel->SetActive(m_WinnerLabelClipAmount > 0.f);
}

// Puts the card in its state before the animation. `isWin` must be set first, as it decides which
// parts are visible.
void GameWinMultiWindow::RoleInfo::BeforeShowState() {
    if (auto* eff = m_WinEff ? m_WinEff->GetComponent<UI::BaseUIEffect>() : nullptr) eff->Stop();
    m_FlareSpinning = false;
    SetShown(m_BgFlare, false);
    SetShown(m_LoserMask, !isWin);
    SetShown(m_WinnerBorder, isWin);
    SetShown(m_WinnerIcon, isWin);
    SetShown(m_WinnerLabelClip, isWin);
    if (!isWin) return;
    // A win animation still running from an earlier show would go on writing the scale, alpha and
    // clip that are reset below.
    if (m_WinTween && m_WinTween->isPlaying()) m_WinTween->Kill();
    m_WinTween = nullptr;
    if (m_WinnerIcon) {
        // The same values the win animation starts from (scale 10, alpha 0), so the icon doesn't
        // jump when it begins.
        m_WinnerIcon->transform().SetLocalScale(glm::vec3(10.f));
        SetWidgetAlpha(m_WinnerIcon.Get(), 0.f);
    }
    SetClipAmount(0.f);
}

void GameWinMultiWindow::RoleInfo::StartShowState() {
    if (isWin) PlayWinTween();
}

// Stages of the win: the icon shrinks into place, the effect fires, the label is uncovered, and
// the flare appears last and starts to spin.
void GameWinMultiWindow::RoleInfo::PlayWinTween() {
    if (m_WinTween && m_WinTween->isPlaying()) m_WinTween->Kill();
    Engine::UI::TweenSequence& seq = Engine::UI::TweenSequence::Begin(sceneObject());
    seq.ignoreTimeScale = true;
    // The steps run over later frames, so they hold a Ref and test it each time instead of
    // trusting a raw pointer to the card.
    Engine::Ref<RoleInfo> self(this);
    seq.Insert(
        0.f, 0.3f,
        [self](float x) {
            if (!self || !self->m_WinnerIcon) return;
            // Scale and alpha share one progress value: at x = 0.5 the icon is at 5.5 times its
            // size and half visible.
            self->m_WinnerIcon->transform().SetLocalScale(glm::mix(glm::vec3(10.f), glm::vec3(1.f), x));
            SetWidgetAlpha(self->m_WinnerIcon.Get(), x);
        },
        Engine::UI::Ease::InSine);
    // Timed to the end of the icon's 0.3 s, so the effect goes off as the icon lands.
    seq.InsertCallback(0.3f, [self] {
        if (auto* eff = self && self->m_WinEff ? self->m_WinEff->GetComponent<UI::BaseUIEffect>() : nullptr)
            eff->Play();
    });
    seq.Insert(0.31f, 0.37f, [self](float x) {
        if (self) self->SetClipAmount(x);
    });
    seq.AppendInterval(0.03f);
    seq.AppendCallback([self] {
        if (!self) return;
        SetShown(self->m_BgFlare, true);
        self->m_FlareSpinning = true;
    });
    // Kept so that a later show can stop the animation; nothing clears it at the end, hence the
    // isPlaying tests before Kill.
    m_WinTween = &seq;
}

// ---- the window ----

std::vector<GameWinMultiWindow::RoleResult> GameWinMultiWindow::RolesOf(const LevelEndInfo& info) {
    // The referee marks the winner on the players it copies into the record; the record's own win
    // flag belongs to arcade levels and stays false in versus play.
    std::vector<RoleResult> roles;
    // Null players are skipped, so the result may hold fewer roles than the record.
    if (info.Players && !info.Players->empty()) {
        for (const auto& [id, player] : *info.Players)
            if (player) roles.push_back({id, player->IsLocalPlayer(), player->IsWin()});
    } else {
        // Without players the result is a local and a remote role with no winner, so both cards
        // show as losers.
        roles.push_back({1, true, false});
        roles.push_back({2, false, false});
    }
    return roles;
}

void GameWinMultiWindow::OnInitProperty(UI::UIWindowProperty& property) {
    property.windowType = UI::UIWindowType::Popup2;
    property.bgMaskMode = UI::UIWindowBgMaskMode::Black;
}

void GameWinMultiWindow::OnInit() {
    Engine::SceneObject* go = gameObject();
    m_Holder = go->FindChild("holder");
    if (Engine::SceneObject* bar = go->FindChild("holder/Anchor_TopRight/CoinBar"))
        m_CoinBar = &bar->GetOrAddComponent<CoinBar>();
    if (Engine::SceneObject* left = go->FindChild("holder/role_1"))
        m_LeftRole = &left->AddComponent<RoleInfo>();
    if (Engine::SceneObject* right = go->FindChild("holder/role_2"))
        m_RightRole = &right->AddComponent<RoleInfo>();
    // The subscription lasts as long as the window, not just while it is shown; OnDestroyWindow
    // must remove it, since the handler is bound to this object.
    MsgEvent::MessageCenter::Instance()->AddListener(
        MsgEvent::MessageType::OnBackFromInterstitialAD,
        Handler::Bind(this, &GameWinMultiWindow::OnBackFromInterstitialADMsg), -1);
}

void GameWinMultiWindow::OnDestroyWindow() {
    // Asks for the bus without creating it, so that tearing down doesn't bring up a new one. The
    // handler is bound again from the same object and method to match the one added in OnInit.
    if (auto* bus = MsgEvent::MessageCenter::InstanceNotAutoCreate())
        bus->RemoveListener(MsgEvent::MessageType::OnBackFromInterstitialAD,
                            Handler::Bind(this, &GameWinMultiWindow::OnBackFromInterstitialADMsg));
}

void GameWinMultiWindow::OnBeforeShow(const UI::ShowData&) {
    if (!m_BgMaskWidget) m_BgMaskWidget = BgMaskObject();
    RefreshAssetInfo();
    // Drops a rematch still pending from an earlier show, which a later advert message would
    // otherwise start.
    m_ShouldStartGame = false;
}

void GameWinMultiWindow::RefreshAssetInfo() {
    if (m_CoinBar) m_CoinBar->Refresh();
}

void GameWinMultiWindow::OnShow(const UI::ShowData& data) {
    const LevelEndInfoPtr* info = data ? data->GetAs<LevelEndInfoPtr>("info") : nullptr;
    // Without a record neither the cards nor the fade are touched.
    if (!info || !*info) return;
    m_LevelEndInfo = *info;
    ShowResult(RolesOf(*m_LevelEndInfo));
}

void GameWinMultiWindow::ShowResult(const std::vector<RoleResult>& roles) {
    // The opponent's word depends on the play mode; 0 means there is none, and then both cards
    // keep their names and portraits.
    const int rightWord = GamePlayMultiWindow::OpponentWordId(GlobalData::playMode);
    if (rightWord != 0) {
        if (m_LeftRole) m_LeftRole->SetInfo(75, "玩家头像1");
        if (m_RightRole) m_RightRole->SetInfo(rightWord, "玩家头像2");
    }
    // The flags must be on the cards before BeforeShowState below, which reads them.
    for (const RoleResult& role : roles)
        if (RoleInfo* card = role.isLocal ? m_LeftRole.Get() : m_RightRole.Get()) card->isWin = role.isWin;
    // Used for the log only; the left card is asked first, and neither flag set gives "no winner".
    const RoleInfo* winner = m_LeftRole && m_LeftRole->isWin     ? m_LeftRole.Get()
                             : m_RightRole && m_RightRole->isWin ? m_RightRole.Get()
                                                                 : nullptr;
    Engine::Log::Info("GameWinMultiWindow : ShowResult() : " +
                      (winner ? "the winner is " + winner->Name() : std::string("no winner")));
    // A fade still running would fight the new one over the same alphas.
    if (m_ShowTween && m_ShowTween->isPlaying()) m_ShowTween->Kill();
    m_ShowTween = nullptr;
    if (m_LeftRole) m_LeftRole->BeforeShowState();
    if (m_RightRole) m_RightRole->BeforeShowState();
    CreateShowTween();
}

void GameWinMultiWindow::CreateShowTween() {
    Engine::SceneObject* mask = m_BgMaskWidget.Get();
    // Both are made transparent before the sequence begins, so nothing flashes at full strength
    // before its first step.
    SetWidgetAlpha(mask, 0.f);
    SetWidgetAlpha(m_Holder.Get(), 0.f);
    Engine::UI::TweenSequence& seq = Engine::UI::TweenSequence::Begin(*gameObject());
    seq.ignoreTimeScale = true;
    // The mask fades up to the window's own strength, not to 1: with 0.6 configured, it stands at
    // 0.3 when x is 0.5.
    const float maskAlpha = WindowProperty().bgMaskAlpha;
    Engine::Ref<Engine::SceneObject> maskRef(mask);
    Engine::Ref<Engine::SceneObject> holder = m_Holder;
    seq.Insert(0.f, 0.45f, [maskRef, maskAlpha](float x) { SetWidgetAlpha(maskRef.Get(), maskAlpha * x); });
    seq.Insert(0.4f, 0.6f, [holder](float x) { SetWidgetAlpha(holder.Get(), x); });
    Engine::Ref<RoleInfo> left = m_LeftRole, right = m_RightRole;
    // The cards start only at this point of the fade, so the win animation isn't spent while the
    // holder is still invisible.
    seq.InsertCallback(kFadeSeconds, [left, right] {
        if (left) left->StartShowState();
        if (right) right->StartShowState();
    });
    Engine::Ref<GameWinMultiWindow> self(this);
    // Clears the stored reference when the sequence ends; the window may be gone by then, so it is
    // tested first.
    seq.onFinished = [self](Engine::UI::TweenResult) {
        if (self) self->m_ShowTween = nullptr;
    };
    m_ShowTween = &seq;
}

void GameWinMultiWindow::OnClickCollider(Engine::SceneObject& go) {
    const std::string& name = go.name();
    // The shop opener is optional; without it the button only makes its sound.
    if (name == "btn_add_coin") {
        SoundHelper::OpenWindow();
        if (const auto& show = ResultScreens::ShowByName()) show("BuyCoinWindow");
    } else if (name == "btn_leave") {
        SoundHelper::NormalButton();
        DoLeave();
    } else if (name == "btn_rematch") {
        SoundHelper::OkButton();
        DoRematch();
    }
}

void GameWinMultiWindow::OnAndroidBackDown() {
    // The back key counts as leaving, but only while the window is shown and not locked.
    if (IsShown() && !IsLock()) DoLeave();
}

void GameWinMultiWindow::DoLeave() {
    // The advert and the exit run from the hide callback, in that order. The rematch flag isn't
    // set here, so coming back from this advert starts no new game.
    UI::UIManager::Instance()->HideWindow(this, std::function<void()>([] {
                                              GameHelper::ShowInterstitialAD();
                                              GameHelper::ExitLevel();
                                          }));
}

void GameWinMultiWindow::DoRematch() {
    // An interstitial on screen: start again once the player is back from it. None (no advert service,
    // too soon after the last one): start again now.
    if (GameHelper::ShowInterstitialAD()) {
        m_ShouldStartGame = true;
        return;
    }
    Rematch();
}

// The message can also follow an advert not asked for by a rematch, so the flag decides. It is
// cleared before the start, so a repeated message can't start a second game.
void GameWinMultiWindow::OnBackFromInterstitialADMsg(MsgEvent::MessageEvent&) {
    if (!m_ShouldStartGame) return;
    m_ShouldStartGame = false;
    Rematch();
}

void GameWinMultiWindow::Rematch() {
    // The mode is read at this moment from the global data, so the new game has the mode that was
    // just played as long as nothing has changed it.
    GameHelper::StartGameWithGameMode(GlobalData::playMode);
}

}  // namespace Game::Screens
