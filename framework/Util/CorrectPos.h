#pragma once
// Re-centres an object over what it draws: moves it in x and z so that the box around the renderers
// of its subtree sits centred where the object stood. Scene authors place it; no code creates it.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

namespace Game::Misc {

class CorrectPos : public Engine::Component {
public:
    /// Transforms whose renderers are left out of the box.
    std::vector<Engine::Transform*> ignoreObjects;

    /// The box starts as a point at the world origin and grows around the bounds of every enabled
    /// renderer on an active object of this subtree, except the ignored ones; then the object moves by
    /// the x and z of (object position - box centre). y is kept.
    void Reposition();
    /// Finds or adds `target`'s CorrectPos, replaces its ignore list by the present entries of a
    /// non-empty `ignoreObjs`, and repositions it. A missing target does nothing.
    static void RepositionTarget(Engine::SceneObject* target,
                                 const std::vector<Engine::Transform*>& ignoreObjs);
};

}  // namespace Game::Misc
