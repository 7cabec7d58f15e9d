/*
 * Keeps the store's values and records in memory and tracks what a commit still has to write.
 * setInt and setText go through put, which marks a key only when its value changes; loadValue
 * bypasses that. appendRecord fills the new list, and clearChanges moves it behind the kept one
 * and resets the marks, so the changes must be read before it runs.
 */
#include "engine/MemoryStore.hpp"

#include <iterator>

namespace engine {

int MemoryStore::getInt(const std::string& key) const {
    auto it = values_.find(key);
    // A missing key and one that holds a text both read as 0.
    if (it == values_.end()) return 0;
    if (const int* v = std::get_if<int>(&it->second)) return *v;
    return 0;
}

void MemoryStore::setInt(const std::string& key, int value) { put(key, value); }

std::string MemoryStore::getText(const std::string& key, const std::string& fallback) const {
    auto it = values_.find(key);
    if (it == values_.end()) return fallback;
    if (const std::string* v = std::get_if<std::string>(&it->second)) return *v;
    // An integer never reads as a text: "BoolPartitaincorso" starts as integer 0 and must not read "1".
    return fallback;
}

void MemoryStore::setText(const std::string& key, const std::string& value) { put(key, value); }

bool MemoryStore::has(const std::string& key) const { return values_.count(key) != 0; }

void MemoryStore::deleteAll() {
    values_.clear();
    changed_.clear();
    keptRecords_.clear();
    newRecords_.clear();
    // With the changed keys emptied too, this flag is the sole trace that earlier values are gone.
    cleared_ = true;
}

void MemoryStore::appendRecord(const std::string& record) { newRecords_.push_back(record); }

Store::Records MemoryStore::records() const {
    Records r;
    r.texts.reserve(keptRecords_.size() + newRecords_.size());
    r.texts = keptRecords_;
    r.texts.insert(r.texts.end(), newRecords_.begin(), newRecords_.end());
    return r;
}

void MemoryStore::clearChanges() {
    changed_.clear();
    cleared_ = false;
    keptRecords_.insert(keptRecords_.end(), std::make_move_iterator(newRecords_.begin()),
                        std::make_move_iterator(newRecords_.end()));
    newRecords_.clear();
}

void MemoryStore::loadValue(const std::string& key, StoredValue value) { values_[key] = std::move(value); }

void MemoryStore::put(const std::string& key, StoredValue value) {
    auto [it, inserted] = values_.try_emplace(key, value);
    if (!inserted) {
        // The variant compares the type as well, so text "1" over integer 1 counts as a change.
        if (it->second == value) return;  // same value: nothing to commit
        it->second = std::move(value);
    }
    changed_.insert(key);
}

}  // namespace engine
