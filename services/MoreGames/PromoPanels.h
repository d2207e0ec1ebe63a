#pragma once
// The small components of the cross-promotion panels: the quit dialog holder, the back-key helper, the
// shared dimming mask and the second page slider. Placed in scenes by the authors; main thread.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/UIWidget.h"

/// Holds the quit dialog; the first instance stays for the process, later copies destroy themselves.
class QuitGameNormal final : public Engine::Component {
public:
    Engine::Ref<Engine::SceneObject> quitgameObj;

    static QuitGameNormal* Instance();
    void Awake() override;
    void OnDestroy() override;
    void ShowUI();
    void UnShowUI();
    void RateApp();
    void MoreGame();
    void QuitGame();

    static void ResetForTests();
};

/// The back key shows the quit dialog; two buttons reach the rating and developer pages.
class RateMoreGame final : public Engine::Component {
public:
    void Update() override;
    void RateUs();
    void OpenMoreGame();
};

/// `mask` is shown exactly while one of the three panels is.
class PanelMask final : public Engine::Component {
public:
    Engine::Ref<Engine::SceneObject> popad, moreGame, quitGame, mask;
    void Update() override;
};

/// A three-page slider that eases between pages (critically damped, 0.3 s) and restarts every 10 s.
class ScrollViewController final : public Engine::Component {
public:
    Engine::Ref<Engine::SceneObject> content;
    Engine::Ref<Engine::UI::UIWidget> dot1, dot2, dot3;
    float distance = 0.f;
    float bounceFri = 0.f;  ///< the smoothing's velocity
    float time = 0.f;

    void Start() override;
    void Update() override;

private:
    void SetDots(const Engine::UI::Color& a, const Engine::UI::Color& b, const Engine::UI::Color& c);
    void Place();
};

/// Moves `current` toward `target` like a critically damped spring with the given smooth time;
/// `velocity` carries the state between calls.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime);
