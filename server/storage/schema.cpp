/*
 * Builds the SQL text of the whole schema without touching a database; each engine runs the list
 * in order, in one transaction, while it is being constructed. Every statement says IF NOT EXISTS,
 * so running the list at each start is harmless to existing data. For the same reason a column
 * added to a CREATE TABLE here does not reach a database that already has the table. Each index
 * follows the table it covers and has to stay behind it. Tables refer to each other by plain
 * values such as password or player_id, with no foreign keys, so deleting a row neither removes
 * nor protects related rows.
 */
#include "server/storage/schema.h"

namespace bserver {

// The text of serial_key is pasted right after a column name, so it must supply both the type and
// the primary key clause: "BIGSERIAL PRIMARY KEY" gives "dbid BIGSERIAL PRIMARY KEY, id TEXT NOT
// NULL UNIQUE". It goes in unescaped and must be a fixed piece of SQL, as both engines pass it.
// SQLite accepts AUTOINCREMENT only on a column declared INTEGER PRIMARY KEY, hence the parameter.
std::vector<std::string> schema_statements(const std::string& serial_key) {
    // Apart from the serial keys, the columns are TEXT or BIGINT, which both databases accept, so
    // one list serves both. Defaults are '' or a number rather than NULL. A composite key allows
    // one row per pair: a second result for the same match and player is refused. The order of
    // index columns matters too: (room, created) finds one room's tables already sorted by
    // creation time.
    return {
        "CREATE TABLE IF NOT EXISTS players (dbid " + serial_key +
            ", id TEXT NOT NULL UNIQUE, name TEXT NOT NULL, name_key TEXT NOT NULL UNIQUE,"
            " age TEXT NOT NULL, provincia TEXT NOT NULL, paese TEXT NOT NULL,"
            " points BIGINT NOT NULL DEFAULT 0, created BIGINT NOT NULL)",
        // Only a hash of each secret is kept.
        "CREATE TABLE IF NOT EXISTS secrets (player_id TEXT PRIMARY KEY, hash TEXT NOT NULL "
        "UNIQUE)",
        "CREATE TABLE IF NOT EXISTS lobby_tables (name TEXT PRIMARY KEY, room BIGINT NOT NULL,"
        " seats BIGINT NOT NULL, seat1 TEXT NOT NULL DEFAULT '', seat2 TEXT NOT NULL DEFAULT '',"
        " seat3 TEXT NOT NULL DEFAULT '', seat4 TEXT NOT NULL DEFAULT '',"
        " target BIGINT NOT NULL DEFAULT 505, variant BIGINT NOT NULL DEFAULT 1,"
        " state BIGINT NOT NULL DEFAULT 0, created BIGINT NOT NULL)",
        "CREATE INDEX IF NOT EXISTS lobby_tables_room ON lobby_tables (room, created)",
        "CREATE TABLE IF NOT EXISTS matches (number " + serial_key +
            ", password TEXT NOT NULL UNIQUE, origin TEXT NOT NULL, players BIGINT NOT NULL,"
            " variant BIGINT NOT NULL, deck TEXT NOT NULL, dealt BIGINT NOT NULL,"
            " downloads BIGINT NOT NULL DEFAULT 0, p1 TEXT NOT NULL, p2 TEXT NOT NULL,"
            " p3 TEXT NOT NULL DEFAULT '', p4 TEXT NOT NULL DEFAULT '',"
            " turn BIGINT NOT NULL DEFAULT 0, hand BIGINT NOT NULL DEFAULT 1,"
            " last_reset BIGINT NOT NULL, moves BIGINT NOT NULL DEFAULT 0,"
            " ended BIGINT NOT NULL DEFAULT 0, updated BIGINT NOT NULL)",
        "CREATE TABLE IF NOT EXISTS positions (password TEXT NOT NULL, position BIGINT NOT NULL,"
        " melds TEXT NOT NULL DEFAULT '', draw TEXT NOT NULL DEFAULT '',"
        " discard TEXT NOT NULL DEFAULT '', discard_done BIGINT NOT NULL DEFAULT 0,"
        " chat TEXT NOT NULL DEFAULT '', chat_seq BIGINT NOT NULL DEFAULT 0,"
        " PRIMARY KEY (password, position))",
        // state: 0 open, 1 accepted, 2 finished (the inviter has the deck), 3 withdrawn
        "CREATE TABLE IF NOT EXISTS invitations (password TEXT PRIMARY KEY, author TEXT NOT NULL,"
        " author_name TEXT NOT NULL, accepted_by TEXT NOT NULL DEFAULT '',"
        " accepted_name TEXT NOT NULL DEFAULT '', target BIGINT NOT NULL,"
        " created BIGINT NOT NULL, state BIGINT NOT NULL DEFAULT 0)",
        // The rule variant of a random-opponent request (1 classic, 2 reale), kept
        // beside invitations so that databases made before it need no change.
        "CREATE TABLE IF NOT EXISTS invitation_variants (password TEXT PRIMARY KEY,"
        " variant BIGINT NOT NULL)",
        "CREATE INDEX IF NOT EXISTS invitations_author ON invitations (author, state)",
        "CREATE INDEX IF NOT EXISTS invitations_open ON invitations (state, created)",
        "CREATE TABLE IF NOT EXISTS dismissals (password TEXT NOT NULL, player_id TEXT NOT NULL,"
        " PRIMARY KEY (password, player_id))",
        "CREATE TABLE IF NOT EXISTS high_scores (id " + serial_key +
            ", name TEXT NOT NULL, score BIGINT NOT NULL, date TEXT NOT NULL,"
            " player_id TEXT NOT NULL, created BIGINT NOT NULL)",
        "CREATE INDEX IF NOT EXISTS high_scores_rank ON high_scores (score DESC, id)",
        // state: 1 playing, 2 ended without scores, 3 ended with scores
        "CREATE TABLE IF NOT EXISTS results (match_number BIGINT NOT NULL,"
        " player_id TEXT NOT NULL, opp_name TEXT NOT NULL, own_score BIGINT NOT NULL,"
        " opp_score BIGINT NOT NULL, date TEXT NOT NULL, state BIGINT NOT NULL,"
        " PRIMARY KEY (match_number, player_id))",
        "CREATE INDEX IF NOT EXISTS results_player ON results (player_id, match_number)",
        "CREATE TABLE IF NOT EXISTS error_reports (id " + serial_key +
            ", author TEXT NOT NULL, players BIGINT NOT NULL, date TEXT NOT NULL,"
            " azione TEXT NOT NULL, created BIGINT NOT NULL)",
        "CREATE TABLE IF NOT EXISTS pushes (id " + serial_key +
            ", receiver TEXT NOT NULL, sender TEXT NOT NULL, payload TEXT NOT NULL,"
            " created BIGINT NOT NULL)",
        "CREATE INDEX IF NOT EXISTS pushes_receiver ON pushes (receiver, id)",
    };
}

}  // namespace bserver
