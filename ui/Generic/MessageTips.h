#pragma once
// MessageTips: the facade of the toast.
#include <string>

#include "ui/Generic/GenericMessageTipsWindow.h"

namespace Game::UI {

class MessageTips {
public:
    /// Shows `tips` for `duration` seconds between fades (seconds, real time).
    static void Show(const std::string& tips, MessageTipStyle style = MessageTipStyle::BottomRight,
                     float duration = 1.5f, float fadeInTime = 1.f, float fadeOutTime = 1.f);
    static void PreLoad();
    static void Hide();
};

}  // namespace Game::UI
