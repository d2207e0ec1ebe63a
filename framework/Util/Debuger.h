#pragma once
// On-screen debug text collected by DebugOnScreen. Scene authors may place the component; no code
// creates it. The engine has no immediate-mode GUI, so the text is only kept, not drawn.
#include <string>
#include <string_view>

#include "engine/core/Component.h"

class Debuger : public Engine::Component {
public:
    /// Main thread only; unguarded.
    static inline std::string debugSTR;
    /// Appends a line break and `str`.
    static void DebugOnScreen(std::string_view str) {
        debugSTR += '\n';
        debugSTR += str;
    }
};
