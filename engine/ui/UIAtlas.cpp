/*
 * Loads atlases from JSON and PNG pairs and shares them through a process-wide cache keyed by
 * content path. Get looks in the cache first and otherwise has LoadFile read the JSON, load the
 * texture and then accept the sprites that fit inside it. The texture must come before the sprites
 * because its size is what their rectangles are checked against. Register places an atlas in the
 * same cache, so Get then returns it without touching the disk.
 */
#include "engine/ui/UIAtlas.h"

#include <stb_image.h>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/platform/Files.h"
#include "engine/platform/JsonReader.h"
#include "engine/platform/Paths.h"

namespace Engine::UI {
namespace {
// The transparent comparator std::less<> lets Get search with a string_view without building a
// string. The local static is constructed on first use, so callers do not depend on the order of
// static initialisation.
std::map<std::string, std::shared_ptr<UIAtlas>, std::less<>>& Cache() {
    static std::map<std::string, std::shared_ptr<UIAtlas>, std::less<>> cache;
    return cache;
}
std::string& Root() {
    static std::string root;
    return root;
}
// A missing or non-numeric field reads as 0. For a width or height that makes LoadFile skip the
// sprite; for x or y it means the left or top edge.
int IntField(const nlohmann::json& j, const char* key) {
    auto it = j.find(key);
    return it != j.end() && it->is_number() ? it->get<int>() : 0;
}
}  // namespace

// The pointer refers to the entry inside the map. Adding other sprites leaves it valid, but it
// must not outlive the atlas.
const UISpriteData* UIAtlas::GetSprite(std::string_view name) const {
    auto it = m_Sprites.find(name);
    return it == m_Sprites.end() ? nullptr : &it->second;
}

std::shared_ptr<UITextureData> LoadPng(const std::string& path) {
    int w = 0, h = 0, n = 0;
    // The last argument makes stb_image deliver four channels whatever the file holds; n receives
    // the file's own count and is not used.
    unsigned char* pixels = stbi_load(path.c_str(), &w, &h, &n, 4);
    if (!pixels) {
        Log::Error("UIAtlas : cannot read image " + path);
        return nullptr;
    }
    auto t = std::make_shared<UITextureData>();
    t->name = path;
    t->width = w;
    t->height = h;
    // The cast comes first so that the product is computed in size_t rather than int. The pixels
    // are copied, which is why the stb buffer can be freed below.
    t->rgba.assign(pixels, pixels + static_cast<size_t>(w) * h * 4);
    t->mipmaps = true;
    stbi_image_free(pixels);
    return t;
}

std::shared_ptr<UIAtlas> UIAtlas::LoadFile(const std::string& jsonPath) {
    std::optional<std::string> text = Files::ReadText(jsonPath);
    if (!text) {
        Log::Error("UIAtlas : cannot read atlas " + jsonPath);
        return nullptr;
    }
    nlohmann::json j = JsonReader::TryParse<nlohmann::json>(*text, jsonPath);
    if (j.is_discarded() || !j.is_object()) {
        Log::Error("UIAtlas : not an atlas file " + jsonPath);
        return nullptr;
    }
    auto atlas = std::make_shared<UIAtlas>();
    atlas->m_Name = j.value("name", std::string());
    std::string textureName = j.value("texture", std::string());
    // The texture is a plain file name next to the JSON; anything with a path part is refused.
    if (textureName.empty() || textureName.find('/') != std::string::npos ||
        textureName.find("..") != std::string::npos) {
        Log::Error("UIAtlas : bad texture name in " + jsonPath);
        return nullptr;
    }
    // The folder keeps its trailing slash: "a/b.json" gives "a/". With no slash, npos + 1 wraps to
    // 0 and the folder is empty, so the texture is sought in the working directory.
    std::string folder = jsonPath.substr(0, jsonPath.find_last_of('/') + 1);
    atlas->m_Texture = LoadPng(folder + textureName);
    if (!atlas->m_Texture) return nullptr;
    auto sprites = j.find("sprites");
    if (sprites != j.end() && sprites->is_array()) {
        for (const auto& s : *sprites) {
            if (!s.is_object() || !s.contains("name") || !s["name"].is_string()) continue;
            UISpriteData d;
            d.name = s["name"].get<std::string>();
            d.x = IntField(s, "x");
            d.y = IntField(s, "y");
            d.width = IntField(s, "w");
            d.height = IntField(s, "h");
            // The border array is ordered left, bottom, right, top. With any other element count
            // the borders stay 0 and the sprite is still loaded.
            if (auto b = s.find("border"); b != s.end() && b->is_array() && b->size() == 4) {
                d.borderLeft = (*b)[0].is_number() ? (*b)[0].get<int>() : 0;
                d.borderBottom = (*b)[1].is_number() ? (*b)[1].get<int>() : 0;
                d.borderRight = (*b)[2].is_number() ? (*b)[2].get<int>() : 0;
                d.borderTop = (*b)[3].is_number() ? (*b)[3].get<int>() : 0;
            }
            // The far edges may touch the texture's edge: at a width of 256, x = 200 with w = 56
            // fits, while w = 57 is skipped. One bad sprite does not fail the atlas.
            if (d.width <= 0 || d.height <= 0 || d.x < 0 || d.y < 0 ||
                d.x + d.width > atlas->m_Texture->width || d.y + d.height > atlas->m_Texture->height) {
                Log::Warning("UIAtlas : sprite outside its texture, skipped: " + d.name);
                continue;
            }
            // When a name occurs twice, the later entry replaces the earlier one.
            atlas->m_Sprites[d.name] = d;
        }
    }
    return atlas;
}

void UIAtlas::SetContentRoot(std::string folder) {
    Root() = std::move(folder);
}

std::string UIAtlas::contentRoot() {
    return Root().empty() ? Paths::packagePath() : Root();
}

std::shared_ptr<UIAtlas> UIAtlas::Get(std::string_view contentPath) {
    if (auto it = Cache().find(contentPath); it != Cache().end()) return it->second;
    if (contentPath.find("..") != std::string_view::npos) {
        Log::Error("UIAtlas : refused atlas path " + std::string(contentPath));
        return nullptr;
    }
    auto atlas = LoadFile(contentRoot() + "/" + std::string(contentPath) + ".json");
    // Failures are not cached, so each later Get for that path tries the disk again and logs
    // again.
    if (atlas) Cache().emplace(std::string(contentPath), atlas);
    return atlas;
}

void UIAtlas::Register(std::string contentPath, std::shared_ptr<UIAtlas> atlas) {
    // Replaces an atlas already cached at this path; holders of the old shared_ptr keep the old
    // one.
    Cache()[std::move(contentPath)] = std::move(atlas);
}

void UIAtlas::ClearCache() {
    Cache().clear();
}

}  // namespace Engine::UI
