/*
 * Serves byte strings from memory and mirrors them in one SQLite file. Opening reads all rows,
 * unsealing them if there is a cipher; if the file proves damaged, it is moved aside and a new one
 * is filled with the rows that were read. Changes go to the map at once and only note their key;
 * the file follows when Commit writes the noted keys in one transaction. The folder and the cipher
 * are borrowed, so both must outlive the store.
 */
#include "runtime/storage/Store.hpp"

#include <fmt/core.h>

#include <filesystem>

#include "runtime/storage/Cipher.hpp"
#include "runtime/storage/SaveFolder.hpp"

namespace rt {
namespace {

/// Builds the file under another name first, so that a store without its table can only be a damaged one.
void CreateStore(const SaveFolder& folder, std::string_view file) {
    const std::string draft = fmt::format("{}.new", file);
    // The empty file exists before SQLite opens it, so it has the private permissions and not
    // SQLite's defaults.
    folder.WritePrivate(draft, {});
    {
        // The inner scope closes the connection before the rename, so SQLite never has the file
        // open under a name that is gone.
        Database database(folder.PathOf(draft));
        database.Run("PRAGMA journal_mode = OFF");
        database.Run("CREATE TABLE entries (key BLOB PRIMARY KEY, value BLOB NOT NULL) WITHOUT ROWID");
    }
    folder.Rename(draft, std::string(file));
}

}  // namespace

Store::Store(const SaveFolder& folder, std::string_view file, const Cipher* cipher)
    : folder_(folder), file_(file), path_(folder.PathOf(file)), cipher_(cipher) {
    if (folder.Has(file)) {
        try {
            Load();
        } catch (const DamagedDatabase& damage) {
            // Closes the damaged file before it is renamed; the empty optional also makes the code
            // below create a new one.
            database_.reset();
            // The entries lost are worth naming only beside those that were read: a lost key loses them all.
            const std::span<const std::string> lost = values_.empty() ? std::span<const std::string>() : unreadable_;
            // A log or journal left under the old name could be applied to the new file, so both
            // move along.
            folder.KeepAside(file, damage.what(), {"-wal", "-journal"}, lost);
            // The new file starts empty, so each salvaged entry counts as changed and the Commit
            // at the end of the constructor writes it.
            for (const auto& [key, value] : values_) changedKeys_.insert(key);
        }
    }
    if (!database_) {
        CreateStore(folder, file);
        database_.emplace(path_);
    }
    database_->BeginWriting();
    Commit();
}

void Store::Load() {
    // SQLite would take an empty file for a new one and delete its log.
    if (std::error_code ignored; std::filesystem::is_empty(path_, ignored)) throw DamagedDatabase("it is empty");
    database_.emplace(path_);

    database_->Run("SELECT key, value FROM entries", {}, [&](std::span<const std::string_view> row) {
        std::optional<std::string> value = cipher_ ? cipher_->Unseal(row[0], row[1]) : std::string(row[1]);
        if (value) {
            values_.emplace(row[0], std::move(*value));
        } else {
            unreadable_.emplace_back(row[0]);
        }
    });
    // Thrown only after the whole scan, so that values_ already holds each readable entry for the
    // constructor to salvage.
    if (!unreadable_.empty()) {
        throw DamagedDatabase(fmt::format("{} of its entries were altered, or its key was lost", unreadable_.size()));
    }
    // With a limit of 1 the check stops at the first problem; a sound file yields the single row
    // "ok".
    database_->Run("PRAGMA integrity_check(1)", {}, [](std::span<const std::string_view> row) {
        if (row[0] != "ok") throw DamagedDatabase("its structure is damaged");
    });
}

// The pointer leads into the map: it stays valid until that key is removed, and a later Set
// changes the string behind it.
const std::string* Store::Find(std::string_view key) const {
    const auto found = values_.find(key);
    return found == values_.end() ? nullptr : &found->second;
}

void Store::Set(std::string_view key, std::string value) {
    if (const std::string* present = Find(key); present && *present == value) return;
    values_.insert_or_assign(std::string(key), std::move(value));
    changedKeys_.emplace(key);
}

void Store::Remove(std::string_view key) {
    if (values_.erase(std::string(key)) > 0) changedKeys_.emplace(key);
}

void Store::Commit() {
    if (changedKeys_.empty()) return;
    try {
        database_->Transact([this] {
            for (const std::string& key : changedKeys_) Write(key);
        });
    } catch (const DamagedDatabase& damage) {
        throw StorageError(fmt::format("Cannot use {}: {}", path_, damage.what()));
    }
    // Reached only if the transaction went through; after an exception the keys stay noted for the
    // next call.
    changedKeys_.clear();
}

void Store::KeepCopy(std::string_view key, std::string_view reason) {
    folder_.KeepCopy(file_, key, reason, [this](const std::string& path) {
        std::string quoted;
        // Doubles each single quote, as an SQL string literal needs: a folder named it's is
        // written it''s.
        for (const char letter : path) quoted.append(letter == '\'' ? 2 : 1, letter);
        try {
            database_->Run(fmt::format("VACUUM INTO '{}'", quoted).c_str());
        } catch (const DamagedDatabase& damage) {
            throw StorageError(fmt::format("Cannot copy {}: {}", path_, damage.what()));
        }
    });
}

// The map decides what is written: a key that is noted but no longer in it was removed, so its row
// goes.
void Store::Write(const std::string& key) {
    if (const std::string* value = Find(key)) {
        database_->Run("REPLACE INTO entries VALUES (?, ?)", {key, cipher_ ? cipher_->Seal(key, *value) : *value});
    } else {
        database_->Run("DELETE FROM entries WHERE key = ?", {key});
    }
}

}  // namespace rt
