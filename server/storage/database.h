#pragma once
// The one storage interface of the server: SQL with bound parameters, one
// transaction per request, rows read back as text. The SQLite and the
// PostgreSQL engines implement it; the scripts are written once above it.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace bserver {

// A statement parameter. Numbers travel as decimal text, which both engines
// convert to the column's type; statements that need a number in an
// expression cast it themselves.
struct Param {
    Param(std::string v) : text(std::move(v)) {}
    Param(std::string_view v) : text(v) {}
    Param(const char* v) : text(v) {}
    Param(int64_t v) : text(std::to_string(v)) {}
    Param(int v) : text(std::to_string(v)) {}
    std::string text;
};

struct Row {
    std::vector<std::optional<std::string>> cells;
    std::string text(size_t i) const { return cells.at(i).value_or(std::string()); }
    int64_t integer(size_t i) const;
    bool is_null(size_t i) const { return !cells.at(i).has_value(); }
};
using Rows = std::vector<Row>;

class Transaction {
  public:
    virtual ~Transaction() = default;
    // SQL uses $1, $2, ... for its parameters on both engines.
    virtual Rows query(std::string_view sql, const std::vector<Param>& params = {}) = 0;
    Rows operator()(std::string_view sql, const std::vector<Param>& params = {}) {
        return query(sql, params);
    }
};

enum class Access { read, write };

// Thrown by an engine for a failure that is not the request's fault.
struct StorageError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

class Connection {
  public:
    virtual ~Connection() = default;
    // Runs body inside one transaction and commits it. A conflict with a
    // concurrent transaction (another thread or another server process) rolls
    // back and runs body again, so body must not act outside the database
    // before it returns.
    virtual void transact(Access access, const std::function<void(Transaction&)>& body) = 0;
};

class Engine {
  public:
    virtual ~Engine() = default;
    virtual std::unique_ptr<Connection> connect() = 0;
    virtual std::string_view name() const = 0;
    // Opens a SQLite file path or a PostgreSQL connection string
    // ("postgresql://..." or "host=... dbname=..."), creating the schema.
    static std::unique_ptr<Engine> open(const std::string& database);
};

bool is_postgres_target(const std::string& database);

}  // namespace bserver
