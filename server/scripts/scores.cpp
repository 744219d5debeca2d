// addscore.php, displayscore.php, the online results of getscore_multi.php
// and mandare_email.php.
#include <ctime>

#include "server/game/text_rules.h"
#include "server/scripts/auth.h"
#include "server/scripts/scripts.h"

namespace bserver {

// Formats in UTC, whatever the server's time zone; 0 gives "1970-01-01 00:00".
std::string server_date(int64_t now) {
    std::time_t t = static_cast<std::time_t>(now);
    std::tm tm{};
    gmtime_r(&t, &tm);
    char buffer[32];
    std::strftime(buffer, sizeof buffer, "%Y-%m-%d %H:%M", &tm);
    return buffer;
}

namespace {

// Both the length of the list that high_scores returns and the rank limit for the "record" answer
// in add_score, so the two stay in step.
constexpr int64_t kHighScoreRows = 100;

}  // namespace

// Every valid post enters the high-score list, even under a name no player holds. Ranking points
// and the online result change only once the post is tied to its player further down.
Reply add_score(Call& call) {
    auto name_field = call.field("name");
    auto score_field = call.field("score");
    if (!name_field || !score_field) return refusal(400, "missing name or score");
    std::string name = clean_field(*name_field, call.settings.max_name_chars);
    std::string date = clean_field(call.field("date").value_or(""), 40);
    long long score = 0, nord = 0, sud = 0;
    if (name.empty()) return refusal(400, "invalid name");
    if (!parse_integer(*score_field, -100000000, 100000000, score))
        return refusal(400, "invalid score");
    // The totals are optional: unless both parse within their range, the score still counts and
    // only the online result is left alone.
    bool totals = parse_integer(call.field("punti_nord").value_or(""), -100000, 100000, nord) &&
                  parse_integer(call.field("punti_sud").value_or(""), -100000, 100000, sud);
    if (date.empty()) date = server_date(call.now);

    // name_key holds the lower-case name written by add_user, so "Anna" finds the player stored as
    // "anna". An unknown name is recorded with "-" as its player id.
    auto player = call.tx("SELECT id FROM players WHERE name_key = $1", {lower_ascii(name)});
    std::string player_id = player.empty() ? "-" : player[0].text(0);
    call.tx(
        "INSERT INTO high_scores (name, score, date, player_id, created) VALUES ($1, $2, $3,"
        " $4, $5)",
        {name, static_cast<int64_t>(score), date, player_id, call.now});
    // Counts strictly higher scores, so neither the row just inserted nor a tie counts against the
    // post: 99 better rows answer "record", 100 answer "inserted".
    int64_t better = call.tx("SELECT COUNT(*) FROM high_scores WHERE score > $1",
                             {static_cast<int64_t>(score)})[0]
                         .integer(0);

    // The post names its player only by name: it moves that player's ranking
    // points and completes their online result only when the secret is that
    // player's, or the player has never bound one.
    bool own = false;
    if (!player.empty()) {
        if (call.request.secret) {
            own = secret_owner(call.tx, *call.request.secret) == player_id;
        } else {
            // Without a secret, a player who has bound one is left untouched, yet the reply is the
            // same as for an accepted post.
            own = !is_bound(call.tx, player_id);
        }
    }
    if (own) {
        // The points are replaced, not summed: 1200 followed by 900 leaves 900.
        call.tx("UPDATE players SET points = $2 WHERE id = $1",
                {player_id, static_cast<int64_t>(score)});
        if (totals) {
            // The latest match of the player that is still without scores.
            auto latest = call.tx(
                "SELECT match_number FROM results WHERE player_id = $1 AND"
                " state < 3 ORDER BY match_number DESC LIMIT 1",
                {player_id});
            if (!latest.empty()) {
                // punti_sud is the player's own score and punti_nord the opponent's. State 3 takes
                // the match out of the query above, so a later post with totals completes the next
                // older open match, if there is one.
                call.tx(
                    "UPDATE results SET own_score = $3, opp_score = $4, state = 3 WHERE"
                    " match_number = $1 AND player_id = $2",
                    {latest[0].integer(0), player_id, static_cast<int64_t>(sud),
                     static_cast<int64_t>(nord)});
            }
        }
    }
    return text_reply(better < kHighScoreRows ? "record" : "inserted");
}

Reply high_scores(Call& call) {
    auto rows = call.tx(
        "SELECT name, score, date, player_id FROM high_scores ORDER BY score DESC,"
        " id LIMIT $1",
        {kHighScoreRows});
    std::string out;
    // Each row ends with ";" and separates its fields with ",", the reverse of online_results.
    for (const auto& r : rows) {
        out += r.text(0) + "," + r.text(1) + "," + r.text(2) + "," + r.text(3) + ";";
    }
    return text_reply(out);
}

// Returns the author's 50 newest matches, newest first, with the opponent's score ahead of the
// author's own. The comma goes between rows, so the last has none after it and no matches give an
// empty reply.
Reply online_results(Call& call, const std::string& author) {
    auto rows = call.tx(
        "SELECT match_number, opp_score, opp_name, own_score, date, state FROM results WHERE"
        " player_id = $1 ORDER BY match_number DESC LIMIT 50",
        {author});
    std::string out;
    for (const auto& r : rows) {
        if (!out.empty()) out += ",";
        out += r.text(0) + ";" + r.text(1) + ";" + r.text(2) + ";" + r.text(3) + ";" + r.text(4) +
               ";" + r.text(5);
    }
    return text_reply(out);
}

Reply error_report(Call& call) {
    auto author = call.field("author_id");
    if (!author) return refusal(400, "missing author_id");
    if (!is_valid_id(*author)) return refusal(400, "invalid author_id");
    if (!sender_allowed(call.tx, *author, call.request.secret)) return refusal(403, "refused");
    long long players = 0;
    // The result is not checked, so a report with a missing or odd player count is still stored.
    parse_integer(call.field("numero_giocatori").value_or(""), 2, 4, players);
    call.tx(
        "INSERT INTO error_reports (author, players, date, azione, created) VALUES ($1, $2,"
        " $3, $4, $5)",
        {*author, static_cast<int64_t>(players),
         clean_field(call.field("date_game").value_or(""), 40),
         clean_field(call.field("azione").value_or(""), 100), call.now});
    return text_reply("ok");
}

}  // namespace bserver
