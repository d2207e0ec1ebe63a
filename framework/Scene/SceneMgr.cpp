/*
 * Turns an engine scene name into a live logic object. Registrars collected in a static list fill
 * the factory map when the manager initialises; a waking scene then looks up its factory, and the
 * object made becomes current before it is bound.
 */
#include "framework/Scene/SceneMgr.h"

#include "engine/core/Log.h"
#include "framework/Scene/BaseScene.h"
#include "framework/Scene/LoadingScene.h"
#include "framework/Scene/SceneLoader.h"

namespace Game::Scene {
namespace {
// A function-local static, so a registrar added during static initialisation of another source
// file finds the list already built.
std::vector<SceneMgr::Registrar>& Registrars() {
    static std::vector<SceneMgr::Registrar> registrars;
    return registrars;
}
}  // namespace

void SceneMgr::AddRegistrar(Registrar registrar) {
    if (registrar) Registrars().push_back(std::move(registrar));
}

void SceneMgr::OnInit() {
    // Registered ahead of the registrars; as the first registration stays, none of them can
    // replace the _Loading class.
    RegisterScene<LoadingScene>(SceneLoader::GetSceneName(SceneType::_Loading));
    for (const Registrar& registrar : Registrars()) registrar(*this);
}

void SceneMgr::RegisterScene(std::string_view sceneName, SceneFactory factory) {
    if (sceneName.empty() || !factory) return;
    m_ScenesDic.try_emplace(std::string(sceneName), std::move(factory));  // the first registration stays
}

const SceneMgr::SceneFactory* SceneMgr::GetScene(std::string_view sceneName) const {
    if (sceneName.empty()) return nullptr;
    auto it = m_ScenesDic.find(std::string(sceneName));
    return it == m_ScenesDic.end() ? nullptr : &it->second;
}

std::shared_ptr<BaseScene> SceneMgr::InternalCall_AwakeScene(std::string_view sceneName,
                                                             Engine::SceneObject* go) {
    const SceneFactory* factory = GetScene(sceneName);
    if (!factory) {
        Engine::Log::Error(Engine::Format("the scene did not register! sceneName = {0}", sceneName));
        return nullptr;
    }
    // Factories return BaseMono, so the cast yields null for a null result or a class not derived
    // from BaseScene; the current scene is then left unchanged.
    std::shared_ptr<BaseScene> scene = std::dynamic_pointer_cast<BaseScene>((*factory)());
    if (!scene) return nullptr;
    m_CurrentScene = scene;
    scene->Bind(go);  // OnWakeUp runs here, with currentScene already this scene
    return scene;
}

}  // namespace Game::Scene
