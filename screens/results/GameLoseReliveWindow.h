#pragma once
// GameLoseReliveWindow: the relive offer after a lost level, once per level: more time (time levels)
// or more cues (cue levels) for coins or for a video. Declined, the lose window follows. Popup2 layer over a
// black mask; pops on game time.
#include "screens/common/PopupWindow.h"
#include "table/TableEventRecords.h"

namespace Game::Screens {

class GameLoseReliveWindow final : public PopupWindow {
public:
    static constexpr const char* kResPath = "UI/Prefabs/Panel_GameLoseRelive";
    GameLoseReliveWindow() : PopupWindow(false) {}

    /// Pays `price` coins and relives: false (coins kept) when short of coins or when the table refuses.
    static bool ReliveForCoins(int price);
    /// The analytics' relive kinds: by video, by coins, declined.
    static constexpr int kReliveByVideo = 0, kReliveByCoins = 1, kReliveDeclined = 2;

    void OnClickClose();
    /// Pays the relive price: short of coins the coin shop opens; paid, the window hides.
    void ReliveByCostCoin();
    /// A rewarded video, when one can be watched, relives for free; without one a box says so.
    void ReliveByWatchVideo();

protected:
    void OnInitProperty(UI::UIWindowProperty& property) override;
    void OnBeforeShow(const UI::ShowData& data) override;
    void OnClickCollider(Engine::SceneObject& go) override;

private:
    int LevelId() const;

    LevelEndInfoPtr m_Info;
};

}  // namespace Game::Screens
