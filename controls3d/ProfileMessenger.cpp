/*
 * Shows a text on one of two labels and hides it later through a coroutine.
 */
#include "controls3d/ProfileMessenger.h"

namespace Game {

void ProfileMessenger::Awake() {
    if (myMessage) myMessage->SetVisible(false);
    if (otherMessage) otherMessage->SetVisible(false);
}

void ProfileMessenger::ShowAndSendMessage(const std::string& text) {
    StartCoroutine(Show(myMessage, text));
}

void ProfileMessenger::ShowOtherMessage(const std::string& text) {
    StartCoroutine(Show(otherMessage, text));
}

// Both parameters are copies because the coroutine outlives the caller's references. The target is
// tested again after the wait, as it may be gone by then.
Engine::Routine ProfileMessenger::Show(Engine::Ref<TextMesh3D> target, std::string text) {
    if (!target) co_return;
    target->SetText(text);
    target->SetVisible(true);
    co_await Engine::WaitForSeconds{visibleTime};
    if (target) target->SetVisible(false);
}

}  // namespace Game
