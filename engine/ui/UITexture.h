#pragma once
// UITexture: a widget that draws a whole texture (or the part uvRect selects).
#include <memory>

#include "engine/ui/UIWidget.h"

namespace Engine::UI {

class UITexture : public UIWidget {
public:
    void SetTexture(std::shared_ptr<UITextureData> t) { m_Texture = std::move(t); }
    std::shared_ptr<UITextureData> mainTexture() const override { return m_Texture; }
    /// x, y, width, height in texture coordinates (0..1, from the bottom-left).
    glm::vec4 uvRect{0.f, 0.f, 1.f, 1.f};

    void MakePixelPerfect() override {
        if (m_Texture) SetDimensions(m_Texture->width, m_Texture->height);
    }
    void OnFill(UIGeometry& g) override {
        if (!m_Texture) return;
        Rect r = localRect();
        g.AddQuad(r.min, r.max, {uvRect.x, uvRect.y}, {uvRect.x + uvRect.z, uvRect.y + uvRect.w},
                  Color(glm::vec3(m_Color), finalAlpha()));
    }

private:
    std::shared_ptr<UITextureData> m_Texture;
};

}  // namespace Engine::UI
