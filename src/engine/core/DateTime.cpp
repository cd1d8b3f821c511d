/*
 * Converts between 64-bit tick counts, calendar dates, Unix times and text. A time is stored as
 * ticks since 0001-01-01 plus a kind, and calendar fields are computed from the ticks on demand
 * through a day-count conversion whose own origin is 1970-01-01. Formatting and exact parsing
 * share one pattern tokenizer, so both read a pattern in the same way; the parsers collect fields
 * first and validate them together at the end. Current time comes from a single replaceable clock,
 * and local time from the C library's zone data. Arithmetic that leaves the range throws, while
 * text that does not match yields an empty optional.
 */
#include "engine/core/DateTime.h"

#include <chrono>
#include <cmath>
#include <ctime>

#include "engine/core/Error.h"
#include "engine/core/Format.h"
#include "engine/core/Mathf.h"

namespace Vantor {

// Filled in one go by Civil(). The day count is kept beside the date so that DayOfYear can
// subtract the start of the year from it.
struct DateTime::Fields {
    int32_t year;
    int32_t month;
    int32_t day;
    int32_t hour;
    int32_t minute;
    int32_t second;
    int64_t fraction; // Ticks within the second.
    int64_t days;     // Since 0001-01-01.
};

namespace {

// Indexed by DayOfWeek, so Sunday must stay first. Scanner::Name matches abbreviations by the
// first three letters, which are distinct within this list and within the month names.
constexpr std::string_view kDayNames[] = {"Sunday",   "Monday", "Tuesday", "Wednesday",
                                          "Thursday", "Friday", "Saturday"};
constexpr std::string_view kMonthNames[] = {"January",   "February", "March",    "April",
                                            "May",       "June",     "July",     "August",
                                            "September", "October",  "November", "December"};

// Days to and from civil dates in the proleptic Gregorian calendar, counted from 1970-01-01
// (after Howard Hinnant's algorithms).
constexpr int64_t DaysFromCivil(int64_t year, int64_t month, int64_t day) {
    // Years are counted from March, so January and February belong to the previous year and a leap
    // day falls at the very end of one.
    year -= month <= 2 ? 1 : 0;
    // Rounds down for negative years too: year -1 gives (-1 - 399) / 400 = -1, where plain
    // division would give era 0 and a negative year of era.
    int64_t era = (year >= 0 ? year : year - 399) / 400;
    int64_t yearOfEra = year - era * 400;
    // With March as month 0, (153 * m + 2) / 5 gives the days before month m: 0, 31, 61, 92 and so
    // on. The integer division reproduces the pattern of 30 and 31 day months without a table.
    int64_t dayOfYear = (153 * (month > 2 ? month - 3 : month + 9) + 2) / 5 + day - 1;
    int64_t dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
    // An era of 400 years has 146097 days. Subtracting 719468 moves the origin from 0000-03-01 to
    // 1970-01-01: that date gives era 4 and day of era 135080, and 584388 + 135080 - 719468 = 0.
    return era * 146097 + dayOfEra - 719468;
}

// The result of CivilFromDays, with month and day counted from 1.
struct CivilDate {
    int64_t year;
    int32_t month;
    int32_t day;
};

constexpr CivilDate CivilFromDays(int64_t days) {
    // Back to days since 0000-03-01, the origin that makes every 400-year era start just after a
    // possible leap day.
    days += 719468;
    int64_t era = (days >= 0 ? days : days - 146096) / 146097;
    int64_t dayOfEra = days - era * 146097;
    // Takes out the leap days already passed before dividing by 365. On the last day of an era,
    // 146096, this gives (146096 - 100 + 4 - 1) / 365 = 399; without the corrections it would give
    // 400, a year beyond the era.
    int64_t yearOfEra = (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
    int64_t dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
    // Inverts the month formula of DaysFromCivil. Day 306 gives (1530 + 2) / 153 = 10, which is
    // January, and its day is 306 - 1532 / 5 + 1 = 1.
    int64_t shiftedMonth = (5 * dayOfYear + 2) / 153;
    auto day = static_cast<int32_t>(dayOfYear - (153 * shiftedMonth + 2) / 5 + 1);
    auto month = static_cast<int32_t>(shiftedMonth < 10 ? shiftedMonth + 3 : shiftedMonth - 9);
    // January and February were counted with the year before, so they get it back here.
    return {yearOfEra + era * 400 + (month <= 2 ? 1 : 0), month, day};
}

// This is -719162. Adding it turns days since 0001-01-01 into days since 1970-01-01, and
// subtracting it does the reverse.
constexpr int64_t kUnixDaysOf0001 = DaysFromCivil(1, 1, 1);
// Ties the header's epoch constant to the calendar arithmetic, so that changing either one alone
// stops the build.
static_assert(-kUnixDaysOf0001 * TimeSpan::TicksPerDay == DateTime::UnixEpochTicks);

// A function-local static is constructed on the first call, so the clock can be used while other
// static objects are still being initialised. The reference lets SetNowProvider replace the value
// in place.
NowProvider& Provider() {
    static NowProvider provider;
    return provider;
}

int64_t SystemMilliseconds() {
    using namespace std::chrono;
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

int64_t CheckedTicks(int64_t ticks) {
    // Both ends are valid: 0 is the first instant of year 1 and MaxTicks the last one accepted.
    if (ticks < 0 || ticks > DateTime::MaxTicks) {
        throw ArgumentError("the time is outside the years 1 to 9999");
    }
    return ticks;
}

int64_t AddTicksChecked(int64_t a, int64_t b) {
    int64_t sum;
    // Signed overflow is undefined in C++, so it has to be detected by the builtin and not by
    // looking at the sum afterwards.
    if (__builtin_add_overflow(a, b, &sum)) {
        throw ArgumentError("the time span is out of range");
    }
    return sum;
}

/// A number of units as ticks, rounded to the nearest.
int64_t UnitsToTicks(double value, int64_t ticksPerUnit) {
    double ticks = std::round(value * static_cast<double>(ticksPerUnit));
    // The upper bound is 2^63, which is one more than the largest int64_t and is itself excluded;
    // -2^63 does fit and is allowed. The isfinite test also catches NaN, for which both
    // comparisons would be false.
    if (!std::isfinite(ticks) || ticks >= 9.2233720368547758e18 || ticks < -9.2233720368547758e18) {
        throw ArgumentError(Format("{} is not a time span that can be represented", value));
    }
    return Mathf::FloatToInt64(ticks);
}

int64_t FloorDivide(int64_t a, int64_t b) {
    int64_t quotient = a / b;
    // C++ division truncates toward zero, so an inexact quotient with operands of different sign
    // is one too high: -1 / 10 is 0 and becomes -1. Instants before 1970 depend on this.
    return (a % b != 0 && (a < 0) != (b < 0)) ? quotient - 1 : quotient;
}

/// The local zone's offset from UTC at a UTC instant.
int64_t LocalOffsetTicks(int64_t utcTicks) {
    // Rounded down, so half a second before the epoch asks for second -1 and not for second 0.
    std::time_t seconds = static_cast<std::time_t>(
        FloorDivide(utcTicks - DateTime::UnixEpochTicks, TimeSpan::TicksPerSecond));
    std::tm local{};
    if (localtime_r(&seconds, &local) == nullptr) {
        // An instant the C library cannot convert is treated as having no offset.
        return 0;
    }
    // tm_gmtoff is in seconds, positive east of UTC, and includes daylight saving time when it is
    // in force at that instant.
    return static_cast<int64_t>(local.tm_gmtoff) * TimeSpan::TicksPerSecond;
}

int64_t ClampTicks(int64_t ticks) {
    // Zone conversions near either end of the range stop at the limit and do not throw: the first
    // instant of year 1 in UTC stays at 0 in a zone west of it.
    return std::clamp<int64_t>(ticks, 0, DateTime::MaxTicks);
}

void AppendDigits(std::string& out, int64_t value, int width) {
    std::string digits = std::to_string(value < 0 ? -value : value);
    if (value < 0) {
        out += '-';
    }
    // The width is a minimum that does not count the sign: -5 at width 2 gives "-05", and 2024 at
    // width 2 stays "2024".
    if (static_cast<int>(digits.size()) < width) {
        out.append(width - digits.size(), '0');
    }
    out += digits;
}

void AppendOffset(std::string& out, int64_t offsetTicks, int form) {
    out += offsetTicks < 0 ? '-' : '+';
    // The sign is already written, so the rest works on the magnitude. For an offset of five and a
    // half hours, form 1 gives "+5", form 2 "+05" and form 3 "+05:30"; the two shorter forms drop
    // the minutes.
    int64_t minutes = (offsetTicks < 0 ? -offsetTicks : offsetTicks) / TimeSpan::TicksPerMinute;
    AppendDigits(out, minutes / 60, form == 1 ? 1 : 2);
    if (form >= 3) {
        out += ':';
        AppendDigits(out, minutes % 60, 2);
    }
}

/// A piece of a pattern: a run of one field letter, or literal text.
struct Token {
    char letter = 0; // 0 for literal text.
    int count = 0;
    std::string_view literal;
};

// Decides what Tokenize treats as a field. A letter added here also needs a case in both ToString
// and TryParseExact, or it is silently skipped there.
bool IsFieldLetter(char c) {
    return std::string_view("dfFghHKmMstyz").find(c) != std::string_view::npos;
}

template <class OnToken>
void Tokenize(std::string_view pattern, OnToken onToken) {
    // Each branch moves i past what it consumed. Malformed patterns throw FormatError, also when
    // called from TryParseExact.
    for (size_t i = 0; i < pattern.size();) {
        char c = pattern[i];
        if (c == '\'' || c == '"') {
            // Nothing is escaped inside quotes; the text runs to the next quote of the same kind,
            // so a single-quoted run may contain double quotes.
            size_t close = pattern.find(c, i + 1);
            if (close == std::string_view::npos) {
                throw FormatError(
                    Format("the date and time pattern \"{}\" has an unclosed quote", pattern));
            }
            onToken(Token{0, 0, pattern.substr(i + 1, close - i - 1)});
            i = close + 1;
        } else if (c == '\\' || c == '%') {
            if (i + 1 >= pattern.size()) {
                throw FormatError(
                    Format("the date and time pattern \"{}\" ends with '{}'", pattern, c));
            }
            // A backslash makes any next character literal, while a percent sign does so only when
            // no field letter follows.
            if (c == '\\' || !IsFieldLetter(pattern[i + 1])) {
                onToken(Token{0, 0, pattern.substr(i + 1, 1)});
                i += 2;
            } else {
                ++i; // "%d" is the custom d alone, not the standard pattern.
            }
        } else if (IsFieldLetter(c)) {
            // The whole run of one letter is a single field, and its length selects the form: "MM"
            // is a number and "MMM" a short name.
            size_t end = pattern.find_first_not_of(c, i);
            end = end == std::string_view::npos ? pattern.size() : end;
            auto count = static_cast<int>(end - i);
            // A tick is the seventh decimal of a second, and the scaling loops for fractions count
            // up to seven digits.
            if ((c == 'f' || c == 'F') && count > 7) {
                throw FormatError(Format(
                    "the date and time pattern \"{}\" asks for more than seven '{}'", pattern, c));
            }
            onToken(Token{c, count, {}});
            i = end;
        } else {
            // The first character is taken unconditionally, which guarantees progress. Letters
            // that are not fields, such as T, end up here as plain text, and so do ':' and '/'.
            size_t end = i + 1;
            while (end < pattern.size() && !IsFieldLetter(pattern[end]) &&
                   std::string_view("'\"\\%").find(pattern[end]) == std::string_view::npos) {
                ++end;
            }
            onToken(Token{0, 0, pattern.substr(i, end - i)});
            i = end;
        }
    }
}

struct StandardPattern {
    char letter;
    std::string_view pattern;
};

// Literal words need their quotes where they contain field letters: the M of GMT would otherwise
// be the month. The quoted GMT and Z are plain text, so writing them converts nothing and reading
// them does not mark the time as UTC.
constexpr StandardPattern kStandardPatterns[] = {
    {'d', "MM/dd/yyyy"},
    {'D', "dddd, dd MMMM yyyy"},
    {'f', "dddd, dd MMMM yyyy HH:mm"},
    {'F', "dddd, dd MMMM yyyy HH:mm:ss"},
    {'g', "MM/dd/yyyy HH:mm"},
    {'G', "MM/dd/yyyy HH:mm:ss"},
    {'M', "MMMM dd"},
    {'m', "MMMM dd"},
    {'O', "yyyy'-'MM'-'dd'T'HH':'mm':'ss'.'fffffffK"},
    {'o', "yyyy'-'MM'-'dd'T'HH':'mm':'ss'.'fffffffK"},
    {'R', "ddd, dd MMM yyyy HH':'mm':'ss 'GMT'"},
    {'r', "ddd, dd MMM yyyy HH':'mm':'ss 'GMT'"},
    {'s', "yyyy'-'MM'-'dd'T'HH':'mm':'ss"},
    {'t', "HH:mm"},
    {'T', "HH:mm:ss"},
    {'u', "yyyy'-'MM'-'dd HH':'mm':'ss'Z'"},
    {'U', "dddd, dd MMMM yyyy HH:mm:ss"},
    {'Y', "yyyy MMMM"},
    {'y', "yyyy MMMM"},
};

/// The custom pattern that a pattern stands for: itself, or a standard one's expansion.
std::string_view ResolvePattern(std::string_view pattern) {
    if (pattern.empty()) {
        return "MM/dd/yyyy HH:mm:ss";
    }
    // A single character is looked up as a standard pattern, so one custom field alone has to be
    // written with a percent sign, as in "%d".
    if (pattern.size() != 1) {
        return pattern;
    }
    for (const StandardPattern& standard : kStandardPatterns) {
        if (standard.letter == pattern[0]) {
            return standard.pattern;
        }
    }
    throw FormatError(Format("\"{}\" is not a standard date and time pattern", pattern));
}

// Reading text.

class Scanner {
public:
    explicit Scanner(std::string_view text) : m_Text(text) {}

    bool AtEnd() const { return m_Position == m_Text.size(); }
    // The '\0' at the end matches no digit, sign or separator, which spares the callers a bounds
    // check.
    char Peek() const { return AtEnd() ? '\0' : m_Text[m_Position]; }
    bool Accept(char c) {
        if (Peek() != c) {
            return false;
        }
        ++m_Position;
        return true;
    }
    bool AcceptText(std::string_view text, bool ignoreCase) {
        if (m_Text.size() - m_Position < text.size()) {
            return false;
        }
        for (size_t i = 0; i < text.size(); ++i) {
            char a = m_Text[m_Position + i];
            char b = text[i];
            if (ignoreCase) {
                // Folds ASCII letters only, independent of the locale.
                a = a >= 'A' && a <= 'Z' ? static_cast<char>(a + 32) : a;
                b = b >= 'A' && b <= 'Z' ? static_cast<char>(b + 32) : b;
            }
            if (a != b) {
                return false;
            }
        }
        m_Position += text.size();
        return true;
    }
    /// Between minDigits and maxDigits digits; the count read goes to *count.
    std::optional<int64_t> Digits(int minDigits, int maxDigits, int* count = nullptr) {
        int64_t value = 0;
        int read = 0;
        // Stopping at maxDigits is what separates fields written without a separator: "20240315"
        // read by "yyyyMMdd" splits into 2024, 03 and 15.
        while (read < maxDigits && Peek() >= '0' && Peek() <= '9') {
            value = value * 10 + (Peek() - '0');
            ++m_Position;
            ++read;
        }
        // With minDigits 0, reading no digit at all succeeds with the value 0.
        if (read < minDigits) {
            return std::nullopt;
        }
        if (count) {
            *count = read;
        }
        return value;
    }
    /// The index of the name read (full names before their abbreviations), or -1.
    int Name(std::span<const std::string_view> names, bool abbreviated) {
        for (size_t i = 0; i < names.size(); ++i) {
            // The flag selects one form only: with abbreviated set, "March" matches "Mar" and
            // leaves "ch" unread, which then fails against the rest of the pattern.
            if (AcceptText(abbreviated ? names[i].substr(0, 3) : names[i], true)) {
                return static_cast<int>(i);
            }
        }
        return -1;
    }
    /// "+hh:mm", "+hhmm" or "+hh", as ticks.
    std::optional<int64_t> Offset() {
        // The sign has to be noted before Accept moves past it.
        bool negative = Peek() == '-';
        if (!Accept('+') && !Accept('-')) {
            return std::nullopt;
        }
        // Takes up to two digits greedily, so "+0530" reads 05 and 30, while "+530" reads 53 hours
        // and is rejected.
        auto hours = Digits(1, 2);
        if (!hours || *hours > 14) {
            return std::nullopt;
        }
        int64_t minutes = 0;
        bool colon = Accept(':');
        // After a colon both minute digits are required; without one they may be missing, and
        // "+05" means zero minutes.
        if (auto read = Digits(colon ? 2 : 0, 2)) {
            minutes = *read;
        } else {
            return std::nullopt;
        }
        if (minutes > 59) {
            return std::nullopt;
        }
        int64_t ticks = (*hours * 60 + minutes) * TimeSpan::TicksPerMinute;
        return negative ? -ticks : ticks;
    }

private:
    std::string_view m_Text;
    size_t m_Position = 0;
};

/// The fields read from a text, checked and put together at the end.
struct ParsedFields {
    std::optional<int64_t> year;
    std::optional<int64_t> month;
    std::optional<int64_t> day;
    int64_t hour = 0;
    int64_t minute = 0;
    int64_t second = 0;
    int64_t fraction = 0;
    std::optional<bool> afternoon; // From AM/PM, for a 12-hour clock.
    bool twelveHour = false;
    std::optional<int64_t> offset;
    bool utc = false;

    std::optional<DateTime> Build(DateTimeKind kind) const {
        // Month and day default to 1, so a text with only a year gives its first of January.
        int64_t y = year.value_or(0);
        int64_t m = month.value_or(1);
        int64_t d = day.value_or(1);
        if (!year) {
            // A pattern without a year reads a date of this year; without any date, today.
            DateTime today = DateTime::Now();
            y = today.Year();
            if (!month && !day) {
                m = today.Month();
                d = today.Day();
            }
        }
        int64_t h = hour;
        // Applied here and not while reading, because the AM/PM marker may come before or after
        // the hour.
        if (twelveHour) {
            if (h < 1 || h > 12) {
                return std::nullopt;
            }
            // The remainder maps 12 to 0 first: 12 AM is 0, 12 PM is 12 and 1 PM is 13. Without a
            // marker the hour counts as morning.
            h = h % 12 + (afternoon.value_or(false) ? 12 : 0);
        } else if (afternoon && h <= 12) {
            // A 24-hour field combined with a marker: hours up to 12 are converted the same way,
            // while 15 is already unambiguous and stays.
            h = h % 12 + (*afternoon ? 12 : 0);
        }
        // The month must be checked before DaysInMonth, which throws for a bad one. A day and
        // month without a year are checked against the current year, so February 29 fails in a
        // common year. Second 60 is rejected.
        if (y < 1 || y > 9999 || m < 1 || m > 12 || d < 1 ||
            d > DateTime::DaysInMonth(static_cast<int32_t>(y), static_cast<int32_t>(m)) || h > 23 ||
            minute > 59 || second > 59) {
            return std::nullopt;
        }
        int64_t ticks = (DaysFromCivil(y, m, d) - kUnixDaysOf0001) * TimeSpan::TicksPerDay +
                        h * TimeSpan::TicksPerHour + minute * TimeSpan::TicksPerMinute +
                        second * TimeSpan::TicksPerSecond + fraction;
        // When the text names its zone, the kind argument is not used. "12:00+02:00" is the
        // instant 10:00 UTC and is returned in local time; only a Z without an offset keeps the
        // result in UTC.
        if (utc || offset) {
            int64_t utcTicks = ticks - offset.value_or(0);
            // Checked here because the DateTime constructor would throw, while bad text must give
            // an empty result. Midnight on 0001-01-01 at +01:00 is such a case.
            if (utcTicks < 0 || utcTicks > DateTime::MaxTicks) {
                return std::nullopt;
            }
            DateTime instant(utcTicks, DateTimeKind::Utc);
            return utc && !offset ? instant : instant.ToLocalTime();
        }
        return DateTime(ticks, kind);
    }
};

/// Fractional digits as ticks: "5" is 5000000, "1234567" is 1234567.
int64_t FractionTicks(int64_t digits, int count) {
    // The count preserves leading zeros that the number has lost: "05" arrives as 5 with count 2
    // and becomes 500000 ticks.
    for (int i = count; i < 7; ++i) {
        digits *= 10;
    }
    return digits;
}

} // namespace

// TimeSpan.

TimeSpan::TimeSpan(int32_t hours, int32_t minutes, int32_t seconds)
    : TimeSpan(0, hours, minutes, seconds, 0) {}

TimeSpan::TimeSpan(int32_t days, int32_t hours, int32_t minutes, int32_t seconds,
                   int32_t milliseconds) {
    // Every part fits in 64 bits on its own; only the sum can overflow.
    int64_t total = AddTicksChecked(int64_t(days) * TicksPerDay, int64_t(hours) * TicksPerHour);
    total = AddTicksChecked(total, int64_t(minutes) * TicksPerMinute);
    total = AddTicksChecked(total, int64_t(seconds) * TicksPerSecond);
    m_Ticks = AddTicksChecked(total, int64_t(milliseconds) * TicksPerMillisecond);
}

TimeSpan TimeSpan::FromDays(double value) {
    return TimeSpan(UnitsToTicks(value, TicksPerDay));
}
TimeSpan TimeSpan::FromHours(double value) {
    return TimeSpan(UnitsToTicks(value, TicksPerHour));
}
TimeSpan TimeSpan::FromMinutes(double value) {
    return TimeSpan(UnitsToTicks(value, TicksPerMinute));
}
TimeSpan TimeSpan::FromSeconds(double value) {
    return TimeSpan(UnitsToTicks(value, TicksPerSecond));
}
TimeSpan TimeSpan::FromMilliseconds(double value) {
    return TimeSpan(UnitsToTicks(value, TicksPerMillisecond));
}

TimeSpan TimeSpan::Duration() const {
    // The negation goes through the checked operator, so the most negative span throws.
    return m_Ticks < 0 ? -*this : *this;
}

TimeSpan operator+(TimeSpan a, TimeSpan b) {
    return TimeSpan(AddTicksChecked(a.m_Ticks, b.m_Ticks));
}

TimeSpan operator-(TimeSpan a, TimeSpan b) {
    int64_t difference;
    // Subtracts directly instead of adding -b, since the most negative span has no negation.
    if (__builtin_sub_overflow(a.m_Ticks, b.m_Ticks, &difference)) {
        throw ArgumentError("the time span is out of range");
    }
    return TimeSpan(difference);
}

TimeSpan operator-(TimeSpan a) {
    // In two's complement INT64_MIN has no positive counterpart, so negating it would overflow.
    if (a.m_Ticks == INT64_MIN) {
        throw ArgumentError("the most negative time span has no positive counterpart");
    }
    return TimeSpan(-a.m_Ticks);
}

std::string TimeSpan::ToString() const {
    std::string out;
    // Work on the magnitude in unsigned arithmetic, so that MinValue has one too.
    uint64_t ticks = m_Ticks < 0 ? 0u - static_cast<uint64_t>(m_Ticks) : m_Ticks;
    if (m_Ticks < 0) {
        out += '-';
    }
    // Days appear only when there are some: 26 hours is "1.02:00:00" and 2 hours is "02:00:00".
    uint64_t days = ticks / TicksPerDay;
    if (days > 0) {
        out += std::to_string(days);
        out += '.';
    }
    AppendDigits(out, static_cast<int64_t>(ticks / TicksPerHour % 24), 2);
    out += ':';
    AppendDigits(out, static_cast<int64_t>(ticks / TicksPerMinute % 60), 2);
    out += ':';
    AppendDigits(out, static_cast<int64_t>(ticks / TicksPerSecond % 60), 2);
    if (uint64_t fraction = ticks % TicksPerSecond; fraction != 0) {
        out += '.';
        // Padding to seven digits keeps the place value: 500000 ticks are written ".0500000", not
        // ".500000".
        AppendDigits(out, static_cast<int64_t>(fraction), 7);
    }
    return out;
}

// DateTime.

DateTime::DateTime(int64_t ticks, DateTimeKind kind) : m_Ticks(CheckedTicks(ticks)), m_Kind(kind) {}

DateTime::DateTime(int32_t year, int32_t month, int32_t day, int32_t hour, int32_t minute,
                   int32_t second, int32_t millisecond, DateTimeKind kind)
    : m_Kind(kind) {
    // The month is tested before DaysInMonth is called, so a bad month is reported together with
    // the full date.
    if (year < 1 || year > 9999 || month < 1 || month > 12 || day < 1 ||
        day > DaysInMonth(year, month)) {
        throw ArgumentError(Format("{:04}-{:02}-{:02} is not a date", year, month, day));
    }
    if (hour < 0 || hour > 23 || minute < 0 || minute > 59 || second < 0 || second > 59 ||
        millisecond < 0 || millisecond > 999) {
        throw ArgumentError(Format("{:02}:{:02}:{:02}.{:03} is not a time of day", hour, minute,
                                   second, millisecond));
    }
    // DaysFromCivil counts from 1970, so its origin is moved to year 1: 1970-01-01 becomes day 0 +
    // 719162.
    m_Ticks = (DaysFromCivil(year, month, day) - kUnixDaysOf0001) * TimeSpan::TicksPerDay +
              hour * TimeSpan::TicksPerHour + minute * TimeSpan::TicksPerMinute +
              second * TimeSpan::TicksPerSecond + millisecond * TimeSpan::TicksPerMillisecond;
}

DateTime DateTime::UtcNow() {
    // Goes through UnixTimeMilliseconds, so an installed provider also governs Now, Today and
    // dates parsed without a year. The resolution is one millisecond.
    return FromUnixTimeMilliseconds(UnixTimeMilliseconds());
}

DateTime DateTime::Now() {
    return UtcNow().ToLocalTime();
}

DateTime DateTime::Today() {
    return Now().Date();
}

DateTime DateTime::FromUnixTimeMilliseconds(int64_t milliseconds) {
    constexpr int64_t limit = INT64_MAX / TimeSpan::TicksPerMillisecond;
    if (milliseconds > limit || milliseconds < -limit) {
        throw ArgumentError(Format("Unix time {} ms is outside the years 1 to 9999", milliseconds));
    }
    return DateTime(UnixEpochTicks + milliseconds * TimeSpan::TicksPerMillisecond,
                    DateTimeKind::Utc);
}

DateTime DateTime::FromUnixTimeSeconds(int64_t seconds) {
    constexpr int64_t limit = INT64_MAX / TimeSpan::TicksPerSecond;
    if (seconds > limit || seconds < -limit) {
        throw ArgumentError(Format("Unix time {} s is outside the years 1 to 9999", seconds));
    }
    return DateTime(UnixEpochTicks + seconds * TimeSpan::TicksPerSecond, DateTimeKind::Utc);
}

DateTime DateTime::SpecifyKind(DateTime value, DateTimeKind kind) noexcept {
    // Only the label changes; the ticks stay as they are. Use ToLocalTime or ToUniversalTime to
    // convert the clock reading.
    value.m_Kind = kind;
    return value;
}

bool DateTime::IsLeapYear(int32_t year) noexcept {
    // Century years are leap years only when divisible by 400: 2000 is one, 1900 is not.
    return year % 4 == 0 && (year % 100 != 0 || year % 400 == 0);
}

int32_t DateTime::DaysInMonth(int32_t year, int32_t month) {
    static constexpr int32_t kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (month < 1 || month > 12) {
        throw ArgumentError(Format("{} is not a month", month));
    }
    return month == 2 && IsLeapYear(year) ? 29 : kDays[month - 1];
}

// Ticks are never negative, so plain division and remainder are enough. Every field getter runs
// this whole conversion, so code that needs several fields should call it once and keep the
// result, as ToString does.
DateTime::Fields DateTime::Civil() const noexcept {
    Fields fields{};
    fields.days = m_Ticks / TimeSpan::TicksPerDay;
    CivilDate date = CivilFromDays(fields.days + kUnixDaysOf0001);
    fields.year = static_cast<int32_t>(date.year);
    fields.month = date.month;
    fields.day = date.day;
    int64_t time = m_Ticks % TimeSpan::TicksPerDay;
    fields.hour = static_cast<int32_t>(time / TimeSpan::TicksPerHour);
    fields.minute = static_cast<int32_t>(time / TimeSpan::TicksPerMinute % 60);
    fields.second = static_cast<int32_t>(time / TimeSpan::TicksPerSecond % 60);
    fields.fraction = time % TimeSpan::TicksPerSecond;
    return fields;
}

int32_t DateTime::Year() const noexcept {
    return Civil().year;
}
int32_t DateTime::Month() const noexcept {
    return Civil().month;
}
int32_t DateTime::Day() const noexcept {
    return Civil().day;
}
int32_t DateTime::Hour() const noexcept {
    return Civil().hour;
}
int32_t DateTime::Minute() const noexcept {
    return Civil().minute;
}
int32_t DateTime::Second() const noexcept {
    return Civil().second;
}

int32_t DateTime::Millisecond() const noexcept {
    return static_cast<int32_t>(Civil().fraction / TimeSpan::TicksPerMillisecond);
}

// The enum keyword in the return type is needed because the method's name hides the type's.
// 1970-01-01 is day 719162, and 719163 % 7 = 4, a Thursday.
enum DayOfWeek DateTime::DayOfWeek() const noexcept {
    // 0001-01-01 was a Monday.
    return static_cast<enum DayOfWeek>((m_Ticks / TimeSpan::TicksPerDay + 1) % 7);
}

int32_t DateTime::DayOfYear() const noexcept {
    Fields fields = Civil();
    // Counted from 1: both day counts are relative to 1970, so January 1 gives a difference of 0
    // plus 1.
    return static_cast<int32_t>(fields.days + kUnixDaysOf0001 - DaysFromCivil(fields.year, 1, 1) +
                                1);
}

DateTime DateTime::Date() const noexcept {
    // Rounding down to midnight cannot leave the valid range, and the kind is kept.
    return DateTime(m_Ticks - m_Ticks % TimeSpan::TicksPerDay, m_Kind, 0);
}

TimeSpan DateTime::TimeOfDay() const noexcept {
    return TimeSpan(m_Ticks % TimeSpan::TicksPerDay);
}

int64_t DateTime::ToUnixTimeMilliseconds() const {
    // Rounds down, so an instant half a millisecond before the epoch is -1 and not 0.
    return FloorDivide(ToUniversalTime().m_Ticks - UnixEpochTicks, TimeSpan::TicksPerMillisecond);
}

int64_t DateTime::ToUnixTimeSeconds() const {
    return FloorDivide(ToUniversalTime().m_Ticks - UnixEpochTicks, TimeSpan::TicksPerSecond);
}

DateTime DateTime::ToUniversalTime() const {
    // Any other kind, Unspecified included, is taken as local time.
    if (m_Kind == DateTimeKind::Utc) {
        return *this;
    }
    // The offset belongs to the UTC instant, which is what is sought: guess, then correct once.
    int64_t guess = m_Ticks - LocalOffsetTicks(m_Ticks);
    // Example with a zone moving from +1 to +2 hours at 01:00 UTC: local 01:30 is before the
    // change, but looking it up as if it were UTC finds +2 and guesses 23:30. The offset at that
    // guess is +1, which gives the right 00:30.
    return DateTime(ClampTicks(m_Ticks - LocalOffsetTicks(guess)), DateTimeKind::Utc, 0);
}

DateTime DateTime::ToLocalTime() const {
    // Unspecified is taken as UTC here, the opposite of ToUniversalTime. The ticks already are the
    // UTC instant, so one lookup is enough.
    if (m_Kind == DateTimeKind::Local) {
        return *this;
    }
    return DateTime(ClampTicks(m_Ticks + LocalOffsetTicks(m_Ticks)), DateTimeKind::Local, 0);
}

DateTime DateTime::Add(TimeSpan span) const {
    return AddTicks(span.Ticks());
}

DateTime DateTime::AddTicks(int64_t ticks) const {
    // Two checks apply: the sum must fit in 64 bits, and the constructor then requires the years 1
    // to 9999. The stored ticks are moved directly, so a local time is not adjusted when the
    // zone's offset changes in between.
    return DateTime(AddTicksChecked(m_Ticks, ticks), m_Kind);
}

DateTime DateTime::AddMilliseconds(double value) const {
    return AddTicks(UnitsToTicks(value, TimeSpan::TicksPerMillisecond));
}
DateTime DateTime::AddSeconds(double value) const {
    return AddTicks(UnitsToTicks(value, TimeSpan::TicksPerSecond));
}
DateTime DateTime::AddMinutes(double value) const {
    return AddTicks(UnitsToTicks(value, TimeSpan::TicksPerMinute));
}
DateTime DateTime::AddHours(double value) const {
    return AddTicks(UnitsToTicks(value, TimeSpan::TicksPerHour));
}
DateTime DateTime::AddDays(double value) const {
    // Fractions are allowed and rounded to the nearest tick; half a day adds twelve hours.
    return AddTicks(UnitsToTicks(value, TimeSpan::TicksPerDay));
}

DateTime DateTime::AddMonths(int32_t months) const {
    Fields fields = Civil();
    // Counts months from year 0 with January as 0. 2024-01-31 plus one month is 24288 + 0 + 1 =
    // 24289, which splits into year 2024 and month 24289 - 24288 + 1 = 2.
    int64_t total = int64_t(fields.year) * 12 + (fields.month - 1) + months;
    // Rounding down keeps the month within 1 to 12 even when a large subtraction makes the total
    // negative.
    int64_t year = FloorDivide(total, 12);
    int64_t month = total - year * 12 + 1;
    if (year < 1 || year > 9999) {
        throw ArgumentError(Format("adding {} months leaves the years 1 to 9999", months));
    }
    int32_t day =
        std::min(fields.day, DaysInMonth(static_cast<int32_t>(year), static_cast<int32_t>(month)));
    int64_t days = DaysFromCivil(year, month, day) - kUnixDaysOf0001;
    return DateTime(days * TimeSpan::TicksPerDay + m_Ticks % TimeSpan::TicksPerDay, m_Kind, 0);
}

DateTime DateTime::AddYears(int32_t years) const {
    // Keeps years * 12 within 32 bits; AddMonths then makes the exact check. February 29 plus one
    // year becomes February 28.
    if (years > 10000 || years < -10000) {
        throw ArgumentError(Format("adding {} years leaves the years 1 to 9999", years));
    }
    return AddMonths(years * 12);
}

std::string DateTime::ToString() const {
    return ToString("G");
}

std::string DateTime::ToString(std::string_view pattern) const {
    // Must look at the pattern before it is resolved, because U and F expand to the same text and
    // only U converts to UTC.
    DateTime time = pattern == "U" ? ToUniversalTime() : *this;
    pattern = ResolvePattern(pattern);
    Fields fields = time.Civil();
    std::string out;
    // Evaluated only for the fields that need it, as it looks up the local zone. An Unspecified
    // time gets the local offset here.
    auto offset = [&] {
        return time.m_Kind == DateTimeKind::Utc ? 0 : time.m_Ticks - time.ToUniversalTime().m_Ticks;
    };
    Tokenize(pattern, [&](const Token& token) {
        int count = token.count;
        switch (token.letter) {
        case 0:
            out += token.literal;
            break;
        case 'd':
            if (count <= 2) {
                AppendDigits(out, fields.day, count);
            } else {
                std::string_view name = kDayNames[static_cast<int>(time.DayOfWeek())];
                out += count == 3 ? name.substr(0, 3) : name;
            }
            break;
        case 'f':
        case 'F': {
            int64_t digits = fields.fraction;
            // Cuts off digits without rounding: 1234567 at count 3 gives 123, and .9999999 at
            // count 1 gives 9, so nothing carries into the seconds.
            for (int i = count; i < 7; ++i) {
                digits /= 10;
            }
            std::string text;
            AppendDigits(text, digits, count);
            if (token.letter == 'F') {
                // When the text is all zeros the search returns npos, and npos + 1 wraps to 0,
                // which erases everything.
                text.erase(text.find_last_not_of('0') + 1);
                // Drops the decimal point left without digits, so a whole second written with
                // "ss.FFF" ends after the seconds.
                if (text.empty() && !out.empty() && out.back() == '.') {
                    out.pop_back();
                }
            }
            out += text;
            break;
        }
        case 'g':
            out += "A.D.";
            break;
        case 'h':
            // Hours 0 and 12 both show as 12 on a 12-hour clock.
            AppendDigits(out, fields.hour % 12 == 0 ? 12 : fields.hour % 12, std::min(count, 2));
            break;
        case 'H':
            AppendDigits(out, fields.hour, std::min(count, 2));
            break;
        case 'K':
            // An Unspecified time writes nothing for K, and TryParseExact correspondingly accepts
            // nothing there.
            if (time.m_Kind == DateTimeKind::Utc) {
                out += 'Z';
            } else if (time.m_Kind == DateTimeKind::Local) {
                AppendOffset(out, offset(), 3);
            }
            break;
        case 'm':
            AppendDigits(out, fields.minute, std::min(count, 2));
            break;
        case 'M':
            if (count <= 2) {
                AppendDigits(out, fields.month, count);
            } else {
                std::string_view name = kMonthNames[fields.month - 1];
                out += count == 3 ? name.substr(0, 3) : name;
            }
            break;
        case 's':
            AppendDigits(out, fields.second, std::min(count, 2));
            break;
        case 't':
            out += std::string_view(fields.hour < 12 ? "AM" : "PM").substr(0, count == 1 ? 1 : 2);
            break;
        case 'y':
            // One or two letters keep the last two digits, so 2005 is "5" or "05"; longer runs pad
            // the full year to at least that many digits.
            AppendDigits(out, count <= 2 ? fields.year % 100 : fields.year, count);
            break;
        case 'z':
            AppendOffset(out, offset(), std::min(count, 3));
            break;
        }
    });
    return out;
}

std::optional<DateTime> DateTime::TryParse(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) {
        text.remove_prefix(1);
    }
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) {
        text.remove_suffix(1);
    }
    Scanner scan(text);
    ParsedFields fields;
    int firstDigits = 0;
    int lastDigits = 0;
    auto first = scan.Digits(1, 4, &firstDigits);
    // The first separator has to be used again after the second number, so "2024-03/15" is
    // rejected.
    char separator = scan.Peek();
    if (!first || (separator != '-' && separator != '/' && separator != '.')) {
        return std::nullopt;
    }
    scan.Accept(separator);
    auto second = scan.Digits(1, 2);
    if (!second || !scan.Accept(separator)) {
        return std::nullopt;
    }
    auto third = scan.Digits(1, 4, &lastDigits);
    if (!third) {
        return std::nullopt;
    }
    // The number of digits, not the value, decides the order. Four digits first mean year, month,
    // day with any of the separators; a year at the end is read only with slashes and month first,
    // so "03/04/2024" is March 4.
    if (firstDigits == 4 && lastDigits <= 2) {
        fields.year = *first, fields.month = *second, fields.day = *third;
    } else if (separator == '/' && firstDigits <= 2 && lastDigits == 4) {
        fields.month = *first, fields.day = *second, fields.year = *third;
    } else {
        return std::nullopt;
    }
    if (!scan.AtEnd()) {
        if (!scan.Accept('T')) {
            if (!scan.Accept(' ')) {
                return std::nullopt;
            }
            while (scan.Accept(' ')) {
            }
        }
        auto hour = scan.Digits(1, 2);
        // The minute stays empty when the hour or the colon is missing too, so the one test below
        // covers all three. An hour alone is not a time.
        auto minute = hour && scan.Accept(':') ? scan.Digits(2, 2) : std::nullopt;
        if (!minute) {
            return std::nullopt;
        }
        fields.hour = *hour;
        fields.minute = *minute;
        if (scan.Accept(':')) {
            auto seconds = scan.Digits(2, 2);
            if (!seconds) {
                return std::nullopt;
            }
            fields.second = *seconds;
            if (scan.Accept('.')) {
                int count = 0;
                // Takes at most seven digits; an eighth stays unread and makes the text fail at
                // the final AtEnd test.
                auto fraction = scan.Digits(1, 7, &count);
                if (!fraction) {
                    return std::nullopt;
                }
                fields.fraction = FractionTicks(*fraction, count);
            }
        }
        // A zone is accepted only after a time of day; a date followed directly by Z has already
        // been rejected.
        if (scan.Accept('Z')) {
            fields.utc = true;
        } else if (scan.Peek() == '+' || scan.Peek() == '-') {
            fields.offset = scan.Offset();
            if (!fields.offset) {
                return std::nullopt;
            }
        }
        if (!scan.AtEnd()) {
            return std::nullopt;
        }
    }
    // Unspecified applies only when the text has neither Z nor an offset.
    return fields.Build(DateTimeKind::Unspecified);
}

std::optional<DateTime> DateTime::TryParseExact(std::string_view text, std::string_view pattern,
                                                DateTimeKind kind) {
    // A bad pattern throws FormatError, while text that does not fit the pattern gives an empty
    // result. The text is not trimmed.
    pattern = ResolvePattern(pattern);
    Scanner scan(text);
    ParsedFields fields;
    bool ok = true;
    Tokenize(pattern, [&](const Token& token) {
        // Tokenize cannot be stopped from the callback, so after the first mismatch the remaining
        // tokens are ignored. The rest of the pattern is still checked for errors.
        if (!ok) {
            return;
        }
        int count = token.count;
        // One letter reads one or two digits; two or more read exactly two.
        auto number = [&]() { return count == 1 ? scan.Digits(1, 2) : scan.Digits(2, 2); };
        std::optional<int64_t> value;
        switch (token.letter) {
        case 0:
            // Literal text must match in case, unlike day and month names and AM/PM.
            ok = scan.AcceptText(token.literal, false);
            return;
        case 'd':
            if (count <= 2) {
                ok = (fields.day = number()).has_value();
            } else {
                // The day name is only read past; it is not compared with the date.
                ok = scan.Name(kDayNames, count == 3) >= 0;
            }
            return;
        case 'f':
        case 'F': {
            int read = 0;
            // f requires exactly count digits, while F takes any number up to count, including
            // none for zero.
            value = scan.Digits(token.letter == 'f' ? count : 0, count, &read);
            ok = value.has_value();
            fields.fraction = value ? FractionTicks(*value, read) : 0;
            return;
        }
        case 'g':
            ok = scan.AcceptText("A.D.", true) || scan.AcceptText("AD", true);
            return;
        case 'h':
        case 'H':
            value = number();
            ok = value.has_value();
            fields.hour = value.value_or(0);
            // Stays set once any h field has been seen, so Build knows to apply the 12-hour rules.
            fields.twelveHour = fields.twelveHour || token.letter == 'h';
            return;
        case 'K':
            if (scan.Accept('Z')) {
                fields.utc = true;
            } else if (scan.Peek() == '+' || scan.Peek() == '-') {
                fields.offset = scan.Offset();
                ok = fields.offset.has_value();
            }
            return;
        case 'm':
            ok = (value = number()).has_value();
            fields.minute = value.value_or(0);
            return;
        case 'M':
            if (count <= 2) {
                ok = (fields.month = number()).has_value();
            } else {
                int index = scan.Name(kMonthNames, count == 3);
                ok = index >= 0;
                // A failed lookup stores 0 here, but ok is then false and Build is not reached.
                fields.month = index + 1;
            }
            return;
        case 's':
            ok = (value = number()).has_value();
            fields.second = value.value_or(0);
            return;
        case 't':
            if (scan.AcceptText(count == 1 ? "A" : "AM", true)) {
                fields.afternoon = false;
            } else if (scan.AcceptText(count == 1 ? "P" : "PM", true)) {
                fields.afternoon = true;
            } else {
                ok = false;
            }
            return;
        case 'y':
            if (count <= 2) {
                value = count == 1 ? scan.Digits(1, 2) : scan.Digits(2, 2);
                // Two-digit years fall in 1950..2049.
                if (value) {
                    // So 49 becomes 2049 and 50 becomes 1950.
                    value = *value + (*value < 50 ? 2000 : 1900);
                }
            } else {
                // Four letters read exactly four digits, and three letters read three or four.
                value = scan.Digits(count, std::max(count, 4));
            }
            ok = (fields.year = value).has_value();
            return;
        case 'z':
            fields.offset = scan.Offset();
            ok = fields.offset.has_value();
            return;
        }
    });
    if (!ok || !scan.AtEnd()) {
        return std::nullopt;
    }
    return fields.Build(kind);
}

int64_t UnixTimeMilliseconds() {
    NowProvider& provider = Provider();
    // Without a provider the system clock is used, so passing an empty one to SetNowProvider
    // restores it.
    return provider ? provider() : SystemMilliseconds();
}

int64_t UnixTimeSeconds() {
    // Rounded down, so one millisecond before the epoch is second -1.
    return FloorDivide(UnixTimeMilliseconds(), 1000);
}

void SetNowProvider(NowProvider provider) {
    Provider() = std::move(provider);
}

} // namespace Vantor
