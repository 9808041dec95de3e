#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace rt {

class SaveFolder;

/// Enciphers and authenticates values under this installation's own key, which it makes on first use.
/// A value is tied to its name, so it cannot be moved under another.
class Cipher {
public:
    Cipher(const SaveFolder& folder, std::string_view keyFile);

    std::string Seal(std::string_view name, std::string_view value) const;
    /// Empty when the value was altered, or sealed under another key or name.
    std::optional<std::string> Unseal(std::string_view name, std::string_view sealed) const;

private:
    std::array<unsigned char, 32> key_{};
};

}  // namespace rt
