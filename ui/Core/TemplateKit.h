#pragma once
// Small builders for window templates made in code: objects, sprites from the package's atlases, labels
// and buttons, in the look of the game (sliced panels, bold captions with a soft shadow).
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/ui/UIAnchor.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UIWidget.h"

namespace Engine {
class SceneObject;
}

namespace Game::UI::Core {

class TemplateKit {
public:
    explicit TemplateKit(Engine::SceneObject& anyObject);

    /// The atlas "UI/Atlas/<name>" of the package (nullptr when the package has none).
    static std::shared_ptr<Engine::UI::UIAtlas> Atlas(const std::string& name);

    Engine::SceneObject& Object(const std::string& name, Engine::SceneObject& parent, glm::vec2 pos = {});
    /// A sprite named `name`; size 0 keeps the sprite's own size.
    Engine::UI::UISprite& Sprite(Engine::SceneObject& parent, const std::string& name,
                                 const std::string& atlas, const std::string& sprite, glm::vec2 pos,
                                 glm::ivec2 size = {0, 0}, int depth = 0, bool sliced = false);
    /// A label named `name`; width 0 lets it size itself to its text, else it wraps at that width.
    Engine::UI::UILabel& Label(Engine::SceneObject& parent, const std::string& name, const std::string& text,
                               glm::vec2 pos, int fontSize, int depth,
                               Engine::UI::UIWidget::Pivot pivot = Engine::UI::UIWidget::Pivot::Center,
                               int width = 0);
    /// A clickable sliced sprite named `name` with a bold caption child "Label".
    Engine::SceneObject& Button(Engine::SceneObject& parent, const std::string& name,
                                const std::string& sprite, glm::vec2 pos, glm::ivec2 size,
                                const std::string& caption, int depth);

    /// A button as above whose caption is word `word` of the current language, following the language.
    Engine::SceneObject& WordButton(Engine::SceneObject& parent, const std::string& name,
                                    const std::string& sprite, glm::vec2 pos, glm::ivec2 size, int word,
                                    int depth);

    /// An object named `name` kept at one side of the screen.
    Engine::SceneObject& Anchor(Engine::SceneObject& parent, const std::string& name,
                                Engine::UI::UIAnchor::Side side);
    /// The label bold with a soft drop shadow of that colour.
    static Engine::UI::UILabel& Bold(Engine::UI::UILabel& label,
                                     Engine::UI::Color shadow = Engine::UI::Color(0, 0, 0, 0.5f));
    /// The label shows word `word` (formatted with `args` when given) through its localisation agent, so
    /// it is rewritten on every language change. Works before the tree wakes: the agent then shows the
    /// word when it wakes.
    static Engine::UI::UILabel& Localize(Engine::UI::UILabel& label, int word,
                                         std::optional<std::vector<std::string>> args = std::nullopt);

private:
    Engine::Engine* m_Engine;
};

}  // namespace Game::UI::Core
