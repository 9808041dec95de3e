/*
 * Reads JSON Lines files back, one event per line; SentNames and SentLines reshape what SentEvents
 * parses.
 */
#pragma once

#include <fstream>
#include <string>
#include <vector>

#include "runtime/json/Json.hpp"
#include "runtime/os/System.hpp"

inline constexpr char kAnalyticsFile[] = "analytics.jsonl";
inline constexpr char kAttributionFile[] = "attribution.jsonl";

/// The lines that a stand-in has written into this run's data folder, earlier runs included.
inline std::vector<rt::Json> SentEvents(const std::string& file = kAnalyticsFile) {
    std::vector<rt::Json> events;
    // If the file does not exist, the first getline fails and the result is empty.
    std::ifstream lines(rt::os::RunDataFolder() + "/" + file);
    for (std::string line; std::getline(lines, line);) events.push_back(rt::Json::Parse(line, file));
    return events;
}

inline std::vector<std::string> SentNames(const std::string& file = kAnalyticsFile) {
    std::vector<std::string> names;
    // An event without a name yields an empty string, so positions match those in SentEvents.
    for (const rt::Json& event : SentEvents(file)) names.push_back(event.Get("event", ""));
    return names;
}

/// Each event as `name {"key":value,...}`.
inline std::vector<std::string> SentLines(const std::string& file = kAnalyticsFile) {
    std::vector<std::string> lines;
    for (const rt::Json& event : SentEvents(file)) {
        // Nameless entries are skipped here. {"event":"open","parameters":{"id":1}} becomes: open
        // {"id":1}
        if (event.Has("event")) lines.push_back(event["event"].AsString() + " " + event["parameters"].Dump());
    }
    return lines;
}
