// Where the game keeps its saved state on this device.
#pragma once

#include <string>

namespace core {

// "$XDG_DATA_HOME/incroci/incroci.db", or "<home>/.local/share/incroci/incroci.db" when xdgDataHome
// is null, empty or relative (a relative XDG_DATA_HOME is invalid and ignored). Throws StoreError when
// no home is known either.
std::string storePathFor(const char* xdgDataHome, const char* home);

// The path for this process's environment (HOME, else the password database), with its folder created
// with mode 0700 when missing. Throws StoreError when the folder cannot be created.
std::string defaultStorePath();

}  // namespace core
