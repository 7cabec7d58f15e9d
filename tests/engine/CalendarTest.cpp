// Days of the calendar: the serial count and the "YYYY-MM-DD" texts a record and a script carry.
#include "engine/Calendar.hpp"

#include <gtest/gtest.h>

namespace {

// Pins a day's conversion both ways: a text parses to a count of days in which 1970-01-01 is 0 and
// earlier days are negative, and the count turns back into the same text. The second test holds
// the texts that must not parse.
TEST(Calendar, SerialCountsDaysAcrossMonthsYearsAndLeapDays) {
    struct Case {
        const char* iso;
        long serial;
    };
    const Case cases[] = {
        {"1970-01-01", 0},      {"1970-01-02", 1},      {"1969-12-31", -1},     {"2000-02-29", 11016},
        {"2000-03-01", 11017},  {"2026-12-31", 20818},  {"2027-01-01", 20819},  {"2028-02-29", 21243},
    };
    for (const Case& c : cases) {
        const auto day = engine::Day::parse(c.iso);
        ASSERT_TRUE(day) << c.iso;
        EXPECT_EQ(day->serial(), c.serial) << c.iso;
        EXPECT_EQ(engine::Day::fromSerial(c.serial).iso(), c.iso);
    }
}

// 1900 divides by 100 but not by 400, so its 29 February is refused, while 2024's is accepted.
TEST(Calendar, ParseRefusesWhatIsNotARealDay) {
    for (const char* text : {"", "2027-1-03", "2027-01-3", "2027/01/03", "2027-13-01", "2027-00-10", "2027-01-00",
                             "2027-04-31", "2027-02-29", "1900-02-29", "0000-01-01", "2027-01-03 ", "20a7-01-03"})
        EXPECT_FALSE(engine::Day::parse(text)) << text;
    EXPECT_TRUE(engine::Day::parse("2024-02-29"));
}

}  // namespace
