#pragma once
// MessageTips: the facade of the toast.
#include <optional>
#include <string>
#include <vector>

#include "ui/Generic/GenericMessageTipsWindow.h"

namespace Game::UI {

class MessageTips {
public:
    /// Shows `tips` for `duration` seconds between fades (seconds, real time).
    static void Show(const std::string& tips, MessageTipStyle style = MessageTipStyle::BottomRight,
                     float duration = 1.5f, float fadeInTime = 1.f, float fadeOutTime = 1.f);
    /// Shows word `word` (formatted with `args`); the line follows a language change while it is shown.
    static void Show(int word, std::optional<std::vector<std::string>> args = std::nullopt,
                     MessageTipStyle style = MessageTipStyle::BottomRight, float duration = 1.5f,
                     float fadeInTime = 1.f, float fadeOutTime = 1.f);
    static void PreLoad();
    static void Hide();
};

}  // namespace Game::UI
