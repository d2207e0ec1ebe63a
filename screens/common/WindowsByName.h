#pragma once
// WindowsByName: the scenes reach some screens by class name ("GameWinWindow", "SettingWindow", ...);
// this turns such a name into the window class it names, out of a fixed list of classes, for showing,
// preloading and finding the window. The names are the classes' own, without their namespace. A name not in
// the list does nothing and answers false. Main thread.
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

#include "engine/core/Object.h"
#include "ui/Core/UIManager.h"

namespace Game::Screens {

/// Shown (open) and locked states of a window found by name; both false when it is not created.
struct WindowState {
    bool open = false;
    bool locked = false;
};

template <class... Windows>
class WindowsByName {
public:
    /// Calls `f` with a typed null pointer of the window class named; false for other names.
    template <class F>
    static bool With(std::string_view name, F&& f) {
        return ((name == ClassName<Windows>() && (f(static_cast<Windows*>(nullptr)), true)) || ...);
    }

    /// Shows the window named with `data` (its values and answer actions), animated.
    static bool Show(std::string_view name, UI::ShowData data = nullptr) {
        return With(name, [&](auto* tag) {
            UI::UIManager::Instance()->ShowWindow<Class<decltype(tag)>>(std::move(data));
        });
    }

    static bool Preload(std::string_view name) {
        return With(name,
                    [](auto* tag) { UI::UIManager::Instance()->PreLoadWindow<Class<decltype(tag)>>(); });
    }

    /// Never creates the window manager nor the window.
    static WindowState Find(std::string_view name) {
        WindowState out;
        With(name, [&](auto* tag) {
            if (const UI::BaseWindow* w = Existing<Class<decltype(tag)>>()) out = {w->IsShown(), w->IsLock()};
        });
        return out;
    }

    /// The created window of class `W`, shown or not; nullptr when it or the window manager is not there.
    template <class W>
    static W* Existing() {
        UI::UIManager* manager = UI::UIManager::InstanceNotAutoCreate();
        return manager ? manager->GetWindow<W>(false, false) : nullptr;
    }

private:
    template <class W>
    static const std::string& ClassName() {
        static const std::string name = Engine::SimpleTypeName<W>();
        return name;
    }
    template <class Tag>
    using Class = std::remove_pointer_t<Tag>;
};

}  // namespace Game::Screens
