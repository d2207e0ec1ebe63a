#pragma once
// An exclusive lock on the persistent data folder for the life of the process, so that two copies of
// the game never write one save file and one preference file: the second copy is refused at start.
// The lock is an advisory lock (flock) on the file "pool.lock" in the folder; the system releases it
// when the process ends in any way, a crash or a kill included, so a stale lock never blocks a start.
#include <optional>
#include <string>

namespace Engine {

class DataFolderLock {
public:
    static constexpr const char* FileName = "pool.lock";

    /// Takes the lock on `folder`; nothing, and `error` says why, when another process holds it or the
    /// lock file cannot be made.
    static std::optional<DataFolderLock> Acquire(const std::string& folder, std::string& error);

    DataFolderLock(DataFolderLock&& other) noexcept : m_Fd(other.m_Fd) { other.m_Fd = -1; }
    DataFolderLock& operator=(DataFolderLock&& other) noexcept;
    DataFolderLock(const DataFolderLock&) = delete;
    DataFolderLock& operator=(const DataFolderLock&) = delete;
    ~DataFolderLock();

private:
    explicit DataFolderLock(int fd) : m_Fd(fd) {}
    int m_Fd = -1;
};

}  // namespace Engine
