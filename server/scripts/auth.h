#pragma once
// Who may act for a player id. An id is bound on first use to the secret
// that its request carries in the secret header (only a hash is stored);
// later requests for a bound id must carry the same secret. An id that was
// never bound is served as before.
#include <optional>
#include <string>
#include <vector>

#include "server/storage/database.h"

namespace bserver {

bool is_valid_secret(const std::string& secret);
std::string secret_hash(const std::string& secret);

// Whether a request naming `id` may act for it; binds the id on first use.
bool sender_allowed(Transaction& tx, const std::string& id,
                    const std::optional<std::string>& secret);

// For requests that name no player: whether the caller is one of `members`.
// With a secret, its owner must be a member; without one, only while some
// member's id is not bound.
bool caller_is_member(Transaction& tx, const std::vector<std::string>& members,
                      const std::optional<std::string>& secret);

// The id bound to this secret, if any.
std::optional<std::string> secret_owner(Transaction& tx, const std::string& secret);
bool is_bound(Transaction& tx, const std::string& id);

}  // namespace bserver
