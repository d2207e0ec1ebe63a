/*
 * Turns the lock file's descriptor into an owning object: Acquire opens and locks it, a move hands
 * it on, and the destructor closes it. An m_Fd of -1 means nothing is owned, so a moved-from
 * object closes nothing.
 */
#include "engine/platform/DataFolderLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace Engine {

std::optional<DataFolderLock> DataFolderLock::Acquire(const std::string& folder, std::string& error) {
    const std::string path = folder + "/" + FileName;
    const int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (fd < 0) {
        error = "cannot make the lock file " + path + ": " + std::strerror(errno);
        return std::nullopt;
    }
    int result;
    do {
        // LOCK_NB makes a lock held elsewhere fail at once with EWOULDBLOCK instead of waiting.
        result = ::flock(fd, LOCK_EX | LOCK_NB);
    } while (result != 0 && errno == EINTR);
    if (result != 0) {
        // close may change errno, so the reason is kept first.
        const int why = errno;
        ::close(fd);
        error = why == EWOULDBLOCK ? "the data folder " + folder + " is in use by another copy of the game"
                                   : "cannot lock " + path + ": " + std::strerror(why);
        return std::nullopt;
    }
    return DataFolderLock(fd);
}

DataFolderLock& DataFolderLock::operator=(DataFolderLock&& other) noexcept {
    if (this != &other) {
        if (m_Fd >= 0) ::close(m_Fd);
        m_Fd = other.m_Fd;
        other.m_Fd = -1;
    }
    return *this;
}

DataFolderLock::~DataFolderLock() {
    if (m_Fd >= 0) ::close(m_Fd);  // closing the last descriptor releases the lock
}

}  // namespace Engine
