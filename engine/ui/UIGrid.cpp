/*
 * Collects the children to show, optionally sorts them by name, and moves each to its cell,
 * keeping its z; onReposition runs last.
 */
#include "engine/ui/UIGrid.h"

#include <algorithm>

namespace Engine::UI {

void UIGrid::Reposition() {
    // Cleared first, so a request made inside onReposition survives until the next Update.
    repositionNow = false;
    std::vector<SceneObject*> items;
    for (SceneObject* c : sceneObject().children())
        if (!hideInactive || c->activeSelf()) items.push_back(c);
    if (sorting == Sorting::Alphabetic)
        std::stable_sort(items.begin(), items.end(),
                         [](const SceneObject* a, const SceneObject* b) { return a->name() < b->name(); });
    const int n = static_cast<int>(items.size());
    const int perLine = maxPerLine > 0 ? maxPerLine : std::max(n, 1);
    // Rounds up: 7 items with 3 per line give (7 + 2) / 3 = 3 lines.
    const int lines = n == 0 ? 0 : (n + perLine - 1) / perLine;
    const int cols = arrangement == Arrangement::Horizontal ? std::min(n, perLine) : lines;
    const int rows = arrangement == Arrangement::Horizontal ? lines : std::min(n, perLine);
    glm::vec2 shift(0.f);
    // Three columns of width 200 start at -200, so the cells sit at -200, 0 and 200.
    if (centered && n > 0) shift = {-(cols - 1) * cellWidth * 0.5f, (rows - 1) * cellHeight * 0.5f};
    for (int i = 0; i < n; ++i) {
        int line = i / perLine, pos = i % perLine;
        int x = arrangement == Arrangement::Horizontal ? pos : line;
        int y = arrangement == Arrangement::Horizontal ? line : pos;
        Transform& t = items[static_cast<size_t>(i)]->transform();
        float z = t.localPosition().z;
        t.SetLocalPosition({shift.x + x * cellWidth, shift.y - y * cellHeight, z});
    }
    if (onReposition) onReposition();
}

}  // namespace Engine::UI
