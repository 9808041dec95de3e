/*
 * Saves preferences in the plain and the enciphered store, then restarts the runtime so that
 * values have to come back from disk. Between the two, tests damage files, alter rows, fill the
 * disk, take the folder or kill the saving process. They check what is still readable, what is
 * kept aside and what is reported. The files are changed after a restart and before the first use
 * of a store, since that use is what opens them.
 */
#include <gmock/gmock.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <map>

#include "runtime/core/Assets.hpp"
#include "runtime/core/Random.hpp"
#include "runtime/storage/Database.hpp"
#include "runtime/storage/Preferences.hpp"
#include "runtime/storage/SaveFolder.hpp"
#include "runtime/text/Strings.hpp"
#include "support/FullDisk.hpp"
#include "support/RuntimeTest.hpp"

namespace rt {
namespace {

namespace fs = std::filesystem;

class PreferencesTest : public RuntimeTest {
protected:
    std::string PathOf(const std::string& name) const { return options.dataFolder + "/" + name; }

    // Leaves known values in both stores and a fresh runtime that has not opened them yet, so the
    // caller can change the files before the next read.
    void SaveAndClose() {
        Preferences::Plain().SetInt("count", 3);
        Preferences::Enciphered().SetString("wallet", "five thousand coins");
        Preferences::Enciphered().SetInt("level", 9);
        RestartRuntime();
    }
};

TEST_F(PreferencesTest, ValuesSurviveARestartInTheirOwnStoreAndKind) {
    Preferences::Plain().SetFloat("share", 0.1f);
    Preferences::Plain().SetString("empty", "");
    Preferences::Plain().SetInt("gone", 1);
    Preferences::Plain().Remove("gone");
    SaveAndClose();

    EXPECT_EQ(Preferences::Plain().GetInt("count"), 3);
    EXPECT_EQ(Preferences::Plain().GetFloat("share"), 0.1f);
    // A stored empty string counts as a value; the fallback is for a missing key or, as in the
    // next check, for a value of another kind.
    EXPECT_EQ(Preferences::Plain().GetString("empty", "fallback"), "");
    EXPECT_EQ(Preferences::Plain().GetString("count", "fallback"), "fallback");
    EXPECT_FALSE(Preferences::Plain().Has("gone"));
    EXPECT_FALSE(Preferences::Plain().Has("wallet"));
    EXPECT_EQ(Preferences::Enciphered().GetString("wallet"), "five thousand coins");

    // Searches the raw bytes of each file in the folder, so a readable copy of the wallet in any
    // side file would be found too.
    for (const auto& file : fs::directory_iterator(options.dataFolder)) {
        EXPECT_EQ(ReadFile(file.path()).find("thousand"), std::string::npos) << file.path();
    }
    EXPECT_EQ(fs::status(PathOf("enciphered.key")).permissions(), fs::perms::owner_read | fs::perms::owner_write);
}

TEST_F(PreferencesTest, AnUnreadableStoreIsKeptAsideUnchanged) {
    const std::string store = PathOf("enciphered.db");
    // The first three spoil the store itself. The last two leave it whole but take away or cut
    // short the key, without which it is just as unreadable.
    const std::function<void()> mishaps[] = {
        [&] { fs::resize_file(store, 0); },
        [&] { fs::resize_file(store, fs::file_size(store) / 2 + 7); },
        [&] { std::ofstream(store) << "This is something else entirely, and long enough to have a header."; },
        [&] { fs::remove(PathOf("enciphered.key")); },
        [&] { fs::resize_file(PathOf("enciphered.key"), 5); },
    };
    // Each round writes a new store and loses it again. Earlier copies stay in the folder, so the
    // numbers have to rise from 1 to 5 without overwriting one.
    for (int number = 1; const auto& mishap : mishaps) {
        SaveAndClose();
        mishap();
        // Read before the store is opened again, because opening it moves the damaged file aside.
        const std::string damaged = ReadFile(store);
        const std::string aside = "enciphered.db.unreadable-" + std::to_string(number++);

        EXPECT_EQ(Preferences::Enciphered().GetInt("level", -1), -1) << aside;
        EXPECT_EQ(Preferences::Plain().GetInt("count"), 3);
        EXPECT_EQ(ReadFile(PathOf(aside)), damaged);
        EXPECT_TRUE(WasLogged(aside));
        // Nothing of it could be read, so the whole file stands for what was lost.
        ASSERT_FALSE(Preferences::GetKeptFiles().empty());
        EXPECT_EQ(Preferences::GetKeptFiles().back().entry, "") << aside;
    }
}

TEST_F(PreferencesTest, AValueMovedUnderAnotherKeyIsRejectedAndTheRestIsKept) {
    SaveAndClose();
    {
        // The inner block closes this connection before Preferences opens the same file.
        Database store(PathOf("enciphered.db"));
        store.BeginWriting();
        // The enciphered value moves unchanged to another key. That it is refused there shows that
        // a value is bound to the key it was saved under.
        store.Run("UPDATE entries SET key = ? WHERE key = ?", {"gems", "level"});
    }
    EXPECT_FALSE(Preferences::Enciphered().Has("gems"));
    // The store is opened a second time, and that must not set another copy aside: "unreadable-1"
    // exists and "unreadable-2" does not.
    RestartRuntime();
    EXPECT_EQ(Preferences::Enciphered().GetString("wallet"), "five thousand coins");
    EXPECT_TRUE(fs::exists(PathOf("enciphered.db.unreadable-1")));
    EXPECT_FALSE(fs::exists(PathOf("enciphered.db.unreadable-2")));
}

TEST_F(PreferencesTest, AnAlteredEntryIsNamedAsWhatWasLost) {
    SaveAndClose();
    {
        Database store(PathOf("enciphered.db"));
        store.BeginWriting();
        // Adds one character to the stored value and leaves its key readable, so the loss can be
        // put down to "level" by name.
        store.Run("UPDATE entries SET value = value || 'x' WHERE key = ?", {"level"});
    }
    RestartRuntime();
    EXPECT_EQ(Preferences::Enciphered().GetString("wallet"), "five thousand coins");
    EXPECT_FALSE(Preferences::Enciphered().Has("level"));
    // The player is told of the level alone, not of everything that the file holds.
    EXPECT_THAT(Preferences::GetKeptFiles(),
                testing::ElementsAre(testing::AllOf(testing::Field(&KeptFile::entry, "level"),
                                                    testing::Field(&KeptFile::keptAs, "enciphered.db.unreadable-1"))));
}

TEST_F(PreferencesTest, AFailedWriteIsReportedAndMadeUpForLater) {
    int reports = 0;
    Preferences::OnWriteFailed().Add([&] { ++reports; });
    bool saved = true;
    {
        const FullDisk full;
        Preferences::Plain().SetInt("first", 1);
        // Only the second result is kept: both writes fail, but the two failures in a row must
        // make a single report.
        saved = Preferences::Plain().SetInt("second", 2);
    }
    EXPECT_FALSE(saved);
    EXPECT_EQ(reports, 1);
    EXPECT_TRUE(WasLogged("plain.db"));
    // The value is still served in this run although it never reached the disk.
    EXPECT_EQ(Preferences::Plain().GetInt("first"), 1);

    // The first write that succeeds has to carry the failed ones with it, which the restart then
    // proves by reading "first" from disk.
    EXPECT_TRUE(Preferences::Plain().SetInt("third", 3));
    RestartRuntime();
    EXPECT_EQ(Preferences::Plain().GetInt("first"), 1);
}

TEST_F(PreferencesTest, AFolderThatIsTakenOrUnusableIsRefused) {
    using testing::HasSubstr, testing::ThrowsMessage;
    {
        // Holds the folder as a second running copy would. It lets go at the end of the block,
        // after which Open has to succeed.
        const SaveFolder otherCopy(options.dataFolder);
        EXPECT_THAT(Preferences::Open, ThrowsMessage<StorageError>(HasSubstr("Another copy")));
    }
    EXPECT_NO_THROW(Preferences::Open());

    // The data folder would lie beneath a plain file, so it can't be created.
    options.dataFolder = folder.Write("file", "") + "/data";
    RestartRuntime();
    EXPECT_THAT(Preferences::Open, ThrowsMessage<StorageError>(HasSubstr(options.dataFolder)));
}

TEST_F(PreferencesTest, AReadOnlyFolderIsRefusedAndLeftAsItIs) {
    SaveAndClose();
    // Ends the runtime first, so that nothing of it still writes to the folder while the contents
    // are noted.
    runtime.reset();
    std::map<std::string, std::string> before;
    for (const auto& file : fs::directory_iterator(options.dataFolder)) before[file.path()] = ReadFile(file.path());
    // The ordinary user has to pass through the outer folder to reach the data folder, or the
    // attempt would fail for the wrong reason.
    fs::permissions(folder.path, fs::perms::owner_all | fs::perms::group_exec | fs::perms::others_exec);
    fs::permissions(options.dataFolder,
                    fs::perms::owner_read | fs::perms::owner_exec | fs::perms::others_read | fs::perms::others_exec);

    // The superuser may write anywhere, so a child that plays as an ordinary user tries instead.
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // The group has to change first, since a process that has given up the superuser may no
        // longer change it. Exit code 2 means that the switch failed.
        if (geteuid() == 0 && (setgid(65534) != 0 || setuid(65534) != 0)) _exit(2);
        // The child leaves by _exit on each path here, so it never runs the rest of the test or
        // the parent's exit handlers. Code 0 is the expected refusal, 1 means that the folder was
        // accepted, and 3 that the message was a different one.
        try {
            runtime.emplace(options);
            Preferences::Open();
        } catch (const StorageError& error) {
            _exit(std::string(error.what()).find("Cannot save in " + options.dataFolder) == 0 ? 0 : 3);
        }
        _exit(1);
    }
    int status = 0;
    waitpid(child, &status, 0);
    // Writing is allowed again before the runtime comes back on this folder.
    fs::permissions(options.dataFolder, fs::perms::owner_all);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;

