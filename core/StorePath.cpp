/*
 * Works out where the database file lives and makes sure its folder exists before handing out the
 * path. defaultStorePath gathers the inputs from the environment and, when HOME is unset or empty,
 * from the password database; storePathFor picks between them without touching the disk;
 * makeFolders then creates what is missing.
 */
#include "core/StorePath.hpp"

#include "core/StoreError.hpp"

#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace core {

namespace {

bool present(const char* text) { return text != nullptr && text[0] != '\0'; }

// mkdir -p with private folders: saved games are nobody else's business.
void makeFolders(const std::string& folder) {
    // The search starts at index 1 so that the leading slash is not taken for a folder of its own.
    // For "/home/a/.local" the parts are "/home", "/home/a" and, once find returns npos, the whole
    // string.
    for (std::size_t slash = folder.find('/', 1);; slash = folder.find('/', slash + 1)) {
        std::string part = folder.substr(0, slash);
        if (!part.empty() && ::mkdir(part.c_str(), 0700) != 0 && errno != EEXIST)
            throw StoreError("core/StorePath: cannot create the saved-state folder " + part + ": " +
                             std::strerror(errno));
        if (slash == std::string::npos) break;
    }
    struct stat info {};
    // mkdir also reports EEXIST when the name belongs to a plain file, so only this check proves
    // that the result is a folder.
    if (::stat(folder.c_str(), &info) != 0 || !S_ISDIR(info.st_mode))
        throw StoreError("core/StorePath: the saved-state folder " + folder + " is not a folder");
}

std::string homeFromPasswordDatabase() {
    std::vector<char> buffer(16384);
    struct passwd entry {};
    struct passwd* found = nullptr;
    // The strings in entry point into buffer, so pw_dir has to be copied into the returned string
    // before buffer is destroyed.
    if (::getpwuid_r(::getuid(), &entry, buffer.data(), buffer.size(), &found) == 0 && found != nullptr &&
        present(found->pw_dir))
        return found->pw_dir;
    return "";
}

}  // namespace

std::string storePathFor(const char* xdgDataHome, const char* home) {
    if (present(xdgDataHome) && xdgDataHome[0] == '/') return std::string(xdgDataHome) + "/incroci/incroci.db";
    if (present(home)) return std::string(home) + "/.local/share/incroci/incroci.db";
    throw StoreError("core/StorePath: no place for the saved state: neither XDG_DATA_HOME nor HOME is set");
}

std::string defaultStorePath() {
    const char* home = std::getenv("HOME");
    std::string fallbackHome = present(home) ? std::string(home) : homeFromPasswordDatabase();
    std::string path = storePathFor(std::getenv("XDG_DATA_HOME"), fallbackHome.c_str());
    makeFolders(path.substr(0, path.rfind('/')));
    return path;
}

}  // namespace core
