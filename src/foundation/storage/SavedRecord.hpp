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

    /// Answers whether this is the first run, with nothing saved yet. A text that does not parse is left as it is, and
    /// the error names its key.
    bool Load() {
        constexpr std::string_view kNothingSaved = "{}";
        const std::string text = storage_.GetString(key_, kNothingSaved);
        record_ = rt::ParseJson<T>(text, "saved record \"" + key_ + "\"");
        return text == kNothingSaved;
    }

    void Save() const { storage_.SetString(key_, rt::DumpJson(**this)); }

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
};

}  // namespace Tolvane
