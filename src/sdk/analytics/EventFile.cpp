/*
 * Appends entries to a file that is opened anew for each one, so no stream is open when a full
 * file is renamed.
 */
#include "sdk/analytics/EventFile.hpp"

#include <filesystem>
#include <fstream>

#include "runtime/core/Clock.hpp"
#include "runtime/core/Log.hpp"
#include "runtime/os/System.hpp"

namespace sdk {

namespace fs = std::filesystem;

EventFile::EventFile(std::string_view name) : path_(fs::path(rt::os::RunDataFolder()) / name) {}

void EventFile::Append(rt::Json entry) {
    const std::string line = entry.Set("time", rt::GetClock().UtcMilliseconds()).Dump() + '\n';

    std::error_code error;
    const std::uintmax_t size = fs::file_size(path_, error);
    if (error) {
        // The size cannot be read while the file does not exist. This call overwrites `error`, so
        // a missing file alone does not count as a failure.
        fs::create_directories(fs::path(path_).parent_path(), error);
    } else if (size + line.size() > kLimit) {
        fs::rename(path_, path_ + ".old", error);
    }

    const bool failed = error || !(std::ofstream(path_, std::ios::app) << line << std::flush);
    if (failed && !failing_) rt::log::Warning("Cannot write to {}", path_);
    failing_ = failed;
}

}  // namespace sdk
