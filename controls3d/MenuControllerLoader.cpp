/*
 * Runs a level load as a chain of routines that share their state through the linked controller's
 * fields. LoadLevel records the target and starts Load, which resets the progress fields, requests
 * the loader scene and then waits on UpdateLoader until the target is active. The controller can
 * vanish during a wait, so the routines look it up again after resuming and end quietly when it is
 * gone. The file also instantiates dispatcher templates, refusing resource paths that could lead
 * outside the package.
 */
#include "controls3d/MenuControllerLoader.h"

#include "controls3d/BuildScenes.h"
#include "controls3d/Menu.h"
#include "controls3d/MenuControllerLink.h"
#include "controls3d/Preloader.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/platform/Resources.h"
#include "engine/platform/Template.h"

namespace Game {
namespace {

/// A path that stays inside the package: relative and without "..".
bool InsidePackage(std::string_view path) {
    if (path.empty() || path.front() == '/' || path.front() == '\\') return false;
    // Refuses drive-letter paths such as "C:menu", which do not start with a slash.
    if (path.size() > 1 && path[1] == ':') return false;
    size_t start = 0;
    // Checks whole segments between slashes of either kind: "a/../b" yields "a" and then "..", and
    // is refused, while "a..b" is one segment and passes. A trailing slash gives a last empty
    // segment, after which start exceeds the size and the loop ends.
    while (start <= path.size()) {
        size_t end = path.find_first_of("/\\", start);
        if (end == std::string_view::npos) end = path.size();
        if (path.substr(start, end - start) == "..") return false;
        start = end + 1;
    }
    return true;
}

}  // namespace

const Engine::MethodTable& MenuControllerLoader::Methods() const {
    // StartCoroutine finds a routine by these strings, so the "Load" used in LoadLevel must match
    // its entry here.
    static const Engine::MethodTable table =
        Engine::MethodTableBuilder<MenuControllerLoader>(Component::Methods())
            .Routine("Load", &MenuControllerLoader::Load)
            .Routine("UpdateLoader", &MenuControllerLoader::UpdateLoader)
            .Routine("WaitAndActivateMasterServerGUI", &MenuControllerLoader::WaitAndActivateMasterServerGUI)
            .Build();
    return table;
}

void MenuControllerLoader::Awake() {
    MenuControllerFields* controller = MenuControllerLink::controller();
    if (controller && controller->preloader) controller->preloader->controller = controller;
}

void MenuControllerLoader::LoadLevel(const std::string& levelName) {
    MenuControllerFields* controller = MenuControllerLink::controller();
    if (!controller) return;
    controller->levelName = levelName;
    controller->levelNumber = -1;
    StartCoroutine("Load");
}

void MenuControllerLoader::LoadLevel(int levelNumber) {
    MenuControllerFields* controller = MenuControllerLink::controller();
    if (!controller) return;
    controller->levelNumber = levelNumber;
    // A name left from an earlier load would win over the number, because UpdateLoader compares by
    // name whenever levelName is not empty.
    controller->levelName.clear();
    StartCoroutine("Load");
}

Engine::Routine MenuControllerLoader::Load() {
    MenuControllerFields* controller = MenuControllerLink::controller();
    if (!controller) co_return;
    if (controller->preloader) controller->preloader->SetState(true);
    // Handlers run with the splash already requested but before the reset below, so they still see
    // loadIsComplite and progress as the previous load left them.
    controller->OnLoadLevel.Invoke(*controller);
    controller->loadIsComplite = false;
    if (controller->loaderCamera) controller->loaderCamera->SetEnabled(true);
    if (controller->guiCamera) controller->guiCamera->SetEnabled(false);
    // Cleared before the scene change, otherwise UpdateLoader would take the previous load's flag
    // for this one and report 0.8 too early.
    controller->LoaderIsDoneUnload = false;
    controller->progress = 0.f;
    if (controller->preloader) controller->preloader->UpdateLoader(0.f);

    sceneObject().engine().LoadScene(controller->loader);
    Engine::Routine wait = UpdateLoader();
    co_await std::move(wait);

    co_await Engine::WaitForEndOfFrame{};
    controller = MenuControllerLink::controller();
    if (!controller) co_return;
    if (controller->preloader) controller->preloader->UpdateLoader(1.f);
    co_await Engine::NextFrame{};
    // Set one frame after the preloader was given 1.0, so whoever polls this flag continues only
    // after that frame.
    if ((controller = MenuControllerLink::controller())) controller->loadIsComplite = true;
}

Engine::Routine MenuControllerLoader::UpdateLoader() {
    Engine::Engine& engine = sceneObject().engine();
    // First wait until the loader scene is active. Without this step, reloading the current level
    // would match the target test at once, before the old scene had been left.
    for (;;) {
        MenuControllerFields* controller = MenuControllerLink::controller();
        if (!controller) co_return;
        if (engine.activeSceneName() == controller->loader) break;
        co_await Engine::NextFrame{};
    }
    for (;;) {
        MenuControllerFields* controller = MenuControllerLink::controller();
        if (!controller) co_return;
        // Before the target test: the loader scene loads the target at the end of the frame in which
        // it finished its release, so the frame that finds the target is the one that sees it done.
        if (controller->LoaderIsDoneUnload) {
            controller->progress = 0.8f;
            if (controller->preloader) controller->preloader->UpdateLoader(0.8f);
        }
        const bool byName = !controller->levelName.empty();
        const std::string& active = engine.activeSceneName();
        if (byName ? active == controller->levelName
                   : BuildScenes::IndexOf(active) == controller->levelNumber) {
            // When the target is the scene with build index 0, the cameras and the splash stay as
            // the load set them; the routine still ends and the load completes.
            if (BuildScenes::IndexOf(active) != 0) {
                if (controller->guiCamera) controller->guiCamera->SetEnabled(true);
                if (controller->loaderCamera) controller->loaderCamera->SetEnabled(false);
                if (controller->preloader) controller->preloader->SetState(false);
            }
            co_return;
        }
        co_await Engine::NextFrame{};
    }
}

Engine::Routine MenuControllerLoader::WaitAndActivateMasterServerGUI() {
    for (;;) {
        MenuControllerFields* controller = MenuControllerLink::controller();
        if (!controller) co_return;
        // The flag is reset only when a load starts, so after a finished load this passes on the
        // first check.
        if (controller->loadIsComplite) {
            if (controller->masterServerGUI) controller->masterServerGUI->SetActive(true);
            co_return;
        }
        co_await Engine::NextFrame{};
    }
}

Menu* MenuControllerLoader::CreatedMenuFromResources(std::string_view path) {
    if (!InsidePackage(path)) {
        Engine::Log::Warning("MenuControllerLoader : CreatedMenuFromResources() : refused path " +
                             std::string(path));
        return nullptr;
    }
    auto menuTemplate = Engine::Resources::LoadTemplate(path);
    return menuTemplate ? CreatedMenu(*menuTemplate) : nullptr;
}

Menu* MenuControllerLoader::CreatedMenu(const Engine::Template& menuTemplate) {
    MenuControllerFields* controller = MenuControllerLink::controller();
    Engine::Camera* camera = controller ? controller->guiCamera.Get() : nullptr;
    // The dispatcher can only be looked up on a live instance, so the template is instantiated
    // first and the root destroyed again if it has none. Without a GUI camera the instance gets no
    // parent and its guiCamera stays empty.
    Engine::SceneObject& root =
        Engine::Instantiate(menuTemplate, sceneObject().engine(), camera ? &camera->sceneObject() : nullptr);
    Menu* menu = root.GetComponent<Menu>();
    if (!menu) {
        sceneObject().engine().Destroy(&root);
        return nullptr;
    }
    menu->guiCamera = camera;
    return menu;
}

}  // namespace Game
