/*
 * Runs the open and close logic of a drop-down list, with inProcess as the lock that drops presses
 * during an animation. Head presses and item selections both go through OpenCloseList, which flips
 * isOpened, updates the head and starts the matching routine.
 */
#include "controls3d/MenuEnum.h"

#include "controls3d/MenuControllerLink.h"

namespace Game {

void MenuEnum::Awake() {
    if (Button* head = enumButton.Get()) {
        head->ButtonDown += Game::Delegate<void(Button&)>::Bind(this, &MenuEnum::OnDown);
        head->isFlipFlop = true;
    }
    for (const auto& ref : buttons)
        if (Button* item = ref.Get()) item->isFlipFlop = isFlipFlop;
    FirstRunSelection();
}

void MenuEnum::FirstRunSelection() {
    const MenuControllerFields* controller = MenuControllerLink::controller();
    if (!buttons.empty() && buttons.front() && controller && controller->IsFirstTimeStarted)
        buttons.front()->state = true;
}

Engine::Routine MenuEnum::ListStart() {
    co_await Engine::WaitForEndOfFrame{};
    // Again here: items that woke after the list reset their state in their own wake.
    FirstRunSelection();
    for (const auto& ref : buttons) {
        Button* item = ref.Get();
        if (!item) continue;
        if (item->state) curentButton = item;
        item->SetEnabled(false);
    }
    if (Button* head = enumButton.Get()) {
        // The head's state is the inverse of the list's: on while closed, off while open.
        head->state = !isOpened;
        head->Convert();
    }
}

Game::Delegate<void(Button&)> MenuEnum::SelectHandler() {
    return Game::Delegate<void(Button&)>::Bind(this, &MenuEnum::CloseWhenSelected);
}

void MenuEnum::OnDown(Button&) {
    if (!inProcess) OpenCloseList(isOpened);
}

// The argument is the state being left, not the one wanted: passing true closes the list.
void MenuEnum::OpenCloseList(bool isOpen) {
    if (inProcess) return;
    inProcess = true;
    isOpened = !isOpen;
    if (Button* head = enumButton.Get()) {
        head->state = isOpen;
        head->Convert();
    }
    StartCoroutine(isOpened ? Open() : Close());
}

void MenuEnum::CloseWhenSelected(Button& button) {
    if (inProcess || !isOpened) return;
    // Has to follow the guard above, since this call sets inProcess itself.
    OpenCloseList(true);
    curentButton = &button;
    for (const auto& ref : buttons) {
        Button* item = ref.Get();
        if (!item) continue;
        item->state = item == &button;
        item->Convert();
    }
}

// The base routines wait one frame and leave inProcess set, so an override must clear it when its
// animation ends, or further presses are ignored.
Engine::Routine MenuEnum::Open() {
    co_await Engine::NextFrame{};
}

Engine::Routine MenuEnum::Close() {
    co_await Engine::NextFrame{};
}

}  // namespace Game
