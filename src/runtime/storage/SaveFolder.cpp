/*
 * Guards one folder of saves with a lock and does the file work that must survive a crash. The
 * constructor makes the folder and holds it open through `descriptor_`, which carries the lock and
 * serves as the base for opening, renaming and deleting files. New contents are written to a draft
 * that Rename puts in place. Unreadable files are moved or copied to a free name and noted in
 * `kept_`, which later calls consult.
 */
#include "runtime/storage/SaveFolder.hpp"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>

#include "runtime/core/Assets.hpp"
#include "runtime/core/Log.hpp"
#include "runtime/storage/StorageError.hpp"

namespace rt {
namespace {

// Takes the error number as an argument so that callers can save `errno` before clean-up changes
// it.
[[noreturn]] void Fail(std::string_view action, std::string_view path, int error) {
    throw StorageError(fmt::format("Cannot {} {}: {}", action, path, std::generic_category().message(error)));
}

}  // namespace

SaveFolder::SaveFolder(std::string path) : path_(std::move(path)) {
    std::error_code error;
    std::filesystem::create_directories(path_, error);
    if (error) Fail("make the save folder", path_, error.value());
    if (access(path_.c_str(), W_OK) != 0) Fail("save in", path_, errno);

    // O_CLOEXEC keeps the descriptor from programs that this process starts; one that inherited it
    // would hold the lock after the game had closed.
    descriptor_ = open(path_.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor_ < 0) Fail("open the save folder", path_, errno);
    // Any other failure means a file system without locks, which is no reason not to play.
    if (flock(descriptor_, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
        // The destructor does not run when the constructor throws, so the descriptor is closed
        // here.
        close(descriptor_);
        throw StorageError(fmt::format(
            "Another copy of the game is using the saves in {}. Close it, or give this one its own --data-dir.",
            path_));
    }
}

// Closing the descriptor also gives up the lock.
SaveFolder::~SaveFolder() { close(descriptor_); }

std::string SaveFolder::PathOf(std::string_view name) const { return std::filesystem::path(path_) / name; }

bool SaveFolder::Has(std::string_view name) const {
    if (access(PathOf(name).c_str(), F_OK) == 0) return true;
    // Only ENOENT counts as absent. Were other errors taken for that, Cipher would make a new key
    // while the old one still exists.
    if (errno != ENOENT) Fail("read", PathOf(name), errno);
    return false;
}

std::string SaveFolder::Read(std::string_view name) const {
    try {
        return ReadFile(PathOf(name));
    } catch (const DataError& error) {
        throw StorageError(error.what());
    }
}

// The contents go to a draft, are flushed, and only then take the final name, so a crash leaves
// either the old file or the whole new one. Only the owner may read or write the file.
void SaveFolder::WritePrivate(std::string_view name, std::string_view contents) const {
    const std::string draft = fmt::format("{}.new", name);
    // Clears a draft left by an interrupted call, on which O_EXCL would fail. Usually there is
    // none, so the result is ignored.
    unlinkat(descriptor_, draft.c_str(), 0);
    const int file = openat(descriptor_, draft.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, S_IRUSR | S_IWUSR);
    if (file < 0) Fail("write", PathOf(name), errno);

    errno = ENOSPC;  // A short write names no reason itself.
    // If 10 of 32 bytes are written, the comparison fails, the flush is skipped and `errno` is
    // still ENOSPC. A failed `write` or `fsync` sets its own reason.
    const bool written = write(file, contents.data(), contents.size()) == std::ssize(contents) && fsync(file) == 0;
    const int error = errno;
    close(file);
    if (!written) Fail("write", PathOf(name), error);
    Rename(draft, std::string(name));
}

std::string SaveFolder::FreeAsideName(std::string_view name) const {
    std::string aside;
    // For "plain.db" this tries "plain.db.unreadable-1", then "-2", and so on until a name is
    // free.
    for (int number = 1; aside.empty() || Has(aside); ++number) aside = fmt::format("{}.unreadable-{}", name, number);
    return aside;
}

void SaveFolder::KeepAside(std::string_view name, std::string_view reason,
                           std::initializer_list<std::string_view> companions,
                           std::span<const std::string> entries) const {
    const std::string aside = FreeAsideName(name);

    // Companions first: one left behind by a crash would be taken for a companion of the file's successor.
    for (const std::string_view suffix : companions) {
        const std::string companion = fmt::format("{}{}", name, suffix);
        // The suffix stays at the end: with "-wal", "plain.db-wal" becomes
        // "plain.db.unreadable-1-wal" and still matches its file.
        if (Has(companion)) Rename(companion, fmt::format("{}{}", aside, suffix));
    }
    Rename(std::string(name), aside);
    log::Warning("{} cannot be read back ({}). It is kept as {}.", PathOf(name), reason, aside);
    // A record without an entry stands for the whole file. Otherwise each entry gets its own
    // record with the same kept name.
    if (entries.empty()) kept_.push_back({.file = std::string(name), .keptAs = aside});
    for (const std::string& entry : entries)
        kept_.push_back({.file = std::string(name), .keptAs = aside, .entry = entry});
}

// Leaves the file in place and keeps at most one new copy of it per run; further damaged entries
// are recorded against the earlier copy. Records without an entry are passed over in that search,
// since they stand for a whole file that was moved away.
void SaveFolder::KeepCopy(std::string_view name, std::string_view entry, std::string_view reason,
                          const std::function<void(const std::string&)>& copyTo) const {
    // A copy made earlier in this run still holds the entry as it was, since only reading it shows the damage.
    const auto earlier =
        std::ranges::find_if(kept_, [name](const KeptFile& kept) { return kept.file == name && !kept.entry.empty(); });
    if (earlier != kept_.end()) {
        log::Warning("{} in {} cannot be read back ({}). The copy kept as {} holds it as it was.", entry, PathOf(name),
                     reason, earlier->keptAs);
        kept_.push_back({.file = std::string(name), .keptAs = earlier->keptAs, .entry = std::string(entry)});
        return;
    }
    const std::string aside = FreeAsideName(name);
    // Creates the file empty first, so that `copyTo` fills one that already has the owner-only
    // permissions.
    WritePrivate(aside, {});
    try {
        copyTo(PathOf(aside));
    } catch (...) {
        // Removes a partial copy, which also frees its name.
        unlinkat(descriptor_, aside.c_str(), 0);
        throw;
    }
    fsync(descriptor_);
    log::Warning("{} in {} cannot be read back ({}). A copy of the file as it was is kept as {}.", entry, PathOf(name),
                 reason, aside);
    kept_.push_back({.file = std::string(name), .keptAs = aside, .entry = std::string(entry)});
}

void SaveFolder::Rename(const std::string& from, const std::string& to) const {
    if (renameat(descriptor_, from.c_str(), descriptor_, to.c_str()) != 0) Fail("rename", PathOf(from), errno);
    // The new name is an entry in the folder, so the folder itself is flushed to bring the rename
    // to the disk.
    fsync(descriptor_);
}

}  // namespace rt
