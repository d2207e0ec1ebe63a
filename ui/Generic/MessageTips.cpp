/*
 * Makes sure the toast window is up and then gives it the line; both Show overloads take this
 * path, one with a finished text and one with a word number.
 */
#include "ui/Generic/MessageTips.h"

#include "ui/Core/UIManager.h"

namespace Game::UI {

using Generic::GenericMessageTipsWindow;

void MessageTips::Show(const std::string& tips, MessageTipStyle style, float duration, float fadeInTime,
                       float fadeOutTime) {
    UIManager* manager = UIManager::Instance();
    // The window is opened first, without a line. If it is already shown it is reused, and its
    // running line is replaced.
    if (!manager->IsWindowShown<GenericMessageTipsWindow>()) manager->ShowWindow<GenericMessageTipsWindow>();
    // When no window comes back, the line is dropped silently.
    if (auto* window = manager->GetWindow<GenericMessageTipsWindow>(false, true))
        window->ShowTips(tips, style, duration, fadeInTime, fadeOutTime);
}

void MessageTips::Show(int word, std::optional<std::vector<std::string>> args, MessageTipStyle style,
                       float duration, float fadeInTime, float fadeOutTime) {
    UIManager* manager = UIManager::Instance();
    if (!manager->IsWindowShown<GenericMessageTipsWindow>()) manager->ShowWindow<GenericMessageTipsWindow>();
    if (auto* window = manager->GetWindow<GenericMessageTipsWindow>(false, true))
        window->ShowWordTips(word, std::move(args), style, duration, fadeInTime, fadeOutTime);
}

void MessageTips::PreLoad() {
    UIManager::Instance()->PreLoadWindow<GenericMessageTipsWindow>();
}

void MessageTips::Hide() {
    // Without a window manager there is no toast to hide, so none is created.
    if (UIManager* manager = UIManager::InstanceNotAutoCreate())
        manager->HideWindow<GenericMessageTipsWindow>();
}

}  // namespace Game::UI
