// The player's pictures folder by the XDG user directories: XDG_PICTURES_DIR in
// $XDG_CONFIG_HOME/user-dirs.dirs (~/.config by default), else ~/Pictures.
#pragma once

#include <string>

namespace sdl {

// The folder named by one user-dirs.dirs text for XDG_PICTURES_DIR, with "$HOME" put in; empty when
// the text does not name one (no such line, a relative path, a line the format does not allow).
std::string picturesDirIn(const std::string& userDirs, const std::string& home);

// The player's pictures folder; empty when not even HOME is known.
std::string picturesFolder();

}  // namespace sdl
