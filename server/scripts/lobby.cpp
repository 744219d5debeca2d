// The lobby: six rooms of tables (0 to 2 with two seats, 3 to 5 with four),
// the table lists, the seat forms and the creation of a table.
#include <array>

#include "server/game/secure_random.h"
#include "server/game/text_rules.h"
#include "server/scripts/auth.h"
#include "server/scripts/scripts.h"

namespace bserver {
namespace {

// Lists lobby tables, seats and unseats players, and keeps a supply of empty tables, all through
// rows of lobby_tables in the request's transaction. A free seat is an empty string and state 0
// means the table is open. Taking a seat first gives up the player's seats at other open tables,
// then tops up or trims the room's free tables. Once full, a table is turned into a match under
// the same name by the first deal request, and the match's end deletes the row and calls
// prepare_lobby.
int seats_of_room(int64_t room) {
    return room >= 3 ? 4 : 2;
}

// Column names by position - 1. They are spliced into SQL text because a column cannot be a bound
// parameter, so they must come from this list and not from a request.
const std::array<const char*, 4> kSeatColumns = {"seat1", "seat2", "seat3", "seat4"};

// All four seats are tested for either kind of room: a two-seat table keeps seat3 and seat4 empty,
// since seat forms accept only positions up to its seat count.
int64_t free_tables(Transaction& tx, int64_t room) {
    return tx("SELECT COUNT(*) FROM lobby_tables WHERE room = $1 AND state = 0 AND seat1 = ''"
              " AND seat2 = '' AND seat3 = '' AND seat4 = ''",
              {room})[0]
        .integer(0);
}

// Keeps between `free_tables_per_room` and twice that many tables with
// every seat free in the room.
void keep_free_tables(Transaction& tx, const Settings& settings, int64_t room, int64_t now) {
    int64_t wanted = settings.free_tables_per_room;
    int64_t have = free_tables(tx, room);
    for (; have < wanted; ++have) {
        tx("INSERT INTO lobby_tables (name, room, seats, created) VALUES ($1, $2, $3, $4)",
           {"T" + secure_token(10), room, seats_of_room(room), now});
    }
    // Trims only the excess, newest first: with 3 wanted and 8 free, 2 are deleted and 6 stay. The
    // gap between the two limits keeps tables from being made and deleted at each seat change.
    if (have > 2 * wanted) {
        tx("DELETE FROM lobby_tables WHERE name IN (SELECT name FROM lobby_tables WHERE room = $1"
           " AND state = 0 AND seat1 = '' AND seat2 = '' AND seat3 = '' AND seat4 = ''"
           " ORDER BY created DESC, name LIMIT $2)",
           {room, have - 2 * wanted});
    }
}

// Frees the player's seats at every open table but `except`.
void leave_other_tables(Transaction& tx, const std::string& id, const std::string& except) {
    // The state condition leaves seats at tables already playing untouched.
    for (const char* column : kSeatColumns) {
        tx(std::string("UPDATE lobby_tables SET ") + column + " = '' WHERE " + column +
               " = $1 AND state = 0 AND name <> $2",
           {id, except});
    }
}

}  // namespace

// Repeating this changes nothing while each room's count is within its limits, so end_match can
// call it after every table match.
void prepare_lobby(Transaction& tx, const Settings& settings, int64_t now) {
    for (int64_t room = 0; room < 6; ++room) keep_free_tables(tx, settings, room, now);
}

Reply list_tables(Call& call, int seats) {
    auto author = call.field("author");
    auto stanza = call.field("stanza");
    long long room = 0;
    if (!author || !stanza) return refusal(400, "missing author or stanza");
    // The room must also be of the script's kind: room 4 with seats = 2 is refused.
    if (!parse_integer(*stanza, 0, 5, room) || seats_of_room(room) != seats) {
        return refusal(400, "invalid stanza");
    }
    // The list does not depend on the author, so a malformed id still gets it; a valid one must
    // pass the secret check, which may bind it.
    if (is_valid_id(*author) && !sender_allowed(call.tx, *author, call.request.secret)) {
        return refusal(403, "refused");
    }
    // Left joins keep tables with free seats or no match yet. Columns: 0 name, 1-4 seat ids, 5-8
    // names, 9-12 points, 13 state, 14 target, 15 variant, 16 created, 17 dealt.
    auto rows = call.tx(
        "SELECT t.name, t.seat1, t.seat2, t.seat3, t.seat4,"
        " COALESCE(a.name, ''), COALESCE(b.name, ''), COALESCE(c.name, ''), COALESCE(d.name, ''),"
        " COALESCE(a.points, 0), COALESCE(b.points, 0), COALESCE(c.points, 0),"
        " COALESCE(d.points, 0), t.state, t.target, t.variant, t.created, m.dealt, m.downloads"
        " FROM lobby_tables t"
        " LEFT JOIN players a ON a.id = t.seat1 LEFT JOIN players b ON b.id = t.seat2"
        " LEFT JOIN players c ON c.id = t.seat3 LEFT JOIN players d ON d.id = t.seat4"
        " LEFT JOIN matches m ON m.password = t.name"
        " WHERE t.room = $1 ORDER BY t.created, t.name LIMIT 40",
        {static_cast<int64_t>(room)});
    std::string out;
    for (const auto& r : rows) {
        std::array<std::string, 4> ids, names, points;
        for (int k = 0; k < 4; ++k) {
            // A free seat is listed as "sedia1" to "sedia4", the same form the seat request sends
            // back in its sedia field.
            ids[k] = r.text(1 + k).empty() ? "sedia" + std::to_string(k + 1) : r.text(1 + k);
            names[k] = r.text(1 + k).empty() ? "" : r.text(5 + k);
            points[k] = r.text(1 + k).empty() ? "" : r.text(9 + k);
        }
        // A table stays open after its deal until every seat has its deck or
        // the grace time has passed; then no lobby launches it again.
        bool started =
            r.integer(13) != 0 ||
            (!r.is_null(17) && r.integer(17) + call.settings.launch_grace_seconds <= call.now);
        std::string state = started ? "1" : "0";
        // Field order is fixed: room, table, then ids, names and points for each seat, then state,
        // created, target and variant. That makes 12 fields for two seats and 18 for four.
        std::string record = std::to_string(room) + "," + r.text(0) + ",";
        for (int k = 0; k < seats; ++k) record += ids[k] + ",";
        for (int k = 0; k < seats; ++k) record += names[k] + ",";
        for (int k = 0; k < seats; ++k) record += points[k] + ",";
        record += state + "," + r.text(16) + "," + r.text(14) + "," + r.text(15);
        out += record + "#";
    }
    return text_reply(out);
}

Reply take_or_leave_seat(Call& call, int seats) {
    auto author = call.field("author");
    auto table = call.field("tavolo");
    if (!author || !table) return refusal(400, "missing author or tavolo");
    if (!is_valid_id(*author)) return refusal(400, "invalid author");
    if (!sender_allowed(call.tx, *author, call.request.secret)) return refusal(403, "refused");
    if (table->empty()) return text_reply("no_table");
    auto rows = call.tx(
        "SELECT room, seats, seat1, seat2, seat3, seat4, state FROM lobby_tables WHERE name = $1",
        {*table});
    if (rows.empty()) return text_reply("no_table");
    const Row& t = rows[0];
    if (t.integer(1) != seats) return refusal(400, "wrong kind of table for this script");
    int64_t room = t.integer(0);

    if (auto leave = call.field("rimuovi")) {
        long long position = 0;
        // Positions count from 1. The row read above holds seats from column 2, hence 1 + position
        // there and position - 1 in kSeatColumns.
        if (!parse_integer(*leave, 1, seats, position)) return refusal(400, "invalid rimuovi");
        // Only the player who sits there can free a seat.
        if (t.text(1 + position) != *author) return text_reply("not_seated");
        call.tx(std::string("UPDATE lobby_tables SET ") + kSeatColumns[position - 1] +
                    " = '' WHERE name = $1",
                {*table});
        // A table that has started is deleted when its last player leaves; an open one stays and
        // counts as free again. The seats are queried anew because the row in t predates the
        // update.
        if (t.integer(6) != 0) {
            auto left = call.tx(
                "SELECT 1 FROM lobby_tables WHERE name = $1 AND seat1 = ''"
                " AND seat2 = '' AND seat3 = '' AND seat4 = ''",
                {*table});
            if (!left.empty()) call.tx("DELETE FROM lobby_tables WHERE name = $1", {*table});
        }
        keep_free_tables(call.tx, call.settings, room, call.now);
        return text_reply("removed");
    }

    auto seat = call.field("sedia").value_or("");
    long long position = 0;
    // The prefix test must come first: substr(5) throws on a string shorter than five characters,
    // such as the empty one a missing field gives.
    if (seat.rfind("sedia", 0) != 0 || !parse_integer(seat.substr(5), 1, seats, position)) {
        return refusal(400, "invalid sedia");
    }
    // These checks come before any write to the tables, so a player refused here keeps the seat
    // held elsewhere.
    if (t.integer(6) != 0) return text_reply("table_playing");
    for (int k = 0; k < seats; ++k) {
        if (t.text(2 + k) == *author) return text_reply("already_seated");
    }
    if (!t.text(1 + position).empty()) return text_reply("occupied");

    // Judged from the row as read before the seat is written; afterwards the table would no longer
    // look empty.
    bool empty_table = true;
    for (int k = 0; k < 4; ++k) empty_table = empty_table && t.text(2 + k).empty();
    leave_other_tables(call.tx, *author, *table);
    call.tx(std::string("UPDATE lobby_tables SET ") + kSeatColumns[position - 1] +
                " = $2 WHERE name = $1",
            {*table, *author});
    if (empty_table) {
        // The first player at a table chooses its target and variant.
        long long target = 505, variant = 1;
        // The range alone would let 700 through, so the two legal targets are tested as well;
        // anything else falls back to 505.
        if (!parse_integer(call.field("punteggio_obbiettivo").value_or(""), 505, 1005, target) ||
            (target != 505 && target != 1005)) {
            target = 505;
        }
        if (!parse_integer(call.field("variante").value_or(""), 1, 2, variant)) variant = 1;
        call.tx("UPDATE lobby_tables SET target = $2, variant = $3 WHERE name = $1",
                {*table, static_cast<int64_t>(target), static_cast<int64_t>(variant)});
    }
    keep_free_tables(call.tx, call.settings, room, call.now);
    return text_reply("seated");
}

Reply create_table(Call& call) {
    auto author = call.field("author");
    auto name = call.field("password_game");
    if (!author || !name) return refusal(400, "missing author or password_game");
    if (!is_valid_id(*author) || !is_valid_id(*name) || name->size() > 16) {
        return refusal(400, "invalid author or table name");
    }
    if (!sender_allowed(call.tx, *author, call.request.secret)) return refusal(403, "refused");
    // Devices propose a small random number as the name, so two of them
    // often propose the same one: a taken name gets a fresh suffix, and the
    // reply tells the device the name the table has.
    auto taken = [&](const std::string& candidate) {
        // The name later serves as the match password, and match_or_table looks for a match before
        // a lobby table, so reusing an old match's name would hand out that match's deck.
        // Invitations share these passwords too.
        return !call.tx("SELECT 1 FROM lobby_tables WHERE name = $1", {candidate}).empty() ||
               !call.tx("SELECT 1 FROM matches WHERE password = $1", {candidate}).empty() ||
               !call.tx("SELECT 1 FROM invitations WHERE password = $1", {candidate}).empty();
    };
    // Each retry puts a new suffix on the name first proposed, so the result does not grow with
    // repeated collisions.
    std::string created = *name;
    while (taken(created)) created = *name + "_" + secure_token(6);
    // The form names no room: a created table joins the first room of
    // two-seat tables.
    call.tx("INSERT INTO lobby_tables (name, room, seats, created) VALUES ($1, 0, 2, $2)",
            {created, call.now});
    // Nobody is seated by this, not even the author, who takes a seat with a separate request
    // using the returned name.
    return text_reply("created#" + created);
}

}  // namespace bserver
