// The random opponent and the invitations. An open random-opponent request
// is an invitation to anyone: it is listed among the author's own pending
// invitations, offered in every other player's received list, and taken by
// the next random request or by an acceptance.
#include "server/game/secure_random.h"
#include "server/game/text_rules.h"
#include "server/scripts/auth.h"
#include "server/scripts/matches.h"
#include "server/scripts/scripts.h"

namespace bserver {
namespace {

// Invitation states; 2 is "finished", set when the inviter downloads the deck.
constexpr int64_t kOpen = 0, kAccepted = 1, kWithdrawn = 3;
constexpr int64_t kDefaultTarget = 505, kDefaultVariant = 1;

// The game a random request asks for: target 505 or 1005, variant 1 or 2;
// a missing or other value asks for the classic game to 505.
struct RandomGame {
    int64_t target = kDefaultTarget;
    int64_t variant = kDefaultVariant;
};

RandomGame game_asked(Call& call) {
    RandomGame g;
    long long v = 0;
    if (parse_integer(call.field("punteggio_obbiettivo").value_or(""), 505, 1005, v) &&
        (v == 505 || v == 1005)) {
        g.target = v;
    }
    if (parse_integer(call.field("variante").value_or(""), 1, 2, v)) g.variant = v;
    return g;
}

int64_t variant_of(Transaction& tx, const std::string& password) {
    auto rows = tx("SELECT variant FROM invitation_variants WHERE password = $1", {password});
    return rows.empty() ? kDefaultVariant : rows[0].integer(0);
}

// An invitation made before variants were kept is a classic game.
std::string variant_text(const std::string& stored) {
    return stored.empty() ? std::to_string(kDefaultVariant) : stored;
}

std::string name_of(Transaction& tx, const std::string& id) {
    auto rows = tx("SELECT name FROM players WHERE id = $1", {id});
    // A reply field is never empty: empty fields are dropped by the reader.
    return rows.empty() || rows[0].text(0).empty() ? std::string("anonimo") : rows[0].text(0);
}

}  // namespace

Reply random_opponent(Call& call) {
    auto author = call.field("author");
    if (!author) return refusal(400, "missing author");
    if (!is_valid_id(*author)) return refusal(400, "invalid author");
    if (!sender_allowed(call.tx, *author, call.request.secret)) return refusal(403, "refused");
    call.tx("UPDATE invitations SET state = $2 WHERE author = $1 AND state = $3",
            {*author, kWithdrawn, kOpen});
    if (call.field("delete") == "1") return text_reply("deleted");

    // Only a request for the same game pairs, so both players play it.
    const RandomGame game = game_asked(call);
    auto waiting = call.tx(
        "SELECT i.password, i.author, i.author_name FROM invitations i"
        " LEFT JOIN invitation_variants v ON v.password = i.password"
        " WHERE i.state = $1 AND i.author <> $2 AND i.created >= $3 AND i.target = $4"
        " AND COALESCE(v.variant, CAST($6 AS BIGINT)) = CAST($5 AS BIGINT)"
        " ORDER BY i.created, i.password LIMIT 1",
        {kOpen, *author, call.now - call.settings.random_wait_seconds, game.target, game.variant,
         kDefaultVariant});
    if (waiting.empty()) {
        std::string password = "R" + secure_token(20);
        call.tx(
            "INSERT INTO invitations (password, author, author_name, target, created)"
            " VALUES ($1, $2, $3, $4, $5)",
            {password, *author, name_of(call.tx, *author), game.target, call.now});
        call.tx("INSERT INTO invitation_variants (password, variant) VALUES ($1, $2)",
                {password, game.variant});
        return text_reply("0");
    }
    std::string password = waiting[0].text(0);
    std::string other = waiting[0].text(1);
    call.tx(
        "UPDATE invitations SET state = $2, accepted_by = $3, accepted_name = $4"
        " WHERE password = $1",
        {password, kAccepted, *author, name_of(call.tx, *author)});
    // The player who found the match is table position 1 and moves first.
    std::string deck = create_match(call.tx, password, "random", static_cast<int>(game.variant),
                                    {*author, other}, call.now);
    return text_reply(deck + "#" + password + "#" + other + "#" + waiting[0].text(2) + "#" +
                      std::to_string(game.target) + "#" + std::to_string(game.variant));
}

Reply list_invitations(Call& call) {
    auto id = call.field("userid");
    auto mode = call.field("invitation");
    if (!id || !mode) return refusal(400, "missing userid or invitation");
    if (!is_valid_id(*id)) return refusal(400, "invalid userid");
    if (*mode != "0" && *mode != "1" && *mode != "2") return refusal(400, "invalid invitation");
    if (!sender_allowed(call.tx, *id, call.request.secret)) return refusal(403, "refused");
    int64_t since = call.now - call.settings.random_wait_seconds;
    std::string out;
    if (*mode == "1") {
        auto rows = call.tx(
            "SELECT i.accepted_name, i.password, i.state, i.target, v.variant FROM invitations i"
            " LEFT JOIN invitation_variants v ON v.password = i.password WHERE i.author = $1"
            " AND (i.state = $2 OR i.state = $3) AND i.created >= $4"
            " ORDER BY i.created, i.password",
            {*id, kOpen, kAccepted, since});
        for (const auto& r : rows) {
            std::string invitee = r.integer(2) == kOpen ? "qualcuno" : r.text(0);
            out += invitee + "," + r.text(1) + "," + (r.integer(2) == kOpen ? "0" : "1") + "," +
                   r.text(3) + "," + variant_text(r.text(4)) + ";";
        }
        return text_reply(out);
    }
    auto rows = call.tx(
        "SELECT i.author_name, i.password, i.target, v.variant FROM invitations i"
        " LEFT JOIN invitation_variants v ON v.password = i.password WHERE i.state = $1"
        " AND i.author <> $2 AND i.created >= $3 AND NOT EXISTS (SELECT 1 FROM dismissals d"
        " WHERE d.password = i.password AND d.player_id = $2)"
        " ORDER BY i.created DESC, i.password LIMIT 20",
        {kOpen, *id, since});
    for (const auto& r : rows) {
        out += *mode == "0" ? r.text(0) + "," + r.text(1) + "," + r.text(2) + "," +
                                  variant_text(r.text(3)) + ";"
                            : r.text(0) + ",0," + *id + ";";
    }
    return text_reply(out);
}

Reply accept_invitation(Call& call) {
    auto author = call.field("author");
    auto password = call.field("password_game");
    if (!author || !password) return refusal(400, "missing author or password_game");
    if (!is_valid_id(*author)) return refusal(400, "invalid author");
    if (!sender_allowed(call.tx, *author, call.request.secret)) return refusal(403, "refused");
    auto rows = call.tx(
        "SELECT author FROM invitations WHERE password = $1 AND state = $2 AND"
        " created >= $3",
        {*password, kOpen, call.now - call.settings.random_wait_seconds});
    if (rows.empty()) return refusal(409, "the invitation is no longer open");
    std::string inviter = rows[0].text(0);
    if (inviter == *author) return refusal(409, "an own invitation cannot be accepted");
    call.tx(
        "UPDATE invitations SET state = $2, accepted_by = $3, accepted_name = $4"
        " WHERE password = $1",
        {*password, kAccepted, *author, name_of(call.tx, *author)});
    // The accepting player is table position 1 and moves first; the deal
    // request that follows gets this match's deck.
    create_match(call.tx, *password, "invitation", static_cast<int>(variant_of(call.tx, *password)),
                 {*author, inviter}, call.now);
    return text_reply(inviter);
}

Reply delete_invitation(Call& call) {
    auto author = call.field("author");
    auto password = call.field("password_game");
    if (!author || !password) return refusal(400, "missing author or password_game");
    if (!is_valid_id(*author)) return refusal(400, "invalid author");
    if (!sender_allowed(call.tx, *author, call.request.secret)) return refusal(403, "refused");
    auto rows = call.tx("SELECT author, state FROM invitations WHERE password = $1", {*password});
    if (rows.empty()) return text_reply("ok");
    if (rows[0].text(0) != *author) {
        // Anybody but the inviter declines it for themselves alone.
        call.tx(
            "INSERT INTO dismissals (password, player_id) VALUES ($1, $2)"
            " ON CONFLICT (password, player_id) DO NOTHING",
            {*password, *author});
        return text_reply("declined");
    }
    // The inviter withdraws an open invitation. One already taken stays
    // taken, and the reply says so: a device that withdraws in order to play
    // the computer instead must then play the match it was paired into.
    const int64_t state = rows[0].integer(1);
    if (state == kOpen) {
        call.tx("UPDATE invitations SET state = $2 WHERE password = $1", {*password, kWithdrawn});
        return text_reply("deleted");
    }
    return text_reply(state == kWithdrawn ? "deleted" : "taken");
}

Reply acceptance_or_results(Call& call) {
    auto check = call.field("check_accepted");
    if (check == "0") {
        auto author = call.field("author");
        if (!author) return refusal(400, "missing author");
        if (!is_valid_id(*author)) return refusal(400, "invalid author");
        if (!sender_allowed(call.tx, *author, call.request.secret)) return refusal(403, "refused");
        return online_results(call, *author);
    }
    if (check != "1") return refusal(400, "missing or invalid check_accepted");
    auto password = call.field("password");
    if (!password) return refusal(400, "missing password");
    auto rows = call.tx(
        "SELECT author, accepted_name, state, accepted_by FROM invitations WHERE password = $1",
        {*password});
    if (rows.empty()) return text_reply("2#-");
    if (!caller_is_member(call.tx, {rows[0].text(0)}, call.request.secret)) {
        return refusal(403, "refused");
    }
    switch (rows[0].integer(2)) {
        case kOpen:
            return text_reply("0#qualcuno");
        case kAccepted:
            // The inviter learns who took it: the opponent's id for its match.
            return text_reply("1#" + rows[0].text(1) + "#" + rows[0].text(3));
        default:
            // Done or withdrawn: neither taken nor waiting, so no row
            // launches or counts it.
            return text_reply("2#-");
    }
}

}  // namespace bserver
