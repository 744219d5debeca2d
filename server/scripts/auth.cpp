/*
 * Ties player ids to secrets and decides from that who may act. The database holds the SHA-256
 * hash of a secret, not its text, so lookups hash the given secret first. The functions work in
 * the caller's transaction, so a check and the binding it leads to belong together.
 */
#include "server/scripts/auth.h"

#include <openssl/evp.h>

#include <algorithm>

namespace bserver {

bool is_valid_secret(const std::string& secret) {
    if (secret.size() < 32 || secret.size() > 128) return false;
    return std::all_of(secret.begin(), secret.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
               c == '-' || c == '_';
    });
}

std::string secret_hash(const std::string& secret) {
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    EVP_Digest(secret.data(), secret.size(), digest, &length, EVP_sha256(), nullptr);
    static constexpr char kHex[] = "0123456789abcdef";
    std::string out;
    // Two digits per byte, high half first: 0xaf gives "af", and the 32 bytes give 64 characters.
    for (unsigned int i = 0; i < length; ++i) {
        out += kHex[digest[i] >> 4];
        out += kHex[digest[i] & 15];
    }
    return out;
}

bool is_bound(Transaction& tx, const std::string& id) {
    return !tx("SELECT 1 FROM secrets WHERE player_id = $1", {id}).empty();
}

std::optional<std::string> secret_owner(Transaction& tx, const std::string& secret) {
    if (!is_valid_secret(secret)) return std::nullopt;
    auto rows = tx("SELECT player_id FROM secrets WHERE hash = $1", {secret_hash(secret)});
    if (rows.empty()) return std::nullopt;
    return rows[0].text(0);
}

bool sender_allowed(Transaction& tx, const std::string& id,
                    const std::optional<std::string>& secret) {
    auto bound = tx("SELECT hash FROM secrets WHERE player_id = $1", {id});
    // An id without a binding may act without a secret; once bound, it needs it.
    if (!secret) return bound.empty();
    if (!is_valid_secret(*secret)) return false;
    std::string hash = secret_hash(*secret);
    if (!bound.empty()) return bound[0].text(0) == hash;
    // One secret belongs to one id.
    if (!tx("SELECT 1 FROM secrets WHERE hash = $1", {hash}).empty()) return false;
    // The first valid secret sent for an unbound id becomes its own.
    tx("INSERT INTO secrets (player_id, hash) VALUES ($1, $2)", {id, hash});
    return true;
}

bool caller_is_member(Transaction& tx, const std::vector<std::string>& members,
                      const std::optional<std::string>& secret) {
    if (secret) {
        auto owner = secret_owner(tx, *secret);
        return owner && std::find(members.begin(), members.end(), *owner) != members.end();
    }
    // Without a secret the caller can only pass as a member who has none bound, so one such id is
    // enough. If all are bound, the answer is no.
    for (const auto& id : members) {
        if (!id.empty() && !is_bound(tx, id)) return true;
    }
    return false;
}

}  // namespace bserver
