#pragma once

#include <string>

#include "framework/analytics/AdRevenue.hpp"
#include "framework/analytics/Parameters.hpp"
#include "sdk/analytics/Analytics.hpp"

// How values are put to the analytics and attribution SDKs. A `Value` that holds nothing is `std::out_of_range`.

namespace Kolbrin {

/// Flags and integers widen to 64 bits, and floats to doubles.
sdk::Analytics::Value ToSdkValue(const Value& value);

/// For an event's only parameter: the same, but flags and 32-bit integers are 32 bits wide.
sdk::Analytics::SingleValue ToSdkSingleValue(const Value& value);

/// Flags are "1" or "0", and numbers are written with a point in every language.
std::string ToSdkText(const Value& value);

std::string ToSdkText(AdFormat format);

}  // namespace Kolbrin
