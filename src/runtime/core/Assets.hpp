#pragma once

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace rt {

/// A file that is missing or malformed. The message names the file and, where there is one, the place in it.
class DataError : public std::runtime_error {
public:
    DataError(std::string_view file, std::string_view problem);
};

/// The whole of a file. Throws `DataError`.
std::string ReadFile(const std::string& path);

/// Where an asset such as "Rigs/sword.json" is: in the folder `assets` next to the program's own folder.
std::string AssetPath(std::string_view name);

bool AssetExists(std::string_view name);
inline std::string ReadAsset(std::string_view name) { return ReadFile(AssetPath(name)); }

/// The names of the assets in and below `folder`, sorted.
std::vector<std::string> ListAssets(std::string_view folder);

}  // namespace rt
