#pragma once

#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/storage/Database.hpp"

namespace rt {

class Cipher;
class SaveFolder;

/// Byte strings by key: all of them in memory, and in one file of the save folder. A file that is not wholly
/// readable is kept aside, and a new one starts with the entries that could be read.
class Store {
public:
    /// Without a cipher the values are stored as they are.
    Store(const SaveFolder& folder, std::string_view file, const Cipher* cipher);

    const std::string* Find(std::string_view key) const;
    void Set(std::string_view key, std::string value);
    void Remove(std::string_view key);

    /// Writes all changes together. After a `StorageError` they wait for the next call.
    void Commit();

    /// Keeps a copy of the file as it is now, because the value of `key` cannot be used. Throws a `StorageError`.
    void KeepCopy(std::string_view key, std::string_view reason);

private:
    void Load();
    void Write(const std::string& key);

    const SaveFolder& folder_;
    std::string file_;
    std::string path_;
    const Cipher* cipher_;
    std::optional<Database> database_;
    std::map<std::string, std::string, std::less<>> values_;
    std::set<std::string, std::less<>> changedKeys_;
    /// The keys of the entries that `Load` found altered.
    std::vector<std::string> unreadable_;
};

}  // namespace rt
