#pragma once
// UIManager: owns every window. It creates a window the first time its class is asked for (one per
// class), places it in its layer with panel depths above every shown window of that layer, puts the
// mask behind it, shows and hides it through the window's hooks, tells subscribers about every show,
// hide and destroy, hands the back key to the top window each frame and, at every scene start, destroys
// the windows not marked to survive. Created on first use; it and the UI root survive scene loads.
// Main thread only.
//
// Show:  BeforeShow, activate, OnShow, enter animation or AfterShow, shown registry, onComplete (no
//        animation), onWindowShow. Refused (already shown, locked, creation failed) without any effect.
// Hide:  BeforeHide, exit animation or at once: OnHide, deactivate, AfterHide, onComplete; registry,
//        onWindowHide. A refused hide (not shown, locked) still runs onComplete once, at once.
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <typeindex>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/platform/Template.h"
#include "engine/ui/UIEvent.h"
#include "framework/Singleton/MonoSingleton.h"
#include "ui/Core/BaseWindow.h"
#include "ui/Core/UIResPath.h"
#include "ui/Core/UIWindowType.h"

namespace Engine::UI {
class UIAtlas;
class UIRoot;
}  // namespace Engine::UI

namespace Game::UI {

class UIManager final : public MonoSingleton<UIManager> {
public:
    /// What the manager needs of a window class.
    struct WindowClass {
        std::type_index id;
        std::string name;  ///< the class name without namespace
        std::function<std::shared_ptr<BaseWindow>()> create;
        std::optional<std::string> path;
    };
    template <class T>
    static WindowClass ClassOf() {
        return {std::type_index(typeid(T)), Engine::SimpleTypeName<T>(), [] { return std::make_shared<T>(); },
                Core::UIAttributeTools::GetResourcePathFromAttribute<T>()};
    }

    Engine::UI::UIEvent<BaseWindow&> onWindowShow;
    Engine::UI::UIEvent<BaseWindow&> onWindowHide;
    Engine::UI::UIEvent<BaseWindow&> onWindowDestroy;

    template <class T>
    T* ShowWindow(ShowData showData = nullptr) {
        return ShowWindow<T>(true, std::move(showData));
    }
    template <class T>
    T* ShowWindow(bool animate, ShowData showData = nullptr) {
        return static_cast<T*>(Base_ShowWindow(ClassOf<T>(), animate, {}, std::move(showData)));
    }
    /// Shows after max(0, delay) seconds of scaled game time.
    template <class T>
    void ShowWindowDelay(float delay, ShowData showData = nullptr) {
        ShowWindowDelay(ClassOf<T>(), delay, std::move(showData));
    }
    void HideWindow(BaseWindow* window, bool animate = true);
    void HideWindow(BaseWindow* window, std::function<void()> onComplete);
    template <class T>
    void HideWindow(bool animate = true) {
        Base_HideWindow(std::type_index(typeid(T)), animate, {});
    }
    template <class T>
    void HideWindow(std::function<void()> onComplete) {
        Base_HideWindow(std::type_index(typeid(T)), true, std::move(onComplete));
    }
    /// Hides every shown window at once, without animation; windows of layer Fixed only when asked.
    void HideAllWindow(bool includeFixed = false);
    void DestroyWindow(BaseWindow* window);
    template <class T>
    void DestroyWindow() {
        Base_DestroyWindow(std::type_index(typeid(T)), Engine::SimpleTypeName<T>());
    }
    /// Destroys every window whose property does not ask to survive.
    void DestroyAllWindow();
    /// No window: created and shown when `autoCreateIfNotExist`, else nullptr. A hidden window: shown
    /// when `autoShowIfNotShown`, else returned hidden.
    template <class T>
    T* GetWindow(bool autoCreateIfNotExist = false, bool autoShowIfNotShown = true) {
        BaseWindow* w = Find(std::type_index(typeid(T)));
        if (!w) return autoCreateIfNotExist ? ShowWindow<T>() : nullptr;
        if (w->IsShown() || !autoShowIfNotShown) return static_cast<T*>(w);
        return ShowWindow<T>();
    }
    template <class T>
    bool IsWindowShown() const {
        return FindShown(std::type_index(typeid(T))) != nullptr;
    }
    /// Creates the window if needed and leaves it hidden.
    template <class T>
    T* PreLoadWindow() {
        return static_cast<T*>(Base_PreLoadWindow(ClassOf<T>()));
    }
    template <class T>
    void ResetWindow() {
        Base_ResetWindow(std::type_index(typeid(T)), Engine::SimpleTypeName<T>());
    }
    /// The shown windows in the order they were shown; nullopt (not empty) when none is shown.
    std::optional<std::vector<BaseWindow*>> GetAllShownWindows() const;
    /// The shown window with the greatest lowest panel depth (the first shown wins a tie); nullptr.
    BaseWindow* GetCurrentTopWindow();
    BaseWindow* GetCurrentFocusWindow() { return GetCurrentTopWindow(); }
    Engine::UI::UIRoot* Root() const;
    Engine::SceneObject* UIRootObject() const { return uiRootTrans.Get(); }

