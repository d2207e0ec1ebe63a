/*
 * Wraps POSIX calls and the error_code forms of std::filesystem, so a failing file operation shows
 * in the return value. Both readers go through ReadAll and both writers through WriteFully, which
 * handle interrupted and partial transfers. WriteAtomically and RemoveStaleTemporaries share one
 * naming pattern for temporaries and must change together.
 */
#include "engine/platform/Files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <system_error>

namespace Engine {
namespace fs = std::filesystem;

namespace {

// Reads until read returns 0 rather than relying on a size asked beforehand, so a file that grows
// meanwhile still meets the limit.
template <class Container>
std::optional<Container> ReadAll(const std::string& path, std::int64_t maxBytes) {
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return std::nullopt;
    Container out;
    char buffer[64 * 1024];
    for (;;) {
        ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n < 0) {
            if (errno == EINTR) continue;
            ::close(fd);
            return std::nullopt;
        }
        if (n == 0) break;
        out.insert(out.end(), buffer, buffer + n);
        // Tested after each chunk, so at most one buffer beyond the limit is ever held. With
        // maxBytes 100, a file of 100 bytes passes and one of 101 is refused; a negative limit
        // turns the test off.
        if (maxBytes >= 0 && static_cast<std::int64_t>(out.size()) > maxBytes) {
            ::close(fd);
            return std::nullopt;
        }
    }
    ::close(fd);
    return out;
}

bool WriteFully(int fd, const void* data, std::size_t size) {
    const char* p = static_cast<const char*>(data);
    while (size > 0) {
        // write may take fewer bytes than asked: if 4096 of 10000 go out, the next pass starts
        // 4096 further on with 5904 left.
        ssize_t n = ::write(fd, p, size);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        p += n;
        size -= static_cast<std::size_t>(n);
    }
    return true;
}

// "d/a.json" gives "d", "a.json" gives "." and "/a.json" gives "/", so the result can always be
// passed to open as a folder.
std::string ParentOf(const std::string& path) {
    auto slash = path.find_last_of('/');
    if (slash == std::string::npos) return ".";
    if (slash == 0) return "/";
    return path.substr(0, slash);
}

}  // namespace

bool Files::Exists(const std::string& path) {
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0;
}

