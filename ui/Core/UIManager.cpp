/*
 * Shows, hides and destroys windows through two lists keyed by class: one of windows that exist
 * and one of windows now shown. A show goes through PrepareShow, which finds or creates the
 * window, picks its panel depth and adds its mask, and only then do the window's hooks run. Hiding
 * takes a window off the shown list but keeps the object for the next show, while destroying takes
 * it off both. Code that changes the shown list or repacks a layer raises m_CheckTopWindowFlag,
 * because the top window is cached as a raw pointer.
 */
#include "ui/Core/UIManager.h"

#include <algorithm>
#include <climits>
#include <stdexcept>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/ui/DelayedAction.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UIRoot.h"
#include "engine/ui/UISprite.h"
#include "framework/Resource/ResourceManager.h"
#include "framework/Util/GameUtil.h"
#include "ui/Core/IWindowAnimation.h"
#include "ui/Core/UIResourceDefine.h"
#include "ui/Core/UITools.h"

namespace Game::UI {

using Core::UITools;

// Needs the UI root first, since it is marked here to survive scene loads. Each layer starts
// without a root object, and its base depth is the numeric value of its enum entry, so changing
// those values moves whole layers.
void UIManager::OnInit() {
    FindUIRoot();
    for (UIWindowType type : kAllWindowTypes) m_WindowRootDic[type] = {{}, static_cast<int>(type)};
    if (Engine::SceneObject* root = uiRootTrans.Get()) DontDestroyOnLoad(root);
    if (Engine::SceneObject* own = gameObject()) DontDestroyOnLoad(own);
    // The world-to-UI conversions of the game utilities measure vectors and lengths in this root's space.
    GameUtil::SetUIRootLookup([]() -> Engine::Transform* {
        // The lookup asks for the manager again on each call and never creates one, so a
        // conversion made while no manager exists gets nullptr instead of starting a new manager.
        UIManager* manager = UIManager::InstanceNotAutoCreate();
        Engine::SceneObject* root = manager ? manager->UIRootObject() : nullptr;
        return root ? &root->transform() : nullptr;
    });
}

// Tries three sources in order: an active object called "UI Root", the first UIRoot component
// whose tag is not excluded, and the root prefab. The first hit is kept, so later calls return at
// once.
void UIManager::FindUIRoot() {
    if (uiRootTrans) return;
    Engine::Engine& engine = Engine::Engine::Current();
    Engine::SceneObject* found = engine.Find("UI Root");
    // An inactive root does not count, so the search goes on to the next source.
    if (found && !found->activeInHierarchy()) found = nullptr;
    if (!found) {
        for (auto* root : engine.FindObjectsOfType<Engine::UI::UIRoot>()) {
            const auto& excluded = UIResourceDefine::excludeTagsForUIRoot;
            if (std::find(excluded.begin(), excluded.end(), root->sceneObject().tag()) != excluded.end())
                continue;
            found = &root->sceneObject();
            break;
        }
    }
    if (!found) {
        if (auto prefab = LoadPrefab(UIResourceDefine::uiRootPrefabPath)) {
            found = &Engine::Instantiate(*prefab);
            // The instance gets the name that the search above looks for.
            found->SetName("UI Root");
        }
    }
    // Without a root no layer could be placed, so this fails at startup rather than at the first
    // show.
    if (!found) throw std::runtime_error("UIManager : Can not find UIRoot!");
    uiRootTrans = Engine::Ref<Engine::SceneObject>(found);
}

Engine::UI::UIRoot* UIManager::Root() const {
    Engine::SceneObject* root = uiRootTrans.Get();
    return root ? root->GetComponent<Engine::UI::UIRoot>() : nullptr;
}

std::shared_ptr<Engine::Template> UIManager::LoadPrefab(const std::string& path) const {
    return ResourceManager::Instance()->Load<Engine::Template>(path);
}

// The layer root is built lazily, so a layer that is never used adds no object to the scene. An
// unregistered layer gives nullptr, and callers have to check for it.
Engine::SceneObject* UIManager::GetTargetWindowRoot(UIWindowType layer) {
    auto it = m_WindowRootDic.find(layer);
    if (it == m_WindowRootDic.end()) return nullptr;
    if (!it->second.root) {
        Engine::SceneObject* uiRoot = uiRootTrans.Get();
        Engine::SceneObject& root =
            Engine::Engine::Current().CreateObject(WindowTypeName(layer) + "Root", uiRoot);
        UITools::AddChildToTarget(uiRoot, &root, true, true);
        it->second.root = Engine::Ref<Engine::SceneObject>(&root);
    }
    return it->second.root.Get();
}

int UIManager::GetTargetWindowBaseDepth(UIWindowType layer) const {
    auto it = m_WindowRootDic.find(layer);
    return it == m_WindowRootDic.end() ? 1 : it->second.startDepth;
}

// The highest depth a layer may use is one below the base of the next layer. With bases 100 and
// 200, layer 100 may go up to 199, and the last layer is bounded only by INT_MAX. The first
// greater value ends the loop, so kAllWindowTypes must be in ascending order.
int UIManager::LayerCeiling(UIWindowType layer) const {
    for (UIWindowType type : kAllWindowTypes)
        if (static_cast<int>(type) > static_cast<int>(layer)) return static_cast<int>(type) - 1;
    return INT_MAX;
}

BaseWindow* UIManager::Find(std::type_index id) const {
    for (const Entry& e : m_AllWindowsDic)
        if (e.id == id) return e.window.get();
    return nullptr;
}

BaseWindow* UIManager::FindShown(std::type_index id) const {
    for (const Entry& e : m_ShownWindowsDic)
        if (e.id == id) return e.window.get();
    return nullptr;
}

// Returns nullptr when the factory or the prefab gives nothing. In that case no entry has been
// registered, so a later show tries the creation again.
BaseWindow* UIManager::CreateWindow(const WindowClass& cls) {
    std::shared_ptr<BaseWindow> window = cls.create ? cls.create() : nullptr;
    if (!window) return nullptr;
    std::optional<std::string> path;
    if (UIResourceDefine::usePathAttribute) {
        path = cls.path;
        if (!path)
            Engine::Log::Error(
                Engine::Format("can't get windowPrefabPath from Attribute! windowId = {0}", cls.name));
    }
    std::shared_ptr<Engine::Template> prefab = path ? LoadPrefab(*path) : nullptr;
    if (!prefab) {
        Engine::Log::Error(Engine::Format("Loaded window prefab is null! window = {0}, prefabPath = {1}",
                                          cls.name, path.value_or("")));
        return nullptr;
    }
    Engine::SceneObject& go = Engine::Instantiate(*prefab);
    // The order matters here: the window is bound to its object before Init runs, and its layer is
    // read from WindowProperty only after Init.
    window->Bind(&go);
    window->Init();
    UITools::AddChildToTarget(GetTargetWindowRoot(window->WindowProperty().windowType), &go, true, false);
    // Registered before InitEnd, so that hook can already find its own window through the manager.
    m_AllWindowsDic.push_back({cls.id, window});
    window->InitEnd();
    return window.get();
}

// The flag is true only when the caller should carry on. A shown or locked window comes back with
// false, so callers can still return it, and a failed creation gives nullptr with false. Depth and
// mask are handled on each accepted call, not just at creation, because other windows may have
// taken higher depths since.
std::pair<BaseWindow*, bool> UIManager::PrepareShow(const WindowClass& cls) {
    if (BaseWindow* shown = FindShown(cls.id)) return {shown, false};
    BaseWindow* window = Find(cls.id);
    if (!window) {
        window = CreateWindow(cls);
        if (!window) {
            Engine::Log::Error(Engine::Format("CreateWindow() failed! window = {0}", cls.name));
            return {nullptr, false};
        }
    }
    if (window->IsLock()) return {window, false};
    AdjustWindowDepth(*window);
    AddColliderBgForWindow(*window, cls.name);
    return {window, true};
}

// Puts the window one above the highest panel depth found under its layer root, but never below
// the layer's base. When that would run past the layer's ceiling, the other active windows are
// packed down first to make room.
void UIManager::AdjustWindowDepth(BaseWindow& window) {
    const UIWindowType layer = window.WindowProperty().windowType;
    Engine::SceneObject* layerRoot = GetTargetWindowRoot(layer);
    Engine::SceneObject* go = window.gameObject();
    if (!layerRoot || !go) return;
    const int base = GetTargetWindowBaseDepth(layer);
    const int ceiling = LayerCeiling(layer);
    // The extra depths needed beyond the first, one per further panel: a window with three panels
    // has span 2 and, starting at 150, takes 150 to 152.
    const int span = std::max(0, static_cast<int>(UITools::GetSortedPanel(go, true).size()) - 1);
    auto next = [&] {
        // Computed in 64 bits because adding 1 to a depth of INT_MAX would overflow an int.
        const long long top = static_cast<long long>(UITools::GetTargetMaxPanelDepth(layerRoot, false)) + 1;
        return std::clamp<long long>(top, base, INT_MAX);
    };
    long long depth = next();
    // With a ceiling of 199, a highest depth of 197 and three panels, depth is 198 and 198 + 2 =
    // 200 does not fit, so the layer is packed.
    if (depth + span > ceiling) {
        // The layer is full: pack the other active windows of the layer from its base, in their order.
        std::vector<BaseWindow*> others;
        for (const Entry& e : m_AllWindowsDic) {
            BaseWindow* w = e.window.get();
            Engine::SceneObject* o = w->gameObject();
            if (w != &window && o && o->activeInHierarchy() && w->WindowProperty().windowType == layer)
                others.push_back(w);
        }
        // Sorting by current lowest depth keeps the windows stacked as the player sees them, and
        // the stable sort leaves equal depths in creation order.
        std::stable_sort(others.begin(), others.end(), [](BaseWindow* a, BaseWindow* b) {
            return a->MinPanelDepth() < b->MinPanelDepth();
        });
        int at = base;
        for (BaseWindow* w : others) {
            UITools::SetTargetMinPanelDepth(w->gameObject(), at);
            w->SetMinPanelDepth(at);
            // The next window starts above the highest panel of this one. With base 100 and
            // windows spanning 3 and 2 depths, they start at 100 and 103, and the new window gets
            // 105. The max keeps the position from moving backwards.
            at = std::max(at, UITools::GetTargetMaxPanelDepth(w->gameObject(), true) + 1);
        }
        depth = std::max(at, base);
        m_CheckTopWindowFlag = true;
    }
    const int newDepth = static_cast<int>(depth);
    // A window already at the right depth is left alone, which spares rewriting its panels.
    if (newDepth != window.MinPanelDepth() || UITools::GetTargetMaxPanelDepth(go, true) < newDepth) {
        UITools::SetTargetMinPanelDepth(go, newDepth);
        window.SetMinPanelDepth(newDepth);
    }
}

// Does nothing for a window that already has its mask or whose mode is None, so repeated shows do
// not stack masks.
void UIManager::AddColliderBgForWindow(BaseWindow& window, const std::string& name) {
    const UIWindowProperty& property = window.WindowProperty();
    if (window.HasColliderBg() || property.bgMaskMode == UIWindowBgMaskMode::None) return;
    const bool black = property.bgMaskMode == UIWindowBgMaskMode::Black;
    if (!m_MaskAtlas) {
        std::shared_ptr<Engine::Template> holder = LoadPrefab(UIResourceDefine::bgMaskAtlasPath);
        if (holder) {
            // The atlas is read from a sprite component, so the prefab has to be instantiated
            // briefly. The shared pointer keeps the atlas after the probe is gone, and later
            // windows reuse it.
            Engine::SceneObject& probe = Engine::Instantiate(*holder);
            if (auto* sprite = probe.GetComponentInChildren<Engine::UI::UISprite>(true))
                m_MaskAtlas = sprite->atlas();
            Engine::Engine::Current().DestroyImmediate(&probe);
        }
        // Only the Black mode reports a missing atlas; the other modes carry on without a message.
        if (!m_MaskAtlas && black)
            Engine::Log::Error(
                Engine::Format("AddColliderBgForWindow() : maskAtlasGo = null! window = {0}", name));
    }
    bool isNew = false;
    Engine::SceneObject* mask =
        UITools::AddBgColliderToTarget(window.gameObject(), m_MaskAtlas, UIResourceDefine::bgMaskSpriteName,
                                       !black, isNew, property.bgMaskAlpha);
    if (!mask) {
        Engine::Log::Error(Engine::Format("AddColliderBgForWindow() failed! window = {0}", name));
        return;
    }
    if (isNew) window.AfterAddBgMask(mask);
}

BaseWindow* UIManager::Base_ShowWindow(const WindowClass& cls, bool animate, std::function<void()> onComplete,
                                       ShowData showData) {
    auto [window, go] = PrepareShow(cls);
    if (!go) return window;
    // Holds a reference for the rest of the call, because a hook, a callback or a subscriber may
    // destroy the window while this function still uses it.
    std::shared_ptr<BaseWindow> keep = std::dynamic_pointer_cast<BaseWindow>(window->shared_from_this());
    window->BeforeShow(showData);
    if (Engine::SceneObject* object = window->gameObject()) object->SetActive(true);
    window->_Internal_OnShow(showData);
    auto* animation = dynamic_cast<IWindowAnimation*>(window);
    const bool animated = animate && animation;
    if (animated) {
        // The callback holds only a weak reference, so a pending animation does not keep a
        // destroyed window alive. If the window has gone by then, AfterShow is skipped but
        // onComplete still runs.
        std::weak_ptr<BaseWindow> weak = keep;
        animation->EnterAnimation(window->GuardAnimationEnd([weak, showData, onComplete] {
            if (auto w = weak.lock()) w->AfterShow(showData);
            if (onComplete) onComplete();
        }));
    } else {
        window->AfterShow(showData);
    }
    // The window is registered only after its hooks have run, and one of them may have shown the
    // same class already; the check prevents a second entry.
    if (!FindShown(cls.id)) m_ShownWindowsDic.push_back({cls.id, keep});
    m_CheckTopWindowFlag = true;
    if (!animated && onComplete) onComplete();
    onWindowShow.Invoke(*window);
    return window;
}

void UIManager::HideWindow(BaseWindow* window, bool animate) {
    // The key is the dynamic type of the object, so a BaseWindow pointer still reaches the entry
    // of its concrete class.
    if (window) Base_HideWindow(std::type_index(typeid(*window)), animate, {});
}

void UIManager::HideWindow(BaseWindow* window, std::function<void()> onComplete) {
    if (window) Base_HideWindow(std::type_index(typeid(*window)), true, std::move(onComplete));
}

void UIManager::Base_HideWindow(std::type_index id, bool animate, std::function<void()> onComplete) {
    BaseWindow* window = FindShown(id);
    if (!window || window->IsLock()) {
        if (onComplete) onComplete();  // refused: chained work still goes on
        return;
    }
    std::shared_ptr<BaseWindow> keep = std::dynamic_pointer_cast<BaseWindow>(window->shared_from_this());
    window->BeforeHide();
    std::weak_ptr<BaseWindow> weak = keep;
    // Shared by both paths, so the hooks keep the same order with or without an animation. A
    // window destroyed before its exit animation ends is skipped.
    auto finish = [weak] {
        auto w = weak.lock();
        if (!w) return;
        w->_Internal_OnHide();
        if (Engine::SceneObject* object = w->gameObject()) object->SetActive(false);
        w->AfterHide();
    };
    auto* animation = dynamic_cast<IWindowAnimation*>(window);
    const bool animated = animate && animation;
    if (animated) {
        animation->ExitAnimation(window->GuardAnimationEnd([finish, onComplete] {
            finish();
            if (onComplete) onComplete();
        }));
    } else {
        finish();
    }
    // Runs without waiting for the exit animation, so the window stops counting as shown, and as a
    // candidate for the top, while it is still fading out.
    RemoveShown(id);
    m_CheckTopWindowFlag = true;
    if (!animated && onComplete) onComplete();
    onWindowHide.Invoke(*window);
}

void UIManager::HideAllWindow(bool includeFixed) {
    if (m_ShownWindowsDic.empty()) return;
    // Works on a copy, since RemoveShown erases from the list being walked and hooks may change it
    // too. The copied entries also keep the windows alive through the loop.
    std::vector<Entry> hidden;
    for (const Entry& e : m_ShownWindowsDic) {
        if (!includeFixed && e.window->WindowProperty().windowType == UIWindowType::Fixed) continue;
        hidden.push_back(e);
    }
    for (const Entry& e : hidden) {
        e.window->KillAnimation();
        e.window->BeforeHide();
        if (Engine::SceneObject* object = e.window->gameObject()) object->SetActive(false);
        e.window->AfterHide();
        RemoveShown(e.id);
    }
    m_CheckTopWindowFlag = true;
}

// A window that is already shown or locked is returned untouched. One that passes PrepareShow is
// switched off again without running show or hide hooks.
BaseWindow* UIManager::Base_PreLoadWindow(const WindowClass& cls) {
    auto [window, go] = PrepareShow(cls);
    if (go && window)
        if (Engine::SceneObject* object = window->gameObject()) object->SetActive(false);
    return window;
}

// The descriptor and the data are copied into the action, and the manager is looked up when it
// fires, so a manager that has gone makes it a no-op. A negative delay counts as 0.
void UIManager::ShowWindowDelay(const WindowClass& cls, float delay, ShowData showData) {
    Engine::UI::DelayedActions::Run(
        std::max(0.f, delay),
        [cls, showData] {
            if (UIManager* m = UIManager::InstanceNotAutoCreate())
                m->Base_ShowWindow(cls, true, {}, showData);
        },
        false, gameObject());
}

void UIManager::RemoveShown(std::type_index id) {
    std::erase_if(m_ShownWindowsDic, [id](const Entry& e) { return e.id == id; });
}

// Raising the flag matters as much as the two erasures: the cached top window is a raw pointer and
// could otherwise refer to a window that has been released.
void UIManager::Unregister(std::type_index id) {
    RemoveShown(id);
    std::erase_if(m_AllWindowsDic, [id](const Entry& e) { return e.id == id; });
    m_CheckTopWindowFlag = true;
}

// Expects the window to be unregistered already. Subscribers are told while its object still
// exists, and m_Dying then holds the window until OnFrame sees that the object has gone.
void UIManager::DestroyWindowObject(const std::shared_ptr<BaseWindow>& window) {
    onWindowDestroy.Invoke(*window);
    m_Dying.push_back(window);
    if (Engine::SceneObject* object = window->gameObject()) {
        // Leaving the layer root at once keeps the panels of a dying window out of the layer's
        // depth calculation.
        object->SetParent(nullptr, true);
        Engine::Engine::Current().Destroy(object);
    }
}

void UIManager::DestroyWindow(BaseWindow* window) {
    if (window)
        Base_DestroyWindow(std::type_index(typeid(*window)),
                           Engine::SimpleName(Engine::DemangledName(typeid(*window))));
}

void UIManager::Base_DestroyWindow(std::type_index id, const std::string& name) {
    BaseWindow* window = Find(id);
    if (!window) {
        Engine::Log::Info(Engine::Format("the window is not exist, can't destroy it! window = {0}", name));
        return;
    }
    // Unregister drops the list's references, so this one keeps the window alive until
    // DestroyWindowObject takes it over.
    std::shared_ptr<BaseWindow> keep = std::dynamic_pointer_cast<BaseWindow>(window->shared_from_this());
    Unregister(id);
    DestroyWindowObject(keep);
}

void UIManager::DestroyAllWindow() {
    if (m_AllWindowsDic.empty()) return;
    std::vector<Entry> doomed;
    for (const Entry& e : m_AllWindowsDic)
        if (!e.window->WindowProperty().dontDestroy) doomed.push_back(e);
    // All of them are unregistered before the first is destroyed, so a subscriber to
    // onWindowDestroy cannot find another doomed window in the lists.
    for (const Entry& e : doomed) Unregister(e.id);
    m_CheckTopWindowFlag = true;
    for (const Entry& e : doomed) DestroyWindowObject(e.window);
}

void UIManager::Base_ResetWindow(std::type_index id, const std::string& name) {
    BaseWindow* window = Find(id);
    if (!window) {
        Engine::Log::Info(Engine::Format("the window is not exist, can't reset it! window = {0}", name));
        return;
    }
    window->ResetWindow();
}

std::optional<std::vector<BaseWindow*>> UIManager::GetAllShownWindows() const {
    if (m_ShownWindowsDic.empty()) return std::nullopt;
    std::vector<BaseWindow*> out;
    for (const Entry& e : m_ShownWindowsDic) out.push_back(e.window.get());
    return out;
}

// Recomputes only when the flag is up; a cached nullptr is a valid answer too. For shown windows
// with lowest depths 10, 30 and 30, the strict comparison picks the second.
BaseWindow* UIManager::GetCurrentTopWindow() {
    if (!m_CheckTopWindowFlag) return m_TopWindowCache;
    BaseWindow* top = nullptr;
    for (const Entry& e : m_ShownWindowsDic)
        if (!top || e.window->MinPanelDepth() > top->MinPanelDepth()) top = e.window.get();
    m_TopWindowCache = top;
    m_CheckTopWindowFlag = false;
    return top;
}

void UIManager::OnFrame() {
    MonoSingleton<UIManager>::OnFrame();
    std::erase_if(m_Dying, [](const std::shared_ptr<BaseWindow>& w) { return w->gameObject() == nullptr; });
    if (BaseWindow* top = GetCurrentTopWindow()) {
        // The key handler may destroy its own window, so a reference is held until it returns.
        std::shared_ptr<BaseMono> keep = top->shared_from_this();
        top->InputKeyUpdate();
    }
}

void UIManager::OnDestroyed() {
    MonoSingleton<UIManager>::OnDestroyed();
    m_AllWindowsDic.clear();
    m_ShownWindowsDic.clear();
    m_MaskAtlas.reset();
    m_WindowRootDic.clear();
    m_TopWindowCache = nullptr;
}

}  // namespace Game::UI
