/*
 * Builds UI object trees in code, each helper adding one configured child under a given parent.
 * Object is the base step; Sprite and Label add a widget to it, Button combines both, and
 * WordButton puts a localised word on a Button. Bold and Localize change an existing label and
 * return it, so calls can be nested.
 */
#include "ui/Core/TemplateKit.h"

#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/UIAtlas.h"
#include "engine/ui/UIBoxCollider.h"
#include "engine/ui/UIButton.h"
#include "framework/Localization/LocalizationAgent.h"

namespace Game::UI::Core {

using namespace Engine::UI;

// The object serves only to reach its engine. The kit keeps a plain pointer, so it must not
// outlive that engine.
TemplateKit::TemplateKit(Engine::SceneObject& anyObject) : m_Engine(&anyObject.engine()) {}

std::shared_ptr<UIAtlas> TemplateKit::Atlas(const std::string& name) {
    return UIAtlas::Get("UI/Atlas/" + name);
}

// The layer is copied once, at creation, so the parent's layer has to be set before its children
// are built.
Engine::SceneObject& TemplateKit::Object(const std::string& name, Engine::SceneObject& parent,
                                         glm::vec2 pos) {
    Engine::SceneObject& o = m_Engine->CreateObject(name, &parent);
    o.transform().SetLocalPosition({pos, 0.f});
    o.SetLayer(parent.layer());
    return o;
}

// A width of zero or less means the sprite's natural size, and size.y is then ignored. Atlas and
// sprite name are set first because that size comes from them.
UISprite& TemplateKit::Sprite(Engine::SceneObject& parent, const std::string& name, const std::string& atlas,
                              const std::string& sprite, glm::vec2 pos, glm::ivec2 size, int depth,
                              bool sliced) {
    UISprite& s = Object(name, parent, pos).AddComponent<UISprite>();
    s.SetAtlas(Atlas(atlas));
    s.SetSpriteName(sprite);
    s.SetDepth(depth);
    s.SetType(sliced ? UISprite::Type::Sliced : UISprite::Type::Simple);
    if (size.x > 0) {
        s.SetDimensions(size.x, size.y);
    } else {
        s.MakePixelPerfect();
    }
    return s;
}

// A positive width fixes the line width and lets the height grow: width 300 with font size 40
// starts as 300 x 40. Otherwise the label takes the size of its text.
UILabel& TemplateKit::Label(Engine::SceneObject& parent, const std::string& name, const std::string& text,
                            glm::vec2 pos, int fontSize, int depth, UIWidget::Pivot pivot, int width) {
    UILabel& l = Object(name, parent, pos).AddComponent<UILabel>();
    l.SetRawPivot(pivot);
    l.SetFontSize(fontSize);
    l.SetDepth(depth);
    if (width > 0) {
        l.SetDimensions(width, fontSize);
        l.SetOverflow(UILabel::Overflow::ResizeHeight);
    } else {
        l.SetOverflow(UILabel::Overflow::ResizeFreely);
    }
    l.SetText(text);
    return l;
}

// The background object itself carries the collider and the button, and it is what the caller gets
// back. The caption goes two depths higher to draw over it: depth 5 puts it at 7.
Engine::SceneObject& TemplateKit::Button(Engine::SceneObject& parent, const std::string& name,
                                         const std::string& sprite, glm::vec2 pos, glm::ivec2 size,
                                         const std::string& caption, int depth) {
    UISprite& bg = Sprite(parent, name, "Common", sprite, pos, size, depth, true);
    bg.sceneObject().AddComponent<UIBoxCollider>();
    bg.sceneObject().AddComponent<UIButton>();
    UILabel& l = Label(bg.sceneObject(), "Label", caption, {0.f, 5.f}, 40, depth + 2);
    l.SetFontStyle(FontStyle::Bold);
    l.SetEffectStyle(UILabel::Effect::Shadow);
    l.SetEffectColor(Color(0, 0, 0, 0.35f));
    return bg.sceneObject();
}

Engine::SceneObject& TemplateKit::WordButton(Engine::SceneObject& parent, const std::string& name,
                                             const std::string& sprite, glm::vec2 pos, glm::ivec2 size,
                                             int word, int depth) {
    Engine::SceneObject& b = Button(parent, name, sprite, pos, size, "", depth);
    // Relies on Button naming its caption child "Label"; the lookup is dereferenced directly, so
    // both names must change together.
    Localize(*b.FindChild("Label")->GetComponent<UILabel>(), word);
    return b;
}

Engine::SceneObject& TemplateKit::Anchor(Engine::SceneObject& parent, const std::string& name,
                                         UIAnchor::Side side) {
    Engine::SceneObject& a = Object(name, parent);
    a.AddComponent<UIAnchor>().side = side;
    return a;
}

UILabel& TemplateKit::Bold(UILabel& label, Color shadow) {
    label.SetFontStyle(FontStyle::Bold);
    label.SetEffectStyle(UILabel::Effect::Shadow);
    label.SetEffectColor(shadow);
    return label;
}

// The label's agent may hold settings from an earlier word. Prefix, suffix and arguments are all
// replaced, also when args is empty, so nothing old mixes into the new text. DoLocalization comes
// last because it works from these fields.
UILabel& TemplateKit::Localize(UILabel& label, int word, std::optional<std::vector<std::string>> args) {
    LocalizationAgent& agent = LocalizationAgentOf(label);
    agent.prefix.clear();
    agent.suffix.clear();
    agent.textId = word;
    agent.param = std::move(args);
    agent.DoLocalization();
    return label;
}

}  // namespace Game::UI::Core
