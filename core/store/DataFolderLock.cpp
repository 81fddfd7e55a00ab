/*
 * Takes and drops the folder lock through a file descriptor; fd_ is set only after flock has
 * succeeded, so it is either -1 or the descriptor that carries the lock.
 */
#include "core/store/DataFolderLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <system_error>

namespace ZelkoraAddOns {
namespace fs = std::filesystem;

DataFolderLock::~DataFolderLock() { Release(); }

DataFolderLock::Result DataFolderLock::Acquire(const fs::path& folder) {
    // An earlier lock is given up first, so after a failed Acquire none is held.
    Release();
    reason_.clear();
    std::error_code ec;
    fs::create_directories(folder, ec);
    if (ec) {
        reason_ = "cannot create " + folder.string() + ": " + ec.message();
        return Result::Unavailable;
    }
    const fs::path file = folder / kFileName;
    // O_CLOEXEC keeps a program started with exec from inheriting the descriptor, which would keep
    // the lock alive.
    const int fd = ::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK, 0644);
    if (fd < 0) {
        reason_ = "cannot open " + file.string() + ": " + std::strerror(errno);
        return Result::Unavailable;
    }
    int rc;
    // A signal can interrupt the call without deciding anything, so it is tried again.
    do {
        rc = ::flock(fd, LOCK_EX | LOCK_NB);
    } while (rc != 0 && errno == EINTR);
    if (rc != 0) {
        // Saved at once, since close may change errno.
        const int error = errno;
        ::close(fd);
        if (error == EWOULDBLOCK) {
            reason_ = file.string() + " is held by another instance";
            return Result::Held;
        }
        reason_ = "cannot lock " + file.string() + ": " + std::strerror(error);
        return Result::Unavailable;
    }
    fd_ = fd;
    return Result::Acquired;
}

void DataFolderLock::Release() {
    if (fd_ < 0) return;
    ::flock(fd_, LOCK_UN);
    ::close(fd_);
    fd_ = -1;
}

}  // namespace ZelkoraAddOns
