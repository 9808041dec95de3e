#pragma once

#include <functional>
#include <initializer_list>
#include <memory>
#include <span>
#include <string>
#include <string_view>

#include "runtime/storage/StorageError.hpp"

struct sqlite3;

namespace rt {

/// The file can be reached, but does not hold what was written to it. The message is only the reason.
class DamagedDatabase : public StorageError {
public:
    using StorageError::StorageError;
};

/// One SQLite file, in which a finished transaction survives a crash or a power cut. Failures are `StorageError`s.
class Database {
public:
    using RowReader = std::function<void(std::span<const std::string_view>)>;

    /// Opening changes nothing in a file that exists, and neither does closing it before `BeginWriting`.
    explicit Database(std::string path);

    void BeginWriting();

    /// Runs one statement. Parameters and columns are byte strings.
    void Run(const char* statement, std::initializer_list<std::string_view> parameters = {},
             const RowReader& readRow = {});

    /// Everything that `work` runs takes effect, or nothing does.
    void Transact(const std::function<void()>& work);

private:
    void Check(int status) const;

    std::string path_;
    std::unique_ptr<sqlite3, int (*)(sqlite3*)> connection_;
};

}  // namespace rt
