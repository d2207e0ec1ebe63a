/*
 * Runs the show of a finished level. OnBeforeShow ends the last run, reads the end record and
 * hides the stars and the next button; OnShow then starts the counting score and queues the timers
 * that bring them back. The timer tokens and the label carrying the count are kept as members so
 * that StopShowTimeline can reach both. The next button goes on to the following level's details
 * when that level exists; otherwise it leaves through DoExit, as the back key does.
 */
#include "screens/results/GameWinWindow.h"

#include <algorithm>

#include "data/DataInfoManager.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/DelayedAction.h"
#include "engine/ui/TweenTypes.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIWidget.h"
#include "framework/Localization/LocalizationAgent.h"
#include "framework/Sound/SoundHelper.h"
#include "framework/Sound/SoundManager.h"
#include "framework/Util/GameUtil.h"
#include "match/GameHelper.h"
#include "screens/lobby/LevelDetailWindow.h"
#include "ui/Core/UIManager.h"
#include "ui/Core/UIWindowContextData.h"

namespace Game::Screens {

namespace {
/// "Level {0}", the level number in yellow.
constexpr int kTitleWord = 6;

void Play(const char* clip) {
    if (SoundManager* sound = SoundManager::Instance()) sound->PlaySound2D(clip, 1.f);
}
}  // namespace

void GameWinWindow::OnInitProperty(UI::UIWindowProperty& property) {
    property.windowType = UI::UIWindowType::Popup2;
    property.bgMaskMode = UI::UIWindowBgMaskMode::Black;
}

void GameWinWindow::StopShowTimeline() {
    // Cancel comes before the clear: the tokens are this window's handle on the pending reveals,
    // and once dropped they could no longer be stopped here.
    for (Engine::UI::DelayToken& timer : m_ShowTimers) timer.Cancel();
    m_ShowTimers.clear();
    // The host is null until the first OnShow, so a first show has no count to stop.
    if (Engine::SceneObject* host = m_CountHost.Get())
        for (auto* count : host->GetComponents<Engine::UI::TweenFloat>()) count->Stop();
}

void GameWinWindow::OnBeforeShow(const UI::ShowData& data) {
    // A new show starts from nothing: the last one's count and timers must not run on into it.
    StopShowTimeline();
    const LevelEndInfoPtr* info = data ? data->GetAs<LevelEndInfoPtr>("info") : nullptr;
    // Without a record the window still opens, as level 0 with no stars and a score of 0. The
    // clamp below keeps the star count within star_1 to star_3.
    m_Info = info ? *info : nullptr;
    m_Stars = m_Info ? std::clamp(m_Info->Start, 0, 3) : 0;
    if (Engine::SceneObject* next = gameObject()->FindChild("bg/btn_next")) next->SetActive(false);
    // The number shown is the level id less 10000: 10012 reads "Level 12". A smaller id is held at
    // 0 rather than going negative.
    if (Engine::SceneObject* title = gameObject()->FindChild("bg/ribbon/label_title"))
        if (auto* l = title->GetComponent<Engine::UI::UILabel>())
            LocalizationAgentOf(*l).SetText(
                kTitleWord,
                std::vector<std::string>{
                    "[FFEB04]" + std::to_string(m_Info ? std::max(0, m_Info->LevelId - 10000) : 0) + "[-]"});
    for (int i = 0; i < 3; ++i)
        if (Engine::SceneObject* star =
                gameObject()->FindChild("bg/stars/star_" + std::to_string(i + 1) + "/sp_star"))
            star->SetActive(false);
}

void GameWinWindow::OnShow(const UI::ShowData&) {
    Play("WheelRotate #1");
    const int score = m_Info ? m_Info->Score : 0;
    Engine::SceneObject* label = gameObject()->FindChild("bg/bg_score/label_score");
    Engine::Ref<Engine::SceneObject> labelRef(label);
    m_CountHost = label;
    if (label) {
        // The tween runs a factor from 0 to 1, not the score itself: a score of 1250 shows 625 at
        // 0.5, the cast dropping any fraction. The label is held by Ref and tested on each step,
        // as it may be gone by then.
        Engine::UI::TweenFloat::Begin(*label, kCountSeconds, 0.f, 1.f, [labelRef, score](float x) {
            if (auto* l = labelRef ? labelRef->GetComponent<Engine::UI::UILabel>() : nullptr)
                l->SetText("[00FF00]" + std::to_string(static_cast<int>(static_cast<float>(score) * x)) +
                           "[-]");
        });
    }
    for (int i = 0; i < m_Stars; ++i) {
        Engine::SceneObject* star =
            gameObject()->FindChild("bg/stars/star_" + std::to_string(i + 1) + "/sp_star");
        if (!star) continue;
        Engine::Ref<Engine::SceneObject> ref(star);
        // Starts fall at 0.25, 0.45 and 0.65 s and each landing takes 0.3 s, so the third star is
        // down at 0.95 s, before the button shows at 1.5 s.
        m_ShowTimers.push_back(Engine::UI::DelayedActions::Run(
            StarStart(i),
            [ref] {
                if (!ref) return;
                ref->SetActive(true);
                // The star begins four times too large and transparent, then shrinks and fades in
                // together; its sound waits for the end of the shrink.
                ref->transform().SetLocalScale(glm::vec3(4.f));
                if (auto* w = ref->GetComponent<Engine::UI::UIWidget>()) w->SetAlpha(0.f);
                Engine::UI::TweenScale::Begin(*ref, 0.3f, glm::vec3(1.f)).onFinished =
                    [](Engine::UI::TweenResult) { Play("Star #1"); };
                Engine::UI::TweenAlpha::Begin(*ref, 0.3f, 1.f);
            },
            false, gameObject()));
    }
    Engine::Ref<Engine::SceneObject> next(gameObject()->FindChild("bg/btn_next"));
    m_ShowTimers.push_back(Engine::UI::DelayedActions::Run(
        kCountSeconds,
        [next] {
            if (next) next->SetActive(true);
        },
        false, gameObject()));
}

void GameWinWindow::OnClickCollider(Engine::SceneObject& go) {
    if (go.name() != "btn_next") return;
    SoundHelper::OpenWindow();
    const int nextId = m_Info ? m_Info->LevelId + 1 : 0;
    // Level 10012 looks for 10013. After the last level, or without a record, the click falls
    // through to DoExit.
    if (m_Info && DataInfoManager::Instance()->IsLevelExist(nextId)) {
        GameHelper::ShowInterstitialAD();
        Hide(false);
        // The next level's details, with its goal and its energy cost; its Play starts it.
        auto data = std::make_shared<UI::UIWindowContextData>();
        data->Set("levelId", nextId);
        UI::UIManager::Instance()->ShowWindow<LevelDetailWindow>(data);
        return;
    }
    DoExit();
}

void GameWinWindow::OnClickAndroidBack() {
    if (IsShown() && !IsLock()) DoExit();
}

void GameWinWindow::DoExit() {
    // The advert and the level exit are handed to the hide as its callback. The lambda captures
    // nothing, so it needs nothing from this window when it runs.
    UI::UIManager::Instance()->HideWindow(this, std::function<void()>([] {
                                              GameHelper::ShowInterstitialAD();
                                              GameHelper::ExitLevel();
                                          }));
}

}  // namespace Game::Screens
