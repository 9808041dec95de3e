#pragma once

#include <stdexcept>

namespace rt {

/// The saves cannot be opened or written. The message is one line, meant for the player, and names the file.
class StorageError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace rt
