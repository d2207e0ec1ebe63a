#pragma once
// On-screen debug text collected by DebugOnScreen and shown in the immediate-mode GUI pass: six empty
// lines, then the text, in the automatic layout. Scene authors may place the component; no code
// creates it.
#include <string>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/ui/ImmediateGui.h"

class Debuger : public Engine::Component, public Engine::UI::IGuiDrawer {
public:
    /// Main thread only; unguarded.
    static inline std::string debugSTR;
    /// Appends a line break and `str`.
    static void DebugOnScreen(std::string_view str) {
        debugSTR += '\n';
        debugSTR += str;
    }

    void Awake() override { Engine::UI::ImmediateGui::Attach(); }
    void OnGUI(Engine::UI::Gui& gui) override {
        for (int i = 0; i < 6; ++i) gui.Label("");
        gui.Label(debugSTR);
    }
};
