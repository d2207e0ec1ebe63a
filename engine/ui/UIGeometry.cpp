/*
 * Creates an opaque white 2x2 texture (2 * 2 * 4 = 16 bytes) on first use and shares it
 * afterwards.
 */
#include "engine/ui/UIGeometry.h"

namespace Engine::UI {

std::shared_ptr<UITextureData> UITextureData::White() {
    static const std::shared_ptr<UITextureData> white = [] {
        auto t = std::make_shared<UITextureData>();
        t->name = "white";
        t->width = t->height = 2;
        t->rgba.assign(16, 255);
        return t;
    }();
    return white;
}

}  // namespace Engine::UI
