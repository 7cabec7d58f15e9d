// The saved-state store as behaviours see it: integers and texts by key, written back at once.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace engine {

class Store {
public:
    virtual ~Store() = default;

    // An absent key, or a key that holds a text, reads 0.
    virtual int getInt(const std::string& key) const = 0;
    virtual void setInt(const std::string& key, int value) = 0;
    // An absent key, or a key that holds an integer, reads the default.
    virtual std::string getText(const std::string& key, const std::string& fallback = "") const = 0;
    virtual void setText(const std::string& key, const std::string& value) = 0;
    virtual bool has(const std::string& key) const = 0;
    // Removes every key and every record.
    virtual void deleteAll() = 0;

    // Records: texts kept in the order they came, beside the keys. Once appended a record never
    // changes; it goes to disk with the keys of its frame, in the same commit, and is read only when
    // asked for (a long history does not slow the opening of the store).
    virtual void appendRecord(const std::string& record) = 0;
    struct Records {
        std::vector<std::string> texts;  // oldest first
        std::size_t unreadable = 0;      // kept rows that are not texts (another program wrote them)
    };
    virtual Records records() const = 0;

    // End of frame: make this frame's changes durable without waiting for the disk.
    virtual void commit() = 0;
    // Pause or quit: everything committed and folded into the main file.
    virtual void checkpoint() { commit(); }
    // Why changes of finished frames are not durable yet (the disk is full, another program holds the
    // file); empty when the last commit wrote everything. Nothing may be reported as saved meanwhile.
    virtual std::string unsavedBecause() const { return {}; }
};

}  // namespace engine
