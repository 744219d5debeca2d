// SQLite engine: one file, WAL journal, synchronous=FULL so that a committed
// request survives a crash of the process or the machine.
#include <sqlite3.h>

#include <chrono>
#include <thread>
#include <unordered_map>

#include "server/storage/database.h"
#include "server/storage/engines.h"
#include "server/storage/schema.h"

namespace bserver {
namespace {

// A lock conflict, kept apart from other storage errors so that transact retries it and nothing
// else.
struct SqliteBusy : StorageError {
    using StorageError::StorageError;
};

// The connection is its own Transaction: transact passes *this to body, and private inheritance
// keeps that side hidden from other callers. The handle is opened without SQLite's mutex, so only
// one thread at a time may use a connection.
class SqliteConnection final : public Connection, private Transaction {
  public:
    explicit SqliteConnection(const std::string& path, bool first = false) {
        if (sqlite3_open_v2(path.c_str(), &db_,
                            SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX,
                            nullptr) != SQLITE_OK) {
            // The message lives in the handle, so it is copied before the close. A null db_ means
            // SQLite could not allocate a handle, and closing null does nothing.
            std::string message = db_ ? sqlite3_errmsg(db_) : "out of memory";
            sqlite3_close(db_);
            throw StorageError("cannot open the SQLite database: " + message);
        }
        sqlite3_busy_timeout(db_, 5000);
        // WAL stays set in the file; setting it takes a lock, so only the
        // first connection does, before any request runs.
        if (first) exec("PRAGMA journal_mode=WAL");
        exec("PRAGMA synchronous=FULL");
        exec("PRAGMA foreign_keys=ON");
    }
    ~SqliteConnection() override {
        // Statements go first: sqlite3_close refuses to close a connection that still has
        // unfinalized ones.
        for (auto& [sql, stmt] : statements_) sqlite3_finalize(stmt);
        sqlite3_close(db_);
    }

    void transact(Access access, const std::function<void(Transaction&)>& body) override {
        for (int attempt = 0;; ++attempt) {
            try {
                // IMMEDIATE takes the write lock up front, so a writer waits here instead of
                // failing halfway, when a read has to become a write. The BEGIN stands outside the
                // inner try because a failed one leaves no transaction to roll back.
                exec(access == Access::write ? "BEGIN IMMEDIATE" : "BEGIN");
                try {
                    body(*this);
                    exec("COMMIT");
                    return;
                } catch (...) {
                    // Errors are ignored here so that a failing ROLLBACK cannot replace the
                    // exception being rethrown.
                    exec_quietly("ROLLBACK");
                    throw;
                }
            } catch (const SqliteBusy&) {
                // Makes 21 runs at most, with pauses of 5, 10 and so on up to 100 ms between them,
                // on top of the busy timeout. As body runs again from its start, its effects
                // outside the database must bear repeating.
                if (attempt >= 20) throw;
                std::this_thread::sleep_for(std::chrono::milliseconds(5 * (attempt + 1)));
            }
        }
    }

    void exec(const char* sql) {
        char* error = nullptr;
        int rc = sqlite3_exec(db_, sql, nullptr, nullptr, &error);
        std::string message = error ? error : "";
        sqlite3_free(error);
        if (rc == SQLITE_BUSY || rc == SQLITE_LOCKED) throw SqliteBusy(message);
        if (rc != SQLITE_OK) throw StorageError(std::string(sql) + ": " + message);
    }

  private:
    void exec_quietly(const char* sql) { sqlite3_exec(db_, sql, nullptr, nullptr, nullptr); }

    // Compiles each SQL text once per connection and keeps the result until the destructor. Only
    // the first statement in a text is compiled, so sql must hold just one.
    sqlite3_stmt* prepare(std::string_view sql) {
        std::string key(sql);
        auto found = statements_.find(key);
        if (found != statements_.end()) return found->second;
        sqlite3_stmt* stmt = nullptr;
        if (sqlite3_prepare_v3(db_, key.c_str(), -1, SQLITE_PREPARE_PERSISTENT, &stmt, nullptr) !=
            SQLITE_OK) {
            throw StorageError("cannot prepare a statement: " + std::string(sqlite3_errmsg(db_)));
        }
        statements_.emplace(std::move(key), stmt);
        return stmt;
    }

    Rows query(std::string_view sql, const std::vector<Param>& params) override {
        sqlite3_stmt* stmt = prepare(sql);
        sqlite3_reset(stmt);
        sqlite3_clear_bindings(stmt);
        // "$n" parameters are named ones to SQLite; bind each by its name so
        // that a statement may use them in any order or more than once.
        for (size_t i = 0; i < params.size(); ++i) {
            std::string name = "$" + std::to_string(i + 1);
            int index = sqlite3_bind_parameter_index(stmt, name.c_str());
            // A parameter the statement does not mention is skipped; one it mentions but params
            // lacks stays NULL, since the bindings were cleared.
            if (index == 0) continue;
            // Values are bound as text; a BIGINT column turns "505" into the integer 505 through
            // its affinity. SQLITE_TRANSIENT makes SQLite take its own copy.
            sqlite3_bind_text(stmt, index, params[i].text.data(),
                              static_cast<int>(params[i].text.size()), SQLITE_TRANSIENT);
        }
        Rows rows;
        for (;;) {
            int rc = sqlite3_step(stmt);
            if (rc == SQLITE_DONE) break;
            if (rc == SQLITE_ROW) {
                Row row;
                int columns = sqlite3_column_count(stmt);
                row.cells.reserve(columns);
                for (int c = 0; c < columns; ++c) {
                    if (sqlite3_column_type(stmt, c) == SQLITE_NULL) {
                        row.cells.emplace_back();
                    } else {
                        // The text must be fetched before the byte count: fetching converts a
                        // number to text, and the count then describes that form, 3 bytes for 505.
                        auto text = reinterpret_cast<const char*>(sqlite3_column_text(stmt, c));
                        row.cells.emplace_back(
                            std::string(text, static_cast<size_t>(sqlite3_column_bytes(stmt, c))));
                    }
                }
                rows.push_back(std::move(row));
                continue;
            }
            std::string message = sqlite3_errmsg(db_);
            sqlite3_reset(stmt);
            if (rc == SQLITE_BUSY || rc == SQLITE_LOCKED) throw SqliteBusy(message);
            throw StorageError("statement failed: " + message);
        }
        sqlite3_reset(stmt);
        return rows;
    }

    sqlite3* db_ = nullptr;
    std::unordered_map<std::string, sqlite3_stmt*> statements_;
};

class SqliteEngine final : public Engine {
  public:
    // The setup connection switches the file to WAL and creates the schema, then closes, so
    // connections from connect() find both in place.
    explicit SqliteEngine(std::string path) : path_(std::move(path)) {
        SqliteConnection setup(path_, true);
        setup.transact(Access::write, [](Transaction& tx) {
            for (const auto& statement : schema_statements("INTEGER PRIMARY KEY AUTOINCREMENT")) {
                tx(statement);
            }
        });
    }
    std::unique_ptr<Connection> connect() override {
        return std::make_unique<SqliteConnection>(path_);
    }
    std::string_view name() const override { return "sqlite"; }

  private:
    std::string path_;
};

}  // namespace

std::unique_ptr<Engine> open_sqlite(const std::string& path) {
    return std::make_unique<SqliteEngine>(path);
}

}  // namespace bserver
