#pragma once

// Calendar time for scripts and services. Both types count ticks of 100 ns, as scripts expect;
// their accessors carry the scripts' PascalCase names (`Year()`, `TotalSeconds()`).
//
// The current time comes from one replaceable source (`SetNowProvider`), so that a test or the
// game clock can fix it. Local time follows the system's time zone (TZ).
//
// Formatting patterns, all invariant (English names, '/' and ':' as they stand):
//   yyyy yy y   year (4 digits, 2 digits, as few as needed)     MMMM MMM MM M  month
//   dddd ddd    day name ("Monday", "Mon")                      dd d           day of the month
//   HH H        hour 0-23                                       hh h           hour 1-12
//   mm m        minute                                          ss s           second
//   f...fffffff fraction of a second (1 to 7 digits)            F...FFFFFFF    the same, no
//               trailing zeros (nothing, and no '.' before it, when zero)
//   tt t        "AM"/"PM", "A"/"P"                              K              "Z", "+09:00" or ""
//   zzz zz z    offset from UTC ("+09:00", "+09", "+9")         'text' "text" \c   literal
// Any other character is copied. One letter alone is a standard pattern: d "MM/dd/yyyy",
// D "dddd, dd MMMM yyyy", f, F, g, G "MM/dd/yyyy HH:mm:ss" (the default), M, o (round trip),
// r (RFC 1123), s "yyyy-MM-ddTHH:mm:ss", t "HH:mm", T "HH:mm:ss", u "yyyy-MM-dd HH:mm:ssZ",
// U (F after conversion to UTC), y. r and u write the time as it is: convert it to UTC first. A
// letter that is not one raises `FormatError`, as do more than seven f or F.

#include <compare>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace Vantor {

/// A length of time, in ticks of 100 ns. Arithmetic beyond the range raises `ArgumentError`.
class TimeSpan {
public:
    static constexpr int64_t TicksPerMillisecond = 10'000;
    static constexpr int64_t TicksPerSecond = 10'000'000;
    static constexpr int64_t TicksPerMinute = 600'000'000;
    static constexpr int64_t TicksPerHour = 36'000'000'000;
    static constexpr int64_t TicksPerDay = 864'000'000'000;

    static const TimeSpan Zero;
    static const TimeSpan MaxValue;
    static const TimeSpan MinValue;

    constexpr TimeSpan() = default;
    constexpr explicit TimeSpan(int64_t ticks) : m_Ticks(ticks) {}
    TimeSpan(int32_t hours, int32_t minutes, int32_t seconds);
    TimeSpan(int32_t days, int32_t hours, int32_t minutes, int32_t seconds,
             int32_t milliseconds = 0);

    /// Rounded to the nearest tick; NaN or a value out of range raises `ArgumentError`.
    static TimeSpan FromDays(double value);
    static TimeSpan FromHours(double value);
    static TimeSpan FromMinutes(double value);
    static TimeSpan FromSeconds(double value);
    static TimeSpan FromMilliseconds(double value);

    constexpr int64_t Ticks() const noexcept { return m_Ticks; }
    /// The whole days; the parts below carry the sign of the span.
    constexpr int32_t Days() const noexcept { return static_cast<int32_t>(m_Ticks / TicksPerDay); }
    constexpr int32_t Hours() const noexcept {
        return static_cast<int32_t>(m_Ticks / TicksPerHour % 24);
    }
    constexpr int32_t Minutes() const noexcept {
        return static_cast<int32_t>(m_Ticks / TicksPerMinute % 60);
    }
    constexpr int32_t Seconds() const noexcept {
        return static_cast<int32_t>(m_Ticks / TicksPerSecond % 60);
    }
    constexpr int32_t Milliseconds() const noexcept {
        return static_cast<int32_t>(m_Ticks / TicksPerMillisecond % 1000);
    }
    constexpr double TotalDays() const noexcept {
        return static_cast<double>(m_Ticks) / TicksPerDay;
    }
    constexpr double TotalHours() const noexcept {
        return static_cast<double>(m_Ticks) / TicksPerHour;
    }
    constexpr double TotalMinutes() const noexcept {
        return static_cast<double>(m_Ticks) / TicksPerMinute;
    }
    constexpr double TotalSeconds() const noexcept {
        return static_cast<double>(m_Ticks) / TicksPerSecond;
    }
    constexpr double TotalMilliseconds() const noexcept {
        return static_cast<double>(m_Ticks) / TicksPerMillisecond;
    }
    /// The absolute length.
    TimeSpan Duration() const;

    /// "[-][d.]hh:mm:ss[.fffffff]".
    std::string ToString() const;

    friend TimeSpan operator+(TimeSpan a, TimeSpan b);
    friend TimeSpan operator-(TimeSpan a, TimeSpan b);
    friend TimeSpan operator-(TimeSpan a);
    TimeSpan& operator+=(TimeSpan b) { return *this = *this + b; }
    TimeSpan& operator-=(TimeSpan b) { return *this = *this - b; }
    friend constexpr auto operator<=>(TimeSpan, TimeSpan) = default;

private:
    int64_t m_Ticks = 0;
};

inline constexpr TimeSpan TimeSpan::Zero{0};
inline constexpr TimeSpan TimeSpan::MaxValue{INT64_MAX};
inline constexpr TimeSpan TimeSpan::MinValue{INT64_MIN};

/// Whether a time is in UTC, in the local time zone or in neither (as read from text without an
/// offset). An unspecified time is taken as local when converted to UTC, and as UTC when
/// converted to local.
enum class DateTimeKind : int32_t { Unspecified = 0, Utc = 1, Local = 2 };

enum class DayOfWeek : int32_t {
    Sunday = 0,
    Monday = 1,
    Tuesday = 2,
    Wednesday = 3,
    Thursday = 4,
    Friday = 5,
    Saturday = 6,
};

