/*
 * Turns the different ways of asking for a message box into one MessageBoxContent and hands it to
 * the window manager as context data. The overloads that take texts fill in a content and pass it
 * to the shared_ptr overload, which decides whether the box opens or the request is dropped.
 */
#include "ui/Generic/MessageBox.h"

#include "engine/core/Log.h"
#include "framework/Localization/LocalizationManager.h"
#include "ui/Core/UIManager.h"
#include "ui/Generic/GenericMessageBoxWindow.h"

namespace Game::UI {

using Generic::GenericMessageBoxWindow;

// The captions are looked up when the content is built; a missing word leaves an empty caption.
MessageBoxContent::MessageBoxContent()
    : okText(LocalizationManager::GetWordMsgByID(40).value_or("")),
      cancelText(LocalizationManager::GetWordMsgByID(55).value_or("")) {}

void MessageBox::Show(std::shared_ptr<MessageBoxContent> contentData, bool animate) {
    UIManager* manager = UIManager::Instance();
    // Find gives null when there is no box yet, and a locked box counts as busy just like a shown
    // one. Requests are not queued, so none of the dropped content's actions run.
    if (BaseWindow* box = manager->Find(std::type_index(typeid(GenericMessageBoxWindow)));
        box && (box->IsShown() || box->IsLock())) {
        Engine::Log::Warning("MessageBox : Show() : a message box is already shown, the new one is dropped!");
        return;
    }
    auto data = std::make_shared<UIWindowContextData>(kDataName);
    data->Set(kContentKey, std::move(contentData));
    manager->ShowWindow<GenericMessageBoxWindow>(animate, data);
}

void MessageBox::Show(const std::string& title, const std::string& content, Action onOkClick,
                      Action onCancelClick, Action onCloseClick, bool autoCloseWhenClickButton,
                      bool animate) {
    // The later actions, the title and content words and closeAnimate keep their defaults; a
    // caller that needs them builds the content itself.
    auto c = std::make_shared<MessageBoxContent>();  // captions: words 40 and 55
    c->title = title;
    c->content = content;
    c->onOkClick = std::move(onOkClick);
    c->onCancelClick = std::move(onCancelClick);
    c->onCloseClick = std::move(onCloseClick);
    c->autoCloseWhenClickButton = autoCloseWhenClickButton;
    Show(std::move(c), animate);
}

void MessageBox::Show(const std::string& title, const std::string& content, const std::string& okText,
                      const std::string& cancelText, Action onOkClick, Action onCancelClick,
                      Action onCloseClick, bool autoCloseWhenClickButton, bool animate) {
    auto c = std::make_shared<MessageBoxContent>();
    c->title = title;
    c->content = content;
    c->okText = okText;
    c->cancelText = cancelText;
    // The defaults 40 and 55 would be shown in place of okText and cancelText.
    c->okWord = c->cancelWord = -1;  // the captions as given
    c->onOkClick = std::move(onOkClick);
    c->onCancelClick = std::move(onCancelClick);
    c->onCloseClick = std::move(onCloseClick);
    c->autoCloseWhenClickButton = autoCloseWhenClickButton;
    Show(std::move(c), animate);
}

void MessageBox::PreLoad() {
    UIManager::Instance()->PreLoadWindow<GenericMessageBoxWindow>();
}

void MessageBox::Hide(bool animate) {
    // Hiding must not create a window manager just to find nothing to hide.
    if (UIManager* manager = UIManager::InstanceNotAutoCreate())
        manager->HideWindow<GenericMessageBoxWindow>(animate);
}

}  // namespace Game::UI
