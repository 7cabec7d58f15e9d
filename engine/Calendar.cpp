/*
 * Turns dates into day numbers and back with integer arithmetic, and uses that round trip to
 * reject dates that do not exist.
 */
#include "engine/Calendar.hpp"

#include <cstdio>

namespace engine {

// Howard Hinnant's days-from-civil algorithm: exact over the proleptic Gregorian calendar.
long Day::serial() const {
    // Years run from March, so that a leap day falls last: January and February belong to the year
    // before. 1970-01-01 gives y 1969, era 4, yoe 369, doy 306 and doe 135080, hence serial 0.
    const long y = year - (month <= 2 ? 1 : 0);
    // Rounds down for negative years too, which keeps yoe within 0..399.
    const long era = (y >= 0 ? y : y - 399) / 400;
    const long yoe = y - era * 400;
    const long mp = (month + 9) % 12;
    const long doy = (153 * mp + 2) / 5 + day - 1;
    const long doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + doe - 719468;
}

Day Day::fromSerial(long z) {
    z += 719468;
    const long era = (z >= 0 ? z : z - 146096) / 146097;
    const long doe = z - era * 146097;
    // Takes the leap days out before dividing by 365: doe 135080 becomes 134991, giving year 369
    // of the era.
    const long yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const long doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const long mp = (5 * doy + 2) / 153;
    Day d;
    d.day = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
    d.month = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    d.year = static_cast<int>(yoe + era * 400 + (d.month <= 2 ? 1 : 0));
    return d;
}

std::string Day::iso() const {
    char text[16];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d", year, month, day);
    return text;
}

std::optional<Day> Day::parse(const std::string& text) {
    if (text.size() != 10 || text[4] != '-' || text[7] != '-') return std::nullopt;
    auto digits = [&](size_t from, size_t n, int& out) {
        out = 0;
        for (size_t i = from; i < from + n; ++i) {
            if (text[i] < '0' || text[i] > '9') return false;
            out = out * 10 + (text[i] - '0');
        }
        return true;
    };
    Day d;
    if (!digits(0, 4, d.year) || !digits(5, 2, d.month) || !digits(8, 2, d.day)) return std::nullopt;
    if (d.year < 1 || d.month < 1 || d.month > 12 || d.day < 1) return std::nullopt;
    // A day past the month's end rolls over: 2023-02-29 comes back as 2023-03-01 and so differs.
    if (fromSerial(d.serial()) != d) return std::nullopt;  // 31 April, 29 February of a common year
    return d;
}

}  // namespace engine
