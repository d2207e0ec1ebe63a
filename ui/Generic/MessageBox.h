#pragma once
// MessageBox: the facade of the generic message box. While a box is up a second Show changes nothing
// (the new content is dropped, and a warning says so).
#include <functional>
#include <memory>
#include <string>

#include "ui/Generic/MessageBoxContent.h"

namespace Game::UI {

class MessageBox {
public:
    using Action = std::function<void()>;
    static constexpr const char* kDataName = "GenericMessageBoxData";
    static constexpr const char* kContentKey = "contentData";

    static void Show(std::shared_ptr<MessageBoxContent> contentData, bool animate = true);
    /// Captions: words 40 (OK) and 55 (cancel).
    static void Show(const std::string& title, const std::string& content, Action onOkClick,
                     Action onCancelClick, Action onCloseClick, bool autoCloseWhenClickButton = true,
                     bool animate = true);
    static void Show(const std::string& title, const std::string& content, const std::string& okText,
                     const std::string& cancelText, Action onOkClick, Action onCancelClick,
                     Action onCloseClick, bool autoCloseWhenClickButton = true, bool animate = true);
    /// Creates the box hidden.
    static void PreLoad();
    /// Hides the box when the window manager exists; no button action runs.
    static void Hide(bool animate = true);
};

}  // namespace Game::UI
