// The local day of the system clock, unless a script has set another (`date YYYY-MM-DD`).
#pragma once

#include "engine/Calendar.hpp"

#include <ctime>
#include <optional>

namespace headless {

class SettableCalendar : public engine::Calendar {
public:
    engine::Day today() const override {
        if (set_) return *set_;
        std::time_t now = std::time(nullptr);
        std::tm local{};
        localtime_r(&now, &local);
        return {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday};
    }
    void set(const engine::Day& day) { set_ = day; }

private:
    std::optional<engine::Day> set_;
};

}  // namespace headless
