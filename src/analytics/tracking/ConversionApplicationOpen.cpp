/*
 * Initialize loads the saved launch times, or starts a new record, adds the current time and saves
 * before anything is counted. The tracking methods then work from that list in memory and send a
 * conversion only when a count hits a listed number. Last come the first-open and retention
 * milestones, which rely on the user record that `Module::User()` holds.
 */
#include "analytics/tracking/ConversionApplicationOpen.hpp"

#include <algorithm>
#include <array>

#include "analytics/tracking/Module.hpp"
#include "analytics/tracking/TrackingRecord.hpp"
#include "foundation/utils/Time.hpp"
#include "runtime/storage/Preferences.hpp"

namespace Tolvane {
namespace {

constexpr std::string_view kKey = "ApplicationOpenMetadata";
constexpr std::int64_t kMillisecondsPerDay = 86'400'000;

// Days are counted from 1 here, so launches are reported up to the end of the third 24 hours.
constexpr int kLastTrackedDay = 3;
constexpr std::array kTimesInOneDay{2, 3, 4};
constexpr std::array kTimesInFirstDays{5, 10};

}  // namespace

void ApplicationOpenMetadata::Describe(rt::JsonFields& fields) { fields("Timestamp", Timestamp)("Launch", Launch); }

void ConversionApplicationOpen::Initialize() {
    rt::log::Info("[ConversionApplicationOpen] Initialize");
    const auto saved = ParseTrackingRecord<ApplicationOpenMetadata>(kKey, rt::Preferences::Plain().GetString(kKey));
    // Only a missing or unreadable record gets a new first-launch time; otherwise the saved one
    // stays, as every day count is measured from it.
    Metadata = saved.value_or(ApplicationOpenMetadata{.Timestamp = GetMillisecond()});
    Metadata.Launch.push_back(GetMillisecond());
    Save();

    TrackToday();
    TrackFirst(2, kTimesInFirstDays);
    TrackFirst(3, kTimesInFirstDays);

    // Set once, and before the retention call below, which subtracts this date from today's.
    if (!Module::User().GetFirstDate().IsSet()) Module::User().SetFirstDate(rt::DateTime::Now());
    Module::Tracking().TrackConversionFirstOpen();
    Module::Tracking().TrackConversionRetention();
}

void ConversionApplicationOpen::Save() const { rt::Preferences::Plain().SetString(kKey, rt::DumpJson(Metadata)); }

void ConversionApplicationOpen::TrackToday() const {
    // `GetDay` is 0 during the first 24 hours, which makes that day 1. A clock set back far enough
    // gives a number below 1, which the check below turns away.
    const int day = GetDay() + 1;
    rt::log::Info("[ConversionApplicationOpen] day: {}", day);
    if (day < 1 || day > kLastTrackedDay) return;

    const auto isToday = [](std::int64_t launch) { return IsSameDay(launch); };
    const int times = static_cast<int>(std::ranges::count_if(Metadata.Launch, isToday));
    const auto found = std::ranges::find(kTimesInOneDay, times);
    const bool tracked = found != kTimesInOneDay.end();
    rt::log::Info("[ConversionApplicationOpen] times: {}", times);
    rt::log::Info("[ConversionApplicationOpen] index: {}", tracked ? found - kTimesInOneDay.begin() : -1);
    if (!tracked) return;

    rt::log::Info("[ConversionApplicationOpen] TrackConversionAppOpenXTimesInDY");
    Module::Tracking().TrackConversionAppOpenXTimesInDY(times, day);
}

void ConversionApplicationOpen::TrackFirst(int trackingDay, std::span<const int> trackingTimes) const {
    // A fifth launch 30 hours after the first has `GetDay()` 1, so it is reported for both the
    // 2-day and the 3-day window; at 50 hours it is 2, and only the 3-day window is left.
    if (GetDay() >= trackingDay) return;
    const int times = static_cast<int>(Metadata.Launch.size());
    rt::log::Info("[ConversionApplicationOpen] First - times: {}", times);
    if (std::ranges::count(trackingTimes, times) > 0) {
        Module::Tracking().TrackConversionAppOpenXTimesInFirstDY(times, trackingDay);
    }
}

std::int64_t ConversionApplicationOpen::GetMillisecond() { return Time::Instance().GetMilliseconds(); }

int ConversionApplicationOpen::GetDay() const {
    return (rt::DateTime::Now() - rt::DateTime::FromUnixMilliseconds(Metadata.Timestamp)).Days();
}

bool ConversionApplicationOpen::IsSameDay(std::int64_t l, std::int64_t r) {
    // Whole days since 1970, so the day changes at midnight UTC: 86,399,999 gives 0 and 86,400,000
    // gives 1, though they are a millisecond apart.
    return l / kMillisecondsPerDay == r / kMillisecondsPerDay;
}

}  // namespace Tolvane
