/*
 * Shows a list's items together with a panel. Open raises the panel, waits a frame, then enables
 * the items and adds the select handler; Close undoes this, and choosing an item starts it.
 */
#include "controls3d/EnumMessenger.h"

#include "engine/core/SceneObject.h"

namespace Game {

void EnumMessenger::Awake() {
    if (MessengerWall) MessengerWall->SetActive(false);
    MenuEnum::Awake();
}

void EnumMessenger::Start() {
    StartCoroutine(StartRoutine());
}

Engine::Routine EnumMessenger::StartRoutine() {
    // Runs beside this routine instead of being awaited, so the wait below does not depend on its
    // end.
    StartCoroutine(ListStart());
    co_await Engine::WaitForEndOfFrame{};
}

Engine::Routine EnumMessenger::Open() {
    if (MessengerWall) MessengerWall->SetActive(true);
    co_await Engine::NextFrame{};
    for (const auto& ref : buttons) {
        Button* item = ref.Get();
        if (!item) continue;
        item->SetEnabled(true);
        item->state = false;
        item->ButtonDown += SelectHandler();
    }
    inProcess = false;
}

Engine::Routine EnumMessenger::Close() {
    if (MessengerWall) MessengerWall->SetActive(false);
    for (const auto& ref : buttons) {
        Button* item = ref.Get();
        if (!item) continue;
        item->SetEnabled(false);
        item->ButtonDown -= SelectHandler();
    }
    co_await Engine::WaitForSeconds{0.3f};
    inProcess = false;
    // Menu keeps the items among its candidates until this falls, 0.3 seconds after they were
    // disabled.
    isOpened = false;
}

// The list closes even when there is no messenger or the item has no text to send.
void EnumMessenger::CloseWhenSelected(Button& button) {
    if (ProfileMessenger* messenger = profileMessenger.Get())
        if (auto* text = button.sceneObject().GetComponent<TextMesh3D>())
            messenger->ShowAndSendMessage(text->text());
    StartCoroutine(Close());
}

}  // namespace Game
