#pragma once

#include <fmt/core.h>

#include <functional>
#include <string_view>

namespace rt::log {

enum class Level { Debug, Info, Warning, Error };

/// Lines below this level are dropped unformatted. It starts as Info, or as the variable TOLVANE_LOG says.
void SetLevel(Level level);
bool IsEnabled(Level level);

void Write(Level level, std::string_view line);

/// Also hands every line of Info or above to `listener`, whatever the level is. An empty one ends that.
void SetListener(std::function<void(Level, std::string_view)> listener);

namespace detail {
void Format(Level level, fmt::string_view format, fmt::format_args arguments);
}

template <typename... Args>
void Debug(fmt::format_string<Args...> format, Args&&... arguments) {
    detail::Format(Level::Debug, format, fmt::make_format_args(arguments...));
}

template <typename... Args>
void Info(fmt::format_string<Args...> format, Args&&... arguments) {
    detail::Format(Level::Info, format, fmt::make_format_args(arguments...));
}

template <typename... Args>
void Warning(fmt::format_string<Args...> format, Args&&... arguments) {
    detail::Format(Level::Warning, format, fmt::make_format_args(arguments...));
}

template <typename... Args>
void Error(fmt::format_string<Args...> format, Args&&... arguments) {
    detail::Format(Level::Error, format, fmt::make_format_args(arguments...));
}

}  // namespace rt::log
