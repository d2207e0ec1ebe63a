/*
 * Turns the promotion text into three parallel lists and serves them, with the pictures, to the
 * panels by game index. Awake parses the text, then either registers the object as the
 * process-wide holder or destroys its scene object as a copy; Instance gives the panels that
 * holder. A click goes through ClickUrl, which opens the store page and then leaves a mark in the
 * preferences. ShowLocalAd reads the marks through AllClickUrl and shows nothing once all three
 * are set.
 */
#include "services/MoreGames/MoreGames.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/platform/Preferences.h"
#include "framework/Singleton/SingletonRegistry.h"
#include "services/SDK/NativeBridge.h"
#include "services/SDK/StoreLinks.h"
#include "services/SDK/TarvoSdk.h"

namespace {

Engine::Ref<MoreGames>& Registered() {
    static Engine::Ref<MoreGames> registered;
    return registered;
}

// An index below 0 or past the end gives a default value, an empty string or a null texture, so
// the getters built on this need no checks of their own.
template <class T>
T At(const std::vector<T>& list, int idx) {
    return idx >= 0 && idx < static_cast<int>(list.size()) ? list[static_cast<size_t>(idx)] : T{};
}

}  // namespace

MoreGames::Contents MoreGames::ParseContents(std::string_view text) {
    std::vector<std::string_view> lines;
    for (size_t start = 0;;) {
        const size_t end = text.find('\n', start);
        // The piece after the last newline is pushed too, even when empty: n newlines give n + 1
        // lines, and an empty text gives one empty line.
        lines.push_back(
            text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start));
        if (end == std::string_view::npos) break;
        start = end + 1;
    }
    Contents contents;
    // A text of fewer than three lines yields empty lists, with one log entry per non-empty line.
    if (lines.size() <= 2) {
        for (std::string_view line : lines) {
            if (!line.empty()) Engine::Log::Info("contents has error.");
        }
        return contents;
    }
    // Line i belongs to game i / 3; a game exists when its title line is not empty.
    for (size_t first = 0; first < lines.size(); first += 3) {
        // A skipped group leaves no gap: if group 1 of three has no title, group 2 becomes game 1
        // in all three lists. A text that ends early still counts, so with four lines the second
        // game has a title but an empty package and description.
        if (lines[first].empty()) continue;
        const std::string_view package = first + 1 < lines.size() ? lines[first + 1] : std::string_view{};
        const std::string_view description = first + 2 < lines.size() ? lines[first + 2] : std::string_view{};
        contents.titles.emplace_back(lines[first]);
        contents.urls.emplace_back(package.find("com.") != std::string_view::npos ? package
                                                                                  : std::string_view{});
        contents.descriptions.emplace_back(description);
    }
    return contents;
}

MoreGames* MoreGames::Instance() {
    if (MoreGames* live = Registered().Get()) return live;
    Engine::Engine* engine = Engine::Engine::CurrentOrNull();
    if (!engine) return nullptr;
    // Covers a call that comes before Awake: the object found is remembered, and its Awake then
    // sees itself registered and carries on as the holder.
    Registered() = engine->FindObjectOfType<MoreGames>();
    return Registered().Get();
}

void MoreGames::Awake() {
    Game::SingletonRegistry::Register(&ResetForTests);
    SetContents();
    if (MoreGames* registered = Registered().Get(); registered && registered != this) {
        sceneObject().engine().Destroy(&sceneObject());
        return;
    }
    // Copies have returned above, so they cannot overwrite the shared count with their own number
    // of games.
    count = static_cast<int>(moregame_titles.size());
    Registered() = this;
    sceneObject().engine().KeepAcrossLoads(sceneObject());
}

void MoreGames::Start() {
    if (Registered().Get() != this) return;
    HideAllObjs();
}

void MoreGames::OnDestroy() {
    // A destroyed copy must not clear the registration of the surviving holder.
    if (Registered().Get() == this) Registered().Reset();
}

void MoreGames::SetContents() {
    Contents contents = ParseContents(gameInfo);
    moregame_titles = std::move(contents.titles);
    moregame_url = std::move(contents.urls);
    moregame_des = std::move(contents.descriptions);
}

