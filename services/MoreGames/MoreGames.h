#pragma once
// MoreGames: the data holder of the cross-promotion panels. It reads the promoted games from a text
// (groups of three lines: title, package name, description), keeps their pictures, opens their store
// pages and remembers which of the first three were opened. Placed in a scene by the authors; the first
// instance stays for the process, later copies destroy themselves. Main thread.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/UIGeometry.h"
#include "engine/ui/UILabel.h"

class MoreGames final : public Engine::Component {
public:
    /// The promoted games of a text. The three lists stay parallel: a game whose package line lacks
    /// "com." keeps an empty package (never opened).
    struct Contents {
        std::vector<std::string> titles;
        std::vector<std::string> urls;
        std::vector<std::string> descriptions;
    };
    static Contents ParseContents(std::string_view text);

    // ---- scene settings ----
    std::vector<std::shared_ptr<Engine::UI::UITextureData>> icon_sprite;
    std::vector<std::shared_ptr<Engine::UI::UITextureData>> big_sprite;
    /// The text asset with the games' texts.
    std::string gameInfo;
    Engine::Ref<Engine::SceneObject> moreGameObj, quitGameObj, popAdObj;
    Engine::Ref<Engine::UI::UILabel> title, des;

    std::vector<std::string> moregame_titles, moregame_des, moregame_url;
    /// Number of promoted games of the registered holder.
    static inline int count = 0;
    bool isQuit_More = false;

    static MoreGames* Instance();

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    /// Fills the three lists from `gameInfo`.
    void SetContents();
    /// Opens the store page of game `idx` and remembers it; an index outside the list or a game without
    /// a package is refused.
    void ClickUrl(int idx);
    void ClickSpecialUrl(int idx);
    /// Preference "url_" + idx = idx + 1, for idx 0..2.
    static void SaveClickUrlIdx(int idx);
    /// True once the store pages of the first three games were all opened.
    static bool AllClickUrl();
    void ShowLocalAd();
    void OpenMoreGames();
    void OpenMoreGamesFromQuit();
    void OpenQuitGame();
    void CloseQuitGame();
    void ClosePopAd();
    /// Hides the more-games grid.
    void CloseMoreGames();
    void HideAllObjs();
    void CloseApp();
    void RateApp();
    /// Opens the store page of the running application (a native platform only).
    static void RateCurApp();
    void DownloadForFree();
    void DownGame();

    std::shared_ptr<Engine::UI::UITextureData> GetBannerIconTexture(int idx) const;
    std::shared_ptr<Engine::UI::UITextureData> GetNormalIconTexture(int idx) const;
    std::shared_ptr<Engine::UI::UITextureData> GetBannerTexture(int idx) const;
    std::string GetBannerTitle(int idx) const;
    std::string GetMoreGameTitle(int idx) const;
    std::string GetMoreGameDes(int idx) const;

    static void ResetForTests();

private:
    static void SetActive(const Engine::Ref<Engine::SceneObject>& object, bool active);
};
