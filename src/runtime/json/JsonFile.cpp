/*
 * Reads an asset or a file whole and parses its text under its own name, which parse errors then
 * carry.
 */
#include "runtime/core/Assets.hpp"
#include "runtime/json/Json.hpp"

namespace rt {

Json Json::Load(std::string_view assetPath) {
    const std::string name = std::string(assetPath) + (assetPath.ends_with(".json") ? "" : ".json");
    return Parse(ReadAsset(name), name);
}

Json Json::LoadFile(const std::string& file) { return Parse(ReadFile(file), file); }

}  // namespace rt