    /// The layer's root object, made on first use ("PopupRoot" under the UI root); nullptr for no layer.
    Engine::SceneObject* GetTargetWindowRoot(UIWindowType layer);
    /// The layer's base depth; 1 for an unknown layer.
    int GetTargetWindowBaseDepth(UIWindowType layer) const;

    // ---- by class descriptor (the typed operations above forward here) ----
    BaseWindow* Base_ShowWindow(const WindowClass& cls, bool animate, std::function<void()> onComplete,
                                ShowData showData);
    void Base_HideWindow(std::type_index id, bool animate, std::function<void()> onComplete);
    BaseWindow* Base_PreLoadWindow(const WindowClass& cls);
    void Base_DestroyWindow(std::type_index id, const std::string& name);
    void Base_ResetWindow(std::type_index id, const std::string& name);
    void ShowWindowDelay(const WindowClass& cls, float delay, ShowData showData);
    BaseWindow* Find(std::type_index id) const;
    BaseWindow* FindShown(std::type_index id) const;

    // ---- relayed events ----
    void OnFrame() override;
    void OnDestroyed() override;

protected:
    void OnInit() override;

private:
    friend class MonoSingleton<UIManager>;
    UIManager() = default;

    struct Entry {
        std::type_index id;
        std::shared_ptr<BaseWindow> window;
    };
    struct WindowRootInfo {
        Engine::Ref<Engine::SceneObject> root;
        int startDepth = 0;
    };

    void FindUIRoot();
    std::shared_ptr<Engine::Template> LoadPrefab(const std::string& path) const;
    BaseWindow* CreateWindow(const WindowClass& cls);
    /// The window and whether the show may go on.
    std::pair<BaseWindow*, bool> PrepareShow(const WindowClass& cls);
    void AdjustWindowDepth(BaseWindow& window);
    void AddColliderBgForWindow(BaseWindow& window, const std::string& name);
    void Unregister(std::type_index id);
    void RemoveShown(std::type_index id);
    void DestroyWindowObject(const std::shared_ptr<BaseWindow>& window);
    int LayerCeiling(UIWindowType layer) const;

    Engine::Ref<Engine::SceneObject> uiRootTrans;
    std::vector<Entry> m_AllWindowsDic;
    std::vector<Entry> m_ShownWindowsDic;
    /// Destroyed windows kept alive until their objects have gone (their destroy hook still runs).
    std::vector<std::shared_ptr<BaseWindow>> m_Dying;
    std::shared_ptr<Engine::UI::UIAtlas> m_MaskAtlas;
    bool m_CheckTopWindowFlag = true;
    BaseWindow* m_TopWindowCache = nullptr;
    std::map<UIWindowType, WindowRootInfo> m_WindowRootDic;
};

}  // namespace Game::UI
