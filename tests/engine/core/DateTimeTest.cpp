/*
 * Checks DateTime and TimeSpan: writing and parsing by pattern, calendar arithmetic, Unix time,
 * and conversion between UTC and local time. Results that depend on the zone or the current time
 * are made repeatable by changing state of the whole process, through the TimeZone guard and
 * SetNowProvider. Both have to be put back before other tests run: the guard does so when its
 * scope ends, the provider by an explicit call. Texts that do not parse give an empty optional,
 * while broken patterns and dates out of range throw.
 */
#include "engine/core/DateTime.h"

#include <cstdlib>
#include <ctime>
#include <gtest/gtest.h>

#include "engine/core/Error.h"

namespace Vantor {
namespace {

/// Puts the process in a time zone for one test.
class TimeZone {
public:
    explicit TimeZone(const char* zone) {
        // The value is copied into a string before setenv runs, because the pointer from getenv
        // may no longer be valid after the variable changes.
        const char* old = std::getenv("TZ");
        m_Old = old ? std::optional<std::string>(old) : std::nullopt;
        setenv("TZ", zone, 1);
        // The C library keeps its own zone state, and tzset makes it read the changed variable.
        tzset();
    }
    ~TimeZone() {
        // A variable that was not set must be removed again, since an empty TZ does not mean the
        // same as a missing one.
        if (m_Old) {
            setenv("TZ", m_Old->c_str(), 1);
        } else {
            unsetenv("TZ");
        }
        tzset();
    }

private:
    std::optional<std::string> m_Old;
};

TEST(DateTime, WritesPatterns) {
    DateTime time(2024, 2, 29, 13, 5, 9, 7);
    struct Case {
        std::string_view pattern;
        std::string_view expected;
    };
    // A single letter is a standard pattern, so "d" writes the whole short date, and "%d" is
    // needed for the day alone. Fractions are cut and not rounded: 7 milliseconds are .007, which
    // "ff" writes as 00. An empty pattern writes the same as ToString without one.
    const Case cases[] = {
        {"yyyy-MM-dd HH:mm:ss", "2024-02-29 13:05:09"},
        {"yyyyMMdd", "20240229"},
        {"yyyy/M/d H:m:s", "2024/2/29 13:5:9"},
        {"hh:mm tt", "01:05 PM"},
        {"h t", "1 P"},
        {"fff", "007"},
        {"ss.ff", "09.00"},
        {"ss.FFF", "09.007"},
        {"dddd, MMMM d", "Thursday, February 29"},
        {"ddd MMM yy", "Thu Feb 24"},
        {"'Day' d", "Day 29"},
        {"\\d d", "d 29"},
        {"%d", "29"},
        {"s", "2024-02-29T13:05:09"},
        {"d", "02/29/2024"},
        {"", "02/29/2024 13:05:09"},
        {"o", "2024-02-29T13:05:09.0070000"},
        {"T", "13:05:09"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(time.ToString(c.pattern), c.expected) << c.pattern;
    }
    EXPECT_EQ(time.ToString(), "02/29/2024 13:05:09");
    // Midnight is 12 on the twelve-hour clock. "FFF" drops trailing zeros, and when nothing
    // remains the point before it goes too.
    EXPECT_EQ(DateTime(2024, 1, 1, 0, 0, 0).ToString("hh tt ss.FFF|"), "12 AM 00|");
    EXPECT_EQ(DateTime(2024, 1, 1, 0, 0, 0, 0, DateTimeKind::Utc).ToString("o"),
              "2024-01-01T00:00:00.0000000Z");
    EXPECT_EQ(DateTime(7, 1, 1).ToString("yyyy y"), "0007 7");
    // The three faults are an unknown single letter, eight fraction digits where a tick allows
    // seven, and a quote that is never closed.
    EXPECT_THROW(time.ToString("Q"), FormatError);
    EXPECT_THROW(time.ToString("ffffffff"), FormatError);
    EXPECT_THROW(time.ToString("yyyy 'open"), FormatError);
}

TEST(DateTime, ConvertsUnixTime) {
    EXPECT_EQ(DateTime::FromUnixTimeMilliseconds(0), DateTime(1970, 1, 1));
    DateTime time = DateTime::FromUnixTimeSeconds(1700000000);
    EXPECT_EQ(time.Kind(), DateTimeKind::Utc);
    EXPECT_EQ(time.ToString("yyyy-MM-dd HH:mm:ss"), "2023-11-14 22:13:20");
    EXPECT_EQ(time.ToUnixTimeSeconds(), 1700000000);
    DateTime before = DateTime::FromUnixTimeMilliseconds(-1);
    EXPECT_EQ(before.ToString("yyyy-MM-dd HH:mm:ss.fff"), "1969-12-31 23:59:59.999");
    EXPECT_EQ(before.ToUnixTimeMilliseconds(), -1);
    // Seconds round down and not toward zero, so one millisecond before 1970 belongs to second -1.
    EXPECT_EQ(before.ToUnixTimeSeconds(), -1);
    EXPECT_EQ(DateTime::MinValue.Year(), 1);
    EXPECT_EQ(DateTime::MaxValue.ToString("yyyy-MM-dd HH:mm:ss.fffffff"),
              "9999-12-31 23:59:59.9999999");
    // 2 to the power of 40 seconds is more than 34,000 years, far past the last year, 9999.
    EXPECT_THROW(DateTime::FromUnixTimeSeconds(int64_t(1) << 40), ArgumentError);
}

TEST(DateTime, KnowsTheCalendar) {
    DateTime leap(2024, 2, 29);
    EXPECT_EQ(leap.DayOfWeek(), DayOfWeek::Thursday);
    EXPECT_EQ(leap.DayOfYear(), 60);
    EXPECT_EQ(DateTime(1, 1, 1).DayOfWeek(), DayOfWeek::Monday);
    // Where the target month is too short, the day drops to its last one, so January 31 becomes
    // February 29 in a leap year. The same rule turns February 29 into February 28 one year later.
    EXPECT_EQ(DateTime(2024, 1, 31).AddMonths(1), DateTime(2024, 2, 29));
    EXPECT_EQ(DateTime(2023, 3, 31).AddMonths(-1), DateTime(2023, 2, 28));
    EXPECT_EQ(leap.AddYears(1), DateTime(2025, 2, 28));
    // 25 months before February 2024 is January 2022, which has a 29th, so the day stays.
    EXPECT_EQ(leap.AddMonths(-25), DateTime(2022, 1, 29));
    EXPECT_EQ(leap.AddDays(1.5), DateTime(2024, 3, 1, 12, 0, 0));
    EXPECT_EQ(leap.AddHours(-0.25).ToString("HH:mm"), "23:45");
    EXPECT_EQ(DateTime(2024, 3, 1) - leap, TimeSpan::FromDays(1));
    EXPECT_EQ(leap.Date(), leap);
    EXPECT_EQ(DateTime(2024, 2, 29, 6, 30, 0).TimeOfDay(), TimeSpan(6, 30, 0));
    EXPECT_FALSE(DateTime::IsLeapYear(1900));
    EXPECT_TRUE(DateTime::IsLeapYear(2000));
    EXPECT_THROW(DateTime(2023, 2, 29), ArgumentError);
    EXPECT_THROW(DateTime(2023, 13, 1), ArgumentError);
    EXPECT_THROW(DateTime(2023, 1, 1, 24, 0, 0), ArgumentError);
    EXPECT_THROW(DateTime(10000, 1, 1), ArgumentError);
    EXPECT_THROW(DateTime::MaxValue.AddDays(1), ArgumentError);
    EXPECT_THROW(leap.AddYears(8000), ArgumentError);
    EXPECT_THROW(leap.AddSeconds(std::nan("")), ArgumentError);
}

TEST(DateTime, ParsesCommonTexts) {
    struct Case {
        std::string_view text;
        std::optional<std::string_view> expected; // As "yyyy-MM-dd HH:mm:ss.fff".
    };
    // The date may lead with a four-digit year or end with one, month first. Single digits pass
    // for month, day and hour, but minutes need two, so "3:04" parses and "13:5" does not. Both
    // date separators must be the same.
    const Case cases[] = {
        {"2024-02-29 13:05:09", "2024-02-29 13:05:09.000"},
        {"2024/02/29 13:05:09", "2024-02-29 13:05:09.000"},
        {"2024.2.9 3:04", "2024-02-09 03:04:00.000"},
        {" 2024-02-29T13:05:09.5 ", "2024-02-29 13:05:09.500"},
        {"2024-02-29", "2024-02-29 00:00:00.000"},
        {"02/29/2024", "2024-02-29 00:00:00.000"},
        {"2023-02-29", std::nullopt},
        {"2024-13-01", std::nullopt},
        {"2024-02-29 25:00", std::nullopt},
        {"2024-02-29 13:5", std::nullopt},
        {"2024-02/29", std::nullopt},
        {"2024-02-29 13:05:09 tomorrow", std::nullopt},
        {"hello", std::nullopt},
        {"", std::nullopt},
    };
    for (const Case& c : cases) {
        std::optional<DateTime> parsed = DateTime::TryParse(c.text);
        // The assertion ends the test on a mismatch, so that neither optional is dereferenced
        // while empty.
        ASSERT_EQ(parsed.has_value(), c.expected.has_value()) << c.text;
        if (parsed) {
            EXPECT_EQ(parsed->ToString("yyyy-MM-dd HH:mm:ss.fff"), *c.expected) << c.text;
            EXPECT_EQ(parsed->Kind(), DateTimeKind::Unspecified);
        }
    }
    std::optional<DateTime> utc = DateTime::TryParse("2024-02-29T13:05:09Z");
    ASSERT_TRUE(utc);
    EXPECT_EQ(utc->Kind(), DateTimeKind::Utc);
    // A POSIX zone counts hours west of Greenwich, so -9 means nine hours ahead of UTC. It must be
    // in force before the next parse, which turns a text with an offset into local time: 13:05 at
    // +01:00 is 12:05 UTC, or 21:05 here.
    TimeZone tokyo("JST-9");
    std::optional<DateTime> offset = DateTime::TryParse("2024-02-29 13:05:09+01:00");
    ASSERT_TRUE(offset);
    EXPECT_EQ(offset->Kind(), DateTimeKind::Local);
    EXPECT_EQ(offset->ToString("HH:mm zzz"), "21:05 +09:00");
}

TEST(DateTime, ParsesExactPatterns) {
    struct Case {
        std::string_view text;
        std::string_view pattern;
        std::optional<std::string_view> expected;
    };
    // Two-letter fields demand two digits, so "2024-2-29" fails against "MM", and text left over
    // after the pattern fails as well. Month names ignore case, the two-digit year 24 reads as
    // 2024, and 13 is no hour for "hh".
    const Case cases[] = {
        {"20240229", "yyyyMMdd", "2024-02-29 00:00:00.000"},
        {"29.02.2024 01:05 PM", "dd.MM.yyyy hh:mm tt", "2024-02-29 13:05:00.000"},
        {"Feb 9, 24", "MMM d, yy", "2024-02-09 00:00:00.000"},
        {"9 february 1999", "d MMMM yyyy", "1999-02-09 00:00:00.000"},
        {"2024-02-29 13:05:09.123", "yyyy-MM-dd HH:mm:ss.fff", "2024-02-29 13:05:09.123"},
        {"2024-02-30", "yyyy-MM-dd", std::nullopt},
        {"2024-2-29", "yyyy-MM-dd", std::nullopt},
        {"2024-02-29x", "yyyy-MM-dd", std::nullopt},
        {"13:05 PM", "hh:mm tt", std::nullopt},
    };
    for (const Case& c : cases) {
        std::optional<DateTime> parsed = DateTime::TryParseExact(c.text, c.pattern);
        ASSERT_EQ(parsed.has_value(), c.expected.has_value()) << c.text;
        if (parsed) {
            EXPECT_EQ(parsed->ToString("yyyy-MM-dd HH:mm:ss.fff"), *c.expected) << c.text;
        }
    }
    std::optional<DateTime> midnight = DateTime::TryParseExact("12:30 am", "hh:mm tt");
    ASSERT_TRUE(midnight);
    // 12:30 am is half past midnight. Just the time is compared, because a pattern without a date
    // takes the current day.
    EXPECT_EQ(midnight->ToString("HH:mm"), "00:30");
    // The pattern is at fault here and not the text, so this throws where a text that does not
    // match gives an empty result.
    EXPECT_THROW(DateTime::TryParseExact("x", "'x"), FormatError);
    DateTime time(2024, 2, 29, 13, 5, 9, 7, DateTimeKind::Utc);
    // "o" writes all seven fraction digits and the Z, so nothing is lost on the way back.
    EXPECT_EQ(DateTime::TryParseExact(time.ToString("o"), "o"), time);
}

TEST(DateTime, ConvertsToAndFromLocalTime) {
    TimeZone tokyo("JST-9");
    DateTime utc = DateTime::FromUnixTimeSeconds(0);
    DateTime local = utc.ToLocalTime();
    EXPECT_EQ(local.Kind(), DateTimeKind::Local);
    EXPECT_EQ(local.ToString("yyyy-MM-dd HH:mm zzz K"), "1970-01-01 09:00 +09:00 +09:00");
    EXPECT_EQ(local.ToUniversalTime(), utc);
    EXPECT_EQ(local.ToUnixTimeSeconds(), 0);
    EXPECT_EQ(utc.ToString("zzz zz z"), "+00:00 +00 +0");
    // Unspecified reads as local on the way to UTC, and as UTC on the way to local.
    DateTime unspecified(1970, 1, 1, 9, 0, 0);
    // 09:00 taken as local is 00:00 UTC; taken as UTC it is 18:00 local, so the two conversions do
    // not undo each other for this kind.
    EXPECT_EQ(unspecified.ToUniversalTime(), DateTime(1970, 1, 1));
    EXPECT_EQ(unspecified.ToLocalTime(), DateTime(1970, 1, 1, 18, 0, 0));
}

TEST(DateTime, TakesNowFromTheProvider) {
    // Replaces the clock for the whole process, with milliseconds since 1970 as its unit.
    SetNowProvider([] { return int64_t(1700000000123); });
    EXPECT_EQ(UnixTimeMilliseconds(), 1700000000123);
    EXPECT_EQ(UnixTimeSeconds(), 1700000000);
    EXPECT_EQ(DateTime::UtcNow().ToString("yyyy-MM-dd HH:mm:ss.fff"), "2023-11-14 22:13:20.123");
    {
        TimeZone tokyo("JST-9");
        // 22:13 UTC on the 14th is already 07:13 on the 15th in this zone, so today is the local
        // day, and the time without a date below takes it too.
        EXPECT_EQ(DateTime::Today(), DateTime(2023, 11, 15));
        EXPECT_EQ(DateTime::TryParseExact("10:00", "HH:mm"), DateTime(2023, 11, 15, 10, 0, 0));
    }
    // An empty provider brings the real clock back, which the next line confirms by a time later
    // than the fixed one.
    SetNowProvider({});
    EXPECT_GT(UnixTimeSeconds(), 1700000000);
}

TEST(TimeSpan, MeasuresAndWrites) {
    // Five numbers are days, hours, minutes, seconds and milliseconds; three are hours, minutes
    // and seconds; a single one is ticks of 100 nanoseconds.
    TimeSpan span(1, 2, 3, 4, 5);
    EXPECT_EQ(span.ToString(), "1.02:03:04.0050000");
    EXPECT_EQ(span.Days(), 1);
    EXPECT_EQ(span.Hours(), 2);
    EXPECT_EQ(span.Milliseconds(), 5);
    EXPECT_DOUBLE_EQ(TimeSpan(0, 1, 30).TotalMinutes(), 1.5);
    EXPECT_EQ(TimeSpan::FromSeconds(-1.5).ToString(), "-00:00:01.5000000");
    // Parts are cut toward zero and carry the sign, so -1.5 seconds has -1 as its seconds.
    EXPECT_EQ(TimeSpan::FromSeconds(-1.5).Seconds(), -1);
    // 0.00005 milliseconds is 50 nanoseconds, half a tick, and rounds up to one.
    EXPECT_EQ(TimeSpan::FromMilliseconds(0.00005).Ticks(), 1);
    EXPECT_EQ(TimeSpan::FromHours(-2).Duration(), TimeSpan(2, 0, 0));
    EXPECT_EQ(TimeSpan::Zero.ToString(), "00:00:00");
    // The smallest span has no positive counterpart in 64 bits, so it must be written without
    // negating it first. For the same reason the negation at the end throws.
    EXPECT_EQ(TimeSpan::MinValue.ToString(), "-10675199.02:48:05.4775808");
    EXPECT_LT(TimeSpan(0, 0, 1), TimeSpan(0, 1, 0));
    EXPECT_THROW(TimeSpan::FromSeconds(std::nan("")), ArgumentError);
    EXPECT_THROW(TimeSpan::FromDays(1e300), ArgumentError);
    EXPECT_THROW(TimeSpan::MaxValue + TimeSpan(1), ArgumentError);
    EXPECT_THROW(-TimeSpan::MinValue, ArgumentError);
}

} // namespace
} // namespace Vantor
