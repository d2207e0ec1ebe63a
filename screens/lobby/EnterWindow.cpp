/*
 * Receives the start-up texts from the message bus and stores them in two labels that each show
 * hides. The labels are the storage: Description and Version read the text back from them.
 * Listening lasts from OnInit to OnDestroyWindow, whether or not the window is shown.
 */
#include "screens/lobby/EnterWindow.h"

#include <any>

#include "engine/core/SceneObject.h"
#include "engine/ui/UILabel.h"
#include "framework/MsgEvent/MessageCenter.h"
#include "framework/MsgEvent/MessageEvent.h"
#include "framework/MsgEvent/MessageType.h"
#include "screens/lobby/LobbyWidgets.h"

namespace Game::Screens {

namespace {
constexpr const char* kDes = "Anchor_Bottom/des";
constexpr const char* kVersion = "Anchor_BottomRight/version";

std::string TextOf(Engine::SceneObject* root, const char* path) {
    Engine::SceneObject* o = root ? root->FindChild(path) : nullptr;
    auto* l = o ? o->GetComponent<Engine::UI::UILabel>() : nullptr;
    return l ? l->text() : std::string();
}

/// The value as text; anything but a string reads as the empty text.
std::string AsText(const std::any* v) {
    // The pointer form of any_cast gives null on another type, or on a null `v`, instead of
    // throwing. The stored type must match exactly, hence separate tests for std::string and const
    // char*.
    if (const auto* s = std::any_cast<std::string>(v)) return *s;
    if (const auto* c = std::any_cast<const char*>(v)) return *c ? *c : "";
    return {};
}
}  // namespace

void EnterWindow::OnInitProperty(UI::UIWindowProperty& property) {
    property.windowType = UI::UIWindowType::Normal;
    property.bgMaskMode = UI::UIWindowBgMaskMode::None;
}

void EnterWindow::OnInit() {
    MsgEvent::MessageCenter::Instance()->AddListener(
        MsgEvent::MessageType::EnterUIData,
        MsgEvent::MessageHandler::Bind(this, &EnterWindow::OnEnterUIDataMsg), -1);
    // Lets OnDestroyWindow skip the removal when OnInit never ran or the listener is already
    // removed.
    m_Listening = true;
}

void EnterWindow::OnDestroyWindow() {
    if (!m_Listening) return;
    // Asks for an existing bus only, so tearing the window down does not create a new one.
    if (auto* bus = MsgEvent::MessageCenter::InstanceNotAutoCreate())
        bus->RemoveListener(MsgEvent::MessageType::EnterUIData,
                            MsgEvent::MessageHandler::Bind(this, &EnterWindow::OnEnterUIDataMsg));
    m_Listening = false;
}

void EnterWindow::OnShow(const UI::ShowData&) {
    LobbyWidgets::SetActive(gameObject(), kDes, false);
    LobbyWidgets::SetActive(gameObject(), kVersion, false);
}

std::string EnterWindow::Description() {
    return TextOf(gameObject(), kDes);
}

std::string EnterWindow::Version() {
    return TextOf(gameObject(), kVersion);
}

// The keys are independent: an absent one leaves its label as it was, while one present with a
// value that is not a string empties it.
void EnterWindow::OnEnterUIDataMsg(MsgEvent::MessageEvent& msg) {
    if (const std::any* des = msg.Find("des")) LobbyWidgets::SetText(gameObject(), kDes, AsText(des));
    if (const std::any* version = msg.Find("version"))
        LobbyWidgets::SetText(gameObject(), kVersion, AsText(version));
}

}  // namespace Game::Screens
