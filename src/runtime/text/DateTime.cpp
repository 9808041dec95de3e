/*
 * Converts between calendar fields, ISO 8601 text, packed text, Unix milliseconds and a count of
 * ticks in UTC that starts with the year 1. Each way in ends in the constructor, which clamps the
 * count to the years 1 to 9999. Local time exists only at the edges: it is turned into UTC on the
 * way in, and UtcOffset is added on the way out. Zero ticks stand for a time that is not set and
 * get no offset. Malformed text throws std::invalid_argument.
 */
#include "runtime/text/DateTime.hpp"

#include <fmt/core.h>

#include <algorithm>
#include <chrono>
#include <ctime>
#include <optional>
#include <stdexcept>

#include "runtime/core/Clock.hpp"
#include "runtime/text/Strings.hpp"

namespace rt {
namespace {

namespace chrono = std::chrono;

constexpr std::int64_t kDaysBeforeUnixEpoch = 719'162;
constexpr std::int64_t kUnixEpochTicks = kDaysBeforeUnixEpoch * TimeSpan::kTicksPerDay;
// The last tick of 31 December 9999: that many whole days lie between the start of year 1 and the
// start of year 10000.
constexpr std::int64_t kLastTick = 3'652'059 * TimeSpan::kTicksPerDay - 1;
constexpr std::uint64_t kPackedLocalBit = 1ULL << 63;
// Keeps the low 62 bits, so both the local bit and the one below it are dropped when reading.
constexpr std::uint64_t kPackedTicksMask = (1ULL << 62) - 1;
constexpr int kFractionDigits = 7;

chrono::year_month_day DateOf(const CalendarTime& time) { return chrono::year(time.year) / time.month / time.day; }

// Does not check the fields. A day beyond the end of its month runs on into the next, as sys_days
// defines it: 30 February 2023 gives the ticks of 2 March.
std::int64_t ToTicks(const CalendarTime& time) {
    const std::int64_t days = chrono::sys_days(DateOf(time)).time_since_epoch().count() + kDaysBeforeUnixEpoch;
    return days * TimeSpan::kTicksPerDay + time.hour * TimeSpan::kTicksPerHour +
           time.minute * TimeSpan::kTicksPerMinute + time.second * TimeSpan::kTicksPerSecond;
}

CalendarTime ToCalendar(std::int64_t ticks) {
    // Adding an offset can push a time near either end out of range, so it is clamped before the
    // calendar sees it.
    const TimeSpan span{std::clamp<std::int64_t>(ticks, 0, kLastTick)};
    const chrono::year_month_day date{chrono::sys_days(chrono::days(span.Days() - kDaysBeforeUnixEpoch))};
    return {.year = static_cast<int>(date.year()),
            .month = static_cast<int>(static_cast<unsigned>(date.month())),
            .day = static_cast<int>(static_cast<unsigned>(date.day())),
            .hour = span.Hours(),
            .minute = span.Minutes(),
            .second = span.Seconds()};
}

/// Takes ISO 8601 text apart from left to right; anything unexpected throws.
class IsoReader {
public:
    explicit IsoReader(std::string_view text) : whole_(text), rest_(text) {}

    CalendarTime ReadCalendarTime() {
        CalendarTime time;
        time.year = Number(4, 9999);
        Require(Accept('-'));
        time.month = Number(2, 12);
        Require(Accept('-'));
        time.day = Number(2, 31);
        // Number lets 31 through for every month, so the date is checked as a whole here:
        // 2023-02-30 passes the lines above and fails on this one.
        Require(time.year > 0 && DateOf(time).ok());
        // A date alone is accepted; FromIso then goes on with the rest of the text, which must
        // still be a valid fraction, offset or nothing.
        if (!Accept('T') && !Accept(' ')) return time;
        time.hour = Number(2, 23);
        Require(Accept(':'));
        time.minute = Number(2, 59);
        if (Accept(':')) time.second = Number(2, 59);
        return time;
    }

    TimeSpan ReadFraction() {
        TimeSpan fraction;
        if (!Accept('.')) return fraction;
        Require(AtDigit());
        // The first digit is worth a tenth of a second and each later one a tenth of the one
        // before: .25 adds 2 tenths and 5 hundredths. Once the unit has shrunk to 0, further
        // digits are still consumed but add nothing, so long fractions are cut and not rounded.
        for (std::int64_t unit = TimeSpan::kTicksPerSecond / 10; AtDigit(); unit /= 10) {
            fraction.ticks += Number(1, 9) * unit;
        }
        return fraction;
    }

    // No offset and a zero offset differ: nullopt makes FromIso read the text as local time, while
    // Z means UTC. The minutes may follow with or without a colon, or be absent: +05:30 and +0530
    // both give 330 minutes, -03 gives -180.
    std::optional<TimeSpan> ReadOffset() {
        if (Accept('Z')) return TimeSpan{};
        const bool west = Accept('-');
        if (!west && !Accept('+')) return std::nullopt;
        int minutes = Number(2, 23) * 60;
        if (Accept(':') || AtDigit()) minutes += Number(2, 59);
        return TimeSpan::FromMinutes(west ? -minutes : minutes);
    }

    void RequireEnd() const { Require(rest_.empty()); }

private:
    bool AtDigit() const { return !rest_.empty() && rest_.front() >= '0' && rest_.front() <= '9'; }

    bool Accept(char c) {
        if (!rest_.starts_with(c)) return false;
        rest_.remove_prefix(1);
        return true;
    }

