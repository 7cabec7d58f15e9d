#include "core/StoreFiles.hpp"

#include "core/StoreError.hpp"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <initializer_list>
#include <mutex>
#include <set>
#include <utility>
#include <vector>

namespace core {

namespace {

// Files owned by store objects of this process. A second object must be refused before it opens the
// file: closing any descriptor of it would drop the POSIX locks SQLite holds for the first one.
std::mutex ownedMutex;
std::set<std::pair<dev_t, ino_t>> owned;

std::string cause() { return std::strerror(errno); }

bool exists(const std::string& path) {
    struct stat info {};
    return ::lstat(path.c_str(), &info) == 0;
}

std::string lockedMessage(const std::string& path) {
    return "core/StoreFiles: the saved-state store " + path +
           " is in use by another running copy of the game (the file is locked)";
}

}  // namespace

StoreFileLock::StoreFileLock(const std::string& path) {
    struct stat before {};
    if (::stat(path.c_str(), &before) == 0) {
        std::lock_guard guard(ownedMutex);
        if (owned.count({before.st_dev, before.st_ino}))
            throw StoreLockedError("core/StoreFiles: the saved-state store " + path + " is already open in this process");
    }
    // Close-on-exec: a program the game starts must not inherit, and so keep, the lock.
    fd_ = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (fd_ < 0) throw StoreError("core/StoreFiles: cannot open the saved-state store " + path + ": " + cause());
    if (::flock(fd_, LOCK_EX | LOCK_NB) != 0) {
        int error = errno;
        ::close(fd_);
        if (error == EWOULDBLOCK) throw StoreLockedError(lockedMessage(path));
        throw StoreError("core/StoreFiles: cannot lock the saved-state store " + path + ": " + std::strerror(error));
    }
    struct stat info {};
    if (::fstat(fd_, &info) != 0 || !S_ISREG(info.st_mode)) {
        ::close(fd_);
        throw StoreError("core/StoreFiles: the saved-state store " + path + " is not a regular file");
    }
    device_ = info.st_dev;
    inode_ = info.st_ino;
    std::lock_guard guard(ownedMutex);
    owned.insert({device_, inode_});
}

StoreFileLock::~StoreFileLock() {
    {
        std::lock_guard guard(ownedMutex);
        owned.erase({device_, inode_});
    }
    ::close(fd_);
}

bool StoreFileLock::empty() const {
    struct stat info {};
    return ::fstat(fd_, &info) == 0 && info.st_size == 0;
}

std::string utcStamp(std::time_t moment) {
    std::tm parts {};
    ::gmtime_r(&moment, &parts);
    char text[32];
    std::strftime(text, sizeof text, "%Y%m%dT%H%M%SZ", &parts);
    return text;
}

namespace {

// Renames those of path's files (path + each companion) that exist to "<own name>.<word>-<stamp>".
std::vector<std::string> moveAside(const std::string& path, const std::string& stamp, const std::string& word,
                                   std::initializer_list<const char*> companions) {
    // One suffix for all the files, so they can be told to belong together.
    std::string suffix = "." + word + "-" + stamp;
    auto taken = [&] {
        for (const char* companion : companions)
            if (exists(path + companion + suffix)) return true;
        return false;
    };
    for (int n = 2; taken(); ++n) suffix = "." + word + "-" + stamp + "-" + std::to_string(n);
    std::vector<std::string> moved;
    for (const char* companion : companions) {
        std::string from = path + companion;
        if (!exists(from)) continue;
        if (std::rename(from.c_str(), (from + suffix).c_str()) != 0)
            throw StoreError("core/StoreFiles: cannot move the saved-state file " + from + " aside: " + cause());
        moved.push_back(from + suffix);
    }
    return moved;
}

}  // namespace

std::string readStoreFile(const std::string& path) {
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        if (errno == ENOENT) return {};
        throw StoreError("core/StoreFiles: cannot read " + path + ": " + cause());
    }
    std::string bytes;
    char buffer[65536];
    for (;;) {
        ssize_t got = ::read(fd, buffer, sizeof buffer);
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) {
            std::string why = cause();
            ::close(fd);
            throw StoreError("core/StoreFiles: cannot read " + path + ": " + why);
        }
        if (got == 0) break;
        bytes.append(buffer, static_cast<std::size_t>(got));
    }
    ::close(fd);
    return bytes;
}

std::string keepCopyAside(const std::string& path, const std::string& bytes, const std::string& word,
                          const std::string& stamp) {
    std::string name = path + "." + word + "-" + stamp;
    for (int n = 2; exists(name); ++n) name = path + "." + word + "-" + stamp + "-" + std::to_string(n);
    int fd = ::open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (fd < 0) throw StoreError("core/StoreFiles: cannot keep a copy of " + path + " as " + name + ": " + cause());
    std::size_t written = 0;
    while (written < bytes.size()) {
        ssize_t put = ::write(fd, bytes.data() + written, bytes.size() - written);
        if (put < 0 && errno == EINTR) continue;
        if (put <= 0) {
            std::string why = cause();
            ::close(fd);
            ::unlink(name.c_str());  // a part of a copy would only mislead
            throw StoreError("core/StoreFiles: cannot keep a copy of " + path + " as " + name + ": " + why);
        }
        written += static_cast<std::size_t>(put);
    }
    // On disk before SQLite may write over the log it copies.
    const bool synced = ::fsync(fd) == 0;
    if (::close(fd) != 0 || !synced)
        throw StoreError("core/StoreFiles: cannot keep a copy of " + path + " as " + name + ": " + cause());
    return name;
}

std::vector<std::string> quarantineStoreFiles(const std::string& path, const std::string& stamp) {
    // The log goes first: SQLite cannot tell whose log a -wal is, and would replay a stale one into a
    // fresh store if we stopped between two renames.
    return moveAside(path, stamp, "corrupt", {"-wal", "-shm", ""});
}

std::vector<std::string> moveOrphanLogAside(const std::string& path, const std::string& stamp) {
    if (!exists(path + "-wal")) return {};
    return moveAside(path, stamp, "orphan", {"-wal", "-shm"});
}

}  // namespace core
