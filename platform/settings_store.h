#pragma once
// The settings store: the profile, the settings, the statistics and the score
// history, as int, float or string values by key. It lives in an SQLite file
// in the data folder; every write is its own durable transaction, so a value
// that was set survives a crash right after.
//
// A value has the type it was last written with. Reading it as another type
// answers the caller's default, as an absent key does; has_key() still says
// true.
//
// Only a database that SQLite reports as damaged (corrupt, or not a database)
// is set aside (renamed with a ".corrupt-<time>" suffix, never overwritten)
// and a fresh store begins, with one log line. A database locked by another
// connection is waited for up to busy_timeout_ms at each step; a read-only
// one is read, and writes to it fail with a log line. When the file cannot be
// used at all (still locked, a folder that holds no file) the store keeps its
// values in memory for the session and leaves the file as it is.
#include <filesystem>
#include <string>
#include <string_view>

struct sqlite3;
struct sqlite3_stmt;

namespace platform {

class SettingsStore {
  public:
    static constexpr const char* file_name = "settings.db";
    static constexpr int busy_timeout_ms = 2000;

    SettingsStore() = default;
    ~SettingsStore();
    SettingsStore(const SettingsStore&) = delete;
    SettingsStore& operator=(const SettingsStore&) = delete;

    // Opens (or creates) the store in a folder; closes any store open before.
    // False when the folder could not hold a file: the store then works in
    // memory only.
    bool open(const std::filesystem::path& folder);
    void close();
    bool is_open() const { return db_ != nullptr; }
    // Open on a file that can only be read.
    bool read_only() const { return read_only_; }
    // The database file, empty while closed or in memory.
    const std::filesystem::path& path() const { return path_; }

    int get_int(std::string_view key, int fallback = 0);
    float get_float(std::string_view key, float fallback = 0.0f);
    std::string get_string(std::string_view key, std::string_view fallback = {});

    // False (and a log line) when the value could not be stored.
    bool set_int(std::string_view key, int value);
    bool set_float(std::string_view key, float value);
    bool set_string(std::string_view key, std::string_view value);

    bool has_key(std::string_view key);
    bool delete_key(std::string_view key);
    bool delete_all();

  private:
    enum class Kind { integer = 1, real = 2, text = 3 };
    enum class Opened { ok, damaged, busy, failed };
    Opened open_file(const std::filesystem::path& file);
    bool open_memory();
    bool prepare_statements();
    void finalize_statements();
    // Moves an unreadable database (and its journal files) aside and starts
    // a fresh one in its place.
    void set_aside_and_restart(std::string_view reason);
    // Runs a prepared statement to completion; on a sign of a damaged file
    // restarts the store and answers false.
    bool step_done(sqlite3_stmt* statement);
    struct Row;
    // The key's row (not found while the store is closed); a sign of a
    // damaged file restarts the store, and the row answers not found.
    Row read(std::string_view key);
    bool put(std::string_view key, Kind kind, int i, double d, std::string_view s);

    sqlite3* db_ = nullptr;
    sqlite3_stmt* select_ = nullptr;
    sqlite3_stmt* upsert_ = nullptr;
    sqlite3_stmt* remove_ = nullptr;
    sqlite3_stmt* remove_all_ = nullptr;
    std::filesystem::path path_;
    std::string open_problem_;  // why the last open_file() failed
    bool read_only_ = false;
};

// The process-wide store, opened in files::data_folder() on first use.
SettingsStore& settings();

// Closes the process-wide store; the next settings() call opens it again in
// the data folder of that moment.
void close_settings();

}  // namespace platform
