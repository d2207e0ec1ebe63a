#pragma once
// TextureSlider: a bar that shows a value (1 = full length) by scaling a pivot along x and the main
// texture of a renderer's shared material (every user of that material sees it).
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/gfx/MeshRenderer.h"

namespace Game {

class TextureSlider : public Engine::Component {
public:
    float value = 1.f;
    Engine::Ref<Engine::SceneObject> pivot;
    std::string propertyName = "_MainTex";  ///< the material texture that is scaled
    float startValue = 1.f;
    float oldValue = 0.f;
    Engine::Ref<Engine::MeshRenderer> meshRender;

    void SetValue(float v) { value = v; }
    void Resset() { value = startValue; }

    void Start() override;
    void Update() override;

private:
    void Draw();
};

}  // namespace Game
