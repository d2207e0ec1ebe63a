/*
 * Turns a resource path and an asset kind into a loaded asset, using one process-wide list of
 * kinds, each with its extensions and loader function. A load first checks the path, then finds a
 * file by exact name or by added extension, and lastly runs the kind's loader on it. A request for
 * the base kind Asset tries the template registry and then the listed kinds until one yields an
 * asset. Loaders may change the list while they run, so loads work on copies of its entries.
 */
#include "engine/platform/Resources.h"

#include <algorithm>
#include <cctype>

#include "engine/core/Log.h"
#include "engine/platform/Files.h"
#include "engine/platform/Paths.h"
#include "engine/platform/TemplateRegistry.h"

namespace Engine {
namespace {

struct KindEntry {
    std::type_index kind;
    std::vector<std::string> extensions;
    AssetLoader loader;
};

// The list is built on first use, with TextAsset already in it. Its order matters: it is the order
// in which kinds are tried for a plain Asset.
std::vector<KindEntry>& Kinds() {
    static std::vector<KindEntry> kinds{
        {std::type_index(typeid(TextAsset)), TextAsset::FileExtensions(),
         [](const std::string& file) -> std::shared_ptr<Asset> { return TextAsset::LoadFromFile(file); }}};
    return kinds;
}

// The pointer leads into the vector itself, so registering or unregistering a kind can invalidate
// it.
KindEntry* FindKind(std::type_index kind) {
    for (auto& entry : Kinds())
        if (entry.kind == kind) return &entry;
    return nullptr;
}

/// A resource path stays inside the package: relative, without ".." segments.
std::optional<std::string> CleanPath(std::string_view path) {
    if (path.empty() || path.front() == '/') return std::nullopt;
    std::string clean(path);
    while (!clean.empty() && clean.back() == '/') clean.pop_back();
    // Whole segments are compared, so "a/../b" is refused while "a..b" passes. The last segment
    // ends at the string's end, which puts start one past the size and stops the loop.
    size_t start = 0;
    while (start <= clean.size()) {
        size_t end = clean.find('/', start);
        if (end == std::string::npos) end = clean.size();
        if (clean.compare(start, end - start, "..") == 0) return std::nullopt;
        start = end + 1;
    }
    return clean;
}

std::string Lower(std::string text) {
    // The cast to unsigned char is needed because tolower is undefined for negative values, which
    // bytes above 127 can be where char is signed.
    for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

bool HasExtension(const KindEntry& entry, const std::string& file) {
    std::string ext = Lower(Files::Extension(file));
    return std::any_of(entry.extensions.begin(), entry.extensions.end(),
                       [&](const std::string& e) { return Lower(e) == ext; });
}

std::shared_ptr<Asset> LoadWith(const KindEntry& entry, const std::string& file) {
    std::shared_ptr<Asset> asset = entry.loader ? entry.loader(file) : nullptr;
    // A name the loader has set itself is kept; otherwise the asset is named after its file.
    if (asset && asset->name().empty()) asset->SetName(Files::Stem(file));
    return asset;
}

}  // namespace

void Resources::RegisterLoader(std::type_index kind, std::vector<std::string> extensions,
                               AssetLoader loader) {
    // Replacing in place keeps the kind's position in the trial order; a new kind goes to the end.
    if (KindEntry* entry = FindKind(kind)) {
        entry->extensions = std::move(extensions);
        entry->loader = std::move(loader);
        return;
    }
    Kinds().push_back({kind, std::move(extensions), std::move(loader)});
}

bool Resources::HasLoader(std::type_index kind) {
    return FindKind(kind) != nullptr;
}

void Resources::UnregisterLoader(std::type_index kind) {
    std::erase_if(Kinds(), [&](const KindEntry& e) { return e.kind == kind; });
}

std::string Resources::FullPath(std::string_view path) {
    return Paths::packagePath() + "/" + std::string(path);
}

std::optional<std::string> Resources::FindFile(std::string_view path,
                                               const std::vector<std::string>& extensions) {
    auto clean = CleanPath(path);
    if (!clean) return std::nullopt;
    std::string full = FullPath(*clean);
    // The exact name wins over added extensions. For "Data/Globaldata" read as text, the tries are
    // the bare name, then ".txt", ".json" and ".bytes" appended to it.
    if (Files::IsFile(full)) return full;
    for (const auto& ext : extensions)
        if (Files::IsFile(full + ext)) return full + ext;
    return std::nullopt;
}

std::shared_ptr<Template> Resources::LoadTemplate(std::string_view path) {
    auto clean = CleanPath(path);
    return clean ? TemplateRegistry::Find(*clean) : nullptr;
}

std::shared_ptr<Asset> Resources::Load(std::string_view path, std::type_index kind) {
    if (!CleanPath(path)) return nullptr;
    if (kind == std::type_index(typeid(Template))) return LoadTemplate(path);
    if (kind == std::type_index(typeid(Asset))) {
        if (auto tmpl = LoadTemplate(path)) return tmpl;
        // Copy: a loader may register further kinds while it runs. Kinds whose extension the found file
        // carries go first, so "Audio/Clap.wav" becomes a clip, not a text.
        std::vector<KindEntry> kinds = Kinds();
        // The pointers refer to the local copy, which stays unchanged while loaders run. For
        // "Audio/Clap.wav" the exact name matches for each kind, so the text kind finds it too but
        // lands in others.
        std::vector<std::pair<const KindEntry*, std::string>> candidates, others;
        for (const auto& entry : kinds) {
            if (auto file = FindFile(path, entry.extensions))
                (HasExtension(entry, *file) ? candidates : others).emplace_back(&entry, *file);
        }
        candidates.insert(candidates.end(), others.begin(), others.end());
        for (const auto& [entry, file] : candidates)
            if (auto asset = LoadWith(*entry, file)) return asset;
        return nullptr;
    }
    KindEntry* entry = FindKind(kind);
    if (!entry) return nullptr;
    // The copy keeps the loader alive while it runs, even if it registers a kind and the list
    // reallocates.
    KindEntry copy = *entry;
    auto file = FindFile(path, copy.extensions);
    return file ? LoadWith(copy, *file) : nullptr;
}

std::vector<std::shared_ptr<Asset>> Resources::LoadAll(std::string_view folder, std::type_index kind) {
    std::vector<std::shared_ptr<Asset>> out;
    auto clean = CleanPath(folder);
    if (!clean) {
        // CleanPath refuses both "" and "/", yet here they mean the whole package; other refused
        // paths give an empty result.
        if (!folder.empty() && folder != "/") return out;
        clean = std::string();  // the package root
    }
    const std::string root = clean->empty() ? Paths::packagePath() : FullPath(*clean);
    if (!Files::IsDirectory(root)) {
        // A package without the folder (the sounds of "Audio/", say) is incomplete: say which is missing.
        Log::Warning(
            Format("Resources.LoadAll: the resource folder {0} is missing; nothing is loaded from it", root));
        return out;
    }
    std::vector<KindEntry> kinds;
    if (kind == std::type_index(typeid(Asset))) {
        kinds = Kinds();
    } else if (KindEntry* entry = FindKind(kind)) {
        kinds.push_back(*entry);
    }
    for (const std::string& relative : Files::ListFiles(root, /*recursive=*/true)) {
        const std::string file = root + "/" + relative;
        // The first matching kind whose loader succeeds takes the file, so a file yields at most
        // one asset. A null result passes it on to the next kind.
        for (const auto& entry : kinds) {
            if (!HasExtension(entry, file)) continue;
            if (auto asset = LoadWith(entry, file)) {
                out.push_back(std::move(asset));
                break;
            }
        }
    }
    return out;
}

}  // namespace Engine
