#pragma once
// The template path of a window class. A window class names its template with a static member
//
//     static constexpr const char* kResPath = "UI/Prefabs/Panel_Lobby";
//
// and the window system reads it here; a class without one has no template and cannot be created.
#include <optional>
#include <string>

namespace Game::UI::Core {

struct UIAttributeTools {
    template <class T>
    static std::optional<std::string> GetResourcePathFromAttribute() {
        if constexpr (requires { T::kResPath; }) {
            return std::string(T::kResPath);
        } else {
            return std::nullopt;
        }
    }
};

}  // namespace Game::UI::Core
