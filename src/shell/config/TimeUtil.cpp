#include "shell/config/TimeUtil.h"

namespace Vantor {

DateTime TimeUtil::FromUnixTime(int64_t unixTime) {
    return DateTime::FromUnixTimeMilliseconds(unixTime);
}

int64_t TimeUtil::ToUnixTime(DateTime date) {
    // Rounded in whole ticks rather than through a double, so that no range loses the halves.
    int64_t ticks = date.ToUniversalTime().Ticks() - DateTime::UnixEpochTicks;
    int64_t milliseconds = ticks / TimeSpan::TicksPerMillisecond;
    int64_t rest = ticks % TimeSpan::TicksPerMillisecond;
    int64_t twice = 2 * (rest < 0 ? -rest : rest);
    int64_t away = rest < 0 ? -1 : 1;
    if (twice > TimeSpan::TicksPerMillisecond ||
        (twice == TimeSpan::TicksPerMillisecond && milliseconds % 2 != 0)) {
        milliseconds += away;
    }
    return milliseconds;
}

int64_t TimeUtil::GetCurUnixTime() {
    return ToUnixTime(DateTime::Now());
}

int64_t TimeUtil::GetTodayUnixTime() {
    return ToUnixTime(DateTime::Today());
}

} // namespace Vantor
