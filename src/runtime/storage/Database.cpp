/*
 * Wraps one SQLite connection so that errors become exceptions and statements are always
 * finalized. Opening prepares the connection without changing an existing file, and BeginWriting
 * then switches it to durable writing. Statements go through Run, alone or grouped by Transact,
 * and Check sorts failures into damaged files and other trouble.
 */
#include "runtime/storage/Database.hpp"

#include <fmt/core.h>
#include <sqlite3.h>

#include <vector>

namespace rt {

Database::Database(std::string path) : path_(std::move(path)), connection_(nullptr, sqlite3_close) {
    sqlite3* opened = nullptr;
    const int status = sqlite3_open_v2(path_.c_str(), &opened, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    // Taken over before the check, because SQLite can hand out a connection even when opening
    // fails. It must still be closed, and Check reads its message.
    connection_.reset(opened);
    Check(status);
    // SQLite may fall back to read-only access without reporting an error.
    if (sqlite3_db_readonly(opened, "main") == 1) throw StorageError(fmt::format("{} is read-only", path_));
    // Closing would otherwise move a leftover log into the database file. BeginWriting lifts this.
    sqlite3_db_config(opened, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    Run("PRAGMA locking_mode = EXCLUSIVE");  // Spares the shared-memory file, which a full disk could not hold.
}

void Database::BeginWriting() {
    Run("PRAGMA journal_mode = WAL");
    Run("PRAGMA synchronous = FULL");
    sqlite3_db_config(connection_.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
}

void Database::Run(const char* statement, std::initializer_list<std::string_view> parameters,
                   const RowReader& readRow) {
    sqlite3_stmt* prepared = nullptr;
    Check(sqlite3_prepare_v2(connection_.get(), statement, -1, &prepared, nullptr));
    const std::unique_ptr<sqlite3_stmt, decltype(&sqlite3_finalize)> finalizer(prepared, sqlite3_finalize);

    int position = 0;
    for (const std::string_view bytes : parameters) {
        // Positions count from 1. SQLITE_STATIC means that the bytes are not copied, so they must
        // outlive the statement, which ends with this call.
        Check(sqlite3_bind_blob64(prepared, ++position, bytes.data(), bytes.size(), SQLITE_STATIC));
    }

    int status = sqlite3_step(prepared);
    for (; status == SQLITE_ROW; status = sqlite3_step(prepared)) {
        std::vector<std::string_view> columns;
        for (int column = 0; column < sqlite3_column_count(prepared); ++column) {
            const auto* bytes = static_cast<const char*>(sqlite3_column_blob(prepared, column));
            columns.emplace_back(bytes, sqlite3_column_bytes(prepared, column));
        }
        if (readRow) readRow(columns);
    }
    Check(status);
}

void Database::Transact(const std::function<void()>& work) {
    // Takes the write lock at once. It stands outside the `try`, so a failed BEGIN triggers no
    // rollback; a nested call fails here, since SQLite does not nest BEGIN.
    Run("BEGIN IMMEDIATE");
    try {
        work();
        Run("COMMIT");
    } catch (...) {
        // Unchecked: after some errors SQLite has already rolled back.
        sqlite3_exec(connection_.get(), "ROLLBACK", nullptr, nullptr, nullptr);
        throw;
    }
}

// Must follow the failing call directly, since the message belongs to the connection's latest
// error. A full disk, for one, gives a plain StorageError with the path.
void Database::Check(int status) const {
    if (status == SQLITE_OK || status == SQLITE_DONE) return;
    const char* reason = sqlite3_errmsg(connection_.get());
    // Our statements are fixed, so a general error means that the file's table is not the one that we made.
    if (status == SQLITE_CORRUPT || status == SQLITE_NOTADB || status == SQLITE_ERROR) throw DamagedDatabase(reason);
    throw StorageError(fmt::format("Cannot use {}: {}", path_, reason));
}

}  // namespace rt
