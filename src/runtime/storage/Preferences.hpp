#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/core/Signal.hpp"
#include "runtime/storage/SaveFolder.hpp"

namespace rt {

class Store;

/// Integers, floats and texts by key, kept from one run to the next. A key holds one value: reading it as another
/// kind gives the fallback.
///
/// A change is on the disk when its call returns true. When the disk refuses it, the call logs that and returns false;
/// the change still holds for this run and is written with the next one, so a full disk never interrupts a purchase.
class Preferences {
public:
    /// The two stores of this run's data folder. Their keys are separate.
    static Preferences& Plain();
    static Preferences& Enciphered();

    /// Opens both stores now instead of at their first use. Throws a `StorageError` when the folder cannot be used.
    static void Open();

    /// Raised when a store's changes stop reaching the disk.
    static Signal<>& OnWriteFailed();

    /// The files that this run found unreadable and kept aside, oldest first.
    static const std::vector<KeptFile>& GetKeptFiles();

    explicit Preferences(std::unique_ptr<Store> store);
    ~Preferences();

    int GetInt(std::string_view key, int fallback = 0) const;
    float GetFloat(std::string_view key, float fallback = 0) const;
    std::string GetString(std::string_view key, std::string_view fallback = {}) const;

    bool SetInt(std::string_view key, int value);
    bool SetFloat(std::string_view key, float value);
    bool SetString(std::string_view key, std::string_view value);

    bool Has(std::string_view key) const;
    bool Remove(std::string_view key);

    /// Keeps a copy of the store's file as it is now beside it, because the value of `key` cannot be used. Answers
    /// whether the copy was made; when the disk refuses it, that is logged.
    bool KeepCopy(std::string_view key, std::string_view reason);

private:
    bool Commit();

    std::unique_ptr<Store> store_;
    bool failing_ = false;
};

}  // namespace rt
