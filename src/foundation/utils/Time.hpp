#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "runtime/text/DateTime.hpp"

namespace Tolvane {

/// The wall clock in UTC.
class Time {
public:
    static const Time& Instance();

    /// Since 1970-01-01.
    std::int64_t GetMilliseconds() const;

private:
    rt::DateTime m_Origin = rt::DateTime::FromUtc({.year = 1970});
};

/// The wall clock in local seconds.
class Epoch {
public:
    /// Since 2000-01-01, as the local clock shows both.
    static int CurrentSeconds();
    /// "01:02:03"; the hours do not wrap at 24.
    static std::string GetDateString(int totalSeconds);
};

/// Makes a saved moment, the text of `rt::DateTime::ToPackedText`, now when it is missing or when a damaged save holds
/// something else there. Answers whether it was damaged; that is logged with the record's key.
bool RepairSavedMoment(std::string& packed, std::string_view record);

}  // namespace Tolvane
