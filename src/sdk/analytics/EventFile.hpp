#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "runtime/json/Json.hpp"

namespace sdk {

/// A file in the data folder with one JSON object a line. When it is full it becomes "NAME.old", in place of the
/// one before, so the two never take more than twice the limit.
class EventFile {
public:
    static constexpr std::size_t kLimit = std::size_t{512} * 1024;

    explicit EventFile(std::string_view name);

    const std::string& GetPath() const { return path_; }

    /// Adds the time to `entry`. A line that cannot be written is lost, with one warning for each spell of those.
    void Append(rt::Json entry);

private:
    std::string path_;
    bool failing_ = false;
};

}  // namespace sdk
