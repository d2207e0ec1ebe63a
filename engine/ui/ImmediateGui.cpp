/*
 * Collects text labels from the drawers in one pass and turns them into at most two draw calls.
 * RunPass hands the same Gui to each drawer in turn, so the automatic layout runs on from one
 * drawer to the next. BuildDrawCalls then wraps and prints each collected label and moves its
 * glyphs to their place on screen.
 */
#include "engine/ui/ImmediateGui.h"

#include <algorithm>

#include "engine/core/Component.h"
#include "engine/core/Engine.h"
#include "engine/ui/TextLayout.h"
#include "engine/ui/UIRenderer.h"
#include "engine/ui/Utf8.h"

namespace Engine::UI {
namespace {

/// The automatic layout's rows: the label's lines and a little space below.
constexpr float kLayoutLineGap = 1.2f;
const Color kBackground{0.f, 0.f, 0.f, 0.6f};

// A trailing break counts as one more line, so "a\n" gives 2.
int LineCount(const std::string& text) {
    return 1 + static_cast<int>(std::count(text.begin(), text.end(), '\n'));
}

}  // namespace

void Gui::Label(const GuiRect& rect, std::string text, const GuiStyle& style) {
    m_Labels.push_back({rect, std::move(text), style});
}

void Gui::Label(std::string text, const GuiStyle& style) {
    // Two lines at font size 14 take 2 * 14 * 1.2 = 33.6 pixels. Measured here because the text is
    // moved away below.
    const float height = static_cast<float>(LineCount(text) * style.fontSize) * kLayoutLineGap;
    GuiRect rect{0.f, m_LayoutY, m_Screen.x, height};
    m_LayoutY += height;
    Label(rect, std::move(text), style);
}

namespace ImmediateGui {

void Attach() {
    UIRenderer::Attach();
}

Gui RunPass(Engine& engine, glm::vec2 screenSize) {
    Gui gui(screenSize);
    for (IGuiDrawer* drawer : engine.FindObjectsOfType<IGuiDrawer>()) {
        auto* component = dynamic_cast<Component*>(drawer);
        // A drawer that is not a Component has no enabled state to test and is asked regardless.
        if (component && !component->isActiveAndEnabled()) continue;
        Engine::Guard("OnGUI", [&] { drawer->OnGUI(gui); });
    }
    return gui;
}

std::vector<UIDrawCall> BuildDrawCalls(const Gui& gui, UIFont& font) {
    const glm::vec2 half = gui.screenSize() * 0.5f;
    UIDrawCall boxes;  // backgrounds first, untextured, so every text lies over every box
    UIDrawCall text;
    text.texture = font.texture();
    for (const GuiLabel& label : gui.labels()) {
        // Turns y down from the top-left corner into y up from the centre: on an 800 by 600 screen
        // (10, 20) becomes (-390, 280).
        const glm::vec2 topLeft{label.rect.x - half.x, half.y - label.rect.y};
        if (label.style.background) {
            UIGeometry box;
            box.AddQuad(topLeft - glm::vec2(0.f, label.rect.height),
                        topLeft + glm::vec2(label.rect.width, 0.f), glm::vec2(0.f), glm::vec2(1.f),
                        kBackground);
            boxes.vertices.insert(boxes.vertices.end(), box.vertices.begin(), box.vertices.end());
        }
        TextSettings settings;
        settings.font = &font;
        settings.fontSize = label.style.fontSize;
        settings.style = label.style.fontStyle;
        // Labels are plain text, so a "[b]" in them prints as typed.
        settings.encoding = false;
        // WrapText gives up with empty output on a region narrower than 1, so without this minimum
        // a label of zero width would print nothing.
        settings.regionWidth = std::max(1.f, label.rect.width);
        std::u32string wrapped;
        const std::u32string utf32 = Utf8ToU32(label.text);
        font.Prepare(utf32, settings.fontSize, settings.bold());
        TextLayout::WrapText(settings, utf32, wrapped);
        UIGeometry geometry;
        PrintStyle print;
        print.tint = label.style.textColor;
        TextLayout::Print(settings, wrapped, print, geometry);
        for (UIVertex v : geometry.vertices) {
            v.position += glm::vec3(topLeft, 0.f);
            text.vertices.push_back(v);
        }
    }
    std::vector<UIDrawCall> calls;
    // Empty calls are left out; a pass without labels returns an empty list.
    if (!boxes.vertices.empty()) calls.push_back(std::move(boxes));
    if (!text.vertices.empty()) calls.push_back(std::move(text));
    return calls;
}

}  // namespace ImmediateGui

}  // namespace Engine::UI
