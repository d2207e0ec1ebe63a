#pragma once
// GameLoseWindow: the level is lost for good (relive declined, or lost again after a relive). Shows the
// energy the attempt cost; OK reports the loss and leaves to the level list (the try-again window is not
// there yet). The back key does the same. Popup2 layer over a black mask; pops on game time.
#include "screens/PopupWindow.h"

namespace Game::Screens {

class GameLoseWindow final : public PopupWindow {
public:
    static constexpr const char* kResPath = "UI/Prefabs/Panel_GameLose";
    GameLoseWindow() : PopupWindow(false) {}

    void OnClickAndroidBack();

protected:
    void OnInitProperty(UI::UIWindowProperty& property) override;
    void OnClickCollider(Engine::SceneObject& go) override;

private:
    void Leave();
};

}  // namespace Game::Screens
