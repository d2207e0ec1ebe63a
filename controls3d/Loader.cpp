/*
 * Carries the game from the loader scene to the requested level. StartRoutine marks the release as
 * begun, runs UpdateLoader beside it to feed the preloader, then records the finished step in the
 * controller and loads the target. The controller is looked up again after each wait because it
 * may have gone meanwhile.
 */
#include "controls3d/Loader.h"

#include "controls3d/BuildScenes.h"
#include "controls3d/MenuControllerLink.h"
#include "controls3d/Preloader.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace Game {

bool Loader::UnloadUnusedAssets::isDone() const {
    // A release begun in frame 120 is pending throughout that frame and done from frame 121.
    return Engine::Time::frameCount() > beganInFrame;
}

const Engine::MethodTable& Loader::Methods() const {
    static const Engine::MethodTable table = Engine::MethodTableBuilder<Loader>(Component::Methods())
                                                 .Routine("UpdateLoader", &Loader::UpdateLoader)
                                                 .Build();
    return table;
}

void Loader::RegisterScene(Engine::Engine& engine) {
    engine.RegisterScene("Loader",
                         [](Engine::Engine& e) { e.CreateObject("Loader").AddComponent<Loader>(); });
}

void Loader::Start() {
    StartCoroutine(StartRoutine());
}

Engine::Routine Loader::UpdateLoader() {
    for (;;) {
        MenuControllerFields* controller = MenuControllerLink::controller();
        if (controller && controller->preloader)
            controller->preloader->UpdateLoader(0.2f * unloadUnusedAssets.progress());
        co_await Engine::NextFrame{};
    }
}

Engine::Routine Loader::StartRoutine() {
    if (!MenuControllerLink::controller()) {
        co_await Engine::NextFrame{};
        co_return;
    }
    // Must be set before UpdateLoader starts: with the initial 0 the release would already count
    // as done and report full progress.
    unloadUnusedAssets.beganInFrame = Engine::Time::frameCount();
    // Started by name so that it can be stopped by name; its loop has no end of its own.
    StartCoroutine("UpdateLoader");
    while (!unloadUnusedAssets.isDone()) co_await Engine::NextFrame{};
    StopCoroutine("UpdateLoader");
    MenuControllerFields* controller = MenuControllerLink::controller();
    if (!controller) co_return;
    controller->LoaderIsDoneUnload = true;
    controller->progress = 0.2f;
    co_await Engine::WaitForEndOfFrame{};
    controller = MenuControllerLink::controller();
    if (!controller) co_return;
    // levelName wins when both are set; levelNumber is used only while the name is empty.
    const std::string target =
        controller->levelName.empty() ? BuildScenes::NameAt(controller->levelNumber) : controller->levelName;
    if (target.empty()) {
        Engine::Log::Error("Loader : Start() : no scene with build index " +
                           std::to_string(controller->levelNumber));
        co_return;
    }
    sceneObject().engine().LoadScene(target);
}

}  // namespace Game
