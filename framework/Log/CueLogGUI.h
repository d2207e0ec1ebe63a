#pragma once
// The on-screen error view: draws the run log's cached errors in the immediate-mode GUI pass, each as
// a dash line, the time, a tab and the text with an empty line after it, the trace, and a dash line;
// red, 20 pixels, without background. Nothing in the game creates it.
#include "engine/core/Ref.h"
#include "engine/ui/ImmediateGui.h"
#include "framework/Log/CueLog.h"
#include "framework/Singleton/ComponentSingleton.h"

class CueLogGUI final : public Game::ComponentSingleton<CueLogGUI>, public Engine::UI::IGuiDrawer {
public:
    /// The labels of every cached error, in order, in the automatic layout.
    void OnGUI(Engine::UI::Gui& gui) override;

    Engine::Ref<CueLog> cueLog;
    Engine::UI::GuiStyle style;

protected:
    /// Takes the run log (making it when needed); without one the view disables itself.
    void OnInit() override;
};
