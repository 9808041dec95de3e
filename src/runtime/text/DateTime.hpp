#pragma once

#include <compare>
#include <cstdint>
#include <string>
#include <string_view>

#include "runtime/text/TimeSpan.hpp"

namespace rt {

/// A date and time as a calendar and a clock show it.
struct CalendarTime {
    int year = 1;
    int month = 1;
    int day = 1;
    int hour = 0;
    int minute = 0;
    int second = 0;

    bool operator==(const CalendarTime&) const = default;
};

/// A moment between the years 1 and 9999. It is held in UTC and shown in the device's time zone, so differences and
/// comparisons stay true when that zone changes. The default value, the first instant of year 1, stands for "unset".
class DateTime {
public:
    DateTime() = default;

    /// The runtime's wall clock.
    static DateTime Now();
    /// The start of the current local day.
    static DateTime Today() { return Now().Date(); }

    static DateTime FromUnixMilliseconds(std::int64_t milliseconds);
    static DateTime FromUtc(const CalendarTime& time);
    static DateTime FromLocal(const CalendarTime& time);
    /// Reads ISO 8601; a text without an offset is local time. Throws `std::invalid_argument`.
    static DateTime FromIso(std::string_view text);
    /// Reads what `ToPackedText` wrote. Throws `std::invalid_argument`.
    static DateTime FromPackedText(std::string_view text);

    std::int64_t ToUnixMilliseconds() const;
    CalendarTime ToLocal() const;
    /// "2024-01-01T09:30:00.25+01:00" in local time; "0001-01-01T00:00:00" when unset.
    std::string ToIso() const;
    /// The decimal text of a 64-bit number: the two top bits 1 and 0 ("local") above the UTC ticks since year 1.
    std::string ToPackedText() const;

    bool IsSet() const { return ticks_ != 0; }
    /// The start of this moment's local day.
    DateTime Date() const;
    /// How far local time is ahead of UTC at this moment.
    TimeSpan UtcOffset() const;

    DateTime operator+(TimeSpan span) const { return DateTime(ticks_ + span.ticks); }
    DateTime operator-(TimeSpan span) const { return DateTime(ticks_ - span.ticks); }
    TimeSpan operator-(DateTime earlier) const { return {ticks_ - earlier.ticks_}; }
    auto operator<=>(const DateTime&) const = default;

private:
    /// Clamps to the range.
    explicit DateTime(std::int64_t ticks);

    static DateTime FromLocalTicks(std::int64_t ticks);

    std::int64_t ticks_ = 0;
};

}  // namespace rt
