#pragma once
// The loading page of a scene switch through the loading scene: full screen on the top layer, an
// invisible mask that swallows touches; it survives scene switches. It shows no progress.
#include "ui/Core/BaseWindow.h"

namespace Game::UI::Generic {

class GenericLoadingPageWindow final : public BaseWindow {
public:
    static constexpr const char* kResPath = "UI/Prefabs/_Generic/Panel_LoadingPage";

protected:
    void OnInitProperty(UIWindowProperty& property) override {
        property.windowType = UIWindowType::Top2;
        property.bgMaskMode = UIWindowBgMaskMode::Normal;
        property.dontDestroy = true;
    }
};

}  // namespace Game::UI::Generic
