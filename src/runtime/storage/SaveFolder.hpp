#pragma once

#include <functional>
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace rt {

/// A file of the saves that could not be read back, and the name under which it is kept.
struct KeptFile {
    std::string file;
    std::string keptAs;
    /// The entry that could not be read, when the rest of the file could.
    std::string entry;
};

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
    /// Files named like it plus one of the `companions` go with it. `entries` names what of it was lost, when the rest
    /// of it could be read; without them the whole file stands for what was lost.
    void KeepAside(std::string_view name, std::string_view reason,
                   std::initializer_list<std::string_view> companions = {},
                   std::span<const std::string> entries = {}) const;

    /// Keeps a copy of a file whose `entry` cannot be read back, under the name that `KeepAside` would give it, unless
    /// this run has already made one. `copyTo` writes the copy into the empty file at the path that it is handed.
    void KeepCopy(std::string_view name, std::string_view entry, std::string_view reason,
                  const std::function<void(const std::string&)>& copyTo) const;

    /// What this folder has kept aside since it was opened, oldest first.
    const std::vector<KeptFile>& GetKept() const { return kept_; }

private:
    std::string FreeAsideName(std::string_view name) const;

    std::string path_;
    int descriptor_ = -1;
    mutable std::vector<KeptFile> kept_;
};

}  // namespace rt
