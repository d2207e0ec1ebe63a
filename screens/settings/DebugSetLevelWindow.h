#pragma once
// DebugSetLevelWindow: a developer's window that sets the highest won arcade level by hand, so that the
// level list unlocks levels up to the next one. It exists only in debug builds (a progress cheat must
// not ship): release builds have neither the class nor its template. No screen opens it. Its input is
// a number field typed on its own keypad. Top layer over a black mask; no animation.
#include <functional>
#include <optional>
#include <string_view>

#ifndef NDEBUG
#include "ui/Core/BaseWindow.h"
#endif

namespace Game::Screens {

#ifndef NDEBUG
class DebugSetLevelWindow final : public UI::BaseWindow {
public:
    static constexpr const char* kResPath = "UI/Prefabs/_Debug/Panel_DebugTest";
    /// Filled by the lobby: rebuilds the level list after a change, when the lobby is the current scene.
    static inline std::function<void()> onPassLevelChanged;

    /// The level the input names: a non-empty decimal integer (an optional sign, nothing else).
    static std::optional<int> ParseLevel(std::string_view text);

protected:
    void OnInitProperty(UI::UIWindowProperty& property) override;
    void OnClickCollider(Engine::SceneObject& go) override;

private:
    void Type(char key);
};
#endif

}  // namespace Game::Screens
