/*
 * Keeps typed settings by key in an SQLite table, through four prepared statements that live as
 * long as the connection. open() tries the file and falls back to an in-memory database; after
 * that the getters go through read() and the setters through put(), with the kind column recording
 * each value's type. Damage met at open or in a later statement leads to set_aside_and_restart(),
 * which swaps the connection and statements under the caller. settings() opens the one shared
 * store on demand.
 */
#include "platform/settings_store.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <ctime>
#include <system_error>

#include "platform/files.h"
#include "platform/log.h"

namespace platform {
namespace fs = std::filesystem;

namespace {

// SQLite may add detail above the low byte, so only that byte is compared: SQLITE_CORRUPT_VTAB,
// 267, gives 267 & 0xff = 11, which is SQLITE_CORRUPT.
bool is_damage(int code) {
    int primary = code & 0xff;
    return primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB;
}

// The stamp takes 16 characters plus the terminator, which fits the buffer. It counts whole
// seconds, so two calls may agree; set_aside_and_restart() numbers its names for that case.
std::string utc_stamp() {
    std::time_t now = std::time(nullptr);
    std::tm parts{};
    gmtime_r(&now, &parts);
    char text[32];
    std::strftime(text, sizeof text, "%Y%m%dT%H%M%SZ", &parts);
    return text;
}

// The store holds the player's secret for the game server: only its owner may
// read it. SQLite gives its -wal and -shm files the database file's mode, so
// the file is made owner-only before SQLite first opens it, and a file left
// readable by others is narrowed (a failure, say on a file of another user,
// changes nothing else).
void keep_to_owner(const fs::path& file) {
    // The mode applies only when the file is created. The descriptor is closed before SQLite opens
    // the file, because closing it later would drop POSIX locks this process holds on the file.
    int fd = ::open(file.c_str(), O_RDONLY | O_CREAT | O_CLOEXEC, 0600);
    if (fd < 0) return;
    struct stat info {};
    // For example 0644 & 077 is 044, not zero, so the mode becomes 0644 & 0700 = 0600.
    if (::fstat(fd, &info) == 0 && (info.st_mode & 077) != 0)
        (void)::fchmod(fd, info.st_mode & 0700);
    ::close(fd);
}

// A file path as the path of a "file:" URI.
std::string uri_path(const fs::path& file) {
    static constexpr char hex[] = "0123456789ABCDEF";
    std::string out;
    // Bytes are taken unsigned so that the shift below yields an index from 0 to 15. A space,
    // 0x20, becomes %20, and a question mark, 0x3F, becomes %3F instead of starting the URI's
    // query.
    for (unsigned char c : file.string()) {
        const bool plain = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') ||
                           (c >= '0' && c <= '9') || c == '/' || c == '-' || c == '.' || c == '_' ||
                           c == '~';
        if (plain) {
            out += static_cast<char>(c);
        } else {
            out += '%';
            out += hex[c >> 4];
            out += hex[c & 15];
        }
    }
    return out;
}

int exec(sqlite3* db, const char* sql) {
    return sqlite3_exec(db, sql, nullptr, nullptr, nullptr);
}

bool is_busy(int code) {
    const int primary = code & 0xff;
    return primary == SQLITE_BUSY || primary == SQLITE_LOCKED;
}

// The result of quick_check: SQLITE_OK when it answers "ok", SQLITE_CORRUPT
// when it finds a problem (in `problem`), or the error that stopped it.
int check(sqlite3* db, std::string& problem) {
    sqlite3_stmt* statement = nullptr;
    int rc = sqlite3_prepare_v2(db, "PRAGMA quick_check", -1, &statement, nullptr);
    if (rc != SQLITE_OK) {
        problem = sqlite3_errmsg(db);
        return rc;
    }
    rc = sqlite3_step(statement);
    if (rc == SQLITE_ROW) {
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, 0));
        // Copied now, since finalizing the statement frees the column text. A null text becomes
        // empty and so counts as a problem.
        const std::string answer = text ? text : "";
        rc = SQLITE_OK;
        if (answer != "ok") {
            problem = answer;
            rc = SQLITE_CORRUPT;
        }
    } else {
        problem = sqlite3_errmsg(db);
    }
    sqlite3_finalize(statement);
    return rc;
}

}  // namespace

