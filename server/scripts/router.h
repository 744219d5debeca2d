#pragma once
// Maps a request to its script and runs it in one transaction.
#include "server/scripts/call.h"
#include "server/settings.h"
#include "server/storage/database.h"

namespace bserver {

class Router {
  public:
    explicit Router(Settings settings) : settings_(std::move(settings)) {}
    Reply handle(const Request& request, Connection& connection, int64_t now) const;
    // Whether the request's script writes; writing and reading requests run
    // on separate workers, so that polls never queue behind commits.
    static bool writes(const Request& request);
    const Settings& settings() const { return settings_; }

  private:
    Settings settings_;
};

// The player id that a request acts for, if its form names one: the key of
// the per-id rate limit.
std::string acting_id(const Request& request);

// Fills request.form from the body: url-encoded, or multipart for the
// upload. Returns an error reply for a malformed body.
std::optional<Reply> decode_body(Request& request);

}  // namespace bserver
