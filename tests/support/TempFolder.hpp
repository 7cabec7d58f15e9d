// A private temporary folder for one test or benchmark, removed with everything in it at the end.
#pragma once

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>

namespace testsupport {

class TempFolder {
public:
    TempFolder() {
        // mkdtemp writes the unique name over the six X's in place, so the pattern must be a
        // writable string, copied to path_ only after the call.
        std::string pattern = (std::filesystem::temp_directory_path() / "incroci-test-XXXXXX").string();
        if (!::mkdtemp(pattern.data())) throw std::runtime_error("TempFolder: cannot make a temporary folder");
        path_ = pattern;
    }
    ~TempFolder() {
        // With an error_code, remove_all does not throw on a filesystem error; an exception
        // leaving a destructor would end the program.
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    // A copy would name the same folder, and the first of the two destroyed would delete it under
    // the other.
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::filesystem::path& path() const { return path_; }
    std::string file(const std::string& name) const { return (path_ / name).string(); }

private:
    std::filesystem::path path_;
};

inline std::string readBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

inline void writeBytes(const std::string& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

}  // namespace testsupport
