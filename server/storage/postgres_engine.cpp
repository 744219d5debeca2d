// PostgreSQL engine through libpqxx: several server processes may share one
// database. Writing requests run SERIALIZABLE and are run again when the
// database reports a conflict, so no script has to reason about locks.
#include <pqxx/pqxx>

#include <chrono>
#include <thread>
#include <unordered_map>

#include "server/storage/database.h"
#include "server/storage/engines.h"
#include "server/storage/schema.h"

namespace bserver {
namespace {

// Runs SQL inside a transaction that PgConnection::transact has begun. It holds only references,
// so it must not outlive that transaction or the connection whose map of prepared statements it
// fills.
class PgTransaction final : public Transaction {
  public:
    PgTransaction(pqxx::transaction_base& tx, pqxx::connection& conn,
                  std::unordered_map<std::string, std::string>& prepared)
        : tx_(tx), conn_(conn), prepared_(prepared) {}

    Rows query(std::string_view sql, const std::vector<Param>& params) override {
        std::string key(sql);
        auto found = prepared_.find(key);
        if (found == prepared_.end()) {
            // Entries are never removed, so the map's size gives an unused name: the first
            // statement is s0, the next new one s1. The map is filled only after prepare succeeds,
            // so a refused statement leaves no entry.
            std::string name = "s" + std::to_string(prepared_.size());
            conn_.prepare(name, key);
            found = prepared_.emplace(key, name).first;
        }
        std::vector<std::string> values;
        values.reserve(params.size());
        for (const auto& p : params) values.push_back(p.text);
        pqxx::result result =
            tx_.exec_prepared(found->second, pqxx::prepare::make_dynamic_params(values));
        Rows rows;
        rows.reserve(result.size());
        for (const auto& r : result) {
            Row row;
            row.cells.reserve(r.size());
            for (const auto& field : r) {
                if (field.is_null()) {
                    row.cells.emplace_back();
                } else {
                    row.cells.emplace_back(std::string(field.c_str(), field.size()));
                }
            }
            rows.push_back(std::move(row));
        }
        return rows;
    }

  private:
    pqxx::transaction_base& tx_;
    pqxx::connection& conn_;
    std::unordered_map<std::string, std::string>& prepared_;
};

// Owns one session and the names of the statements prepared in it. A prepared statement belongs to
// its session and outlives a rollback, so the map stays valid when transact runs a body again.
class PgConnection final : public Connection {
  public:
    // The try covers the member initialiser; one inside the constructor's body would come too late
    // to catch a failed connect.
    explicit PgConnection(const std::string& target) try : conn_(target) {
    } catch (const std::exception& e) {
        throw StorageError(std::string("cannot connect to PostgreSQL: ") + e.what());
    }

    // Runs body in a new transaction and commits it, up to 31 times when conflicts occur. A failed
    // run is rolled back as tx is destroyed, but whatever body changed outside the database is
    // not, so body must be able to start over.
    void transact(Access access, const std::function<void(Transaction&)>& body) override {
        for (int attempt = 0;; ++attempt) {
            try {
                if (access == Access::write) {
                    pqxx::transaction<pqxx::serializable> tx(conn_);
                    PgTransaction wrapped(tx, conn_, prepared_);
                    body(wrapped);
                    tx.commit();
                } else {
                    // Reads may still bind a secret on first use, so not READ ONLY.
                    pqxx::work tx(conn_);
                    PgTransaction wrapped(tx, conn_, prepared_);
                    body(wrapped);
                    tx.commit();
                }
                return;
            } catch (const pqxx::serialization_failure&) {
                // Attempts count from 0, so the 31st conflict gives up. The conflict handlers
                // stand before the one for sql_error, which would otherwise take a
                // unique_violation and end the retries.
                if (attempt >= 30) throw StorageError("too many conflicting transactions");
            } catch (const pqxx::deadlock_detected&) {
                if (attempt >= 30) throw StorageError("too many conflicting transactions");
            } catch (const pqxx::unique_violation&) {
                // Two processes inserted the same key at once: the retry sees the winner's row.
                if (attempt >= 30) throw StorageError("too many conflicting transactions");
            } catch (const pqxx::broken_connection& e) {
                throw StorageError(std::string("PostgreSQL connection lost: ") + e.what());
            } catch (const pqxx::sql_error& e) {
                throw StorageError(std::string("PostgreSQL: ") + e.what());
            }
            // The pause grows from 1 to 8 ms and then starts over: attempt 7 waits 8 ms, attempt 8
            // waits 1 ms.
            std::this_thread::sleep_for(std::chrono::milliseconds(1 + attempt % 8));
        }
    }

    pqxx::connection& raw() { return conn_; }

  private:
    pqxx::connection conn_;
    std::unordered_map<std::string, std::string> prepared_;
};

// Creates the schema over a session of its own, closed when the constructor ends; connect() opens
// a new session per call.
class PgEngine final : public Engine {
  public:
    explicit PgEngine(std::string target) : target_(std::move(target)) {
        PgConnection setup(target_);
        // Processes started together must not race on CREATE TABLE; the
        // advisory lock belongs to the session, so it spans the transaction.
        { pqxx::nontransaction(setup.raw()).exec("SELECT pg_advisory_lock(7301)"); }
        try {
            pqxx::work tx(setup.raw());
            for (const auto& statement : schema_statements("BIGSERIAL PRIMARY KEY"))
                tx.exec(statement);
            tx.commit();
        } catch (...) {
            // The block's tx is already destroyed when this handler runs, which matters because a
            // pqxx connection takes one transaction object at a time.
            pqxx::nontransaction(setup.raw()).exec("SELECT pg_advisory_unlock(7301)");
            throw;
        }
        // Unlocking comes after the commit, so a process that was waiting for the lock finds the
        // tables already visible.
        pqxx::nontransaction(setup.raw()).exec("SELECT pg_advisory_unlock(7301)");
    }
    std::unique_ptr<Connection> connect() override {
        return std::make_unique<PgConnection>(target_);
    }
    std::string_view name() const override { return "postgresql"; }

  private:
    std::string target_;
};

}  // namespace

std::unique_ptr<Engine> open_postgres(const std::string& connection_string) {
    return std::make_unique<PgEngine>(connection_string);
}

}  // namespace bserver
