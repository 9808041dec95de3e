#pragma once

#include <string>
#include <string_view>

/// A new, empty folder that goes with this object.
class TemporaryFolder {
public:
    TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;
    ~TemporaryFolder();

    /// Answers the file's path.
    std::string Write(std::string_view name, std::string_view contents) const;

    const std::string path;
};
