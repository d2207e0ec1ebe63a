/*
 * Declares the page's layer and mask, and from OnInit until OnDestroyWindow listens for loading
 * messages that update m_Progress.
 */
#include "ui/Generic/GenericLoadingPageWindow.h"

#include "framework/MsgEvent/MessageCenter.h"
#include "framework/MsgEvent/MessageType.h"

namespace Game::UI::Generic {

namespace {
constexpr const char* kProgressMessage = MsgEvent::MessageType::SceneLoadingProgress;
}

void GenericLoadingPageWindow::OnInitProperty(UIWindowProperty& property) {
    property.windowType = UIWindowType::Top2;
    property.bgMaskMode = UIWindowBgMaskMode::Normal;
    property.dontDestroy = true;
}

void GenericLoadingPageWindow::OnInit() {
    MsgEvent::MessageCenter::Instance()->AddListener(
        kProgressMessage, MsgEvent::MessageHandler::Bind(this, &GenericLoadingPageWindow::OnLoadingProgress),
        -1);
}

// InstanceNotAutoCreate keeps teardown from creating a message center merely to unsubscribe. The
// handler is bound afresh from the same object and method, which is how it names the one added in
// OnInit.
void GenericLoadingPageWindow::OnDestroyWindow() {
    if (auto* bus = MsgEvent::MessageCenter::InstanceNotAutoCreate())
        bus->RemoveListener(kProgressMessage, MsgEvent::MessageHandler::Bind(
                                                  this, &GenericLoadingPageWindow::OnLoadingProgress));
}

void GenericLoadingPageWindow::OnLoadingProgress(MsgEvent::MessageEvent& message) {
    // The current value is the fallback, so a message without "progress" changes nothing.
    m_Progress = message.GetAs<float>("progress", m_Progress);
}

}  // namespace Game::UI::Generic