/// A date and time of day between the years 1 and 9999, in ticks of 100 ns since
/// 0001-01-01 00:00, with its kind. Results outside that range raise `ArgumentError`.
class DateTime {
public:
    static constexpr int64_t MaxTicks = 3'155'378'975'999'999'999;
    /// 1970-01-01 00:00.
    static constexpr int64_t UnixEpochTicks = 621'355'968'000'000'000;

    static const DateTime MinValue;
    static const DateTime MaxValue;
    static const DateTime UnixEpoch;

    constexpr DateTime() = default;
    /// Ticks outside 0..MaxTicks raise `ArgumentError`.
    explicit DateTime(int64_t ticks, DateTimeKind kind = DateTimeKind::Unspecified);
    /// A field out of its range (month 13, February 30, hour 24...) raises `ArgumentError`.
    DateTime(int32_t year, int32_t month, int32_t day, int32_t hour = 0, int32_t minute = 0,
             int32_t second = 0, int32_t millisecond = 0,
             DateTimeKind kind = DateTimeKind::Unspecified);

    /// Now, from the now provider.
    static DateTime UtcNow();
    static DateTime Now();
    static DateTime Today();
    static DateTime FromUnixTimeMilliseconds(int64_t milliseconds);
    static DateTime FromUnixTimeSeconds(int64_t seconds);
    static DateTime SpecifyKind(DateTime value, DateTimeKind kind) noexcept;
    static bool IsLeapYear(int32_t year) noexcept;
    /// Raises `ArgumentError` for a month outside 1..12.
    static int32_t DaysInMonth(int32_t year, int32_t month);

    constexpr int64_t Ticks() const noexcept { return m_Ticks; }
    constexpr DateTimeKind Kind() const noexcept { return m_Kind; }
    int32_t Year() const noexcept;
    int32_t Month() const noexcept;
    int32_t Day() const noexcept;
    int32_t Hour() const noexcept;
    int32_t Minute() const noexcept;
    int32_t Second() const noexcept;
    int32_t Millisecond() const noexcept;
    enum DayOfWeek DayOfWeek() const noexcept;
    int32_t DayOfYear() const noexcept;
    /// The same day at midnight.
    DateTime Date() const noexcept;
    TimeSpan TimeOfDay() const noexcept;

    /// Milliseconds and seconds since 1970-01-01 UTC, of this time taken as an instant.
    int64_t ToUnixTimeMilliseconds() const;
    int64_t ToUnixTimeSeconds() const;
    DateTime ToUniversalTime() const;
    DateTime ToLocalTime() const;

    DateTime Add(TimeSpan span) const;
    DateTime AddTicks(int64_t ticks) const;
    DateTime AddMilliseconds(double value) const;
    DateTime AddSeconds(double value) const;
    DateTime AddMinutes(double value) const;
    DateTime AddHours(double value) const;
    DateTime AddDays(double value) const;
    /// The same day of a later month, or that month's last day when it is shorter.
    DateTime AddMonths(int32_t months) const;
    DateTime AddYears(int32_t years) const;

    /// The "G" pattern: "MM/dd/yyyy HH:mm:ss".
    std::string ToString() const;
    std::string ToString(std::string_view pattern) const;

    /// Reads "yyyy-MM-dd", "yyyy/MM/dd" or "yyyy.MM.dd" (month and day of one or two digits),
    /// or "MM/dd/yyyy", optionally followed by a space or 'T' and "HH:mm[:ss[.fffffff]]" and
    /// then 'Z' (UTC) or an offset "+hh:mm" (converted to local). White space at the ends is
    /// allowed.
    static std::optional<DateTime> TryParse(std::string_view text);
    /// Reads text written in exactly the pattern's form (see above; "MMM" and "tt" are matched
    /// without regard to case). A bad pattern raises `FormatError`.
    static std::optional<DateTime> TryParseExact(std::string_view text, std::string_view pattern,
                                                 DateTimeKind kind = DateTimeKind::Unspecified);

    friend DateTime operator+(DateTime time, TimeSpan span) { return time.Add(span); }
    friend DateTime operator-(DateTime time, TimeSpan span) { return time.Add(-span); }
    friend TimeSpan operator-(DateTime a, DateTime b) { return TimeSpan(a.m_Ticks - b.m_Ticks); }
    /// By ticks alone, whatever the kinds.
    friend constexpr bool operator==(DateTime a, DateTime b) noexcept {
        return a.m_Ticks == b.m_Ticks;
    }
    friend constexpr auto operator<=>(DateTime a, DateTime b) noexcept {
        return a.m_Ticks <=> b.m_Ticks;
    }

private:
    struct Fields;
    constexpr DateTime(int64_t ticks, DateTimeKind kind, int) : m_Ticks(ticks), m_Kind(kind) {}
    Fields Civil() const noexcept;

    int64_t m_Ticks = 0;
    DateTimeKind m_Kind = DateTimeKind::Unspecified;
};

inline constexpr DateTime DateTime::MinValue{0, DateTimeKind::Unspecified, 0};
inline constexpr DateTime DateTime::MaxValue{MaxTicks, DateTimeKind::Unspecified, 0};
inline constexpr DateTime DateTime::UnixEpoch{UnixEpochTicks, DateTimeKind::Utc, 0};

/// Now, in milliseconds or seconds since 1970-01-01 UTC, from the now provider.
int64_t UnixTimeMilliseconds();
int64_t UnixTimeSeconds();

/// Gives Unix time in milliseconds.
using NowProvider = std::function<int64_t()>;
/// Replaces the source of the current time; an empty provider restores the system clock.
void SetNowProvider(NowProvider provider);

} // namespace Vantor