SettingsStore::~SettingsStore() {
    close();
}

bool SettingsStore::open(const fs::path& folder) {
    close();
    std::error_code ec;
    fs::create_directories(folder, ec);
    fs::path file = folder / file_name;
    switch (open_file(file)) {
        case Opened::ok:
            if (read_only_)
                log::write("settings store: " + file.string() +
                           " can only be read; changes will not be kept");
            return true;
        case Opened::damaged:
            // open_file() cleared path_ when it failed, and set_aside_and_restart() needs it to
            // find the file. Afterwards an empty path_ means the restart ended in memory.
            path_ = file;
            set_aside_and_restart(open_problem_);
            return !path_.empty();
        case Opened::busy:
            log::write("settings store: " + file.string() +
                       " stayed locked by another connection (" + open_problem_ +
                       "); left as it is, keeping settings in memory");
            break;
        case Opened::failed:
            log::write("settings store: cannot open " + file.string() +
                       (open_problem_.empty() ? "" : " (" + open_problem_ + ")") +
                       "; left as it is, keeping settings in memory");
            break;
    }
    open_memory();
    return false;
}

void SettingsStore::close() {
    // Statements go first: sqlite3_close_v2() keeps a connection alive while any of its statements
    // remain. open_problem_ is left alone so that open() can still report it after a failed
    // open_file().
    finalize_statements();
    if (db_) sqlite3_close_v2(db_);
    db_ = nullptr;
    path_.clear();
    read_only_ = false;
}

