/*
 * Moves whole files in one call, through the resource loader or through binary streams. Failure
 * shows in the return value, and only the file-system branches log a warning here.
 */
#include "framework/Util/FileHelper.h"

#include <fstream>
#include <iterator>

#include "engine/core/Log.h"
#include "engine/platform/Resources.h"

namespace Game {
namespace {

const char* LoadTypeName(FileHelper::LoadType type) {
    return type == FileHelper::LoadType::Resource ? "Resource" : "IO";
}

// An empty file gives an empty vector, which callers can tell from the nullopt of a file that did
// not open.
std::optional<std::vector<std::uint8_t>> ReadFile(std::string_view path) {
    // Binary mode keeps line-end translation from changing the bytes on platforms that do it.
    std::ifstream file(std::string(path), std::ios::binary);
    if (!file) return std::nullopt;
    std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    if (file.bad()) return std::nullopt;
    return bytes;
}

}  // namespace

std::optional<std::vector<std::uint8_t>> FileHelper::ReadBytes(std::string_view filePath, LoadType loadType) {
    if (filePath.empty()) return std::nullopt;
    if (loadType == LoadType::Resource) {
        auto asset = Engine::Resources::LoadText(filePath);
        if (!asset) return std::nullopt;
        return asset->bytes();
    }
    auto bytes = ReadFile(filePath);
    if (!bytes) {
        Engine::Log::Warning(Engine::Format("FileLoader : ReadBytes() failed! filePath = {0}, loadType = {1}",
                                            filePath, LoadTypeName(loadType)));
    }
    return bytes;
}

std::optional<std::string> FileHelper::ReadText(std::string_view filePath, LoadType loadType) {
    if (filePath.empty()) return std::nullopt;
    if (loadType == LoadType::Resource) {
        auto asset = Engine::Resources::LoadText(filePath);
        if (!asset) return std::nullopt;
        return asset->text();
    }
    auto bytes = ReadFile(filePath);
    if (!bytes) {
        Engine::Log::Warning(Engine::Format("FileLoader : ReadText() failed! filePath = {0}, loadType = {1}",
                                            filePath, LoadTypeName(loadType)));
        return std::nullopt;
    }
    // The bytes are taken over as they are, with no change of encoding and no removal of a byte
    // order mark.
    return std::string(bytes->begin(), bytes->end());
}

bool FileHelper::WriteText(std::string_view text, std::string_view path) {
    // Returns before the file is opened, so an empty text leaves an existing file untouched.
    if (text.empty() || path.empty()) return false;
    // Opening already empties an existing file, so a write that fails later does not bring the old
    // content back.
    std::ofstream file(std::string(path), std::ios::binary | std::ios::trunc);
    if (file) file.write(text.data(), static_cast<std::streamsize>(text.size()));
    // Closing flushes what is still buffered, so a failure there shows in the stream state tested
    // next. Left to the destructor, it would go unnoticed.
    if (file) file.close();
    if (!file) {
        Engine::Log::Warning(Engine::Format("FileLoader : WriteText() failed! filePath = {0}", path));
        return false;
    }
    return true;
}

}  // namespace Game
