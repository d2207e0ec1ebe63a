#pragma once
// What one message box shows and does. A button is offered only when its immediate or its later action
// is set (an empty lambda gives a button that only closes).
#include <functional>
#include <string>

namespace Game::UI {

struct MessageBoxContent {
    using Action = std::function<void()>;

    MessageBoxContent();

    std::string title;  ///< empty: no title row
    std::string content;
    std::string okText;      ///< word 40 by default
    std::string cancelText;  ///< word 55 by default
    /// Run at once when the button is clicked, before the box closes.
    Action onOkClick, onCancelClick, onCloseClick;
    /// Run after the box has finished hiding, when that button closed it.
    Action onOkClick_later, onCancelClick_later, onCloseClick_later;
    bool autoCloseWhenClickButton = true;
    bool closeAnimate = true;
};

}  // namespace Game::UI
