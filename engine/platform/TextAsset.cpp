/*
 * Wraps a file's bytes unchanged in an asset; a failed read gives nullptr, not an empty asset.
 */
#include "engine/platform/TextAsset.h"

#include "engine/platform/Files.h"

namespace Engine {

std::shared_ptr<TextAsset> TextAsset::LoadFromFile(const std::string& file) {
    auto bytes = Files::ReadBytes(file);
    if (!bytes) return nullptr;
    return std::make_shared<TextAsset>(std::move(*bytes));
}

}  // namespace Engine