    std::map<std::string, std::string> after;
    for (const auto& file : fs::directory_iterator(options.dataFolder)) after[file.path()] = ReadFile(file.path());
    // Comparing whole maps also catches a file that was added or removed, not just changed
    // contents.
    EXPECT_EQ(after, before);
    runtime.emplace(options);
}

/// Saves rising numbers for ever, and tells the pipe of each one that is done.
[[noreturn]] void KeepSaving(int pipe) {
    // Goes on from the stored number, so the count rises across kills.
    Preferences& store = Preferences::Enciphered();
    for (int number = store.GetInt("number") + 1;; ++number) {
        // The number goes into the pipe only once SetInt has reported success, so whatever the
        // parent reads there was confirmed as saved.
        if (!store.SetInt("number", number) || write(pipe, &number, sizeof number) < 0) _exit(1);
    }
}

// TOLVANE_KILLS sets the number of rounds, for a long run.
TEST_F(PreferencesTest, BeingKilledLosesAtMostTheWriteInProgress) {
    const char* wanted = std::getenv("TOLVANE_KILLS");
    const int rounds = ParseInt(wanted ? wanted : "").value_or(25);
    // The fixed seed gives the same series of delays in each run.
    Random random(1);
    int confirmed = 0;
    for (int round = 0; round < rounds; ++round) {
        int ends[2];
        ASSERT_EQ(pipe(ends), 0);
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) KeepSaving(ends[1]);
        // The parent has to close its own writing end, or the draining loop below would wait for
        // ever instead of seeing the pipe end with the child.
        close(ends[1]);
        // Every other kill waits for the saving to begin, however slow the machine; the rest may hit the opening.
        if (round % 2 == 1) ASSERT_GT(read(ends[0], &confirmed, sizeof confirmed), 0);
        usleep(random.Below(20'000));
        kill(child, SIGKILL);
        waitpid(child, nullptr, 0);
        // Empties the pipe and keeps the last number. If the child sent none, `confirmed` keeps
        // its value from before.
        for (int number = 0; read(ends[0], &number, sizeof number) > 0;) confirmed = number;
        close(ends[0]);

        const int found = Preferences::Enciphered().GetInt("number");
        // The child can die between saving a number and reporting it. With 41 confirmed, the store
        // may hold 41 or 42, but neither less nor more.
        ASSERT_THAT(found, testing::AnyOf(confirmed, confirmed + 1));
        confirmed = found;
        // Closes the store in the parent, so that the next child can open it.
        RestartRuntime();
    }
    EXPECT_GT(confirmed, 0);
    EXPECT_FALSE(WasLogged("cannot be read back"));
}

}  // namespace
}  // namespace rt
