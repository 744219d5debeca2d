/*
 * Opens a storage engine, on SQLite or PostgreSQL, that the caller owns.
 */
#pragma once
#include <memory>
#include <string>

#include "server/storage/database.h"

namespace bserver {

std::unique_ptr<Engine> open_sqlite(const std::string& path);
std::unique_ptr<Engine> open_postgres(const std::string& connection_string);

}  // namespace bserver
