#pragma once
// What one message box shows and does. A button is offered only when its immediate or its later action
// is set (an empty lambda gives a button that only closes).
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace Game::UI {

struct MessageBoxContent {
    using Action = std::function<void()>;

    MessageBoxContent();

    std::string title;  ///< empty: no title row
    std::string content;
    std::string okText;      ///< word 40 by default
    std::string cancelText;  ///< word 55 by default
    /// Words shown instead of the texts above, through the labels' localisation agents so that an open
    /// box follows a language change; -1: the text as it is. The captions default to words 40 and 55: a
    /// caller that sets okText or cancelText sets the word to -1 or to the caption's word.
    int titleWord = -1;
    int contentWord = -1;
    std::optional<std::vector<std::string>> contentArgs;  ///< format arguments of contentWord
    int okWord = 40;
    int cancelWord = 55;
    /// Run at once when the button is clicked, before the box closes.
    Action onOkClick, onCancelClick, onCloseClick;
    /// Run after the box has finished hiding, when that button closed it.
    Action onOkClick_later, onCancelClick_later, onCloseClick_later;
    bool autoCloseWhenClickButton = true;
    bool closeAnimate = true;
};

}  // namespace Game::UI