void MoreGames::ClickUrl(int idx) {
    if (idx < 0 || idx >= static_cast<int>(moregame_url.size())) {
        Engine::Log::Warning(Engine::Format("MoreGames : ClickUrl() : no promoted game {0}", idx));
        return;
    }
    const std::string& package = moregame_url[static_cast<size_t>(idx)];
    if (!Game::StoreLinks::IsValidName(package)) return;  // a game without a usable package
    Game::StoreLinks::Open(Game::StoreLinks::DetailsPage(package));
    // Refused clicks have returned by now and leave no mark.
    SaveClickUrlIdx(idx);
}

void MoreGames::ClickSpecialUrl(int idx) {
    ClickUrl(idx);
}

void MoreGames::SaveClickUrlIdx(int idx) {
    if (idx < 0 || idx > 2) return;
    // Storing idx + 1 gives game 0 a positive value too: url_0 = 1, url_1 = 2, url_2 = 3.
    // AllClickUrl reads a missing key as 0, which means not opened.
    Engine::Preferences::SetInt("url_" + std::to_string(idx), idx + 1);
}

bool MoreGames::AllClickUrl() {
    for (int i = 0; i < 3; ++i) {
        if (Engine::Preferences::GetInt("url_" + std::to_string(i), 0) <= 0) return false;
    }
    return true;
}

void MoreGames::ShowLocalAd() {
    if (AllClickUrl()) return;
    SetActive(popAdObj, true);
    SetActive(moreGameObj, false);
    SetActive(quitGameObj, false);
}

void MoreGames::OpenMoreGames() {
    if (TarvoSdk* sdk = TarvoSdk::Instance()) sdk->OpenMoreGame();
}
void MoreGames::OpenMoreGamesFromQuit() {
    OpenMoreGames();
}
void MoreGames::OpenQuitGame() {
    OpenMoreGames();
}
void MoreGames::CloseQuitGame() {
    SetActive(quitGameObj, false);
}
void MoreGames::ClosePopAd() {
    SetActive(popAdObj, false);
}
void MoreGames::CloseMoreGames() {
    SetActive(moreGameObj, false);
}

void MoreGames::HideAllObjs() {
    SetActive(moreGameObj, false);
    SetActive(quitGameObj, false);
    SetActive(popAdObj, false);
}

void MoreGames::CloseApp() {
    sceneObject().engine().Quit();
}

void MoreGames::RateApp() {
    RateCurApp();
}

void MoreGames::RateCurApp() {
    const auto& packageName = Game::Native::NativePlatform::Get().packageName;
    // The slot is empty until a native port fills it, and calling an empty std::function would
    // throw.
    if (!packageName) return;
    Game::StoreLinks::Open(Game::StoreLinks::DetailsPage(packageName()));
}

void MoreGames::DownloadForFree() {
    Engine::Log::Info("download for free!");
}
void MoreGames::DownGame() {
    Engine::Log::Info("download game!");
}

std::shared_ptr<Engine::UI::UITextureData> MoreGames::GetBannerIconTexture(int idx) const {
    return At(icon_sprite, idx);
}
std::shared_ptr<Engine::UI::UITextureData> MoreGames::GetNormalIconTexture(int idx) const {
    return At(icon_sprite, idx);
}
std::shared_ptr<Engine::UI::UITextureData> MoreGames::GetBannerTexture(int idx) const {
    return At(big_sprite, idx);
}
std::string MoreGames::GetBannerTitle(int idx) const {
    return At(moregame_titles, idx);
}
std::string MoreGames::GetMoreGameTitle(int idx) const {
    return At(moregame_titles, idx);
}
std::string MoreGames::GetMoreGameDes(int idx) const {
    return At(moregame_des, idx);
}

void MoreGames::SetActive(const Engine::Ref<Engine::SceneObject>& object, bool active) {
    if (Engine::SceneObject* o = object.Get()) o->SetActive(active);
}

void MoreGames::ResetForTests() {
    Registered().Reset();
    count = 0;
}
