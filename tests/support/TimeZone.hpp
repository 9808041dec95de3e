#pragma once

#include <cstdlib>
#include <optional>
#include <string>

/// Puts the process into a time zone, given as a POSIX rule such as "AAA-9", for as long as this lives.
class TimeZone {
public:
    explicit TimeZone(const char* rule) {
        if (const char* earlier = std::getenv("TZ")) earlier_ = earlier;
        setenv("TZ", rule, 1);
    }
    TimeZone(const TimeZone&) = delete;
    TimeZone& operator=(const TimeZone&) = delete;

    ~TimeZone() {
        if (earlier_) {
            setenv("TZ", earlier_->c_str(), 1);
        } else {
            unsetenv("TZ");
        }
    }

private:
    std::optional<std::string> earlier_;
};
