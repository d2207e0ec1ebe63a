/*
 * Runs the sliding pop-up from a clock that OnEnable sets to zero and UpdateScroll advances. SetUp
 * fills the large pictures and puts the row on page 0 shortly after enabling. Each frame
 * UpdateScroll derives distance and _index from the clock, then refreshes icon, name and review
 * count from MoreGames. The buttons use the same _index, so a click opens the game of the current
 * page.
 */
#include "services/MoreGames/UISdkInterstitial.h"

#include <algorithm>
#include <cstdio>
#include <random>

#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "services/MoreGames/MoreGames.h"
#include "services/SDK/TarvoSdk.h"

namespace {

const Engine::UI::Color kGray{0.5f, 0.5f, 0.5f, 1.f};
const Engine::UI::Color kWhite{1.f, 1.f, 1.f, 1.f};

}  // namespace

void UISdkInterstitial::OnEnable() {
    time = 0.f;
    // Drawn once per opening, one text per page, so a page keeps its number when the cycle returns
    // to it.
    pinglunNum = {GetPinglunNum(), GetPinglunNum(), GetPinglunNum()};
    StartCoroutine(SetUp(), "SetUp");
}

Engine::Routine UISdkInterstitial::SetUp() {
    co_await Engine::WaitForSeconds{0.1f};
    if (MoreGames* games = MoreGames::Instance()) {
        // The large pictures are set only here, and page i takes banner i. Without a MoreGames
        // holder they stay as they are, but the row and dots are still reset below.
        for (size_t i = 0; i < pop_image.size(); ++i) {
            if (Engine::UI::UITexture* image = pop_image[i].Get())
                image->SetTexture(games->GetBannerTexture(static_cast<int>(i)));
        }
    }
    distance = PageDistance;
    _index = 0;
    if (Engine::SceneObject* row = content.Get()) row->transform().SetLocalPosition({distance, 0.f, 0.f});
    SetDots(true, false, false);
}

void UISdkInterstitial::OnDisable() {
    _index = 0;
    time = 0.f;
}

void UISdkInterstitial::Update() {
    UpdateScroll(Engine::Time::deltaTime(), Engine::Time::unscaledDeltaTime());
}

void UISdkInterstitial::UpdateScroll(float deltaTime, float unscaledDeltaTime) {
    time += deltaTime;
    if (time > 3.f && distance > 0.f) {
        // At 3000 units per second the 892 units take about 0.3 s: at 60 frames per second a step
        // is 50 units, so the row arrives in frame 18. The max stops it exactly at 0, which ends
        // this block until the next cycle.
        distance = std::max(0.f, distance - unscaledDeltaTime * bounceFri);
        SetDots(false, true, false);
        _index = 1;
    }
    if (time > 6.f && time < 9.f) {
        // Starts from wherever the row is and stops at -892; the block keeps running until 9 s
        // without moving it further.
        distance = std::max(-PageDistance, distance - unscaledDeltaTime * bounceFri);
        SetDots(false, false, true);
        _index = 2;
    }
    if (time > 9.f) {
        distance = PageDistance;
        SetDots(true, false, false);
        time = 0.f;
        _index = 0;
    }
    if (Engine::SceneObject* row = content.Get()) row->transform().SetLocalPosition({distance, 0.f, 0.f});
    MoreGames* games = MoreGames::Instance();
    if (!games) return;
    if (auto* icon = pop_icon.Get()) icon->SetTexture(games->GetBannerIconTexture(_index));
    if (auto* name = pop_name.Get()) name->SetText(games->GetBannerTitle(_index));
    // The size test covers a call made before OnEnable has filled the list.
    if (auto* reviews = pop_pinglun.Get(); reviews && _index < static_cast<int>(pinglunNum.size()))
        reviews->SetText(pinglunNum[static_cast<size_t>(_index)]);
}

std::string UISdkInterstitial::GetPinglunNum() {
    // Static, so the generator is seeded once and later calls continue its sequence; both limits
    // of the range can occur.
    static std::mt19937 random{std::random_device{}()};
    return FormatReviewCount(std::uniform_int_distribution<int>(1000, 4999)(random));
}

std::string UISdkInterstitial::FormatReviewCount(int count) {
    char text[32];
    // The padding keeps zeros after the comma: 3027 splits into 3 and 27 and gives (3,027), while
    // 27 gives (0,027).
    std::snprintf(text, sizeof text, "(%d,%03d)", count / 1000, count % 1000);
    return text;
}

void UISdkInterstitial::OpenBigURL() {
    if (MoreGames* games = MoreGames::Instance()) games->ClickSpecialUrl(_index);
}
void UISdkInterstitial::OpenCurBannerUrl(Engine::SceneObject* /*clicked*/) {
    OpenBigURL();
}
void UISdkInterstitial::QuitGame_BtnNo() {
    sceneObject().SetActive(false);
}
void UISdkInterstitial::OnBtnCloseClick(Engine::SceneObject* /*clicked*/) {
    sceneObject().SetActive(false);
}
void UISdkInterstitial::QuitGame_BtnYes() {
    sceneObject().engine().Quit();
}
void UISdkInterstitial::QuitGame_BtnMoreGame() {
    if (TarvoSdk* sdk = TarvoSdk::Instance()) sdk->OpenMoreGame();
}

void UISdkInterstitial::SetDots(bool first, bool second, bool third) {
    if (auto* d = dot1.Get()) d->SetColor(first ? kGray : kWhite);
    if (auto* d = dot2.Get()) d->SetColor(second ? kGray : kWhite);
    if (auto* d = dot3.Get()) d->SetColor(third ? kGray : kWhite);
}
