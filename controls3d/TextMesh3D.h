#pragma once
// TextMesh3D: a line of text drawn in the 3D scene, centred on its object and facing -z (towards a
// camera that looks along +z). The text is rasterised once per change into a texture of its own on a
// child quad of `characterSize` world units in height. Without a graphics module nothing is drawn, but
// the text is kept (controls read it back).
#include <memory>
#include <string>

#include <glm/glm.hpp>

#include "engine/core/Component.h"

namespace Engine {
class MeshRenderer;
}

namespace Game {

class TextMesh3D : public Engine::Component {
public:
    const std::string& text() const { return m_Text; }
    void SetText(const std::string& text);
    /// Height of a line in world units.
    float characterSize = 0.4f;
    glm::vec4 color{1.f};
    bool bold = true;

    /// Shows or hides the drawn text (the text itself stays).
    void SetVisible(bool visible);
    bool visible() const { return m_Visible; }

    /// Once when added: draws the text set before.
    void Awake() override;

private:
    void Rebuild();

    std::string m_Text;
    bool m_Visible = true;
    bool m_Awake = false;
    Engine::MeshRenderer* m_Renderer = nullptr;  ///< on the child quad, which this component's object owns
};

}  // namespace Game
