#pragma once
// UIWidget: a rectangle of the UI with size, pivot, colour, alpha and depth. The base draws nothing
// (an invisible sized widget still counts for bounds and anchors); labels, sprites and textures fill
// geometry. Edges can be anchored to another object's rectangle (widget, clipping panel or the screen).
#include <array>
#include <functional>
#include <memory>

#include <glm/glm.hpp>

#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/UIEvent.h"
#include "engine/ui/UIGeometry.h"
#include "engine/ui/UIMaterial.h"
#include "engine/ui/UIMath.h"
#include "engine/ui/UIRect.h"

namespace Engine::UI {

class UIPanel;

class UIWidget : public UIRect {
public:
    enum class Pivot { TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight };

    /// One anchored edge: the point `relative` of the way across the target's rectangle (0 = its left
    /// or bottom edge, 1 = its right or top edge) plus `absolute` UI units.
    struct AnchorPoint {
        Ref<SceneObject> target;
        float relative = 0.f;
        float absolute = 0.f;
        bool IsSet() const { return static_cast<bool>(target); }
    };

    // ---- size and pivot ----
    int width() const { return m_Width; }
    int height() const { return m_Height; }
    void SetWidth(int w) { SetDimensions(w, m_Height); }
    void SetHeight(int h) { SetDimensions(m_Width, h); }
    /// Sizes below 2 are raised to 2; tells onSizeChanged when the size changed.
    void SetDimensions(int w, int h);
    glm::vec2 localSize() const { return {static_cast<float>(m_Width), static_cast<float>(m_Height)}; }
    Pivot pivot() const { return m_Pivot; }
    /// Changes the pivot keeping the rectangle where it is on screen.
    void SetPivot(Pivot p);
    /// Changes the pivot keeping the object's position (the rectangle moves).
    void SetRawPivot(Pivot p) { m_Pivot = p; }
    /// Pivot as a fraction of the size: (0, 0) bottom-left, (1, 1) top-right.
    glm::vec2 pivotOffset() const { return PivotOffset(m_Pivot); }
    static glm::vec2 PivotOffset(Pivot p);
    UIEvent<> onSizeChanged;

    // ---- look ----
    const Color& color() const { return m_Color; }
    void SetColor(const Color& c) { m_Color = c; }
    float alpha() const { return m_Color.a; }
    void SetAlpha(float a) { m_Color.a = std::clamp(a, 0.f, 1.f); }
    float localAlpha() const override { return m_Color.a; }
    /// 0 = full colour, 1 = fully grey; applied by the shader.
    float grayScale() const { return m_GrayScale; }
    void SetGrayScale(float g) { m_GrayScale = std::clamp(g, 0.f, 1.f); }

    // ---- order ----
    int depth() const { return m_Depth; }
    void SetDepth(int d) { m_Depth = d; }
    /// The panel that draws this widget.
    UIPanel* panel() const;

    // ---- rectangle ----
    /// Local rectangle (relative to the object's position) from the size and pivot.
    Rect localRect() const;
    /// bottom-left, top-left, top-right, bottom-right in world space.
    std::array<glm::vec3, 4> worldCorners() const;
    /// Sets the size to the content's natural size (sprites: the sprite's pixels).
    virtual void MakePixelPerfect() {}

    // ---- anchors ----
    AnchorPoint leftAnchor, rightAnchor, bottomAnchor, topAnchor;
    /// Anchors all four edges to `target` (relative 0 / 1) with the given offsets in UI units.
    void SetAnchor(SceneObject* target, float left, float bottom, float right, float top);
    void ClearAnchors();
    bool isAnchored() const;
    /// Applies the anchors now (they are applied every frame too).
    void UpdateAnchors();
    void ResetAndUpdateAnchors() { UpdateAnchors(); }

    // ---- drawing ----
    /// Fills `geometry` in local space; the base widget draws nothing.
    virtual void OnFill(UIGeometry& /*geometry*/) {}
    /// The texture the geometry samples; null draws untextured (white).
    virtual std::shared_ptr<UITextureData> mainTexture() const { return nullptr; }
    /// Called after OnFill, may add or change vertices (custom geometry).
    std::function<void(UIWidget&, UIGeometry&)> onPostFill;
    /// Called before the widget's geometry is drawn with the material values of its draw call.
    std::function<void(UIWidget&, UIMaterial&)> onRender;

    void Start() override { UpdateAnchors(); }
    void Update() override;

protected:
    /// Corner positions of a rectangle of the target object in this widget's parent space.
    static bool TargetRect(SceneObject& target, const Transform* parentSpace, Rect& out);

    int m_Width = 100;
    int m_Height = 100;
    Pivot m_Pivot = Pivot::Center;
    Color m_Color{1.f};
    float m_GrayScale = 0.f;
    int m_Depth = 0;
};

}  // namespace Engine::UI
