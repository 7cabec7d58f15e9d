// Who folds the store's write-ahead log into its main file on this platform. On a desktop the
// store's own thread does, off the frame thread. A browser page has no threads (they need a
// cross-origin isolated page): there the page folds on the frame thread, right before it copies the
// file into the browser's storage (platform/sdl/BrowserPage.cpp), a frame in a second or two.
#pragma once

#include "core/SqliteStore.hpp"

namespace core {

inline SqliteStoreOptions storeOptionsForThisPlatform() {
    SqliteStoreOptions options;
#if defined(__EMSCRIPTEN__)
    options.checkpointEvery = std::chrono::milliseconds(0);  // no thread: only checkpoint() folds
#endif
    return options;
}

}  // namespace core
