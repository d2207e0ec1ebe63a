#pragma once
// File helpers for the game's own files. Failures return false / nullopt and never throw; callers log.
// Thread-safe (no shared state), so background readers and writers may use them.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

class Files {
public:
    static bool Exists(const std::string& path);  ///< a file or a folder
    static bool IsFile(const std::string& path);
    static bool IsDirectory(const std::string& path);
    /// The size of a regular file in bytes; nothing when there is none.
    static std::optional<std::int64_t> Size(const std::string& path);
    /// The whole file; nothing when it cannot be read or holds more than `maxBytes` (-1: no limit).
    static std::optional<std::string> ReadText(const std::string& path, std::int64_t maxBytes = -1);
    static std::optional<std::vector<std::uint8_t>> ReadBytes(const std::string& path,
                                                              std::int64_t maxBytes = -1);
    /// Replaces the file so that a crash at any moment leaves either the old or the new content whole:
    /// writes a temporary file of a name of its own ("<path>.tmp.XXXXXX"), flushes it to disk, renames
    /// it over the file, then syncs the folder. Two writers of one file never share a temporary.
    static bool WriteAtomically(const std::string& path, const void* data, std::size_t size);
    static bool WriteAtomically(const std::string& path, std::string_view text) {
        return WriteAtomically(path, text.data(), text.size());
    }
    /// Removes the temporary files WriteAtomically left beside `path` when a crash cut a write short.
    /// Only while no other process writes the file (the data folder's lock held). The count removed.
    static int RemoveStaleTemporaries(const std::string& path);
    /// Plain overwrite (truncate, write, flush) for append-style files such as logs.
    static bool Write(const std::string& path, const void* data, std::size_t size);
    /// Creates the file empty when missing, or cuts it to length 0.
    static bool Truncate(const std::string& path);
    static bool Delete(const std::string& path);  ///< true when the file is gone afterwards
    static bool Rename(const std::string& from, const std::string& to);
    /// Keeps a damaged file (or whatever stands at its path) for inspection: renames it to the first free
    /// of "<path>.bad", "<path>.bad1" ... "<path>.bad9" (the last is reused when all are taken). The
    /// new name, or nothing when it could not be moved.
    static std::optional<std::string> MoveAside(const std::string& path);
    static bool CreateDirectories(const std::string& path);  ///< true when the folder exists afterwards
    /// Regular files under the folder, relative to it ("a.wav", "sub/b.wav"), sorted by name.
    static std::vector<std::string> ListFiles(const std::string& folder, bool recursive);
    /// "Audio/Hit_1 #1.wav" -> "Hit_1 #1"; "Data/Globaldata" -> "Globaldata".
    static std::string Stem(std::string_view path);
    /// "a/b.c" -> ".c"; no extension -> "".
    static std::string Extension(std::string_view path);
};

}  // namespace Engine
