#pragma once

#include <cstdint>

#include "engine/core/DateTime.h"

namespace Vantor {

/// Unix time in milliseconds, the unit of the "?v=" parameter of generated addresses and of the
/// install record.
class TimeUtil {
public:
    /// The UTC time `unixTime` milliseconds after 1970-01-01 00:00:00 UTC.
    static DateTime FromUnixTime(int64_t unixTime);
    /// Milliseconds from 1970-01-01 00:00:00 UTC to `date`, rounded to the nearest, halves to
    /// even. A time of unspecified kind counts as local.
    static int64_t ToUnixTime(DateTime date);
    /// Now.
    static int64_t GetCurUnixTime();
    /// Today's local midnight.
    static int64_t GetTodayUnixTime();
};

} // namespace Vantor
