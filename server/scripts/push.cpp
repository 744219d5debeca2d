// push_desktop.php: the pushes of the desktop push stand-in. A sender leaves
// a notification for player ids; each receiver's stand-in fetches its own.
#include <sstream>

#include "server/game/text_rules.h"
#include "server/scripts/auth.h"
#include "server/scripts/scripts.h"

namespace bserver {
namespace {

constexpr size_t kMaxPayload = 4096;
constexpr size_t kMaxReceivers = 10;
constexpr int64_t kMaxPending = 100;
constexpr int64_t kKeepSeconds = 7 * 24 * 3600;

}  // namespace

Reply desktop_push(Call& call) {
    auto action = call.field("action");
    auto myid = call.field("myid");
    if (!action || !myid) return refusal(400, "missing action or myid");
    if (!is_valid_id(*myid)) return refusal(400, "invalid myid");
    if (!sender_allowed(call.tx, *myid, call.request.secret)) return refusal(403, "refused");
    call.tx("DELETE FROM pushes WHERE created < $1", {call.now - kKeepSeconds});

    if (*action == "fetch") {
        // The sender as the server knows it goes before the payload, which
        // names a sender of its own choosing: a receiver files a message under
        // this one. Both are empty for a sender that never registered.
        auto rows = call.tx(
            "SELECT p.id, p.sender, p.payload, pl.dbid, pl.name FROM pushes p"
            " LEFT JOIN players pl ON pl.id = p.sender WHERE p.receiver = $1 ORDER BY p.id",
            {*myid});
        std::string out;
        for (const auto& r : rows) {
            out += r.text(1) + "\t" + r.text(3) + "\t" + r.text(4) + "\t" + r.text(2) + "\n";
        }
        if (!rows.empty()) {
            call.tx("DELETE FROM pushes WHERE receiver = $1 AND id <= $2",
                    {*myid, rows.back().integer(0)});
        }
        return text_reply(out);
    }
    if (*action != "send") return refusal(400, "invalid action");
    auto to = call.field("to");
    auto payload = call.field("payload");
    if (!to || !payload) return refusal(400, "missing to or payload");
    if (payload->empty() || payload->size() > kMaxPayload) return refusal(400, "invalid payload");
    for (char c : *payload) {
        if (c == '\n' || c == '\r' || c == '\0') return refusal(400, "the payload is one line");
    }
    std::vector<std::string> receivers;
    std::stringstream list(*to);
    for (std::string id; std::getline(list, id, ',');) {
        if (!is_valid_id(id)) return refusal(400, "invalid receiver");
        receivers.push_back(id);
    }
    if (receivers.empty() || receivers.size() > kMaxReceivers) return refusal(400, "invalid to");
    for (const auto& receiver : receivers) {
        call.tx("INSERT INTO pushes (receiver, sender, payload, created) VALUES ($1, $2, $3, $4)",
                {receiver, *myid, *payload, call.now});
        // A receiver that never fetches keeps only its latest pushes.
        call.tx(
            "DELETE FROM pushes WHERE receiver = $1 AND id NOT IN (SELECT id FROM pushes"
            " WHERE receiver = $1 ORDER BY id DESC LIMIT $2)",
            {receiver, kMaxPending});
    }
    return text_reply("ok");
}

}  // namespace bserver
