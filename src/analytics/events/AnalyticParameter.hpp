#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Tolvane {

enum class ParamType { kString, kInteger };

/// The value of one parameter of an event: a text or an integer.
class AnalyticParameter {
public:
    AnalyticParameter(std::string_view strValue) : _type(ParamType::kString), _strValue(strValue) {}
    AnalyticParameter(std::string strValue) : _type(ParamType::kString), _strValue(std::move(strValue)) {}
    AnalyticParameter(const char* strValue) : AnalyticParameter(std::string(strValue)) {}
    AnalyticParameter(int intValue) : _type(ParamType::kInteger), _intValue(intValue) {}

    bool IsString() const { return _type == ParamType::kString; }
    const std::string& GetStringValue() const { return _strValue; }
    int GetIntValue() const { return _intValue; }

    /// The text, or the integer in decimal.
    std::string ToText() const { return IsString() ? _strValue : std::to_string(_intValue); }

private:
    ParamType _type;
    std::string _strValue;
    int _intValue = 0;
};

/// Keys and values, in the order in which they are sent.
using AnalyticParameters = std::vector<std::pair<std::string, AnalyticParameter>>;

}  // namespace Tolvane
