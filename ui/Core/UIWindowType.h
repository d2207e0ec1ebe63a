#pragma once
// The layer of a window and the mask behind it. A layer's value is the lowest panel depth any window of
// that layer gets, so a layer of higher value draws above one of lower value.
#include <array>
#include <cstdint>
#include <string>

namespace Game::UI {

enum class UIWindowType : std::int32_t {
    Bottom = 2,    ///< the aim line under the play screen
    Fixed = 10,    ///< spared by HideAllWindow unless asked
    Normal = 100,  ///< full-screen screens; the default
    Normal2 = 200,
    Popup = 300,   ///< dialogs over a screen
    Popup2 = 400,  ///< result windows, busy indicator
    Top = 600,     ///< toast, settings, tutorial overlays
    Top2 = 800,    ///< message box, shops, menus, loading page
};

/// Every layer in declaration order (ascending value).
inline constexpr std::array<UIWindowType, 8> kAllWindowTypes{
    UIWindowType::Bottom, UIWindowType::Fixed,  UIWindowType::Normal, UIWindowType::Normal2,
    UIWindowType::Popup,  UIWindowType::Popup2, UIWindowType::Top,    UIWindowType::Top2};

/// The member's name ("Popup"); empty for a value that is no member.
std::string WindowTypeName(UIWindowType type);

enum class UIWindowBgMaskMode : std::int32_t {
    None = 0,    ///< no mask; touches outside the window reach what lies below
    Normal = 1,  ///< an invisible full-screen collider that swallows touches and reports mask clicks
    Black = 2,   ///< the same, drawn as the dimming sprite at the window's mask alpha
};

}  // namespace Game::UI
