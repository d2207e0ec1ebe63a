#pragma once
// GameWinMultiWindow: the result of a versus match (against the computer, or two players on one device).
// Two role cards, the local player on the left and the opponent on the right; the mask and the cards
// fade in over 1 s, then the winner's card plays its win animation (0.71 s). Offers leave, rematch and
// the coin shop. A rematch that brings up an interstitial waits for the return from it
// ("OnBackFromInterstitialAD"); with no advert shown it starts at once. Popup2 layer over a black mask;
// every animation runs on real time. Main thread.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "framework/MsgEvent/MessageEvent.h"
#include "table/TableEventRecords.h"
#include "ui/Core/BaseWindow.h"

namespace Engine::UI {
class TweenSequence;
}

namespace Game::Screens {

class CoinBar;

class GameWinMultiWindow final : public UI::BaseWindow {
public:
    static constexpr const char* kResPath = "UI/Prefabs/Panel_GameWinMulti";
    static constexpr float kFadeSeconds = 1.f;  ///< until the winner's card starts
    static constexpr float kWinSeconds = 0.71f;

    /// One player of the end record, as the cards show it.
    struct RoleResult {
        int playerId = 0;
        bool isLocal = false;
        bool isWin = false;
    };
    /// The players of `info`: the local player goes on the left card, any other on the right; each
    /// card's result is its player's own win flag, set by the referee. A record without players has
    /// no winner: both cards lose.
    static std::vector<RoleResult> RolesOf(const LevelEndInfo& info);

    /// A role card ("holder/role_1" left, "holder/role_2" right).
    class RoleInfo final : public Engine::Component {
    public:
        bool isWin = false;

        void SetInfo(const std::string& name, const std::string& portraitSprite);
        /// The name the card shows.
        std::string Name() const;
        /// As above with the name of word `nameWord`, which follows the language.
        void SetInfo(int nameWord, const std::string& portraitSprite);
        /// Back to the state before the reveal: loser darkened; winner with border, icon and label ready
        /// to animate (icon 10x and transparent, label hidden).
        void BeforeShowState();
        /// The win animation, for the winner only.
        void StartShowState();
        void PlayWinTween();

        /// How much of the winner label shows, 0..1.
        float winnerLabelClipAmount() const { return m_WinnerLabelClipAmount; }
        bool flareSpinning() const { return m_FlareSpinning; }

        void Awake() override;
        void Update() override;

    private:
        void SetClipAmount(float amount);
        Engine::Ref<Engine::SceneObject> m_SP_Portrait, m_LB_Name, m_BgFlare, m_LoserMask, m_WinnerBorder,
            m_WinnerIcon, m_WinnerLabel, m_WinnerLabelClip;
        Engine::Ref<Engine::SceneObject> m_WinEff;
        Engine::Ref<Engine::UI::TweenSequence> m_WinTween;
        bool m_FlareSpinning = false;
        float m_WinnerLabelClipAmount = 1.f;
    };

    /// Fills the cards from `roles` and starts the show.
    void ShowResult(const std::vector<RoleResult>& roles);
    void DoLeave();
    void DoRematch();
    void OnBackFromInterstitialADMsg(MsgEvent::MessageEvent&);

    RoleInfo* leftRole() const { return m_LeftRole.Get(); }
    RoleInfo* rightRole() const { return m_RightRole.Get(); }
    bool shouldStartGame() const { return m_ShouldStartGame; }

protected:
    void OnInitProperty(UI::UIWindowProperty& property) override;
    void OnInit() override;
    void OnDestroyWindow() override;
    void OnBeforeShow(const UI::ShowData& data) override;
    void OnShow(const UI::ShowData& data) override;
    void OnClickCollider(Engine::SceneObject& go) override;
    void OnAndroidBackDown() override;

private:
    void RefreshAssetInfo();
    void CreateShowTween();
    void Rematch();

    Engine::Ref<Engine::SceneObject> m_Holder;
    Engine::Ref<CoinBar> m_CoinBar;
    Engine::Ref<RoleInfo> m_LeftRole, m_RightRole;
    Engine::Ref<Engine::SceneObject> m_BgMaskWidget;
    Engine::Ref<Engine::UI::TweenSequence> m_ShowTween;
    LevelEndInfoPtr m_LevelEndInfo;
    bool m_ShouldStartGame = false;
};

}  // namespace Game::Screens
