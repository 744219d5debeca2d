/*
 * Looks the request's script up in one static table that fixes its HTTP method, its database
 * access and the function to run. For a POST, decode_body has to fill request.form before
 * acting_id or Router::handle reads it. Router::handle then runs the function inside a transaction
 * and hands back its reply; profile pictures bypass the table and the database. An accepted upload
 * is written to disk only after the transaction has ended.
 */
#include "server/scripts/router.h"

#include <functional>
#include <string_view>
#include <unordered_map>

#include "server/http/multipart.h"
#include "server/log.h"
#include "server/scripts/scripts.h"

namespace bserver {
namespace {

// One row of the table; access picks the transaction kind in handle and is what writes() reports,
// so both follow from a single entry.
struct Script {
    const char* method;
    Access access;
    std::function<Reply(Call&)> run;
};

// Built once on first use and never changed, so references into it stay valid. The string_view
// keys point at literals. Lambdas bind the table size, 2 or 4, for scripts that share a function.
// upload_picture can be a read because it only checks the picture; the file is stored later by
// handle.
const std::unordered_map<std::string_view, Script>& scripts() {
    static const std::unordered_map<std::string_view, Script> table = {
        {"adduser.php", {"POST", Access::write, add_user}},
        {"getusers_v2020.php", {"GET", Access::read, get_users}},
        {"upload_file.php", {"POST", Access::read, upload_picture}},
        {"getallnotifications4.php",
         {"POST", Access::read, [](Call& c) { return list_tables(c, 2); }}},
        {"getallnotifications4players.php",
         {"POST", Access::read, [](Call& c) { return list_tables(c, 4); }}},
        {"seduta_al_tavolo_notifications4.php",
         {"POST", Access::write, [](Call& c) { return take_or_leave_seat(c, 2); }}},
        {"seduta_al_tavolo_notifications4players.php",
         {"POST", Access::write, [](Call& c) { return take_or_leave_seat(c, 4); }}},
        {"createnotification4.php", {"POST", Access::write, create_table}},
        {"createnotification.php", {"POST", Access::write, random_opponent}},
        {"getallnotification.php", {"POST", Access::read, list_invitations}},
        {"acceptnotification.php", {"POST", Access::write, accept_invitation}},
        {"deletenotification.php", {"POST", Access::write, delete_invitation}},
        {"getscore_multi.php", {"POST", Access::read, acceptance_or_results}},
        {"generate_deck.php", {"POST", Access::write, match_report}},
        {"scarica_mazzo.php", {"POST", Access::write, download_deck}},
        {"notifica_mossa_al_server.php", {"POST", Access::write, move_notice}},
        {"controlla_gioco_avversario.php", {"POST", Access::read, opponent_poll}},
        {"addscore.php", {"POST", Access::write, add_score}},
        {"displayscore.php", {"POST", Access::read, high_scores}},
        {"mandare_email.php", {"POST", Access::write, error_report}},
        {"push_desktop.php", {"POST", Access::write, desktop_push}},
    };
    return table;
}

}  // namespace

// The first key present wins, in the order listed. An upload without these keys yields its whole
// file name, extension included; a form with none of them yields an empty string.
std::string acting_id(const Request& request) {
    for (const char* key : {"myid", "author", "userid", "author_id"}) {
        if (auto v = request.form.get(key)) return *v;
    }
    if (auto file = request.form.get("upload.filename")) return *file;
    return {};
}

// nullopt means success, also for a method other than POST, whose body is ignored.
std::optional<Reply> decode_body(Request& request) {
    if (request.method != "POST") return std::nullopt;
    if (auto boundary = multipart_boundary(request.content_type)) {
        auto parts = parse_multipart(request.body, *boundary);
        if (!parts) return refusal(400, "malformed multipart body");
        for (auto& part : *parts) {
            // The file name becomes a field of its own, so a part "upload" also gives
            // "upload.filename", the pair that upload_picture reads.
            if (!part.filename.empty()) request.form.add(part.name + ".filename", part.filename);
            request.form.add(part.name, std::move(part.content));
        }
        return std::nullopt;
    }
    auto form = Form::parse(request.body);
    if (!form) return refusal(400, "malformed form body");
    for (const auto& [name, value] : form->fields()) request.form.add(name, value);
    return std::nullopt;
}

// False for a name outside the table, which includes the picture paths.
bool Router::writes(const Request& request) {
    auto found = scripts().find(request.script);
    return found != scripts().end() && found->second.access == Access::write;
}

Reply Router::handle(const Request& request, Connection& connection, int64_t now) const {
    // Picture paths carry a player id, so they are matched by prefix before the exact lookup,
    // which would answer 404.
    if (request.script.rfind("images_profile/", 0) == 0) {
        if (request.method != "GET" && request.method != "HEAD") return refusal(405, "use GET");
        return profile_picture(request, settings_);
    }
    auto found = scripts().find(request.script);
    if (found == scripts().end()) return refusal(404, "unknown script");
    const Script& script = found->second;
    if (request.method != script.method) {
        return refusal(405, std::string("use ") + script.method);
    }
    // An absent secret passes, since scripts decide what a sender without one may do; a header
    // that is present must have a value.
    if (request.secret && request.secret->empty()) return refusal(400, "empty secret header");
    Reply reply;
    try {
        // The body may run again after a conflict; each run assigns reply afresh, so the last one
        // counts. A refusal is a normal return, not an exception, and does not roll back what the
        // script wrote before it.
        connection.transact(script.access, [&](Transaction& tx) {
            Call call{request, tx, settings_, now};
            reply = script.run(call);
        });
    } catch (const std::exception& e) {
        log_line("error", request.script + ": " + e.what());
        return refusal(500, "server error");
    }
    // Writing the file here keeps it out of a body that may be repeated. Status 200 means
    // upload_picture found both fields and a name of at least 5 characters ending in ".png", so
    // the dereferences and the cut hold: a 12-character name leaves an 8-character id.
    if (request.script == "upload_file.php" && reply.status == 200) {
        std::string file = *request.form.get("upload.filename");
        if (!store_picture(settings_, file.substr(0, file.size() - 4),
                           *request.form.get("upload"))) {
            return refusal(500, "the picture could not be stored");
        }
    }
    return reply;
}

}  // namespace bserver
