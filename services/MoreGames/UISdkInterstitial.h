#pragma once
// UISdkInterstitial: the three-page sliding pop-up of the promoted games. Page 0 shows for 3 s, the row
// slides to page 1, at 6 s to page 2, and at 9 s it jumps back to page 0; the grey dot marks the page
// shown, and the icon, name and review count follow the page. Placed in a scene by the authors; main
// thread.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UITexture.h"

class UISdkInterstitial final : public Engine::Component {
public:
    /// Local x of page 0; page 1 is at 0 and page 2 at minus this.
    static constexpr float PageDistance = 892.f;

    Engine::Ref<Engine::SceneObject> content;
    float distance = 0.f;
    float bounceFri = 3000.f;  ///< slide speed, units per second
    float time = 0.f;          ///< seconds since the cycle began (game time)
    Engine::Ref<Engine::UI::UIWidget> dot1, dot2, dot3;
    std::vector<Engine::Ref<Engine::UI::UITexture>> pop_image;
    Engine::Ref<Engine::UI::UITexture> pop_icon;
    Engine::Ref<Engine::UI::UILabel> pop_name, pop_pinglun;
    std::vector<std::string> pinglunNum;

    /// The page shown (0..2), shared with the second slider and the buttons.
    static inline int _index = 0;

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    /// Moves the row on by one frame (scaled time for the cycle, real time for the slide).
    void UpdateScroll(float deltaTime, float unscaledDeltaTime);
    /// A made-up review count from 1,000 to 4,999: "(3,027)".
    static std::string GetPinglunNum();
    /// The review count text of a number: thousands, a comma, the rest on three digits.
    static std::string FormatReviewCount(int count);

    void OpenBigURL();
    void OpenCurBannerUrl(Engine::SceneObject* clicked);
    void QuitGame_BtnNo();
    void OnBtnCloseClick(Engine::SceneObject* clicked);
    void QuitGame_BtnYes();
    void QuitGame_BtnMoreGame();
    void OnDownloadClick() {}

private:
    Engine::Routine SetUp();
    void SetDots(bool first, bool second, bool third);
};
