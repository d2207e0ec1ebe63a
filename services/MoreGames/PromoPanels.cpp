/*
 * Drives the quit dialog, the back key, the dimming mask and a timed page slider. QuitGameNormal
 * registers itself as the single holder and gives TarvoSdk a hook that shows its dialog, while
 * RateMoreGame reports the Escape key to the same SDK object. PanelMask works out its state anew
 * in each Update. ScrollViewController moves its row with SmoothDamp and writes the page number
 * into UISdkInterstitial::_index, a static that the interstitial also writes and uses to pick its
 * game.
 */
#include "services/MoreGames/PromoPanels.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/gfx/Input.h"
#include "framework/Singleton/SingletonRegistry.h"
#include "services/MoreGames/MoreGames.h"
#include "services/MoreGames/UISdkInterstitial.h"
#include "services/SDK/TarvoSdk.h"

namespace {

Engine::Ref<QuitGameNormal>& RegisteredQuit() {
    static Engine::Ref<QuitGameNormal> registered;
    return registered;
}

const Engine::UI::Color kWhite{1.f, 1.f, 1.f, 1.f};
const Engine::UI::Color kBlack{0.f, 0.f, 0.f, 1.f};

bool IsActive(const Engine::Ref<Engine::SceneObject>& o) {
    return o.Get() && o.Get()->activeSelf();
}

}  // namespace

// ---- QuitGameNormal ----

QuitGameNormal* QuitGameNormal::Instance() {
    // Unlike MoreGames::Instance this does not search the scene, so it gives null until Awake has
    // registered a holder.
    return RegisteredQuit().Get();
}

void QuitGameNormal::Awake() {
    Game::SingletonRegistry::Register(&ResetForTests);
    if (QuitGameNormal* registered = RegisteredQuit().Get(); registered && registered != this) {
        sceneObject().engine().Destroy(&sceneObject());
        return;
    }
    RegisteredQuit() = this;
    // The hook captures nothing and looks the holder up when it runs, so it does nothing once
    // OnDestroy has cleared the registration.
    TarvoSdk::QuitDialogHook() = [] {
        if (QuitGameNormal* quit = Instance()) quit->ShowUI();
    };
    sceneObject().engine().KeepAcrossLoads(sceneObject());
}

void QuitGameNormal::OnDestroy() {
    if (RegisteredQuit().Get() == this) RegisteredQuit().Reset();
}

void QuitGameNormal::ShowUI() {
    if (Engine::SceneObject* o = quitgameObj.Get()) o->SetActive(true);
}
void QuitGameNormal::UnShowUI() {
    if (Engine::SceneObject* o = quitgameObj.Get()) o->SetActive(false);
}
void QuitGameNormal::RateApp() {
    MoreGames::RateCurApp();
}
void QuitGameNormal::MoreGame() {
    if (TarvoSdk* sdk = TarvoSdk::Instance()) sdk->OpenMoreGame();
}
void QuitGameNormal::QuitGame() {
    sceneObject().engine().Quit();
}
void QuitGameNormal::ResetForTests() {
    RegisteredQuit().Reset();
}

// ---- RateMoreGame ----

void RateMoreGame::Update() {
    if (!Engine::Input::GetKeyDown(Engine::Key::Escape)) return;
    if (TarvoSdk* sdk = TarvoSdk::Instance()) sdk->OnQuitGame();
}
void RateMoreGame::RateUs() {
    MoreGames::RateCurApp();
}
void RateMoreGame::OpenMoreGame() {
    if (TarvoSdk* sdk = TarvoSdk::Instance()) sdk->OpenMoreGame();
}

// ---- PanelMask ----

void PanelMask::Update() {
    if (Engine::SceneObject* m = mask.Get())
        m->SetActive(IsActive(popad) || IsActive(moreGame) || IsActive(quitGame));
}

// ---- ScrollViewController ----

float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime) {
    // The lower limit keeps the division below from dividing by zero.
    smoothTime = std::max(0.0001f, smoothTime);
    const float omega = 2.f / smoothTime;
    const float x = omega * deltaTime;
    const float exp = 1.f / (1.f + x + 0.48f * x * x + 0.235f * x * x * x);
    const float change = current - target;
    const float temp = (velocity + omega * change) * deltaTime;
    velocity = (velocity - omega * temp) * exp;
    float output = target + (change + temp) * exp;
    // Never overshoot the target.
    if ((target - current > 0.f) == (output > target)) {
        // Reached when the output is on the target or beyond it as seen from current: going from
        // 892 to 0, an output of -3 ends at 0. The velocity drops to 0 with it.
        output = target;
        velocity = deltaTime > 0.f ? (output - target) / deltaTime : 0.f;
    }
    return output;
}

void ScrollViewController::Start() {
    distance = UISdkInterstitial::PageDistance;
    UISdkInterstitial::_index = 0;
    Place();
    SetDots(kBlack, kWhite, kWhite);
}

void ScrollViewController::Update() {
    const float dt = Engine::Time::deltaTime();
    time += dt;
    // Holds from 1 s until the row moves left of 0. In the first frame after 5 s this block can
    // still run, so the next one must come later to overwrite its dots and index; from then on
    // distance is negative and this block rests.
    if (time > 1.f && distance >= 0.f) {
        distance = SmoothDamp(distance, 0.f, bounceFri, 0.3f, dt);
        SetDots(kWhite, kBlack, kWhite);
        UISdkInterstitial::_index = 1;
    }
    if (time > 5.f && time < 10.f) {
        distance = SmoothDamp(distance, -UISdkInterstitial::PageDistance, bounceFri, 0.3f, dt);
        SetDots(kWhite, kWhite, kBlack);
        UISdkInterstitial::_index = 2;
    }
    if (time > 10.f) {
        distance = UISdkInterstitial::PageDistance;
        SetDots(kBlack, kWhite, kWhite);
        time = 0.f;
        UISdkInterstitial::_index = 0;
    }
    Place();
}

void ScrollViewController::SetDots(const Engine::UI::Color& a, const Engine::UI::Color& b,
                                   const Engine::UI::Color& c) {
    if (auto* d = dot1.Get()) d->SetColor(a);
    if (auto* d = dot2.Get()) d->SetColor(b);
    if (auto* d = dot3.Get()) d->SetColor(c);
}

void ScrollViewController::Place() {
    if (Engine::SceneObject* row = content.Get()) row->transform().SetLocalPosition({distance, 0.f, 0.f});
}
