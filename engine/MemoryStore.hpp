// The in-memory contents of the store with the set of keys changed since the last commit.
#pragma once

#include "engine/Store.hpp"

#include <string>
#include <unordered_map>
#include <unordered_set>
#include <variant>
#include <vector>

namespace engine {

using StoredValue = std::variant<int, std::string>;

class MemoryStore : public Store {
public:
    int getInt(const std::string& key) const override;
    void setInt(const std::string& key, int value) override;
    std::string getText(const std::string& key, const std::string& fallback = "") const override;
    void setText(const std::string& key, const std::string& value) override;
    bool has(const std::string& key) const override;
    void deleteAll() override;
    void appendRecord(const std::string& record) override;
    Records records() const override;
    void commit() override { clearChanges(); }

    const std::unordered_map<std::string, StoredValue>& values() const { return values_; }
    // Keys written with a new value since the last commit; deleted keys appear when cleared.
    const std::unordered_set<std::string>& changedKeys() const { return changed_; }
    bool clearedSinceCommit() const { return cleared_; }
    // Records appended since the last commit, oldest first (all of them until something commits).
    const std::vector<std::string>& newRecords() const { return newRecords_; }
    void clearChanges();
    // Fills the map from disk without marking anything changed.
    void loadValue(const std::string& key, StoredValue value);

private:
    void put(const std::string& key, StoredValue value);

    std::unordered_map<std::string, StoredValue> values_;
    std::unordered_set<std::string> changed_;
    bool cleared_ = false;
    std::vector<std::string> keptRecords_;  // committed
    std::vector<std::string> newRecords_;
};

}  // namespace engine
