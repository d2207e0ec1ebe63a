#pragma once
// UIRoot: the top of a widget tree. It fits the design resolution into the screen: the whole design
// stays visible, and the spare length of a wider or narrower screen extends the UI space sideways or
// upwards. Its object stays at the origin with scale 1, so UI world units are design units.
#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/ui/UIMath.h"

namespace Engine::UI {

class UIRoot : public Component {
public:
    static constexpr int kDesignWidth = 1920;
    static constexpr int kDesignHeight = 1080;

    /// Size of the screen in pixels (the window's drawable size); set by the host every frame.
    static void SetScreenSize(glm::ivec2 pixels);
    static glm::ivec2 screenSize();

    /// Visible UI area in UI units.
    float activeWidth() const;
    float activeHeight() const;
    /// UI units per screen pixel.
    float pixelSizeAdjustment() const;
    /// The visible area in the root's local space, centred on the origin.
    Rect screenRect() const;

    /// The first live root, or null.
    static UIRoot* Find();

    void Awake() override;
    void OnDestroy() override;
};

}  // namespace Engine::UI
