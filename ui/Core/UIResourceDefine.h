#pragma once
// Fixed resource names of the window system.
#include <string>
#include <vector>

namespace Game::UI {

struct UIResourceDefine {
    static constexpr const char* uiRootPrefabPath = "UI/Prefabs/_Generic/UI Root";
    /// Template that carries the atlas of the black mask.
    static constexpr const char* bgMaskAtlasPath = "UI/Arts/Atlas/mask";
    static constexpr const char* bgMaskSpriteName = "黑罩";
    /// When false, window templates have no path and no window can be created.
    inline static bool usePathAttribute = true;
    /// Tags of UI roots the window manager must not adopt.
    inline static std::vector<std::string> excludeTagsForUIRoot;
};

}  // namespace Game::UI
