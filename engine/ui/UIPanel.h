#pragma once
// UIPanel: a group of widgets drawn together. Panels draw in order of their integer depth, and the
// widgets of a panel in order of their own depth. A panel may clip its widgets to a region of its
// local space, with soft edges; nested clipping panels clip to the intersection.
#include <array>
#include <functional>
#include <vector>

#include <glm/glm.hpp>

#include "engine/ui/UIMath.h"
#include "engine/ui/UIRect.h"

namespace Engine::UI {

class UIPanel : public UIRect {
public:
    enum class Clipping { None, SoftClip, ConstrainButDontClip };

    int depth() const { return m_Depth; }
    void SetDepth(int depth) { m_Depth = depth; }

    float alpha() const { return m_Alpha; }
    void SetAlpha(float a) { m_Alpha = std::clamp(a, 0.f, 1.f); }
    float localAlpha() const override { return m_Alpha; }

    Clipping clipping() const { return m_Clipping; }
    void SetClipping(Clipping c) { m_Clipping = c; }
    bool clipsChildren() const { return m_Clipping == Clipping::SoftClip; }
    bool hasClipRegion() const { return m_Clipping != Clipping::None; }

    /// Centre (x, y) and size (z, w) of the clip region in local space, before the clip offset.
    const glm::vec4& baseClipRegion() const { return m_BaseClipRegion; }
    void SetBaseClipRegion(const glm::vec4& region) { m_BaseClipRegion = region; }
    glm::vec2 clipOffset() const { return m_ClipOffset; }
    /// Moves the clip region; tells onClipMove when it changed.
    void SetClipOffset(glm::vec2 offset);
    /// Width of the fading edge in UI units, horizontally and vertically.
    glm::vec2 clipSoftness() const { return m_ClipSoftness; }
    void SetClipSoftness(glm::vec2 s) { m_ClipSoftness = glm::max(s, glm::vec2(0.f)); }

    /// Called after the clip region moved (scrolling); replaceable.
    std::function<void(UIPanel&)> onClipMove;

    /// Clip region in local space including the offset; without clipping, the screen in local space.
    Rect finalClipRegion() const;
    /// Corners of finalClipRegion in world space: bottom-left, top-left, top-right, bottom-right.
    std::array<glm::vec3, 4> worldCorners() const;
    /// True when the world point lies inside this panel's clip region and every clipping parent's.
    bool IsVisible(const glm::vec3& world) const;

    /// The nearest panel on an ancestor object, or null.
    UIPanel* parentPanel() const;
    /// The panel that draws widgets of `object`: the nearest panel at or above it.
    static UIPanel* Find(const SceneObject& object);

private:
    int m_Depth = 0;
    float m_Alpha = 1.f;
    Clipping m_Clipping = Clipping::None;
    glm::vec4 m_BaseClipRegion{0.f, 0.f, 300.f, 200.f};
    glm::vec2 m_ClipOffset{0.f};
    glm::vec2 m_ClipSoftness{0.f};
};

}  // namespace Engine::UI
