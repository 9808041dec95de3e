/*
 * Stores typed values as marked text in two stores that share one save folder. A getter looks up
 * the key, checks the mark and parses the rest, or gives the fallback. A setter changes the store
 * in memory and then commits, and Commit turns a storage failure into a log line, a signal and a
 * false result. All shared state lives in one `Saves` object, made at first use.
 */
#include "runtime/storage/Preferences.hpp"

#include <optional>

#include "runtime/core/Global.hpp"
#include "runtime/core/Log.hpp"
#include "runtime/os/System.hpp"
#include "runtime/storage/Cipher.hpp"
#include "runtime/storage/SaveFolder.hpp"
#include "runtime/storage/StorageError.hpp"
#include "runtime/storage/Store.hpp"
#include "runtime/text/Strings.hpp"

namespace rt {
namespace {

// A value is stored as text behind the mark of its kind.
constexpr std::string_view kInt = "i:";
constexpr std::string_view kFloat = "f:";
constexpr std::string_view kString = "s:";

// With "i:42" stored, kind "i:" gives "42" and kind "f:" gives nothing. The result points into the
// store's own string, so it must be used before that key changes.
std::optional<std::string_view> FindOfKind(const Store& store, std::string_view key, std::string_view kind) {
    const std::string* stored = store.Find(key);
    if (!stored || !stored->starts_with(kind)) return std::nullopt;
    return std::string_view(*stored).substr(kind.size());
}

// The order matters: the cipher and both stores use the folder, and one store keeps a pointer to
// the cipher. Members are destroyed in reverse, so `writeFailed` is gone before the stores' last
// commits.
struct Saves {
    SaveFolder folder{os::RunDataFolder()};
    Cipher cipher{folder, "enciphered.key"};
    Preferences plain{std::make_unique<Store>(folder, "plain.db", nullptr)};
    Preferences enciphered{std::make_unique<Store>(folder, "enciphered.db", &cipher)};
    Signal<> writeFailed;
};

}  // namespace

Preferences& Preferences::Plain() { return Global<Saves>().plain; }

Preferences& Preferences::Enciphered() { return Global<Saves>().enciphered; }

void Preferences::Open() { Global<Saves>(); }

Signal<>& Preferences::OnWriteFailed() { return Global<Saves>().writeFailed; }

const std::vector<KeptFile>& Preferences::GetKeptFiles() { return Global<Saves>().folder.GetKept(); }

Preferences::Preferences(std::unique_ptr<Store> store) : store_(std::move(store)) {}

Preferences::~Preferences() {
    // A last try for changes that the disk refused. As `failing_` is already true here, Commit
    // does not raise the signal again.
    if (failing_) Commit();
}

int Preferences::GetInt(std::string_view key, int fallback) const {
    return ParseInt(FindOfKind(*store_, key, kInt).value_or("")).value_or(fallback);
}

float Preferences::GetFloat(std::string_view key, float fallback) const {
    return ParseFloat(FindOfKind(*store_, key, kFloat).value_or("")).value_or(fallback);
}

std::string Preferences::GetString(std::string_view key, std::string_view fallback) const {
    // A stored empty text is found as "s:" and comes back empty, not as the fallback.
    return std::string(FindOfKind(*store_, key, kString).value_or(fallback));
}

bool Preferences::SetInt(std::string_view key, int value) {
    store_->Set(key, fmt::format("{}{}", kInt, value));
    return Commit();
}

bool Preferences::SetFloat(std::string_view key, float value) {
    // The shortest text that reads back as the same float, so 0.1f is stored as "f:0.1".
    store_->Set(key, fmt::format("{}{}", kFloat, value));
    return Commit();
}

bool Preferences::SetString(std::string_view key, std::string_view value) {
    store_->Set(key, fmt::format("{}{}", kString, value));
    return Commit();
}

// True for a value of any kind, so a getter of another kind can still give its fallback.
bool Preferences::Has(std::string_view key) const { return store_->Find(key) != nullptr; }

bool Preferences::Remove(std::string_view key) {
    store_->Remove(key);
    return Commit();
}

bool Preferences::KeepCopy(std::string_view key, std::string_view reason) {
    try {
        store_->KeepCopy(key, reason);
        return true;
    } catch (const StorageError& error) {
        log::Error("{}", error.what());
        // Raised for each copy that fails, whatever `failing_` says.
        OnWriteFailed()();
        return false;
    }
}

bool Preferences::Commit() {
    try {
        store_->Commit();
        failing_ = false;
        return true;
    } catch (const StorageError& error) {
        log::Error("{}", error.what());
    }
    // Raised only when writing starts to fail: in the run fail, fail, success, fail it is raised
    // by the first and the last. The flag is set beforehand, so a handler that changes a
    // preference of this store does not raise it again.
    if (!std::exchange(failing_, true)) OnWriteFailed()();
    return false;
}

}  // namespace rt
