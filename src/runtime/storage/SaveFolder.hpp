#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

namespace rt {

/// The folder of the saves, made if need be and locked against other processes for as long as this lives.
/// Every failure is a `StorageError`.
class SaveFolder {
public:
    explicit SaveFolder(std::string path);
    SaveFolder(const SaveFolder&) = delete;
    SaveFolder& operator=(const SaveFolder&) = delete;
    ~SaveFolder();

    std::string PathOf(std::string_view name) const;
    bool Has(std::string_view name) const;
    std::string Read(std::string_view name) const;

    /// Writes a file that only the user can read. It appears whole or not at all.
    void WritePrivate(std::string_view name, std::string_view contents) const;

    void Rename(const std::string& from, const std::string& to) const;

    /// Renames a file that cannot be read back, so that nothing overwrites it, and logs where it went.
    /// Files named like it plus one of the `companions` go with it.
    void KeepAside(std::string_view name, std::string_view reason,
                   std::initializer_list<std::string_view> companions = {}) const;

private:
    std::string path_;
    int descriptor_ = -1;
};

}  // namespace rt
