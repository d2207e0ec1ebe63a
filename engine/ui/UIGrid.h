#pragma once
// UIGrid: places its children in cells, left to right then down (or top to bottom then right),
// starting at its own origin. Reposition runs on demand or at the next Update after repositionNow.
#include <functional>

#include "engine/core/Component.h"
#include "engine/core/SceneObject.h"

namespace Engine::UI {

class UIGrid : public Component {
public:
    enum class Arrangement { Horizontal, Vertical };
    enum class Sorting { None, Alphabetic };

    Arrangement arrangement = Arrangement::Horizontal;
    Sorting sorting = Sorting::None;
    float cellWidth = 200.f;
    float cellHeight = 200.f;
    /// Cells per row (horizontal) or column (vertical); 0 = one line.
    int maxPerLine = 0;
    bool hideInactive = true;
    /// Centre the whole grid on the origin instead of starting at it.
    bool centered = false;
    bool repositionNow = false;
    std::function<void()> onReposition;

    void Reposition();
    void Start() override { Reposition(); }
    void Update() override {
        if (repositionNow) Reposition();
    }
};

}  // namespace Engine::UI
