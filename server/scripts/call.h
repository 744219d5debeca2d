#pragma once
// What a script sees of one request, and the replies it gives.
#include <cstdint>
#include <optional>
#include <string>

#include "server/http/form.h"
#include "server/settings.h"
#include "server/storage/database.h"

namespace bserver {

// The header that carries the player's secret.
inline constexpr const char* kSecretHeader = "X-Burraco-Secret";

struct Request {
    std::string method;  // "GET", "POST", ...
    std::string script;  // the path below the base path, e.g. "adduser.php"
    Form form;           // the url-encoded body, or the query of a GET
    std::string body;
    std::string content_type;
    std::optional<std::string> secret;
    std::string address;
    bool last_attempt = true;  // false while a waiting script may still ask to wait
};

struct Reply {
    int status = 200;
    std::string body;
    std::string content_type = "text/plain; charset=utf-8";
    // Set by a script that waits for another player's request: the request is
    // run again after this many milliseconds, until its wait runs out.
    int retry_after_ms = 0;
};

inline Reply text_reply(std::string body) {
    return Reply{200, std::move(body)};
}
inline Reply refusal(int status, std::string why) {
    return Reply{status, std::move(why) + "\n"};
}

struct Call {
    const Request& request;
    Transaction& tx;
    const Settings& settings;
    int64_t now;  // seconds since the epoch

    std::optional<std::string> field(std::string_view name) const { return request.form.get(name); }
};

// "yyyy-MM-dd HH:mm" in UTC, for the dates the server writes itself.
std::string server_date(int64_t now);

}  // namespace bserver