    // Takes exactly that many digits, so 7 is refused where 07 is expected, and surplus digits are
    // left for the next step to refuse.
    int Number(int digits, int largest) {
        int number = 0;
        for (; digits > 0; --digits) {
            Require(AtDigit());
            number = number * 10 + (rest_.front() - '0');
            rest_.remove_prefix(1);
        }
        Require(number <= largest);
        return number;
    }

    void Require(bool condition) const {
        if (!condition) throw std::invalid_argument(fmt::format("\"{}\" is not an ISO 8601 date-time", whole_));
    }

    std::string_view whole_;
    std::string_view rest_;
};

}  // namespace

DateTime::DateTime(std::int64_t ticks) : ticks_(std::clamp<std::int64_t>(ticks, 0, kLastTick)) {}

DateTime DateTime::Now() { return FromUnixMilliseconds(GetClock().UtcMilliseconds()); }

DateTime DateTime::FromUnixMilliseconds(std::int64_t milliseconds) {
    constexpr std::int64_t kLimit = kLastTick / TimeSpan::kTicksPerMillisecond;
    // Clamped before the multiplication, which could otherwise overflow for extreme input; the
    // constructor then clamps the sum.
    return DateTime(kUnixEpochTicks + std::clamp(milliseconds, -kLimit, kLimit) * TimeSpan::kTicksPerMillisecond);
}

DateTime DateTime::FromUtc(const CalendarTime& time) { return DateTime(ToTicks(time)); }

DateTime DateTime::FromLocal(const CalendarTime& time) { return FromLocalTicks(ToTicks(time)); }

DateTime DateTime::FromLocalTicks(std::int64_t ticks) {
    // Zero means not set, so it must not be shifted by an offset and become a real time.
    if (ticks == 0) return {};
    // The offset depends on the moment that is being looked for; a second round settles it near a change of offset.
    const DateTime guess(ticks - DateTime(ticks).UtcOffset().ticks);
    // Say the offset goes from +1 to +2 hours at 01:00 UTC. Local 01:30, first taken as UTC, gets
    // +2, so the guess is 23:30 the day before; there the offset is +1, which gives the right
    // 00:30 UTC.
    return DateTime(ticks - guess.UtcOffset().ticks);
}

DateTime DateTime::FromIso(std::string_view text) {
    IsoReader reader(text);
    std::int64_t ticks = ToTicks(reader.ReadCalendarTime());
    ticks += reader.ReadFraction().ticks;
    const std::optional<TimeSpan> offset = reader.ReadOffset();
    reader.RequireEnd();
    // Text with an offset shows the time at that place, so the offset is taken away: 12:00+02:00
    // becomes 10:00 UTC.
    return offset ? DateTime(ticks - offset->ticks) : FromLocalTicks(ticks);
}

DateTime DateTime::FromPackedText(std::string_view text) {
    if (const std::optional<std::int64_t> packed = ParseInt64(text)) {
        const auto ticks = static_cast<std::int64_t>(static_cast<std::uint64_t>(*packed) & kPackedTicksMask);
        // 62 bits can hold more than the last valid tick; such a number is refused here, since the
        // constructor would silently clamp it.
        if (ticks <= kLastTick) return DateTime(ticks);
    }
    throw std::invalid_argument(fmt::format("\"{}\" is not a packed date-time", text));
}

std::int64_t DateTime::ToUnixMilliseconds() const {
    // The division rounds toward zero, so times before 1970 move up to the next whole millisecond.
    return (ticks_ - kUnixEpochTicks) / TimeSpan::kTicksPerMillisecond;
}

CalendarTime DateTime::ToLocal() const { return ToCalendar(ticks_ + UtcOffset().ticks); }

std::string DateTime::ToIso() const {
    const CalendarTime time = ToLocal();
    std::string text = fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}", time.year, time.month, time.day, time.hour,
                                   time.minute, time.second);
    if (!IsSet()) return text;

    // The UTC ticks serve for the local fraction too, because offsets are whole minutes.
    if (const std::int64_t fraction = ticks_ % TimeSpan::kTicksPerSecond; fraction != 0) {
        text += fmt::format(".{:0{}}", fraction, kFractionDigits);
        // Half a second is padded to .5000000 and cut to .5. The fraction is not zero, so the cut
        // stops at a digit and never reaches the point.
        text.erase(text.find_last_not_of('0') + 1);
    }
    const TimeSpan offset = UtcOffset();
    // The sign is written apart from the hours, since half an hour west has 0 hours and would lose
    // it: -00:30.
    return text + fmt::format("{}{:02}:{:02}", offset.ticks < 0 ? '-' : '+', std::abs(offset.Hours()),
                              std::abs(offset.Minutes()));
}

std::string DateTime::ToPackedText() const {
    // The local bit is the sign bit, so the number comes out negative; FromPackedText masks it off
    // again.
    return std::to_string(static_cast<std::int64_t>(kPackedLocalBit | static_cast<std::uint64_t>(ticks_)));
}

DateTime DateTime::Date() const {
    const CalendarTime time = ToLocal();
    // Midnight gets its own offset, which differs from that of the time itself on a day when the
    // clocks change.
    return FromLocal({time.year, time.month, time.day});
}

TimeSpan DateTime::UtcOffset() const {
    const std::time_t seconds = (ticks_ - kUnixEpochTicks) / TimeSpan::kTicksPerSecond;
    std::tm local{};
    // localtime_r need not read the time zone settings itself, so they are refreshed before each
    // conversion.
    tzset();
    if (!IsSet() || localtime_r(&seconds, &local) == nullptr) return {};
    // Whole minutes, since ISO 8601 cannot write the odd seconds of historic zones.
    return {local.tm_gmtoff / 60 * TimeSpan::kTicksPerMinute};
}

}  // namespace rt
