#include "platform/sdl/PicturesFolder.hpp"

#include <cstdlib>
#include <fstream>
#include <sstream>

namespace sdl {

// The file holds shell assignments, one a line: XDG_PICTURES_DIR="$HOME/Immagini" or an absolute
// path in quotes. Nothing in it is run or expanded but a leading $HOME.
std::string picturesDirIn(const std::string& userDirs, const std::string& home) {
    std::istringstream lines(userDirs);
    std::string line, found;
    const std::string name = "XDG_PICTURES_DIR=\"";
    while (std::getline(lines, line)) {
        const size_t start = line.find_first_not_of(" \t");
        if (start == std::string::npos || line.compare(start, name.size(), name) != 0) continue;
        const size_t open = start + name.size();
        const size_t close = line.find('"', open);
        if (close == std::string::npos) continue;
        std::string path = line.substr(open, close - open);
        if (path.find('\\') != std::string::npos || path.find('`') != std::string::npos) continue;
        if (path == "$HOME" || path.rfind("$HOME/", 0) == 0) {
            if (home.empty()) continue;
            path = home + path.substr(5);
        } else if (path.empty() || path[0] != '/' || path.find('$') != std::string::npos) {
            continue;
        }
        found = path;  // the last assignment wins, as in the shell
    }
    // A pictures folder that is the home itself means "not set" to the XDG tools.
    if (!found.empty() && (found == home || found == home + "/")) return "";
    return found;
}

std::string picturesFolder() {
    const char* homeVar = std::getenv("HOME");
    const std::string home = homeVar ? homeVar : "";
    const char* config = std::getenv("XDG_CONFIG_HOME");
    std::string configDir = config && config[0] == '/' ? config : (home.empty() ? "" : home + "/.config");
    if (!configDir.empty()) {
        std::ifstream file(configDir + "/user-dirs.dirs");
        if (file) {
            std::ostringstream text;
            text << file.rdbuf();
            std::string dir = picturesDirIn(text.str(), home);
            if (!dir.empty()) return dir;
        }
    }
    return home.empty() ? "" : home + "/Pictures";
}

}  // namespace sdl
