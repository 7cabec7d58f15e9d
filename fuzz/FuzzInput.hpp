// Hands a fuzz input to code that reads files: the bytes go into a file in memory, named by a path.
#pragma once

#include <sys/mman.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string>

namespace fuzz {

class MemoryFile {
public:
    MemoryFile() : fd_(::memfd_create("incroci-fuzz", 0)) {
        if (fd_ < 0) throw std::runtime_error("fuzz/FuzzInput: memfd_create failed");
    }
    ~MemoryFile() { ::close(fd_); }
    MemoryFile(const MemoryFile&) = delete;
    MemoryFile& operator=(const MemoryFile&) = delete;

    // Replaces the file's bytes with the input's; returns a path that opens them.
    std::string hold(const std::uint8_t* data, std::size_t size) {
        if (::ftruncate(fd_, 0) != 0 || ::pwrite(fd_, data, size, 0) != static_cast<ssize_t>(size))
            throw std::runtime_error("fuzz/FuzzInput: cannot write the input");
        return "/proc/self/fd/" + std::to_string(fd_);
    }

private:
    int fd_;
};

}  // namespace fuzz
