/*
 * Collects a box over a subtree's renderers and shifts the root object horizontally by the gap
 * between its position and the box centre.
 */
#include "framework/Util/CorrectPos.h"

#include <algorithm>

#include "engine/core/Bounds.h"
#include "engine/core/SceneObject.h"
#include "engine/gfx/MeshRenderer.h"

namespace Game::Misc {

void CorrectPos::Reposition() {
    Engine::Bounds box = Engine::Bounds::At(glm::vec3(0.f));
    for (Engine::MeshRenderer* renderer : sceneObject().GetComponentsInChildren<Engine::MeshRenderer>()) {
        if (!renderer->isActiveAndEnabled()) continue;
        Engine::Transform* t = &renderer->transform();
        // Matches only the renderer's own transform, so renderers on children of an ignored
        // transform still count.
        if (std::find(ignoreObjects.begin(), ignoreObjects.end(), t) != ignoreObjects.end()) continue;
        box.Encapsulate(renderer->bounds());
    }
    Engine::Transform& self = transform();
    // With the box centre at x 5 and the object at x 2, the offset is 3 and the object goes to x
    // -1.
    const glm::vec3 offset = box.center() - self.position();
    self.SetPosition(self.position() - glm::vec3(offset.x, 0.f, offset.z));
}

void CorrectPos::RepositionTarget(Engine::SceneObject* target,
                                  const std::vector<Engine::Transform*>& ignoreObjs) {
    if (!Engine::IsAlive(target)) return;
    CorrectPos* correct = target->GetComponent<CorrectPos>();
    if (!correct) correct = &target->AddComponent<CorrectPos>();
    // An empty list leaves an existing component's ignore list in force.
    if (!ignoreObjs.empty()) {
        correct->ignoreObjects.clear();
        for (Engine::Transform* t : ignoreObjs)
            if (t) correct->ignoreObjects.push_back(t);
    }
    correct->Reposition();
}

}  // namespace Game::Misc
