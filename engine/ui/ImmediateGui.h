#pragma once
// The immediate-mode GUI: components that implement IGuiDrawer are asked, once per drawn frame after
// the widgets, what text to put on screen (OnGUI), and the labels they give are drawn over everything.
// It serves debug views (frame rate, on-screen notes, the error log view), not game screens.
//
// Coordinates are screen pixels from the top-left corner, y down. Main thread only.
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/ui/UIDrawList.h"
#include "engine/ui/UIFont.h"
#include "engine/ui/UIMath.h"

namespace Engine::UI {

struct GuiStyle {
    Color textColor{1.f};
    int fontSize = 14;  ///< pixels per line
    FontStyle fontStyle = FontStyle::Normal;
    bool background = false;  ///< a dark box behind the label's rectangle
};

struct GuiRect {
    float x = 0.f, y = 0.f, width = 0.f, height = 0.f;  ///< pixels; (x, y) is the top-left corner
};

/// One label as drawn: where, what (plain text, lines split at "\n", no markup) and how.
struct GuiLabel {
    GuiRect rect;
    std::string text;
    GuiStyle style;
};

/// What an OnGUI call draws with: labels at a rectangle, or one below another in the automatic layout
/// (from the top-left corner, as wide as the screen, as high as their lines).
class Gui {
public:
    explicit Gui(glm::vec2 screenSize) : m_Screen(screenSize) {}
    void Label(const GuiRect& rect, std::string text, const GuiStyle& style = {});
    void Label(std::string text, const GuiStyle& style = {});
    glm::vec2 screenSize() const { return m_Screen; }
    const std::vector<GuiLabel>& labels() const { return m_Labels; }

private:
    glm::vec2 m_Screen;
    float m_LayoutY = 0.f;
    std::vector<GuiLabel> m_Labels;
};

/// Implemented by components that draw in the GUI pass; called only while the component is active
/// and enabled.
class IGuiDrawer {
public:
    virtual ~IGuiDrawer() = default;
    virtual void OnGUI(Gui& gui) = 0;
};

namespace ImmediateGui {

/// Connects the GUI pass to the graphics module of the current engine (once); drawers call it when
/// they wake. Without a graphics module, or in null mode, nothing is drawn and nothing is asked.
void Attach();
/// Asks every active drawer of `engine`, in creation order, and returns what they drew.
Gui RunPass(Engine& engine, glm::vec2 screenSize);
/// The labels as draw calls with positions in pixels from the screen's centre, y up (the widget
/// renderer's space for a screen-sized root); glyphs from `font`.
std::vector<UIDrawCall> BuildDrawCalls(const Gui& gui, UIFont& font);

}  // namespace ImmediateGui

}  // namespace Engine::UI
