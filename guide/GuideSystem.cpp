/*
 * Registers the step templates before filling the hooks, so that a step requested through
 * playGuide finds its window; a repeated call assigns equivalent hooks again.
 */
#include "guide/GuideSystem.h"

#include "engine/core/SceneObject.h"
#include "guide/GuideGameListener.h"
#include "guide/GuideManager.h"
#include "guide/GuideSteps.h"
#include "match/MatchHooks.h"

namespace Game::UI::Guide {

void GuideSystem::Install() {
    GuideSteps::RegisterTemplates();
    MatchHooks& hooks = MatchHooks::Get();
    hooks.playGuide = [](int stepId) { GuideHelper::PlayGuide(stepId); };
    hooks.guideListener = [](Engine::SceneObject& go) -> GameListener* {
        return &go.AddComponent<GuideGameListener>();
    };
}

}  // namespace Game::UI::Guide
