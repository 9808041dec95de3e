/*
 * Sends lines to two independent outlets: a stderr logger, filtered by the set level, and an
 * optional listener, which takes Info and above. `Format` asks both before it formats, and `Write`
 * asks again because it can also be called directly. Both outlets live in one `Output`, made at
 * first use.
 */
#include "runtime/core/Log.hpp"

#include <spdlog/logger.h>
#include <spdlog/sinks/stdout_color_sinks.h>

#include <array>
#include <cstdlib>

namespace rt::log {
namespace {

Level LevelFromEnvironment() {
    const char* variable = std::getenv("TOLVANE_LOG");
    const std::string_view name = variable ? variable : "";
    if (name == "debug") return Level::Debug;
    if (name == "warning") return Level::Warning;
    if (name == "error") return Level::Error;
    // An unset variable or an unknown name ends here.
    return Level::Info;
}

struct Output {
    Output() {
        logger.set_pattern("%T.%e %^%L%$ %v");
        // At spdlog's own default, info, the logger would drop debug lines that `IsEnabled` lets
        // through.
        logger.set_level(spdlog::level::debug);
    }

    spdlog::logger logger{"", std::make_shared<spdlog::sinks::stderr_color_sink_mt>()};
    Level level = LevelFromEnvironment();
    std::function<void(Level, std::string_view)> listener;
};

Output& GetOutput() {
    static Output output;
    return output;
}

bool IsHeard(Level level) { return GetOutput().listener && level >= Level::Info; }

}  // namespace

void SetLevel(Level level) { GetOutput().level = level; }

bool IsEnabled(Level level) { return level >= GetOutput().level; }

void SetListener(std::function<void(Level, std::string_view)> listener) { GetOutput().listener = std::move(listener); }

void Write(Level level, std::string_view line) {
    // In the order of `Level`, whose value is the index below.
    static constexpr std::array kLevels{spdlog::level::debug, spdlog::level::info, spdlog::level::warn,
                                        spdlog::level::err};
    // With the level at Error, an Info line still reaches the listener but not stderr.
    if (IsHeard(level)) GetOutput().listener(level, line);
    if (IsEnabled(level)) GetOutput().logger.log(kLevels[static_cast<std::size_t>(level)], line);
}

void detail::Format(Level level, fmt::string_view format, fmt::format_args arguments) {
    if (IsEnabled(level) || IsHeard(level)) Write(level, fmt::vformat(format, arguments));
}

}  // namespace rt::log
