/*
 * Unfolds and folds a list one item at a time. Awake stores each item's scale and shrinks it to
 * zero; Open then offsets and restores the items in order, and Close reverses that from the last
 * item back. Both routines clear inProcess when they finish.
 */
#include "controls3d/Enum3D.h"

#include "controls3d/Button3D.h"
#include "engine/core/SceneObject.h"

namespace Game {

void Enum3D::Awake() {
    startSqales.clear();
    for (const auto& ref : buttons) {
        Button* item = ref.Get();
        // An empty reference still adds an entry, which keeps startSqales indexed like buttons.
        startSqales.push_back(item ? item->transform().localScale() : glm::vec3(1.f));
        if (item) item->transform().SetLocalScale(glm::vec3(0.f));
    }
    MenuEnum::Awake();
}

void Enum3D::Start() {
    StartCoroutine(StartRoutine());
}

Engine::Routine Enum3D::StartRoutine() {
    // Awaited, not started beside: the head's text needs the item the list start selects.
    Engine::Routine start = ListStart();
    co_await std::move(start);
    SetText();
}

void Enum3D::SetText() {
    auto* head = dynamic_cast<Button3D*>(enumButton.Get());
    auto* item = dynamic_cast<Button3D*>(curentButton.Get());
    if (!head || !item || !head->text || !item->text) return;
    head->text->SetText(item->text->text());
}

Engine::Routine Enum3D::Open() {
    const size_t n = buttons.size();
    for (size_t i = 0; i < n; ++i) {
        if (Button* item = buttons[i].Get()) item->SetEnabled(true);
        // Four items wait a quarter of OpenCloseTime each, so the whole list takes OpenCloseTime.
        co_await Engine::WaitForSeconds{OpenCloseTime / static_cast<float>(n)};
        // Fetched again because the item may have gone during the wait.
        Button* item = buttons[i].Get();
        if (!item) continue;
        // The offset is relative, so Close must subtract the same amount. With the default step
        // and move, item 0 shifts by (1.3, 0, 0) and item 1 by (1.3, -0.7, 0).
        item->transform().SetLocalPosition(item->transform().localPosition() + Offset(i));
        item->transform().SetLocalScale(i < startSqales.size() ? startSqales[i] : glm::vec3(1.f));
        if (closeWhenSelected) item->ButtonDown += SelectHandler();
    }
    inProcess = false;
}

Engine::Routine Enum3D::Close() {
    const size_t n = buttons.size();
    for (const auto& ref : buttons) {
        Button* item = ref.Get();
        if (!item) continue;
        if (closeWhenSelected) item->ButtonDown -= SelectHandler();
        item->SetEnabled(false);
    }
    // The test reads j before decrementing it, so the unsigned index runs from n - 1 to 0 and an
    // empty list is skipped.
    for (size_t j = n; j-- > 0;) {
        co_await Engine::WaitForSeconds{OpenCloseTime / static_cast<float>(n)};
        Button* item = buttons[j].Get();
        if (!item) continue;
        item->transform().SetLocalPosition(item->transform().localPosition() - Offset(j));
        item->transform().SetLocalScale(glm::vec3(0.f));
    }
    inProcess = false;
}

void Enum3D::CloseWhenSelected(Button& button) {
    MenuEnum::CloseWhenSelected(button);
    SetText();
}

}  // namespace Game
