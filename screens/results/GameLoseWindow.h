#pragma once
// GameLoseWindow: the level is lost for good (relive declined, or lost again after a relive). Shows the
// energy point the attempt cost ("-1" and its text; a text without it when the level was entered for
// free, as a continued level is); OK and the back key report the loss and go on to the try-again
// window; the energy bar's "+" opens the energy shop. Popup2 layer over
// a black mask; pops on game time. Main thread.
#include "engine/core/Ref.h"
#include "screens/common/PopupWindow.h"
#include "table/TableEventRecords.h"

namespace Game::Screens {

class EnergyBar;

class GameLoseWindow final : public PopupWindow {
public:
    static constexpr const char* kResPath = "UI/Prefabs/Panel_GameLose";
    GameLoseWindow() : PopupWindow(false) {}

    void OnClickAndroidBack();

protected:
    void OnInitProperty(UI::UIWindowProperty& property) override;
    void OnInit() override;
    void OnBeforeShow(const UI::ShowData& data) override;
    void OnClickCollider(Engine::SceneObject& go) override;

private:
    void ShowInfo();
    /// Reports the loss, then hands over to the try-again window with the same record.
    void DoNext();

    Engine::Ref<EnergyBar> m_EnergyBar;
    LevelEndInfoPtr m_LevelEndInfo;
};

}  // namespace Game::Screens
