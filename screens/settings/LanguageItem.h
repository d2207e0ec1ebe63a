#pragma once
// LanguageItem: one row of the language window: the flag, the language's own name, the selection mark
// and the separator under it. A tap reports the item. Main thread.
#include <functional>
#include <string>

#include "engine/core/Component.h"

namespace Game::Screens {

class LanguageItem final : public Engine::Component {
public:
    int id = -1;  ///< the language code
    std::function<void(LanguageItem&)> onClick;

    void Awake() override;
    void Start() override;
    void SetInfo(const std::string& spriteName, const std::string& languageName, bool showSeparatorLine);
    void SetState(bool isSelected);
    void _OnItemClick();
};

}  // namespace Game::Screens
