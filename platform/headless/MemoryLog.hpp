// A diagnostic log that keeps its lines, optionally echoing them to a stream.
#pragma once

#include "engine/Services.hpp"

#include <ostream>
#include <string>
#include <vector>

namespace headless {

class MemoryLog : public engine::Log {
public:
    explicit MemoryLog(std::ostream* echo = nullptr) : echo_(echo) {}
    void line(const std::string& text) override {
        lines.push_back(text);
        if (echo_) *echo_ << text << '\n';
    }
    // Lines written since the last call.
    std::vector<std::string> takeNew() {
        std::vector<std::string> fresh(lines.begin() + static_cast<long>(read_), lines.end());
        read_ = lines.size();
        return fresh;
    }
    std::vector<std::string> lines;

private:
    std::ostream* echo_;
    size_t read_ = 0;
};

}  // namespace headless
