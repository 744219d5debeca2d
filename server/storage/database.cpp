/*
 * Picks the storage engine from the form of the database string and converts text cells to
 * integers.
 */
#include "server/storage/database.h"

#include <charconv>

#include "server/storage/engines.h"

namespace bserver {

// Null and text without a leading number give 0; parsing stops at the first other character, so
// "12.5" gives 12.
int64_t Row::integer(size_t i) const {
    const auto& cell = cells.at(i);
    if (!cell) return 0;
    int64_t value = 0;
    std::from_chars(cell->data(), cell->data() + cell->size(), value);
    return value;
}

bool is_postgres_target(const std::string& database) {
    return database.rfind("postgresql://", 0) == 0 || database.rfind("postgres://", 0) == 0 ||
           database.find("dbname=") != std::string::npos ||
           database.find("host=") != std::string::npos;
}

std::unique_ptr<Engine> Engine::open(const std::string& database) {
    if (is_postgres_target(database)) return open_postgres(database);
    return open_sqlite(database);
}

}  // namespace bserver
