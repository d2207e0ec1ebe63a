#pragma once
// Whole-file reads and writes, from the application's resources or from the file system.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Game {

class FileHelper {
public:
    enum class LoadType { Resource = 0, IO = 1 };

    /// The bytes of a resource (a text asset at that resource path) or of a file; nullopt for an
    /// empty path, a missing resource, or a file that cannot be read (with a warning).
    static std::optional<std::vector<std::uint8_t>> ReadBytes(std::string_view filePath, LoadType loadType);
    static std::optional<std::string> ReadText(std::string_view filePath, LoadType loadType);
    /// Creates or replaces the file with the text; false for an empty text or path, or on failure.
    static bool WriteText(std::string_view text, std::string_view path);
};

}  // namespace Game
