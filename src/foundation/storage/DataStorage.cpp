/*
 * Passes each read and write to a preference store, with no cache or conversion of its own. The
 * two derived classes differ only in the store that their constructors choose. The base holds a
 * reference, so the store must outlive the storage object.
 */
#include "foundation/storage/DataStorage.hpp"

#include "runtime/storage/Preferences.hpp"

namespace Tolvane {

int PreferenceDataStorage::GetInt(std::string_view key, int defaultValue) const {
    return preferences_.GetInt(key, defaultValue);
}

float PreferenceDataStorage::GetFloat(std::string_view key, float defaultValue) const {
    return preferences_.GetFloat(key, defaultValue);
}

std::string PreferenceDataStorage::GetString(std::string_view key, std::string_view defaultValue) const {
    return preferences_.GetString(key, defaultValue);
}

void PreferenceDataStorage::SetInt(std::string_view key, int value) { preferences_.SetInt(key, value); }

void PreferenceDataStorage::SetFloat(std::string_view key, float value) { preferences_.SetFloat(key, value); }

void PreferenceDataStorage::SetString(std::string_view key, std::string_view value) {
    preferences_.SetString(key, value);
}

// The answer must be passed on as it is: on false, SavedRecord stops saving, so that the text it
// could not read is not overwritten.
bool PreferenceDataStorage::KeepCopy(std::string_view key, std::string_view reason) {
    return preferences_.KeepCopy(key, reason);
}

LocalDataStorage::LocalDataStorage() : PreferenceDataStorage(rt::Preferences::Plain()) {}

LocalEncryptedDataStorage::LocalEncryptedDataStorage() : PreferenceDataStorage(rt::Preferences::Enciphered()) {}

}  // namespace Tolvane
