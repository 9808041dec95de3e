/*
 * Visits the variant `Value` and turns what it holds into the form an SDK call takes. One template
 * serves both SDK variants and differs only in the type that small integers become. A `Value` that
 * holds nothing throws in either visitor, before an SDK sees anything.
 */
#include "framework/analytics/SdkValues.hpp"

#include <array>
#include <stdexcept>

#include "runtime/text/Format.hpp"

namespace Kolbrin {
namespace {

[[noreturn]] void ThrowNoConversion() { throw std::out_of_range("An analytics parameter has no value"); }

template <class Result, class SmallInteger>
struct SdkValueOf {
    Result operator()(std::monostate) const { ThrowNoConversion(); }
    Result operator()(std::integral auto number) const { return SmallInteger{number}; }
    // Being no template, this wins for 64-bit numbers, which `SmallInteger{number}` would reject
    // as narrowing when that is `std::int32_t`.
    Result operator()(std::int64_t number) const { return number; }
    Result operator()(std::floating_point auto number) const { return double{number}; }
    Result operator()(const std::string& text) const { return text; }
};

struct SdkTextOf {
    std::string operator()(std::monostate) const { ThrowNoConversion(); }
    std::string operator()(bool flag) const { return flag ? "1" : "0"; }
    std::string operator()(const auto& value) const { return rt::FormatValue(value); }
};

}  // namespace

sdk::Analytics::Value ToSdkValue(const Value& value) {
    return std::visit(SdkValueOf<sdk::Analytics::Value, std::int64_t>{}, value);
}

sdk::Analytics::SingleValue ToSdkSingleValue(const Value& value) {
    return std::visit(SdkValueOf<sdk::Analytics::SingleValue, std::int32_t>{}, value);
}

std::string ToSdkText(const Value& value) { return std::visit(SdkTextOf{}, value); }

std::string ToSdkText(AdFormat format) {
    constexpr std::array kNames{"Banner", "Rect", "App Open", "Interstitial", "Rewarded Interstitial", "Rewarded"};
    // The names stand at the enumerators' values, so 0 is "Banner" and 5 "Rewarded". From 6 on it
    // is "Others", as it is for a negative value, which wraps to a huge index.
    const auto index = static_cast<std::size_t>(format);
    return index < kNames.size() ? kNames[index] : "Others";
}

}  // namespace Kolbrin
