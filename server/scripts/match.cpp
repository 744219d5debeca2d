// A running match is one snapshot keyed by its password: the players by table
// position, the first hand's deck, and per position the latest draw, discard
// and chat line, with each side's melds. The polls read it; the move notices
// change it; a notice repeated after a lost reply changes nothing more.
#include <algorithm>

#include "server/game/cards.h"
#include "server/game/text_rules.h"
#include "server/scripts/auth.h"
#include "server/scripts/matches.h"
#include "server/scripts/scripts.h"

namespace bserver {

std::string create_match(Transaction& tx, const std::string& password, const std::string& origin,
                         int variant, const std::vector<std::string>& players, int64_t now) {
    std::string deck = shuffled_deck_string(variant);
    std::vector<std::string> ids = players;
    ids.resize(4);
    auto inserted =
        tx("INSERT INTO matches (password, origin, players, variant, deck, dealt, p1, p2, p3, p4,"
           " last_reset, updated) VALUES ($1, $2, $3, $4, $5, $6, $7, $8, $9, $10, 0, $6)"
           " RETURNING number",
           {password, origin, static_cast<int64_t>(players.size()), variant, deck, now, ids[0],
            ids[1], ids[2], ids[3]});
    int64_t number = inserted[0].integer(0);
    for (size_t p = 1; p <= players.size(); ++p) {
        tx("INSERT INTO positions (password, position) VALUES ($1, $2)",
           {password, static_cast<int64_t>(p)});
    }
    // An online result per player, completed by the score posts.
    for (size_t p = 0; p < players.size(); ++p) {
        std::string opponents;
        for (size_t q = 0; q < players.size(); ++q) {
            if (players.size() == 4 ? (q % 2 == p % 2) : q == p) continue;
            auto name = tx("SELECT name FROM players WHERE id = $1", {players[q]});
            if (!opponents.empty()) opponents += " - ";
            opponents += name.empty() ? std::string("?") : name[0].text(0);
        }
        tx("INSERT INTO results (match_number, player_id, opp_name, own_score, opp_score, date,"
           " state) VALUES ($1, $2, $3, -1, -1, $4, 1)",
           {number, players[p], opponents, server_date(now)});
    }
    return deck;
}

namespace {

struct Match {
    int64_t number = 0;
    std::string origin;
    int players = 0;
    std::string deck;
    int64_t dealt = 0;
    int64_t downloads = 0;
    std::vector<std::string> ids;  // by table position - 1
    int64_t turn = 0, last_reset = 0, moves = 0, ended = 0;
};

std::optional<Match> load_match(Transaction& tx, const std::string& password) {
    auto rows =
        tx("SELECT number, origin, players, deck, dealt, downloads, p1, p2, p3, p4, turn,"
           " last_reset, moves, ended FROM matches WHERE password = $1",
           {password});
    if (rows.empty()) return std::nullopt;
    const Row& r = rows[0];
    Match m;
    m.number = r.integer(0);
    m.origin = r.text(1);
    m.players = static_cast<int>(r.integer(2));
    m.deck = r.text(3);
    m.dealt = r.integer(4);
    m.downloads = r.integer(5);
    for (int p = 0; p < m.players; ++p) m.ids.push_back(r.text(6 + p));
    m.turn = r.integer(10);
    m.last_reset = r.integer(11);
    m.moves = r.integer(12);
    m.ended = r.integer(13);
    return m;
}

int position_of(const Match& m, const std::string& id) {
    auto found = std::find(m.ids.begin(), m.ids.end(), id);
    return found == m.ids.end() ? 0 : static_cast<int>(found - m.ids.begin()) + 1;
}

// The position whose row keeps a side's melds: the side of positions 1 and 3,
// or of 2 and 4; in a two-player match each player is a side.
int side_of(const Match& m, int position) {
    return m.players == 4 ? (position - 1) % 2 + 1 : position;
}

int next_position(const Match& m, int position) {
    return position % m.players + 1;
}

// The match of a report or deal: a lobby table becomes a match at its deal.
std::optional<Match> match_or_table(Call& call, const std::string& password, int players_field,
                                    bool deal, Reply& refused) {
    if (auto m = load_match(call.tx, password)) return m;
    if (!deal) {
        refused = refusal(404, "unknown match");
        return std::nullopt;
    }
    auto rows = call.tx(
        "SELECT seats, seat1, seat2, seat3, seat4, variant FROM lobby_tables WHERE name = $1",
        {password});
    if (rows.empty()) {
        refused = refusal(404, "unknown match");
        return std::nullopt;
    }
    const Row& t = rows[0];
    int seats = static_cast<int>(t.integer(0));
    std::vector<std::string> players;
    for (int k = 0; k < seats; ++k) players.push_back(t.text(1 + k));
    if (std::any_of(players.begin(), players.end(), [](auto& s) { return s.empty(); })) {
        refused = refusal(409, "the table is not full");
        return std::nullopt;
    }
    if (players_field != 0 && players_field != seats) {
        refused = refusal(400, "players does not match the table");
        return std::nullopt;
    }
    if (!caller_is_member(call.tx, players, call.request.secret)) {
        refused = refusal(403, "refused");
        return std::nullopt;
    }
    create_match(call.tx, password, "table", static_cast<int>(t.integer(5)), players, call.now);
    return load_match(call.tx, password);
}

void end_match(Call& call, const Match& m, int64_t code) {
    // A device reports why its match ends (4, 5, 7) and then that it is over
    // (2), on separate connections: the two can arrive either way round, and
    // the reason is kept over the bare "over".
    if (m.ended == 0 || (m.ended == 2 && code != 2)) {
        call.tx("UPDATE matches SET ended = $2, updated = $3 WHERE number = $1",
                {m.number, code, call.now});
        call.tx("UPDATE results SET state = 2 WHERE match_number = $1 AND state = 1", {m.number});
    }
    if (m.origin == "table") {
        auto room = call.tx(
            "SELECT room FROM lobby_tables WHERE name = (SELECT password FROM"
            " matches WHERE number = $1)",
            {m.number});
        call.tx(
            "DELETE FROM lobby_tables WHERE name = (SELECT password FROM matches WHERE"
            " number = $1)",
            {m.number});
        if (!room.empty()) {
            // A played table leaves the lobby; fresh ones take its place.
            prepare_lobby(call.tx, call.settings, call.now);
        }
    }
}

}  // namespace

Reply match_report(Call& call) {
    auto password = call.field("password_game");
    auto action = call.field("action");
    if (!password || !action) return refusal(400, "missing password_game or action");
    long long code = 0, players = 0;
    if (!parse_integer(*action, 1, 7, code) || code == 3) return refusal(400, "invalid action");
    if (auto p = call.field("players"); p && !parse_integer(*p, 2, 4, players)) {
        return refusal(400, "invalid players");
    }
    if (password->empty() || password->size() > 64) return refusal(400, "invalid password_game");
    Reply refused;
    auto m = match_or_table(call, *password, static_cast<int>(players), code == 1, refused);
    if (!m) return refused;
    if (!caller_is_member(call.tx, m->ids, call.request.secret)) return refusal(403, "refused");
    switch (code) {
        case 1:
            // A deal asked again (a lobby redraw) gets the same deck.
            return text_reply(m->deck);
        case 6:
            // Every device announces the next hand a few seconds apart; the
            // first announcement after some moves clears the hand, the others
            // find it fresh and change nothing.
            if (m->moves > 0 && call.now - m->last_reset >= call.settings.hand_guard_seconds) {
                call.tx(
                    "UPDATE positions SET melds = '', draw = '', discard = '',"
                    " discard_done = 0 WHERE password = $1",
                    {*password});
                call.tx(
                    "UPDATE matches SET hand = hand + 1, last_reset = $2, moves = 0,"
                    " updated = $2 WHERE number = $1",
                    {m->number, call.now});
            }
            return text_reply("ok");
        default:
            end_match(call, *m, code);
            return text_reply("ok");
    }
}

Reply download_deck(Call& call) {
    auto password = call.field("password_game");
    if (!password) return refusal(400, "missing password_game");
    long long players = 0;
    if (auto n = call.field("numero_giocatori"); n && !parse_integer(*n, 2, 4, players)) {
        return refusal(400, "invalid numero_giocatori");
    }
    auto m = load_match(call.tx, *password);
    if (!m) {
        // The deal may still be on its way: wait for it, and in the end answer
        // as a missing deck reads.
        if (!call.request.last_attempt) {
            Reply wait;
            wait.retry_after_ms = 200;
            return wait;
        }
        return text_reply("");
    }
    if (!caller_is_member(call.tx, m->ids, call.request.secret)) return refusal(403, "refused");
    call.tx("UPDATE matches SET downloads = downloads + 1 WHERE number = $1", {m->number});
    if (m->origin == "table" && m->downloads + 1 >= m->players - 1) {
        call.tx("UPDATE lobby_tables SET state = 1 WHERE name = $1", {*password});
    } else if (m->origin != "table") {
        // The inviter has the deck: the invitation is done and no longer listed.
        call.tx("UPDATE invitations SET state = 2 WHERE password = $1 AND state = 1", {*password});
    }
    return text_reply(m->deck);
}

Reply move_notice(Call& call) {
    // Every refusal of a notice reads "problema" on the device.
    const Reply problem = text_reply("problema");
    auto password = call.field("password_game");
    auto myid = call.field("myid");
    if (!password || !myid || !is_valid_id(*myid)) return problem;
    auto m = load_match(call.tx, *password);
    if (!m) return problem;
    if (!sender_allowed(call.tx, *myid, call.request.secret)) return problem;
    int position = position_of(*m, *myid);
    if (position == 0) return problem;
    if (auto player = call.field("player");
        player && *player != "player" + std::to_string(position)) {
        return problem;
    }
    long long count = 0;
    if (auto n = call.field("numero_giocatori");
        n && (!parse_integer(*n, 2, 4, count) || count != m->players)) {
        return problem;
    }
    auto row = call.tx(
        "SELECT discard, discard_done, chat FROM positions WHERE password = $1 AND position = $2",
        {*password, position});
    if (row.empty()) return problem;

    if (call.field("message_control")) {
        std::string line =
            clean_field(call.field("message").value_or(""), call.settings.max_chat_chars);
        if (line.empty() || line == row[0].text(2)) return text_reply("ok");
        call.tx(
            "UPDATE positions SET chat = $3, chat_seq = chat_seq + 1 WHERE password = $1 AND"
            " position = $2",
            {*password, position, line});
        return text_reply("ok");
    }
    if (auto source = call.field("mazzo_scarti")) {
        if (*source != "1" && *source != "2") return problem;
        // A draw opens the position's turn: its last discard is history.
        call.tx(
            "UPDATE positions SET draw = $3, discard = CASE WHEN discard_done = 1 THEN ''"
            " ELSE discard END, discard_done = 0 WHERE password = $1 AND position = $2",
            {*password, position, *source});
        call.tx("UPDATE matches SET moves = moves + 1, updated = $2 WHERE number = $1",
                {m->number, call.now});
        return text_reply("ok");
    }
    auto melds = call.field("string_da_notificare");
    if (!melds || melds->size() > 8192 || !is_meld_string(*melds)) return problem;
    int side = side_of(*m, position);
    call.tx("UPDATE positions SET melds = $3 WHERE password = $1 AND position = $2",
            {*password, side, *melds});
    call.tx("UPDATE matches SET moves = moves + 1, updated = $2 WHERE number = $1",
            {m->number, call.now});
    auto discard = call.field("scarto_a_terra");
    if (!discard) return text_reply("ok");
    if (*discard == "1") {
        // A pot taken on the fly: the mover keeps the turn.
        call.tx("UPDATE positions SET discard = '1' WHERE password = $1 AND position = $2",
                {*password, position});
        return text_reply("ok");
    }
    if (!is_card_code(*discard)) return problem;
    if (row[0].integer(1) == 1 && row[0].text(0) == *discard) return text_reply("ok");  // repeated
    call.tx(
        "UPDATE positions SET discard = $3, discard_done = 1 WHERE password = $1 AND"
        " position = $2",
        {*password, position, *discard});
    // The turn passes: the next position's draw and discard start afresh.
    call.tx(
        "UPDATE positions SET draw = '', discard = '', discard_done = 0 WHERE password = $1"
        " AND position = $2",
        {*password, next_position(*m, position)});
    call.tx("UPDATE matches SET turn = turn + 1 WHERE number = $1", {m->number});
    return text_reply("ok");
}

Reply opponent_poll(Call& call) {
    auto password = call.field("password_game");
    auto myid = call.field("myid");
    if (!password || !myid) return refusal(400, "missing password_game or myid");
    if (!is_valid_id(*myid)) return refusal(400, "invalid myid");
    auto m = load_match(call.tx, *password);
    if (!m) return text_reply("");
    if (!sender_allowed(call.tx, *myid, call.request.secret)) return refusal(403, "refused");
    int me = position_of(*m, *myid);
    if (me == 0) return refusal(403, "not a player of this match");
    auto rows = call.tx(
        "SELECT position, melds, draw, discard, chat, chat_seq FROM positions WHERE password = $1"
        " ORDER BY position",
        {*password});
    if (static_cast<int>(rows.size()) != m->players) return text_reply("");
    auto at = [&](int position) -> const Row& { return rows[position - 1]; };
    bool abandoned = m->ended == 7;
    if (m->players == 2) {
        if (abandoned) return text_reply("abbandono");
        int other = me == 1 ? 2 : 1;
        const Row& o = at(other);
        return text_reply(o.text(1) + "#" + o.text(5) + "*" + o.text(4) + "#" + o.text(3) + "#" +
                          o.text(2) + "#" + std::to_string(m->turn));
    }
    long long mover = 0;
    if (!parse_integer(call.field("giocatore_di_mano").value_or(""), 1, 4, mover)) {
        return refusal(400, "invalid giocatore_di_mano");
    }
    const Row& o = at(static_cast<int>(mover));
    std::string melds = abandoned ? "timeout" : at(side_of(*m, static_cast<int>(mover))).text(1);
    std::string chat =
        at(1).text(4) + "*" + at(2).text(4) + "*" + at(3).text(4) + "*" + at(4).text(4);
    return text_reply(melds + "#" + chat + "#" + o.text(3) + "#" + o.text(2) + "#" +
                      std::to_string(m->turn));
}

}  // namespace bserver
