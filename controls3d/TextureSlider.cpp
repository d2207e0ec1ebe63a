/*
 * Polls value each frame and redraws the bar when it differs from the one last drawn by Update.
 */
#include "controls3d/TextureSlider.h"

namespace Game {

void TextureSlider::Start() {
    // Replaces whatever SetValue stored before Start.
    value = startValue;
    Draw();
}

void TextureSlider::Update() {
    if (value == oldValue) return;
    oldValue = value;
    Draw();
}

void TextureSlider::Draw() {
    if (Engine::SceneObject* p = pivot.Get()) p->transform().SetLocalScale({value, 1.f, 1.f});
    // Our materials have one texture, the main one.
    if (Engine::MeshRenderer* r = meshRender.Get(); r && r->sharedMaterial() && propertyName == "_MainTex")
        r->sharedMaterial()->mainTextureScale = {value, 1.f};
}

}  // namespace Game
