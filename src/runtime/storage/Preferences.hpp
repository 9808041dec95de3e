#pragma once

#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>

namespace rt {

/// The saves cannot be opened or written. The message is one line, meant for the player, and names the file.
class StorageError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Integers, floats and texts by key, kept from one run to the next. A key holds one value: reading it as another
/// kind gives the fallback. A write is on the disk when it returns, or throws a `StorageError` and changes nothing.
class Preferences {
public:
    /// The two stores of this run's data folder. Their keys are separate.
    static Preferences& Plain();
    static Preferences& Enciphered();

    /// Opens both stores now instead of at their first use, so that a program can refuse to start when that fails.
    static void Open();

    class Table;
    explicit Preferences(std::unique_ptr<Table> table);
    ~Preferences();

    int GetInt(std::string_view key, int fallback = 0) const;
    float GetFloat(std::string_view key, float fallback = 0) const;
    std::string GetString(std::string_view key, std::string_view fallback = {}) const;

    void SetInt(std::string_view key, int value);
    void SetFloat(std::string_view key, float value);
    void SetString(std::string_view key, std::string_view value);

    bool Has(std::string_view key) const;
    void Remove(std::string_view key);

private:
    std::unique_ptr<Table> table_;
};

}  // namespace rt
