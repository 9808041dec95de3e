/*
 * Finds assets relative to the running executable and reads or lists them, turning an unreadable
 * file into a `DataError`.
 */
#include "runtime/core/Assets.hpp"

#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <filesystem>
#include <fstream>

namespace rt {
namespace {

namespace fs = std::filesystem;

const fs::path& AssetFolder() {
    // Taken from the executable's link, not the working directory, and worked out once:
    // /opt/game/bin/play gives /opt/game/assets.
    static const fs::path folder = fs::read_symlink("/proc/self/exe").parent_path().parent_path() / "assets";
    return folder;
}

}  // namespace

DataError::DataError(std::string_view file, std::string_view problem)
    : std::runtime_error(fmt::format("{}: {}", file, problem)) {}

std::string ReadFile(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    // Opening a directory as a stream can succeed on Linux, so directories are turned away
    // separately.
    if (!file || fs::is_directory(path)) throw DataError(path, "cannot be read");
    std::string contents;
    // A partly filled last chunk is still appended; the read after it yields 0 and ends the loop.
    std::array<char, 1 << 16> chunk;
    while (const auto count = file.read(chunk.data(), chunk.size()).gcount()) contents.append(chunk.data(), count);
    return contents;
}

std::string AssetPath(std::string_view name) { return AssetFolder() / name; }

bool AssetExists(std::string_view name) {
    std::error_code ignored;
    return fs::is_regular_file(AssetFolder() / name, ignored);
}

std::vector<std::string> ListAssets(std::string_view folder) {
    std::vector<std::string> names;
    // Given an error code, a missing folder yields an empty list instead of an exception.
    std::error_code missingFolder;
    for (const auto& entry : fs::recursive_directory_iterator(AssetFolder() / folder, missingFolder)) {
        if (entry.is_regular_file()) names.push_back(entry.path().lexically_relative(AssetFolder()));
    }
    std::sort(names.begin(), names.end());
    return names;
}

}  // namespace rt
