/*
 * Keeps the shared screen size and the list of roots, and derives from that size the UI area and
 * the units per pixel.
 */
#include "engine/ui/UIRoot.h"

#include <algorithm>
#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/ui/UIRenderer.h"

namespace Engine::UI {
namespace {
glm::ivec2 g_Screen{1280, 720};
std::vector<UIRoot*>& Roots() {
    static std::vector<UIRoot*> roots;
    return roots;
}
}  // namespace

void UIRoot::SetScreenSize(glm::ivec2 pixels) {
    // At least 1 on each axis, because both are used as divisors below.
    g_Screen = glm::max(pixels, glm::ivec2(1));
}
glm::ivec2 UIRoot::screenSize() {
    return g_Screen;
}

// A 1080x1920 screen has aspect 0.5625 and gets 1920 / 0.5625, about 3413 units of height, and a
// width of 1920; 2560x1080 keeps 1080 and becomes 2560 wide.
float UIRoot::activeHeight() const {
    const float aspect = static_cast<float>(g_Screen.x) / static_cast<float>(g_Screen.y);
    const float design = static_cast<float>(kDesignWidth) / kDesignHeight;
    // A screen narrower than the design gets more height so that the design width still fits.
    return aspect < design ? kDesignWidth / aspect : static_cast<float>(kDesignHeight);
}
float UIRoot::activeWidth() const {
    return activeHeight() * static_cast<float>(g_Screen.x) / static_cast<float>(g_Screen.y);
}
float UIRoot::pixelSizeAdjustment() const {
    return activeHeight() / static_cast<float>(g_Screen.y);
}

Rect UIRoot::screenRect() const {
    return Rect::FromCenterSize(glm::vec2(0.f), glm::vec2(activeWidth(), activeHeight()));
}

UIRoot* UIRoot::Find() {
    for (UIRoot* r : Roots())
        if (r->IsAlive() && r->isActiveAndEnabled()) return r;
    // With no active root, the earliest registered one still answers.
    return Roots().empty() ? nullptr : Roots().front();
}

void UIRoot::Awake() {
    // Registered before Attach, which looks for a root to set the glyph scale.
    Roots().push_back(this);
    UIRenderer::Attach();
}
void UIRoot::OnDestroy() {
    std::erase(Roots(), this);
}

}  // namespace Engine::UI
