/*
 * Exercises the settings store on real files: typed values, awkward text, a second process,
 * damaged files, locks, read-only folders and access rights. Many tests write with one store, let
 * it close and read with a new one, so that the values must come from disk. A helper program plays
 * the other process, and a raw SQLite connection plays the one holding a lock. A damaged file is
 * moved aside and replaced, while a locked or read-only one must stay where it is.
 */
#include "platform/settings_store.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <cstdio>
#include <fstream>
#include <iterator>
#include <thread>

#include "platform/files.h"
#include "platform/log.h"
#include "platform/services_for_tests.h"

namespace {
namespace fs = std::filesystem;
using platform::SettingsStore;

// Gives each test its own data folder and silences the log echo, which is switched back on
// afterwards because the setting outlives the test. The helpers find the database, list the copies
// moved aside, read raw bytes and run the second process.
class SettingsStoreTest : public ::testing::Test {
  protected:
    void SetUp() override {
        platform::reset_services_for_tests(
            ::testing::UnitTest::GetInstance()->current_test_info()->name());
        platform::log::set_echo(false);
        folder = platform::files::data_folder();
    }
    void TearDown() override { platform::log::set_echo(true); }

    fs::path db_file() const { return folder / SettingsStore::file_name; }
    std::vector<fs::path> set_aside_files() const {
        std::vector<fs::path> found;
        for (const auto& entry : fs::directory_iterator(folder))
            if (entry.path().filename().string().starts_with("settings.db.corrupt-"))
                found.push_back(entry.path());
        return found;
    }
    // Read in binary and whole, so two results can be compared byte for byte.
    static std::string contents(const fs::path& p) {
        std::ifstream in(p, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
    // Returns what the helper prints. A failed run becomes a text that matches no expected output:
    // on Linux the helper's exit code 3, a store that did not open, comes back from pclose() as
    // 768 and gives "exit status 768".
    static std::string run_helper(const std::string& args) {
        std::string command = std::string(SETTINGS_HELPER) + " " + args;
        FILE* pipe = popen(command.c_str(), "r");
        if (!pipe) return "popen failed";
        std::string out;
        char buffer[256];
        while (std::fgets(buffer, sizeof buffer, pipe)) out += buffer;
        int status = pclose(pipe);
        return status == 0 ? out : "exit status " + std::to_string(status);
    }

    // Tests that reset the services again for each case must set this anew, or the helpers would
    // look in the previous folder.
    fs::path folder;
};

TEST_F(SettingsStoreTest, ValuesByTypeWithDefaultsForOtherTypes) {
    SettingsStore store;
    ASSERT_TRUE(store.open(folder));
    EXPECT_FALSE(store.has_key("ToggleValueMusic"));
    EXPECT_EQ(store.get_int("ToggleValueMusic", 1), 1);

    EXPECT_TRUE(store.set_int("ToggleValueMusic", 0));
    EXPECT_TRUE(store.set_float("ratio", 0.1f));
    EXPECT_TRUE(store.set_string("PlayerName", "Marco"));
    EXPECT_EQ(store.get_int("ToggleValueMusic", 1), 0);
    // 0.1 has no exact binary form, so this equality holds only if the very same float comes back.
    EXPECT_EQ(store.get_float("ratio"), 0.1f);
    EXPECT_EQ(store.get_string("PlayerName"), "Marco");

    // Another type reads as the caller's default, but the key is there.
    EXPECT_EQ(store.get_string("ToggleValueMusic", "d"), "d");
    // No conversion between numbers either: the stored integer 0 does not read as 0.0.
    EXPECT_EQ(store.get_float("ToggleValueMusic", 2.5f), 2.5f);
    EXPECT_EQ(store.get_int("PlayerName", 7), 7);
    EXPECT_TRUE(store.has_key("PlayerName"));

    // A write of another type replaces the value and its type.
    EXPECT_TRUE(store.set_string("ToggleValueMusic", "1"));
    // The text "1" is not parsed into a number, so the default comes back.
    EXPECT_EQ(store.get_int("ToggleValueMusic", -1), -1);
    EXPECT_EQ(store.get_string("ToggleValueMusic"), "1");

    EXPECT_TRUE(store.delete_key("ratio"));
    EXPECT_FALSE(store.has_key("ratio"));
    EXPECT_TRUE(store.has_key("PlayerName"));
    // Deleting a key that is not there counts as success: afterwards it is absent, as asked.
    EXPECT_TRUE(store.delete_key("never stored"));
    EXPECT_TRUE(store.delete_all());
    EXPECT_FALSE(store.has_key("PlayerName"));
    EXPECT_FALSE(store.has_key("ToggleValueMusic"));
}

TEST_F(SettingsStoreTest, QuotesAndSqlTextAreOnlyData) {
    // Each text serves as a key and inside a value. The one with a nul is given its length, 3 + 1
    // + 6 = 10, because a plain literal would end after "nul". The empty string is a valid key
    // too.
    const std::string texts[] = {
        "it's",
        "\"double\"",
        "x'); DROP TABLE settings; --",
        "' OR '1'='1",
        "%_*?\\",
        std::string("nul\0inside", 10),
        "Però più è già — 日本",
        "",
    };
    {
        SettingsStore store;
        ASSERT_TRUE(store.open(folder));
        store.set_string("guard", "still here");
        // The value carries its own key, so a text that reached another row would show.
        for (const auto& t : texts) store.set_string(t, t + "|value");
        store.set_int("' OR 1=1 --", 5);
    }
    SettingsStore store;
    ASSERT_TRUE(store.open(folder));
    for (const auto& t : texts) {
        SCOPED_TRACE(t);
        EXPECT_TRUE(store.has_key(t));
        EXPECT_EQ(store.get_string(t), t + "|value");
    }
    EXPECT_EQ(store.get_int("' OR 1=1 --"), 5);
    EXPECT_EQ(store.get_string("guard"), "still here");
    // As a pattern "%" would match all the keys; as plain data it matches none of them.
    EXPECT_FALSE(store.has_key("%"));
    // Spliced into a statement, this key would make the condition true for all rows and empty the
    // table. The guard entry shows that one row went.
    store.delete_key("' OR '1'='1");
    EXPECT_FALSE(store.has_key("' OR '1'='1"));
    EXPECT_TRUE(store.has_key("guard"));
}

TEST_F(SettingsStoreTest, AnotherProcessReadsWhatOneWrote) {
    // The writer dies right after its writes, without closing the store.
    ASSERT_EQ(run_helper("write " + folder.string()), "");
    {
        SettingsStore store;
        ASSERT_TRUE(store.open(folder));
        // The helper left through _exit(), so no destructor ran: the values are here because each
        // write was on disk by itself.
        EXPECT_EQ(store.get_int("PlayerAge"), 42);
        EXPECT_EQ(store.get_float("volume"), 0.25f);
        EXPECT_EQ(store.get_string("PlayerName"), "Ann'a \"; DROP TABLE settings; --");

        store.set_int("Id_player", 1234);
        store.set_string("list_friends", "a;b;");
        // Stored and then deleted, so the helper's last field must be 0: the other process has to
        // see removals as well as writes.
        store.set_int("deleted", 1);
        store.delete_key("deleted");
        // Still open: the other process must see committed writes now.
        EXPECT_EQ(run_helper("read " + folder.string()), "1234|a;b;|0\n");
    }
}

TEST_F(SettingsStoreTest, GarbageOrTornFileIsSetAsideAndDefaultsServe) {
    struct Case {
        const char* name;
        bool torn;
    };
    for (Case c : {Case{"garbage", false}, Case{"torn", true}}) {
        SCOPED_TRACE(c.name);
        // A folder for each case, so the count of files moved aside starts from zero.
        platform::reset_services_for_tests(c.name);
        platform::log::set_echo(false);
        folder = platform::files::data_folder();
        // The garbage case writes its file before a store has been opened there, so the folder has
        // to exist already.
        fs::create_directories(folder);
        if (c.torn) {
            SettingsStore store;
            ASSERT_TRUE(store.open(folder));
            for (int i = 0; i < 400; ++i)
                store.set_string("key" + std::to_string(i), std::string(100, 'v'));
            // Closed first, so the file is complete before it is cut. The cut keeps a third and
            // 100 bytes: 60000 bytes would become 20100, with the rest of the data gone.
            store.close();
            fs::resize_file(db_file(), fs::file_size(db_file()) / 3 + 100);
        } else {
            std::ofstream(db_file(), std::ios::binary) << std::string(5000, '\x5a') << "not sql";
        }
        // Taken before the store opens the file, to prove later that the copy moved aside is the
        // damaged file untouched.
        std::string damaged = contents(db_file());

        SettingsStore store;
        store.open(folder);
        EXPECT_EQ(store.get_int("key1", -1), -1);
        // In the torn case key1 did hold a text, so the default here shows that nothing is
        // salvaged from the damaged file.
        EXPECT_EQ(store.get_string("key1", "d"), "d");
        EXPECT_TRUE(platform::log::contains("unreadable"));
        EXPECT_TRUE(platform::log::contains("moved aside"));

        auto aside = set_aside_files();
        ASSERT_EQ(aside.size(), 1u);
        EXPECT_EQ(contents(aside[0]), damaged);

        // The fresh store is a real, durable one.
        EXPECT_TRUE(store.set_int("after", 3));
        store.close();
        ASSERT_TRUE(store.open(folder));
        EXPECT_EQ(store.get_int("after"), 3);
        // Still one copy: the replacement opens as a healthy store and is not moved aside in turn.
        EXPECT_EQ(set_aside_files().size(), 1u);
    }
}

// A lock held by another connection, whether it lets go while the store
// waits or holds on past its busy time-out: the player's file and values are
// never moved aside for it.
TEST_F(SettingsStoreTest, ALockedStoreIsWaitedForAndNeverSetAside) {
    for (bool released : {true, false}) {
        SCOPED_TRACE(released ? "released while waiting" : "held throughout");
        platform::reset_services_for_tests(released ? "released" : "held");
        platform::log::set_echo(false);
        folder = platform::files::data_folder();
        {
            // The block closes this store, so that the other connection can take the exclusive
            // lock.
            SettingsStore store;
            ASSERT_TRUE(store.open(folder));
            ASSERT_TRUE(store.set_int("PlayerAge", 42));
        }
        sqlite3* other = nullptr;
        ASSERT_EQ(sqlite3_open(db_file().c_str(), &other), SQLITE_OK);
        // The transaction stays open with an uncommitted row in it. That row becomes readable
        // after the COMMIT, so finding it later proves that the store really waited for the other
        // connection.
        ASSERT_EQ(sqlite3_exec(other,
                               "PRAGMA locking_mode=EXCLUSIVE; BEGIN EXCLUSIVE; "
                               "INSERT INTO settings VALUES('other', 1, 1);",
                               nullptr, nullptr, nullptr),
                  SQLITE_OK);
        std::thread letting_go;
        if (released) {
            letting_go = std::thread([other] {
                std::this_thread::sleep_for(
                    std::chrono::milliseconds(SettingsStore::busy_timeout_ms / 10));
                sqlite3_exec(other, "COMMIT", nullptr, nullptr, nullptr);
                // In exclusive locking mode SQLite keeps the file lock after the COMMIT, so
                // closing the connection is what lets the store in.
                sqlite3_close(other);
            });
        }
        const std::string before = contents(db_file());
        SettingsStore store;
        const bool opened = store.open(folder);
        if (released) {
            // Joined before the checks, so the connection is closed and the thread ended whatever
            // the expectations say.
            letting_go.join();
            EXPECT_TRUE(opened);
            EXPECT_EQ(store.get_int("PlayerAge", -1), 42);
            EXPECT_EQ(store.get_int("other", -1), 1);
            EXPECT_TRUE(store.set_int("PlayerAge", 43));
        } else {
            EXPECT_FALSE(opened);
            // A lock that outlasts the time-out makes open() fail with this line in the log, and
            // the file keeps its bytes.
            EXPECT_TRUE(platform::log::contains("locked by another connection"));
            EXPECT_TRUE(contents(db_file()) == before) << "the file changed";
        }
        store.close();
        // In the other case the thread has closed the connection already; a second close would act
        // on a freed handle.
        if (!released) sqlite3_close(other);
        EXPECT_TRUE(set_aside_files().empty());
        EXPECT_FALSE(platform::log::contains("moved aside"));
        // With the lock gone the same store object opens normally, which shows that a failed
        // open() does not spoil it. The values are 43 after the write above and 42 where nothing
        // could be written.
        ASSERT_TRUE(store.open(folder));
        EXPECT_EQ(store.get_int("PlayerAge", -1), released ? 43 : 42);
    }
}

TEST_F(SettingsStoreTest, AReadOnlyStoreIsReadAndRefusesWritesWithALogLine) {
    {
        SettingsStore store;
        ASSERT_TRUE(store.open(folder));
        ASSERT_TRUE(store.set_int("PlayerAge", 42));
    }
    const std::string before = contents(db_file());
    // Neither the file nor its folder may be written.
    fs::permissions(db_file(),
                    fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    // The execute bits stay, because without them the files inside the folder could not be reached
    // at all.
    fs::permissions(folder, fs::perms::owner_read | fs::perms::owner_exec | fs::perms::group_read |
                                fs::perms::group_exec | fs::perms::others_read |
                                fs::perms::others_exec);
    // Root is not bound by these permissions, so the check runs in the helper, which gives up
    // root's rights first.
    const std::string seen = run_helper("read-only " + folder.string());
    // Rights come back before the checks, since the skip below leaves the test at once and would
    // otherwise leave a folder that cannot be cleaned up.
    fs::permissions(folder, fs::perms::owner_all, fs::perm_options::add);
    fs::permissions(db_file(), fs::perms::owner_write, fs::perm_options::add);
    if (seen == "unreachable\n") GTEST_SKIP() << "the test folder is out of a plain user's reach";
    // Opened, read-only, the stored value read, the write refused.
    EXPECT_EQ(seen, "1|1|42|0\n");
    EXPECT_TRUE(contents(db_file()) == before) << "the file changed";
    EXPECT_TRUE(set_aside_files().empty());
}

TEST_F(SettingsStoreTest, ProcessWideStoreFollowsTheDataFolder) {
    platform::settings().set_string("language", "Spanish");
    // The process-wide store was not opened by hand: its first use created the file in the current
    // data folder.
    EXPECT_TRUE(fs::exists(db_file()));
    EXPECT_EQ(platform::settings().get_string("language"), "Spanish");

    // The reset moves the data folder, and settings() must follow it: the old key is gone and the
    // path is the new one.
    platform::reset_services_for_tests("fresh");
    EXPECT_FALSE(platform::settings().has_key("language"));
    EXPECT_EQ(platform::settings().path(),
              platform::files::data_folder() / SettingsStore::file_name);
}

}  // namespace

// The store keeps the player's secret for the game server.
TEST_F(SettingsStoreTest, OnlyItsOwnerMayReadTheStore) {
    // Keeps the group and other bits alone, so the result is none exactly when nobody but the
    // owner has rights.
    auto others_bits = [](const fs::path& p) {
        return fs::status(p).permissions() & (fs::perms::group_all | fs::perms::others_all);
    };
    {
        SettingsStore store;
        ASSERT_TRUE(store.open(folder));
        ASSERT_TRUE(store.set_string("playerid_segreto", "not for other users"));
        EXPECT_EQ(others_bits(db_file()), fs::perms::none);
        // SQLite may keep recent writes in these companion files, so the secret could be read
        // there too. They are checked while the store is open, as they may vanish when it closes,
        // and their absence is no failure.
        for (const char* suffix : {"-wal", "-shm"}) {
            fs::path companion = db_file().string() + suffix;
            if (fs::exists(companion)) {
                EXPECT_EQ(others_bits(companion), fs::perms::none) << suffix;
            }
        }
    }
    // A store left readable by an older version is narrowed when opened.
    fs::permissions(db_file(), fs::perms::group_read | fs::perms::others_read,
                    fs::perm_options::add);
    SettingsStore store;
    ASSERT_TRUE(store.open(folder));
    EXPECT_EQ(others_bits(db_file()), fs::perms::none);
    // Narrowing the rights must leave the stored value as it was.
    EXPECT_EQ(store.get_string("playerid_segreto", ""), "not for other users");
}
