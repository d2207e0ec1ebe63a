/*
 * Turns a layer into its name with a switch that has no default, so a value cast from another
 * integer, such as 5, matches no case and reaches the empty string at the end.
 */
#include "ui/Core/UIWindowType.h"

namespace Game::UI {

std::string WindowTypeName(UIWindowType type) {
    switch (type) {
        case UIWindowType::Bottom:
            return "Bottom";
        case UIWindowType::Fixed:
            return "Fixed";
        case UIWindowType::Normal:
            return "Normal";
        case UIWindowType::Normal2:
            return "Normal2";
        case UIWindowType::Popup:
            return "Popup";
        case UIWindowType::Popup2:
            return "Popup2";
        case UIWindowType::Top:
            return "Top";
        case UIWindowType::Top2:
            return "Top2";
    }
    return {};
}

}  // namespace Game::UI
