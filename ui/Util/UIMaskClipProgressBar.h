#pragma once
// UIMaskClipProgressBar: a progress bar that slides a clipped foreground between two anchors.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace Game::UI::Util {

class UIMaskClipProgressBar final : public Engine::Component {
public:
    Engine::Ref<Engine::SceneObject> foreground, progressStartPos, progressEndPos;

    /// -1 until first set.
    float value() const { return m_ProgressValue; }
    /// A new value is stored clamped to 0..1 and moves the foreground to the blend of the anchors.
    void SetValue(float value);

private:
    float m_ProgressValue = -1.f;
};

}  // namespace Game::UI::Util
