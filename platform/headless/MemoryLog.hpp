// A diagnostic log that keeps its lines (all of them, or a ring of the latest), optionally echoing them.
#pragma once

#include "engine/Services.hpp"

#include <deque>
#include <ostream>
#include <string>
#include <vector>

namespace headless {

struct MemoryLogOptions {
    engine::LogLevel echoFrom = engine::LogLevel::Info;  // the least level copied to the echo stream
    size_t keep = 0;                                      // lines kept in memory; 0 keeps every line
};

class MemoryLog : public engine::Log {
public:
    explicit MemoryLog(std::ostream* echo = nullptr, MemoryLogOptions options = {}) : echo_(echo), options_(options) {}

    void write(engine::LogLevel level, const std::string& text) override {
        lines.push_back(text);
        if (options_.keep > 0 && lines.size() > options_.keep) {
            lines.pop_front();
            if (read_ > 0) --read_;
        }
        if (echo_ && level >= options_.echoFrom) *echo_ << text << '\n';
    }
    // Lines written since the last call (in a ring, those still kept).
    std::vector<std::string> takeNew() {
        std::vector<std::string> fresh(lines.begin() + static_cast<long>(read_), lines.end());
        read_ = lines.size();
        return fresh;
    }
    std::deque<std::string> lines;

private:
    std::ostream* echo_;
    MemoryLogOptions options_;
    size_t read_ = 0;
};

}  // namespace headless
