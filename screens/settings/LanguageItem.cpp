/*
 * Fills one row's widgets and passes its taps on: Awake hooks the click event, and _OnItemClick
 * hands the item to the onClick callback, if one is set.
 */
#include "screens/settings/LanguageItem.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/UIEventListener.h"
#include "engine/ui/UISprite.h"
#include "screens/common/ScreenWidgets.h"
#include "ui/Util/UIHelper.h"

namespace Game::Screens {

void LanguageItem::Awake() {
    // The listener keeps the lambda, so it holds a Ref and tests it instead of relying on a raw
    // pointer to the row.
    Engine::Ref<LanguageItem> self(this);
    auto& listener = Engine::UI::UIEventListener::Get(sceneObject());
    // Clearing first leaves a single handler, so one tap reports once. It also drops click
    // handlers added to this object earlier.
    listener.onClick.Clear();
    listener.onClick.Add([self](Engine::SceneObject&) {
        if (self) self->_OnItemClick();
    });
}

void LanguageItem::Start() {
    // A drag that starts on the item scrolls the list.
    UI::UIHelper::AddDragScrollViewIfNeed(&sceneObject(), true);
}

void LanguageItem::SetInfo(const std::string& spriteName, const std::string& languageName,
                           bool showSeparatorLine) {
    Engine::SceneObject* go = &sceneObject();
    if (auto* icon = Widgets::At<Engine::UI::UISprite>(go, "icon")) icon->SetSpriteName(spriteName);
    if (auto* name = Widgets::LabelAt(go, "name")) name->SetText(languageName);
    Widgets::SetActiveAt(go, "line_separator", showSeparatorLine);
}

void LanguageItem::SetState(bool isSelected) {
    Widgets::SetActiveAt(&sceneObject(), "selectBg/select_icon", isSelected);
}

void LanguageItem::_OnItemClick() {
    if (onClick) onClick(*this);
}

}  // namespace Game::Screens
