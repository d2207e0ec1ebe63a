/*
 * Sets the rules text before each show and returns the scroll view to its start position in
 * OnShow, once the label has its text.
 */
#include "screens/settings/RuleWindow.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/UIScrollView.h"
#include "framework/Sound/SoundHelper.h"
#include "screens/common/ScreenWidgets.h"

namespace Game::Screens {

void RuleWindow::OnInitProperty(UI::UIWindowProperty& property) {
    property.windowType = UI::UIWindowType::Popup;
    property.bgMaskMode = UI::UIWindowBgMaskMode::Black;
}

void RuleWindow::OnBeforeShow(const UI::ShowData& data) {
    PopupWindow::OnBeforeShow(data);
    ShowRule();
}

// The label is given a word number, not a text, so the wording is not kept here.
void RuleWindow::ShowRule() {
    Widgets::SetWord(Widgets::LabelAt(gameObject(), "bg/ScrollBg/Scroll View/label_rule"), kRulesWord);
}

// Drops the position left by earlier scrolling, so each show begins at the same place.
void RuleWindow::OnShow(const UI::ShowData&) {
    if (auto* scroll = Widgets::At<Engine::UI::UIScrollView>(gameObject(), "bg/ScrollBg/Scroll View"))
        scroll->ResetPosition();
}

void RuleWindow::OnClickCollider(Engine::SceneObject& go) {
    if (go.name() != "btn_close") return;
    SoundHelper::CloseWindow();
    Hide(true);
}

}  // namespace Game::Screens
