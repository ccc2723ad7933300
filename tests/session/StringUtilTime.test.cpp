/*
 * Checks the texts StringUtil makes from date texts and from counts of seconds. The date tests run
 * on a fixture that installs a LocalTime source with a fixed instant and a fixed zone, so their
 * results don't depend on the clock or zone of the machine. A test that needs another zone
 * installs its own source over the fixture's, and TearDown puts the first one back. The tests on
 * seconds take a plain number and run without the fixture.
 */
#include "shell/session/StringUtil.hpp"

#include "shell/session/LocalTime.hpp"

#include <gtest/gtest.h>

#include <limits>

namespace RozIz::client {
namespace {

using shell::session::LocalTime;

constexpr std::int64_t Hour = 3600;

// The device's clock at 2024-03-10 23:30:00 UTC in a zone of UTC+7 (the players' own).
class DateTextTest : public ::testing::Test {
protected:
    // Install hands back the source it replaces. It is kept so that TearDown can return it.
    void SetUp() override { saved_ = LocalTime::Install(FixedZone(7 * Hour)); }
    // Runs after a failed test too, and replaces whatever source the test itself installed last,
    // so tests need no clean-up of their own.
    void TearDown() override { LocalTime::Install(std::move(saved_)); }

    // The instant is the same for every offset; only the device's date and hour differ. At +7
    // hours it is 06:30 on 11 March, at -10 hours 13:30 on 10 March. The offset function ignores
    // the instant it is given, so such a zone has no daylight saving.
    static LocalTime::Source FixedZone(std::int64_t offsetSeconds) {
        return {.nowUnixMs = [] { return std::int64_t{1'710'113'400'000}; },
                .utcOffsetSeconds = [offsetSeconds](std::int64_t) { return offsetSeconds; }};
    }

private:
    LocalTime::Source saved_;
};

struct DateCase {
    const char* text;
    const char* shown;
};

TEST_F(DateTextTest, FormatDateTimeWritesDayMonthYearHoursMinutes) {
    // Twelve o'clock is the special case of AM and PM: 12:00 AM is hour 0 and 12:30 PM stays at
    // hour 12. For a text with a zone, 20:00 at -05:00 on 31 December is 01:00 UTC on 1 January,
    // and 7 hours more give 08:00 on the device.
    const DateCase cases[] = {
        // The runtime's own date text in the invariant culture.
        {"12/25/2023 3:04:05 PM", "25-12-2023 15:04"},
        {"12/25/2023 12:00:00 AM", "25-12-2023 00:00"},
        {"12/25/2023 12:30:00 PM", "25-12-2023 12:30"},
        {"1/2/2024 9:05:00 am", "02-01-2024 09:05"},
        {"12/25/2023 3:04 PM", "25-12-2023 15:04"},
        {"12/25/2023 3:04PM", "25-12-2023 15:04"},
        {"12/25/2023 15:04:05", "25-12-2023 15:04"},
        {"12-25-2023 15:04", "25-12-2023 15:04"},
        {"12.25.2023 15:04", "25-12-2023 15:04"},
        // Year first, as a database writes it.
        {"2023-12-25 08:09:10", "25-12-2023 08:09"},
        {"2023/12/25 08:09", "25-12-2023 08:09"},
        {"2023-12-25T08:09:10.1234567", "25-12-2023 08:09"},
        {"  2023-12-25 08:09:10  ", "25-12-2023 08:09"},
        // A date alone is at midnight; a two-digit year is 1930 to 2029.
        {"1/2/2024", "02-01-2024 00:00"},
        {"2024-02-29", "29-02-2024 00:00"},
        {"1/2/24", "02-01-2024 00:00"},
        {"1/2/29", "02-01-2029 00:00"},
        {"1/2/30", "02-01-1930 00:00"},
        // A time alone is today on the device: 2024-03-11 06:30 at UTC+7.
        {"10:30", "11-03-2024 10:30"},
        {"10:30:15 PM", "11-03-2024 22:30"},
        // A zone moves the time to the device's zone, across a day and a year.
        {"2023-12-25T01:00:00Z", "25-12-2023 08:00"},
        {"2023-12-25T01:00:00+07:00", "25-12-2023 01:00"},
        {"2023-12-31T20:00:00-05:00", "01-01-2024 08:00"},
        {"2023-12-31T20:00:00-0500", "01-01-2024 08:00"},
        {"12/31/2023 8:00:00 PM -05", "01-01-2024 08:00"},
        {"2024-01-01T00:00:00+14:00", "31-12-2023 17:00"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(StringUtil::FormatDateTime(c.text), c.shown);
    }
}

TEST_F(DateTextTest, TextThatIsNoDateComesBackUnchanged) {
    // The caller gets its own text back, not an error or an empty text. In the last two rows the
    // date itself is valid and the move to UTC+7 takes it out of range: 05:00 at +14:00 is 15:00
    // UTC the day before, which is 22:00 on the device and still before year 1.
    const char* const texts[] = {
        "",
        "   ",
        "abc",
        "Hôm qua",
        "25/12/2023 10:00",             // day first is not the invariant order
        "13/01/2024",                   // no 13th month
        "2/29/2023",                    // not a leap year
        "4/31/2024",                    // April has 30 days
        "0/10/2024",                    //
        "12/25/2023 24:00",             // hours 0 to 23
        "12/25/2023 13:00 PM",          // hours 0 to 12 with AM/PM
        "12/25/2023 10:60",             //
        "12/25/2023 10:59:60",          //
        "12/25/2023 10",                // a time needs its minutes
        "12/25/2023 10:00 XM",          //
        "12/25/2023 10:00 A",           //
        "12/25/2023 10:00 +15:00",      // zones reach 14 hours
        "12/25/2023 10:00 +07:61",      //
        "12/25/2023 10:00 +070",        //
        "2023-12-25T",                  // a "T" needs a time
        "2023-12-2510:00",              //
        "12/25/2023 10:00:00.12345678", // ticks are 7 digits
        "12/25/20233",                  //
        "99999/1/1",                    //
        "12/25",                        //
        "12/25/2023 10:00 extra",       //
        "0000-01-01",                   // years 1 to 9999
        "0001-01-01T05:00:00+14:00",    // before year 1 once moved to the device's zone
        "9999-12-31T23:00:00-14:00",    // after 9999 once moved to the device's zone
    };
    for (const char* text : texts) {
        SCOPED_TRACE(text);
        EXPECT_EQ(StringUtil::FormatDateTime(text), text);
    }
    const std::string longText(65, '1');
    EXPECT_EQ(StringUtil::FormatDateTime(longText), longText);
    // 70 characters that start with a good date. Padding alone is accepted in the test above, so
    // it is the length, counted with the spaces, that keeps this one from being read.
    const std::string paddedDate = "2023-12-25" + std::string(60, ' ');
    EXPECT_EQ(StringUtil::FormatDateTime(paddedDate), paddedDate) << "texts above 64 characters are not read";
}

TEST_F(DateTextTest, ZoneOffsetIsTheOneInForceAtThatInstant) {
    // A zone on daylight saving from 2024-03-31 01:00 UTC: +1 before, +2 from then.
    constexpr std::int64_t switchUtc = 1'711'846'800;
    // Every text below has its own date, so this source gives a zone and no clock. The offset
    // function is asked in seconds, while the clock of a source counts milliseconds.
    LocalTime::Install({.nowUnixMs = {}, .utcOffsetSeconds = [](std::int64_t unixSeconds) {
                            return unixSeconds < switchUtc ? Hour : 2 * Hour;
                        }});
    // One minute before the switch the offset is 1 hour, so 00:59 becomes 01:59. At the switch
    // itself it is 2 hours, so 01:00 becomes 03:00, and local times from 02:00 to 02:59 don't
    // exist that day. The text without a zone lies in that gap and still comes back as written.
    EXPECT_EQ(StringUtil::FormatDateTime("2024-03-31T00:59:00Z"), "31-03-2024 01:59");
    EXPECT_EQ(StringUtil::FormatDateTime("2024-03-31T01:00:00Z"), "31-03-2024 03:00");
    EXPECT_EQ(StringUtil::FormatDateTime("2024-03-31 02:30"), "31-03-2024 02:30") << "no zone: taken as local";
}

TEST_F(DateTextTest, TimeAloneFollowsTheDevicesDate) {
    // The returned source is dropped because saved_ already holds the one to restore. Under the
    // fixture's own zone the same text would fall on 11 March.
    LocalTime::Install(FixedZone(-10 * Hour)); // 2024-03-10 13:30 on the device
    EXPECT_EQ(StringUtil::FormatDateTime("10:30"), "10-03-2024 10:30");
}

TEST(StringUtilTimeTest, SecondsOfTheMinute) {
    // The remainder by 60 in two digits: 65 gives 5, shown as "05". Zero and negative counts give
    // a single "0", while 60, whose remainder is also 0, gives "00".
    const std::pair<int, const char*> cases[] = {{65, "05"},
                                                 {42, "42"},
                                                 {60, "00"},
                                                 {59, "59"},
                                                 {1, "01"},
                                                 {0, "0"},
                                                 {-5, "0"},
                                                 {std::numeric_limits<int>::min(), "0"},
                                                 {std::numeric_limits<int>::max(), "07"}};
    for (const auto& [seconds, text] : cases) {
        SCOPED_TRACE(seconds);
        EXPECT_EQ(StringUtil::FormatDateTimeS(seconds), text);
    }
}

TEST(StringUtilTimeTest, MinutesAndSeconds) {
    // Minutes are not carried into hours: 3725 is 62 minutes and 5 seconds. Negative counts read
    // as zero.
    const std::pair<int, const char*> cases[] = {
        {65, "01:05"}, {3725, "62:05"}, {0, "00:00"},     {-1, "00:00"},
        {9, "00:09"},  {600, "10:00"},  {6000, "100:00"}, {std::numeric_limits<int>::max(), "35791394:07"}};
    for (const auto& [seconds, text] : cases) {
        SCOPED_TRACE(seconds);
        EXPECT_EQ(StringUtil::FormatDateTimeMS(seconds), text);
    }
}

TEST(StringUtilTimeTest, DaysHoursMinutesSeconds) {
    // The parts are not padded: 90061 is 86400 + 3600 + 60 + 1. A negative count is divided toward
    // zero, so each part that isn't zero carries its own minus sign.
    const std::pair<std::int64_t, const char*> cases[] = {
        {90061, "1 ngày 1h:1:1"}, {59, "0 ngày 0h:0:59"},
        {0, "0 ngày 0h:0:0"},     {3 * 86400 + 23 * 3600, "3 ngày 23h:0:0"},
        {-61, "0 ngày 0h:-1:-1"}, {-90061, "-1 ngày -1h:-1:-1"}};
    for (const auto& [seconds, text] : cases) {
        SCOPED_TRACE(seconds);
        EXPECT_EQ(StringUtil::FormatDateTimeDHMS(seconds), text);
    }
}

TEST(StringUtilTimeTest, TimeSpanText) {
    // Here one sign stands before the whole text, the parts are padded, and the days appear only
    // when there are some. The smallest value has no positive counterpart in 64 bits, so its text
    // can't come from simply negating it; it ends one second further than the largest, 08 against
    // 07.
    const std::pair<std::int64_t, const char*> cases[] = {
        {0, "00:00:00"},
        {3725, "01:02:05"},
        {86399, "23:59:59"},
        {86400, "1.00:00:00"},
        {90061, "1.01:01:01"},
        {-61, "-00:01:01"},
        {-90061, "-1.01:01:01"},
        {std::numeric_limits<std::int64_t>::min(), "-106751991167300.15:30:08"},
        {std::numeric_limits<std::int64_t>::max(), "106751991167300.15:30:07"}};
    for (const auto& [seconds, text] : cases) {
        SCOPED_TRACE(seconds);
        EXPECT_EQ(StringUtil::FormatDateTimeHMS(seconds), text);
    }
}

} // namespace
} // namespace RozIz::client
