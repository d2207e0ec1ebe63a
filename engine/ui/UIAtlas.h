#pragma once
// UIAtlas: one texture with named sprites. On disk an atlas is a PNG and a JSON file of sprite
// rectangles (pixels from the top-left) and borders for slicing, under "UI/Atlas/<name>" of the
// content folder. Names are UTF-8.
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include <glm/glm.hpp>

#include "engine/ui/UIGeometry.h"

namespace Engine::UI {

struct UISpriteData {
    std::string name;
    int x = 0, y = 0, width = 0, height = 0;  ///< pixels, from the top-left of the texture
    int borderLeft = 0, borderBottom = 0, borderRight = 0, borderTop = 0;
    bool hasBorder() const { return borderLeft || borderBottom || borderRight || borderTop; }
};

class UIAtlas {
public:
    const std::string& name() const { return m_Name; }
    const std::shared_ptr<UITextureData>& texture() const { return m_Texture; }
    const UISpriteData* GetSprite(std::string_view name) const;
    const std::map<std::string, UISpriteData, std::less<>>& sprites() const { return m_Sprites; }
    void AddSprite(UISpriteData sprite) { m_Sprites[sprite.name] = std::move(sprite); }
    void SetTexture(std::shared_ptr<UITextureData> t) { m_Texture = std::move(t); }
    void SetName(std::string n) { m_Name = std::move(n); }

    /// Reads `<jsonPath>` and the PNG it names (next to it). Null, with a log line, on failure.
    static std::shared_ptr<UIAtlas> LoadFile(const std::string& jsonPath);
    /// The atlas at a content path such as "UI/Atlas/Common", loaded once and cached.
    static std::shared_ptr<UIAtlas> Get(std::string_view contentPath);
    /// Registers an atlas under a content path (tests, atlases built in code).
    static void Register(std::string contentPath, std::shared_ptr<UIAtlas> atlas);
    static void ClearCache();
    /// Folder that content paths are relative to; default: the application package.
    static void SetContentRoot(std::string folder);
    static std::string contentRoot();

private:
    std::string m_Name;
    std::shared_ptr<UITextureData> m_Texture;
    std::map<std::string, UISpriteData, std::less<>> m_Sprites;
};

/// Reads a PNG into texture pixels; null on failure.
std::shared_ptr<UITextureData> LoadPng(const std::string& path);

}  // namespace Engine::UI
