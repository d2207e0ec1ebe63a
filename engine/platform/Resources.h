#pragma once
// Loading assets by resource path, relative to the application package (Paths::packagePath()).
// A path may name the file exactly ("Data/Levelinfo.bytes") or leave out its extension ("Data/Globaldata",
// "Audio/Clap"): the exact name is tried first, then the extensions of the asset kind in order.
// Each asset kind has a loader. A kind class that declares
//     static std::vector<std::string> FileExtensions();
//     static std::shared_ptr<Kind> LoadFromFile(const std::string& file);
// registers itself the first time it is loaded by type; other layers register loaders explicitly
// (textures, atlases). A plain Load<Asset> tries the kinds known so far: TextAsset always, AudioClip once
// an AudioModule exists, the rest once their layer registered them. Templates come from the
// TemplateRegistry, not from files.
// No caching here: every call loads anew (the game's resource cache sits above). Main thread only.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "engine/platform/Asset.h"
#include "engine/platform/Template.h"
#include "engine/platform/TextAsset.h"

namespace Engine {

/// Makes an asset from a file of the package (full path); nullptr when the file is not of that kind.
using AssetLoader = std::function<std::shared_ptr<Asset>(const std::string& file)>;

class Resources {
public:
    /// Registers (or replaces) the loader of an asset kind and the file extensions it reads (".png").
    static void RegisterLoader(std::type_index kind, std::vector<std::string> extensions, AssetLoader loader);
    template <class T>
    static void RegisterLoader(std::vector<std::string> extensions, AssetLoader loader) {
        RegisterLoader(std::type_index(typeid(T)), std::move(extensions), std::move(loader));
    }
    static bool HasLoader(std::type_index kind);
    static void UnregisterLoader(std::type_index kind);

    /// The asset at `path` as T, or nullptr when missing, unreadable or of another kind. For T = Asset,
    /// templates are tried first, then every registered kind in registration order.
    template <class T>
    static std::shared_ptr<T> Load(std::string_view path) {
        EnsureKind<T>();
        return std::dynamic_pointer_cast<T>(Load(path, std::type_index(typeid(T))));
    }
    static std::shared_ptr<Asset> Load(std::string_view path, std::type_index kind);

    /// Every asset of kind T in the folder and its subfolders, in path order ("Audio" or "Audio/").
    template <class T>
    static std::vector<std::shared_ptr<T>> LoadAll(std::string_view folder) {
        EnsureKind<T>();
        std::vector<std::shared_ptr<T>> out;
        for (auto& asset : LoadAll(folder, std::type_index(typeid(T))))
            if (auto typed = std::dynamic_pointer_cast<T>(asset)) out.push_back(std::move(typed));
        return out;
    }
    static std::vector<std::shared_ptr<Asset>> LoadAll(std::string_view folder, std::type_index kind);

    static std::shared_ptr<TextAsset> LoadText(std::string_view path) { return Load<TextAsset>(path); }
    /// The registered template at `path`, or nullptr.
    static std::shared_ptr<Template> LoadTemplate(std::string_view path);

    /// The full file path that `path` names for a kind read with these extensions, or nullopt.
    /// Paths that leave the package ("..", absolute) are refused.
    static std::optional<std::string> FindFile(std::string_view path,
                                               const std::vector<std::string>& extensions);
    /// Paths::packagePath() + "/" + path.
    static std::string FullPath(std::string_view path);

    /// Registers a kind class that describes itself (FileExtensions, LoadFromFile), once.
    template <class T>
    static void EnsureKind() {
        if constexpr (requires {
                          T::FileExtensions();
                          T::LoadFromFile(std::string{});
                      }) {
            if (!HasLoader(std::type_index(typeid(T))))
                RegisterLoader<T>(T::FileExtensions(), [](const std::string& file) -> std::shared_ptr<Asset> {
                    return T::LoadFromFile(file);
                });
        }
    }
};

}  // namespace Engine
