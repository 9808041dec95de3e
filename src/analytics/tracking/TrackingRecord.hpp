#pragma once

#include <optional>
#include <string_view>

#include "runtime/json/JsonRecord.hpp"

namespace Tolvane {

/// The record that was saved under `key` as `text`. One that does not parse is logged and counts as absent:
/// statistics are not worth a game that will not start.
template <class T>
std::optional<T> ParseTrackingRecord(std::string_view key, std::string_view text) {
    return rt::ParseSavedPart<std::optional<T>>(text, key);
}

}  // namespace Tolvane
