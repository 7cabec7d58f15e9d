// What can go wrong when the game opens its saved-state store.
#pragma once

#include <stdexcept>

namespace core {

// The store file could not be opened or created (missing folder, permissions, I/O error).
struct StoreError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Another running copy of the game owns the store file; the app exits with status 3 on it.
struct StoreLockedError : StoreError {
    using StoreError::StoreError;
};

// The file is another program's SQLite database, or a store of a newer game: refused, not a byte changed.
struct ForeignStoreError : StoreError {
    using StoreError::StoreError;
};

}  // namespace core