SettingsStore::Opened SettingsStore::open_file(const fs::path& file) {
    close();
    open_problem_.clear();
    keep_to_owner(file);
    int rc =
        sqlite3_open_v2(file.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    // Takes the message before close() drops the handle that holds it; one already left by check()
    // is kept.
    auto fail = [&](int code) {
        if (open_problem_.empty()) open_problem_ = db_ ? sqlite3_errmsg(db_) : sqlite3_errstr(code);
        close();
        if (is_damage(code)) return Opened::damaged;
        if (is_busy(code)) return Opened::busy;
        return Opened::failed;
    };
    if (rc != SQLITE_OK) return fail(rc);
    path_ = file;
    sqlite3_busy_timeout(db_, busy_timeout_ms);
    // The file is opened at the first read; SQLite opens one it may not
    // write read-only.
    rc = check(db_, open_problem_);
    if ((rc & 0xff) == SQLITE_READONLY || (rc & 0xff) == SQLITE_CANTOPEN) {
        // A WAL database needs its -shm file, which a folder we may not write
        // cannot get: read it as a file nobody changes.
        close();
        // Forget the first attempt's message, or fail() would report it for an error of the
        // second.
        open_problem_.clear();
        const std::string uri = "file:" + uri_path(file) + "?immutable=1";
        rc = sqlite3_open_v2(uri.c_str(), &db_, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr);
        if (rc != SQLITE_OK) return fail(rc);
        path_ = file;
        rc = check(db_, open_problem_);
    }
    if (rc != SQLITE_OK) return fail(rc);
    read_only_ = sqlite3_db_readonly(db_, "main") == 1;
    // WAL with FULL sync: a commit is on the disk when the write returns, and
    // a crash mid-write leaves the previous state.
    if (!read_only_) {
        if ((rc = exec(db_, "PRAGMA journal_mode=WAL")) != SQLITE_OK) return fail(rc);
        if ((rc = exec(db_, "PRAGMA synchronous=FULL")) != SQLITE_OK) return fail(rc);
    }
    if (!read_only_ &&
        (rc = exec(db_,
                   "CREATE TABLE IF NOT EXISTS settings("
                   "key TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT NULL, value)")) != SQLITE_OK)
        return fail(rc);
    if (!prepare_statements()) return fail(sqlite3_errcode(db_));
    return Opened::ok;
}

// Leaves path_ empty while is_open() becomes true, so settings() does not try the file again until
// the store is closed.
bool SettingsStore::open_memory() {
    close();
    if (sqlite3_open(":memory:", &db_) != SQLITE_OK ||
        exec(db_,
             "CREATE TABLE settings(key TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT NULL, "
             "value)") != SQLITE_OK ||
        !prepare_statements()) {
        close();
        return false;
    }
    return true;
}

bool SettingsStore::prepare_statements() {
    auto prepare = [this](const char* sql, sqlite3_stmt** out) {
        return sqlite3_prepare_v3(db_, sql, -1, SQLITE_PREPARE_PERSISTENT, out, nullptr) ==
               SQLITE_OK;
    };
    // The chain stops at the first failure, so sqlite3_errcode() in open_file() describes that
    // statement. Those already prepared are finalized by the close() that follows.
    return prepare("SELECT kind, value FROM settings WHERE key = ?1", &select_) &&
           prepare(
               "INSERT INTO settings(key, kind, value) VALUES(?1, ?2, ?3) "
               "ON CONFLICT(key) DO UPDATE SET kind = excluded.kind, value = excluded.value",
               &upsert_) &&
           prepare("DELETE FROM settings WHERE key = ?1", &remove_) &&
           prepare("DELETE FROM settings", &remove_all_);
}

void SettingsStore::finalize_statements() {
    // Finalizing a null pointer does nothing, so a partly prepared set can be passed. The nulls
    // are what read(), put() and the delete calls test for a closed store.
    for (sqlite3_stmt** s : {&select_, &upsert_, &remove_, &remove_all_}) {
        sqlite3_finalize(*s);
        *s = nullptr;
    }
}

void SettingsStore::set_aside_and_restart(std::string_view reason) {
    // close() clears path_, so the file name is copied first. An empty name means an in-memory
    // store, which is replaced by an empty one.
    fs::path file = path_;
    close();
    if (file.empty()) {
        open_memory();
        return;
    }
    std::string suffix = ".corrupt-" + utc_stamp();
    std::error_code ec;
    fs::path aside = file;
    aside += suffix;
    // Each pass starts again from the file name, giving endings such as -2 and then -3 after the
    // stamp when a name is taken.
    for (int n = 2; fs::exists(aside, ec); ++n) {
        aside = file;
        aside += suffix + "-" + std::to_string(n);
    }
    fs::rename(file, aside, ec);
    if (ec) {
        log::write("settings store: " + file.string() + " is unreadable (" + std::string(reason) +
                   ") and could not be moved aside; keeping settings in memory");
        open_memory();
        return;
    }
    // The journal files belong to the damaged database; keep them with it.
    for (const char* journal : {"-wal", "-shm"}) {
        fs::path from = file;
        from += journal;
        if (!fs::exists(from, ec)) continue;
        fs::path to = aside;
        to += journal;
        fs::rename(from, to, ec);
    }
    log::write("settings store: " + file.string() + " is unreadable (" + std::string(reason) +
               "); moved aside to " + aside.filename().string() + ", starting with defaults");
    // open_file() is called rather than open(), so a second damaged result ends in memory instead
    // of setting files aside again.
    if (open_file(file) != Opened::ok) {
        log::write("settings store: cannot start a new " + file.string() +
                   "; keeping settings in memory");
        open_memory();
    }
}

bool SettingsStore::step_done(sqlite3_stmt* statement) {
    int rc = sqlite3_step(statement);
    // Reset and clear before looking at rc: on damage the restart finalizes this statement, and
    // the pointer must not be used after that. Deleting an absent key also ends in SQLITE_DONE.
    sqlite3_reset(statement);
    sqlite3_clear_bindings(statement);
    if (rc == SQLITE_DONE) return true;
    if (is_damage(rc)) {
        set_aside_and_restart(sqlite3_errstr(rc));
    } else {
        log::write(std::string("settings store: write failed: ") + sqlite3_errstr(rc));
    }
    return false;
}

struct SettingsStore::Row {
    bool found = false;
    int kind = 0;
    sqlite3_int64 integer = 0;
    double real = 0;
    std::string text;
};

SettingsStore::Row SettingsStore::read(std::string_view key) {
    Row row;
    if (!select_) return row;
    sqlite3_bind_text(select_, 1, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
    int rc = sqlite3_step(select_);
    if (rc == SQLITE_ROW) {
        row.found = true;
        row.kind = sqlite3_column_int(select_, 0);
        // The numbers are read before the text because sqlite3_column_text() may convert the value
        // in place. All three forms are filled in, and the getters pick one by kind.
        row.integer = sqlite3_column_int64(select_, 1);
        row.real = sqlite3_column_double(select_, 1);
        if (const auto* t = sqlite3_column_text(select_, 1))
            row.text.assign(reinterpret_cast<const char*>(t),
                            static_cast<std::size_t>(sqlite3_column_bytes(select_, 1)));
        rc = SQLITE_DONE;
    }
    sqlite3_reset(select_);
    sqlite3_clear_bindings(select_);
    if (is_damage(rc)) {
        set_aside_and_restart(sqlite3_errstr(rc));
    } else if (rc != SQLITE_DONE) {
        log::write("settings store: could not read \"" + std::string(key) +
                   "\": " + sqlite3_errstr(rc));
    }
    return row;
}

int SettingsStore::get_int(std::string_view key, int fallback) {
    const Row row = read(key);
    // A key last set to 2.5 as a float has kind 2, not 1, so get_int(key, 7) answers 7.
    if (!row.found || row.kind != static_cast<int>(Kind::integer)) return fallback;
    return static_cast<int>(row.integer);
}

float SettingsStore::get_float(std::string_view key, float fallback) {
    const Row row = read(key);
    if (!row.found || row.kind != static_cast<int>(Kind::real)) return fallback;
    return static_cast<float>(row.real);
}

std::string SettingsStore::get_string(std::string_view key, std::string_view fallback) {
    Row row = read(key);
    if (!row.found || row.kind != static_cast<int>(Kind::text)) return std::string(fallback);
    return std::move(row.text);
}

bool SettingsStore::has_key(std::string_view key) {
    return read(key).found;
}

// Only the argument that kind selects is bound; the others are ignored. The upsert replaces kind
// and value together, so a key may change type.
bool SettingsStore::put(std::string_view key, Kind kind, int i, double d, std::string_view s) {
    // A second try goes to the fresh store when the first found the file damaged.
    for (int attempt = 0; attempt < 2; ++attempt) {
        // upsert_ is read again on each pass, since a restart replaces it. The second pass may
        // land in a memory store and still answer true.
        if (!upsert_) return false;
        sqlite3_bind_text(upsert_, 1, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
        sqlite3_bind_int(upsert_, 2, static_cast<int>(kind));
        switch (kind) {
            case Kind::integer:
                sqlite3_bind_int(upsert_, 3, i);
                break;
            case Kind::real:
                sqlite3_bind_double(upsert_, 3, d);
                break;
            case Kind::text:
                sqlite3_bind_text(upsert_, 3, s.data(), static_cast<int>(s.size()),
                                  SQLITE_TRANSIENT);
                break;
        }
        int rc = sqlite3_step(upsert_);
        sqlite3_reset(upsert_);
        sqlite3_clear_bindings(upsert_);
        if (rc == SQLITE_DONE) return true;
        if (!is_damage(rc)) {
            log::write("settings store: could not store \"" + std::string(key) +
                       "\": " + sqlite3_errstr(rc));
            return false;
        }
        set_aside_and_restart(sqlite3_errstr(rc));
    }
    return false;
}

bool SettingsStore::set_int(std::string_view key, int value) {
    return put(key, Kind::integer, value, 0, {});
}
bool SettingsStore::set_float(std::string_view key, float value) {
    return put(key, Kind::real, 0, value, {});
}
bool SettingsStore::set_string(std::string_view key, std::string_view value) {
    return put(key, Kind::text, 0, 0, value);
}

bool SettingsStore::delete_key(std::string_view key) {
    if (!remove_) return false;
    sqlite3_bind_text(remove_, 1, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
    return step_done(remove_);
}

bool SettingsStore::delete_all() {
    if (!remove_all_) return false;
    return step_done(remove_all_);
}

namespace {
// Gives the store without opening it, so close_settings() can close it without first creating a
// file. The static is built on first use and its destructor closes it at exit.
SettingsStore& instance() {
    static SettingsStore store;
    return store;
}
}  // namespace

SettingsStore& settings() {
    SettingsStore& store = instance();
    if (!store.is_open()) store.open(files::data_folder());
    return store;
}

void close_settings() {
    instance().close();
}

}  // namespace platform
