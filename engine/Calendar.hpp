// The player's local day, as a service: behaviours never read the system clock themselves.
#pragma once

#include <optional>
#include <string>

namespace engine {

// A day of the civil (Gregorian) calendar.
struct Day {
    int year = 1970;
    int month = 1;  // 1..12
    int day = 1;    // 1..31

    // Days since 1970-01-01 (negative before it).
    long serial() const;
    static Day fromSerial(long serial);
    // "YYYY-MM-DD".
    std::string iso() const;
    // A real day written "YYYY-MM-DD" (years 1..9999); nothing otherwise.
    static std::optional<Day> parse(const std::string& text);

    friend bool operator==(const Day&, const Day&) = default;
};

class Calendar {
public:
    virtual ~Calendar() = default;
    // The player's local day now.
    virtual Day today() const = 0;
};

}  // namespace engine