bool Files::IsFile(const std::string& path) {
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

bool Files::IsDirectory(const std::string& path) {
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

std::optional<std::int64_t> Files::Size(const std::string& path) {
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return std::nullopt;
    return static_cast<std::int64_t>(st.st_size);
}

std::optional<std::string> Files::ReadText(const std::string& path, std::int64_t maxBytes) {
    return ReadAll<std::string>(path, maxBytes);
}

std::optional<std::vector<std::uint8_t>> Files::ReadBytes(const std::string& path, std::int64_t maxBytes) {
    return ReadAll<std::vector<std::uint8_t>>(path, maxBytes);
}

bool Files::WriteAtomically(const std::string& path, const void* data, std::size_t size) {
    // A temporary of its own for each write: two writers of one file (another copy of the game, the
    // main thread and the save worker) never write into one temporary.
    std::string temp = path + ".tmp.XXXXXX";
    // mkostemp puts the real name into temp in place, so the rename and unlink below use it. The
    // temporary lies beside the target because rename cannot cross file systems.
    int fd = ::mkostemp(temp.data(), O_CLOEXEC);
    if (fd < 0) return false;
    // mkostemp creates the file with mode 0600, hence the fchmod. The fsync must come before the
    // rename, or a crash could leave the new name on content that never reached the disk.
    bool ok = ::fchmod(fd, 0644) == 0 && WriteFully(fd, data, size) && ::fsync(fd) == 0;
    // close stands first in the expression so that it runs even when an earlier step failed.
    ok = (::close(fd) == 0) && ok;
    if (!ok || ::rename(temp.c_str(), path.c_str()) != 0) {
        ::unlink(temp.c_str());
        return false;
    }
    // The rename itself is durable only once the folder's entry is on disk.
    int dir = ::open(ParentOf(path).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    // A folder that cannot be opened or synced does not fail the call: the new content already
    // stands at the path.
    if (dir >= 0) {
        ::fsync(dir);
        ::close(dir);
    }
    return true;
}

int Files::RemoveStaleTemporaries(const std::string& path) {
    const fs::path file(path);
    // For "save.json" the prefix is "save.json.tmp", 13 characters; a match is that very name, or
    // one of 20 characters: the prefix, a dot and six more.
    const std::string prefix = file.filename().string() + ".tmp";
    int removed = 0;
    std::error_code ec;
    for (fs::directory_iterator it(file.parent_path().empty() ? fs::path(".") : file.parent_path(), ec), end;
         !ec && it != end; it.increment(ec)) {
        const std::string name = it->path().filename().string();
        // "<name>.tmp" (older builds) and "<name>.tmp.XXXXXX".
        const bool temporary = name == prefix || (name.size() == prefix.size() + 7 &&
                                                  name.compare(0, prefix.size() + 1, prefix + ".") == 0);
        std::error_code typeError;
        if (temporary && it->is_regular_file(typeError) && ::unlink(it->path().c_str()) == 0) ++removed;
    }
    return removed;
}

bool Files::Write(const std::string& path, const void* data, std::size_t size) {
    // O_TRUNC drops the old content at once, so a write cut short leaves a partial file; content
    // that must survive belongs in WriteAtomically.
    int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) return false;
    bool ok = WriteFully(fd, data, size);
    return (::close(fd) == 0) && ok;
}

bool Files::Truncate(const std::string& path) {
    int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) return false;
    return ::close(fd) == 0;
}

bool Files::Delete(const std::string& path) {
    std::error_code ec;
    fs::remove(path, ec);
    // Judged by the outcome, so a file that was already missing counts as success.
    return !Exists(path);
}

bool Files::Rename(const std::string& from, const std::string& to) {
    return ::rename(from.c_str(), to.c_str()) == 0;
}

std::optional<std::string> Files::MoveAside(const std::string& path) {
    std::string aside = path + ".bad";
    // With ".bad" to ".bad8" taken, the pass for n = 9 picks ".bad9" and the loop ends without
    // testing it; the rename then replaces a file of that name.
    for (int n = 1; n <= 9 && Exists(aside); ++n) aside = path + ".bad" + std::to_string(n);
    if (!Rename(path, aside)) return std::nullopt;
    return aside;
}

bool Files::CreateDirectories(const std::string& path) {
    std::error_code ec;
    fs::create_directories(path, ec);
    // create_directories returns false for a folder that already exists, so its result cannot
    // serve as the answer.
    return IsDirectory(path);
}

std::vector<std::string> Files::ListFiles(const std::string& folder, bool recursive) {
    std::vector<std::string> out;
    std::error_code ec;
    const fs::path root(folder);
    auto add = [&](const fs::directory_entry& entry) {
        // Kept apart from ec: an entry whose type cannot be read is skipped without ending the
        // walk.
        std::error_code typeError;
        if (entry.is_regular_file(typeError))
            out.push_back(entry.path().lexically_relative(root).generic_string());
    };
    if (recursive) {
        for (fs::recursive_directory_iterator it(root, ec), end; !ec && it != end; it.increment(ec)) add(*it);
    } else {
        for (fs::directory_iterator it(root, ec), end; !ec && it != end; it.increment(ec)) add(*it);
    }
    // Directory order is unspecified; sorting makes the result repeatable. A walk stopped by an
    // error still returns what it had gathered, and a missing folder gives an empty list.
    std::sort(out.begin(), out.end());
    return out;
}

std::string Files::Stem(std::string_view path) {
    auto slash = path.find_last_of('/');
    std::string_view file = slash == std::string_view::npos ? path : path.substr(slash + 1);
    auto dot = file.find_last_of('.');
    // Only the last dot counts, so "a.tar.gz" gives "a.tar"; a leading dot is part of the name, so
    // ".profile" stays whole.
    if (dot != std::string_view::npos && dot > 0) file = file.substr(0, dot);
    return std::string(file);
}

std::string Files::Extension(std::string_view path) {
    auto slash = path.find_last_of('/');
    std::string_view file = slash == std::string_view::npos ? path : path.substr(slash + 1);
    auto dot = file.find_last_of('.');
    // Same dot rule as Stem, so Stem plus Extension always gives back the file name.
    if (dot == std::string_view::npos || dot == 0) return {};
    return std::string(file.substr(dot));
}

}  // namespace Engine
