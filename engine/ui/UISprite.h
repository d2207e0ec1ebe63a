#pragma once
// UISprite: a widget that draws one sprite of an atlas, named by atlas and sprite name: simple
// (stretched), sliced (borders keep their size, the middle stretches) or filled (a part of it, for
// progress bars).
#include <memory>
#include <string>

#include "engine/ui/UIAtlas.h"
#include "engine/ui/UIWidget.h"

namespace Engine::UI {

class UISprite : public UIWidget {
public:
    enum class Type { Simple, Sliced, Filled };
    enum class FillDirection { Horizontal, Vertical };
    enum class AspectRatioSource { Free, BasedOnWidth, BasedOnHeight };

    const std::shared_ptr<UIAtlas>& atlas() const { return m_Atlas; }
    void SetAtlas(std::shared_ptr<UIAtlas> atlas) { m_Atlas = std::move(atlas); }
    /// Loads the atlas at "UI/Atlas/<name>" (or a full content path containing a '/').
    bool SetAtlas(const std::string& atlasName);
    const std::string& spriteName() const { return m_SpriteName; }
    void SetSpriteName(std::string name) { m_SpriteName = std::move(name); }
    /// The atlas has the named sprite.
    bool isValid() const { return sprite() != nullptr; }
    const UISpriteData* sprite() const { return m_Atlas ? m_Atlas->GetSprite(m_SpriteName) : nullptr; }

    Type type() const { return m_Type; }
    void SetType(Type t) { m_Type = t; }
    FillDirection fillDirection() const { return m_FillDirection; }
    void SetFillDirection(FillDirection d) { m_FillDirection = d; }
    float fillAmount() const { return m_FillAmount; }
    void SetFillAmount(float f) { m_FillAmount = std::clamp(f, 0.f, 1.f); }
    bool invert() const { return m_Invert; }
    void SetInvert(bool i) { m_Invert = i; }

    /// Keeps the sprite's proportions: the height follows the width or the width the height.
    AspectRatioSource keepAspectRatio() const { return m_KeepAspect; }
    void SetKeepAspectRatio(AspectRatioSource a);

    /// The sprite's own size in pixels (= UI units).
    void MakePixelPerfect() override;

    void OnFill(UIGeometry& geometry) override;
    std::shared_ptr<UITextureData> mainTexture() const override {
        return m_Atlas ? m_Atlas->texture() : nullptr;
    }
    void Update() override;

private:
    void ApplyAspect();

    std::shared_ptr<UIAtlas> m_Atlas;
    std::string m_SpriteName;
    Type m_Type = Type::Simple;
    FillDirection m_FillDirection = FillDirection::Horizontal;
    float m_FillAmount = 1.f;
    bool m_Invert = false;
    AspectRatioSource m_KeepAspect = AspectRatioSource::Free;
};

}  // namespace Engine::UI
