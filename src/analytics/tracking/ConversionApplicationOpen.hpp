#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace rt {
class JsonFields;
}

namespace Tolvane {

/// Readings of the launch clock.
struct ApplicationOpenMetadata {
    std::int64_t Timestamp = 0;  ///< At the first launch.
    std::vector<std::int64_t> Launch;

    void Describe(rt::JsonFields& fields);
};

/// Counts launches, and reports those of the first days as conversions.
class ConversionApplicationOpen {
public:
    ApplicationOpenMetadata Metadata;

    /// Counts this launch.
    void Initialize();
    void Save() const;

    /// Within the first `trackingDay` days, reports the number of launches if it is one of `trackingTimes`.
    void TrackFirst(int trackingDay, std::span<const int> trackingTimes) const;

    /// The launch clock: milliseconds since 1970 UTC.
    static std::int64_t GetMillisecond();
    /// The whole days since the first launch.
    int GetDay() const;

    static bool IsSameDay(std::int64_t l) { return IsSameDay(l, GetMillisecond()); }
    static bool IsSameDay(std::int64_t l, std::int64_t r);

private:
    void TrackToday() const;
};

}  // namespace Tolvane
