// The files of a saved-state store on disk: owning the main file, and moving unreadable ones aside.
#pragma once

#include <sys/types.h>

#include <ctime>
#include <string>
#include <vector>

namespace core {

// An open, exclusively locked store file. One process, and one store object in it, owns a file at a time.
class StoreFileLock {
public:
    // Opens path (creating it empty with mode 0600 when missing) and takes flock(LOCK_EX|LOCK_NB) on it.
    // Never writes to, truncates or creates an existing store or its -wal/-shm. Throws StoreLockedError
    // when another process or store object owns the file, StoreError when it cannot be opened.
    explicit StoreFileLock(const std::string& path);
    ~StoreFileLock();
    StoreFileLock(const StoreFileLock&) = delete;
    StoreFileLock& operator=(const StoreFileLock&) = delete;

    // True when the file holds no bytes yet (just created, or left empty).
    bool empty() const;

private:
    int fd_ = -1;
    dev_t device_ = 0;
    ino_t inode_ = 0;
};

// "20261223T182500Z": the moment, in UTC, for names of files moved aside.
std::string utcStamp(std::time_t moment);

// Renames path, and its -wal and -shm when present, to "<own name>.corrupt-<stamp>" beside them
// (a "-2", "-3"... is added rather than replacing an earlier one). Never deletes anything.
// Returns the new names, the main file's last. Throws StoreError when a rename fails.
std::vector<std::string> quarantineStoreFiles(const std::string& path, const std::string& stamp);

// A -wal (with its -shm) whose main file is missing or empty: SQLite would delete it when it opens the
// store, and the last commits with it. Renames both to "<own name>.orphan-<stamp>" and returns the new
// names; returns nothing when there is no -wal. Throws StoreError when a rename fails.
std::vector<std::string> moveOrphanLogAside(const std::string& path, const std::string& stamp);

// The whole content of a file; empty when it is missing. Throws StoreError when it cannot be read.
std::string readStoreFile(const std::string& path);

// Writes bytes to a new file "<path>.<word>-<stamp>" beside path (mode 0600; a "-2", "-3"... is added
// rather than replacing an earlier one) and returns its name. Throws StoreError when it cannot.
std::string keepCopyAside(const std::string& path, const std::string& bytes, const std::string& word,
                          const std::string& stamp);

}  // namespace core
