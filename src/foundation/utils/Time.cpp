/*
 * Reads the wall clock as UTC milliseconds or local seconds, formats durations, and replaces saved
 * moments that cannot be parsed.
 */
#include "foundation/utils/Time.hpp"

#include <stdexcept>

#include "runtime/core/Log.hpp"
#include "runtime/text/Format.hpp"

namespace Tolvane {

const Time& Time::Instance() {
    static const Time instance;
    return instance;
}

std::int64_t Time::GetMilliseconds() const {
    return (rt::DateTime::Now() - m_Origin).ticks / rt::TimeSpan::kTicksPerMillisecond;
}

int Epoch::CurrentSeconds() {
    const rt::DateTime now = rt::DateTime::Now();
    // Adding the offset makes the count follow the local clock: at UTC+2, midnight UTC on
    // 2000-01-01 gives 7200.
    const rt::TimeSpan sinceOrigin = now + now.UtcOffset() - rt::DateTime::FromUtc({.year = 2000});
    return static_cast<int>(sinceOrigin.ticks / rt::TimeSpan::kTicksPerSecond);
}

std::string Epoch::GetDateString(int totalSeconds) {
    // For 90061 seconds the parts are 25, 61 / 60 = 1 and 1, giving "25:01:01".
    return rt::Format("{0:D2}:{1:D2}:{2:D2}", totalSeconds / 3600, totalSeconds % 3600 / 60, totalSeconds % 60);
}

bool RepairSavedMoment(std::string& packed, std::string_view record) {
    bool isDamaged = false;
    // An empty text counts as missing, not damaged: it is filled in without a warning and the
    // answer is false.
    if (!packed.empty()) {
        try {
            // Parsed only to see whether it throws; the result is dropped and the text stays
            // unchanged.
            rt::DateTime::FromPackedText(packed);
            return false;
        } catch (const std::invalid_argument&) {
            rt::log::Warning("The saved record \"{}\" holds the unreadable moment \"{}\"; it counts from now", record,
                             packed);
            isDamaged = true;
        }
    }
    packed = rt::DateTime::Now().ToPackedText();
    return isDamaged;
}

}  // namespace Tolvane
