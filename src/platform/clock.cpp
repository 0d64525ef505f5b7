/*
 * Reads the local time and formats it, keeping the time of day as one count of seconds since
 * midnight from which hours and minutes are divided out.
 */
#include "platform/clock.hpp"

#include <time.h>

namespace tirn {
namespace {

constexpr int seconds_per_day = 86400;

std::string two_digits(int number) {
    return (number < 10 ? "0" : "") + std::to_string(number);
}

}  // namespace

std::string Moment::date_text() const {
    return two_digits(day) + '/' + two_digits(month) + '/' + std::to_string(year);
}

// 3725 seconds give 3725 / 3600 = 1 and 3725 / 60 % 60 = 2, hence "01:02".
std::string Moment::time_text() const {
    return two_digits(seconds / 3600) + ':' + two_digits(seconds / 60 % 60);
}

std::string Moment::sortable_text() const {
    return std::to_string(year) + two_digits(month) + two_digits(day) + '-' +
           two_digits(seconds / 3600) + two_digits(seconds / 60 % 60) + two_digits(seconds % 60);
}

int Moment::seconds_since(int start) const {
    // From 86390 to 5 the clock has passed midnight: 5 - 86390 + 86400 = 15 seconds. Spans of a
    // day or more cannot be told from shorter ones.
    return seconds >= start ? seconds - start : seconds - start + seconds_per_day;
}

Moment SystemClock::now() const {
    const time_t instant = ::time(nullptr);
    tm local{};
    ::localtime_r(&instant, &local);
    // `tm` counts years from 1900 and months from 0.
    return {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday,
            local.tm_hour * 3600 + local.tm_min * 60 + local.tm_sec};
}

}  // namespace tirn
