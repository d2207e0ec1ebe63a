#pragma once
// GameMatchWindow: the pop-up before a versus match: the player's and the opponent's cards, the coin
// bar, the rules button and the button that starts the match in the mode it was shown with (a show
// without data keeps the mode of the last). Popup layer over a black mask, no animation.
#include "data/GameMode.h"
#include "ui/Core/BaseWindow.h"

namespace Game::Screens {

class GameMatchWindow final : public UI::BaseWindow {
public:
    static constexpr const char* kResPath = "UI/Prefabs/Panel_GameMatch";

    GameMode gameMode() const { return m_GameMode; }

    /// What the cards and the match button read for a mode: word ids, -1 = left as it is.
    struct MatchInfo {
        int leftName = -1, rightName = -1, caption = -1;
        bool operator==(const MatchInfo&) const = default;
    };
    static MatchInfo MatchInfoFor(GameMode mode);

protected:
    void OnInitProperty(UI::UIWindowProperty& property) override;
    void OnBeforeShow(const UI::ShowData& data) override;
    void OnClickCollider(Engine::SceneObject& go) override;

private:
    void ShowMatchInfo();
    GameMode m_GameMode = GameMode::PlayAlone;
};

}  // namespace Game::Screens
