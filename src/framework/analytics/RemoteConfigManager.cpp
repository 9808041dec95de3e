/*
 * Looks up typed settings in a fixed set of defaults and builds a manager that uses them.
 */
#include "framework/analytics/RemoteConfigManager.hpp"

namespace Kolbrin {
namespace {

template <typename T, typename Narrower = T>
T Read(const Parameters& values, const std::string& key) {
    const Value* value = values.Find(key);
    if (!value) throw std::out_of_range(key);
    if (const auto* exact = std::get_if<T>(value)) return *exact;
    // Accepts the smaller type where a getter names one: `GetLong` reads a 32-bit 7 as 7. No other
    // conversion is made, so `GetDouble` on that same entry throws `std::invalid_argument`.
    if (const auto* narrower = std::get_if<Narrower>(value)) return *narrower;
    throw std::invalid_argument(key);
}

}  // namespace

rt::Task<> BaseRemoteConfigManager::Initialize(float timeOut) {
    return gate_.Initialize(timeOut, [this] { return _bridge->Initialize(); });
}

bool LocalRemoteConfigBridge::GetBool(const std::string& key) const { return Read<bool>(defaults_, key); }

std::int64_t LocalRemoteConfigBridge::GetLong(const std::string& key) const {
    return Read<std::int64_t, std::int32_t>(defaults_, key);
}

double LocalRemoteConfigBridge::GetDouble(const std::string& key) const { return Read<double, float>(defaults_, key); }

std::string LocalRemoteConfigBridge::GetString(const std::string& key) const {
    return Read<std::string>(defaults_, key);
}

std::unique_ptr<IRemoteConfigManager> LocalRemoteConfigManager::Builder::Build() const {
    // One bridge serves as both source and fallback, so answers are the same before and after the
    // start.
    const auto bridge = std::make_shared<LocalRemoteConfigBridge>(Defaults);
    return std::make_unique<BaseRemoteConfigManager>(bridge, bridge);
}

}  // namespace Kolbrin
