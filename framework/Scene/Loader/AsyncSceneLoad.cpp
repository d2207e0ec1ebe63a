/*
 * Puts off the engine's scene load until activation is allowed, then learns of its end through a
 * scene-loaded listener that sets m_Done.
 */
#include "framework/Scene/Loader/AsyncSceneLoad.h"

#include "engine/core/Engine.h"

namespace Game::Scene::Loader {

std::shared_ptr<AsyncSceneLoad> AsyncSceneLoad::Start(std::string sceneName) {
    // Plain new, because make_shared cannot reach the private constructor; shared ownership is
    // what makes weak_from_this work later.
    return std::shared_ptr<AsyncSceneLoad>(new AsyncSceneLoad(std::move(sceneName)));
}

AsyncSceneLoad::~AsyncSceneLoad() {
    if (m_ListenerId == 0) return;
    if (Engine::Engine* engine = Engine::Engine::CurrentOrNull())
        engine->RemoveSceneLoadedListener(m_ListenerId);
}

void AsyncSceneLoad::SetAllowSceneActivation(bool allow) {
    // Activation is one-way: false is ignored, and a second true would otherwise add another
    // listener and load again.
    if (m_Allow || !allow) return;
    m_Allow = true;
    Engine::Engine& engine = Engine::Engine::Current();
    // A strong pointer in the listener would keep this object alive, and its destructor, which
    // removes the listener, would not run.
    std::weak_ptr<AsyncSceneLoad> weak = weak_from_this();
    m_ListenerId = engine.AddSceneLoadedListener([weak](const std::string& name) {
        // Loads of other scenes raise the same notification, so the name is compared.
        if (auto self = weak.lock(); self && name == self->m_SceneName) self->m_Done = true;
    });
    engine.LoadScene(m_SceneName);
}

}  // namespace Game::Scene::Loader
