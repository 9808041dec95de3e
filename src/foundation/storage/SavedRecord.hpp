#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>

#include "foundation/storage/DataStorage.hpp"
#include "runtime/json/JsonRecord.hpp"

namespace Tolvane {

/// One record in memory, with its JSON text under a key of a storage. Using it before `Load` throws.
template <class T>
class SavedRecord {
public:
    SavedRecord(IDataStorage& storage, std::string_view key) : storage_(storage), key_(key) {}

    /// Answers whether the record starts as a new player's: with nothing saved yet, or with a text that cannot be
    /// read. Such a text is kept in a copy of the storage's file, and then replaced by that of a new record, so that
    /// the next start does not find it again. When no copy can be made, nothing is saved over it in this run.
    bool Load() {
        constexpr std::string_view kNothingSaved = "{}";
        const std::string source = "saved record \"" + key_ + "\"";
        const std::string text = storage_.GetString(key_, kNothingSaved);
        try {
            record_ = rt::ParseJson<T>(text, source);
            return text == kNothingSaved;
        } catch (const rt::JsonError& error) {
            // Without a copy, the text stays where it is, and so does the new record for this run.
            isUnreadable_ = true;
            isHeld_ = !storage_.KeepCopy(key_, error.what());
            if (!isHeld_) storage_.SetString(key_, kNothingSaved);
            record_ = rt::ParseJson<T>(kNothingSaved, source);
            return true;
        }
    }

    /// Whether `Load` found a text that it could not read: the record starts as new, but the player is not new.
    bool WasUnreadable() const { return isUnreadable_; }

    void Save() const {
        if (!isHeld_) storage_.SetString(key_, rt::DumpJson(**this));
    }

    /// Sets one member and saves, unless it already has that value. Answers whether it changed.
    template <class Value>
    bool Change(Value T::* member, const std::type_identity_t<Value>& value) {
        if ((**this).*member == value) return false;
        (**this).*member = value;
        Save();
        return true;
    }

    T& operator*() { return record_ ? *record_ : ThrowNotLoaded(); }
    const T& operator*() const { return record_ ? *record_ : ThrowNotLoaded(); }
    T* operator->() { return &**this; }
    const T* operator->() const { return &**this; }

private:
    [[noreturn]] T& ThrowNotLoaded() const { throw std::logic_error("The record " + key_ + " has not been loaded"); }

    IDataStorage& storage_;
    std::string key_;
    std::optional<T> record_;
    bool isHeld_ = false;
    bool isUnreadable_ = false;
};

}  // namespace Tolvane
