#pragma once
// The app's client of the game server: the player's identity on it and the
// requests that carry it. Every game-server request of the app, from the
// table, the menu or the lobby, goes through here.
//
// The player id ("playerid_salvato") names the player in the requests that
// act for the player. Beside it the settings store keeps the player's secret
// ("playerid_segreto"): a random text made once, when the id is first
// stored, and sent with every request in the header X-Burraco-Secret, so the
// server serves that id to this installation only. The secret is never
// written to the log, shown or put in a form.
//
// The server's base path is GameManager::server_path (the hand-over's
// server_path: the menu copies its setting into it at start, tests set it).
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/http.h"
#include "platform/pending.h"

namespace server_gioco {

inline constexpr std::string_view chiave_id = "playerid_salvato";
inline constexpr std::string_view chiave_segreto = "playerid_segreto";
inline constexpr std::string_view intestazione_segreto = "X-Burraco-Secret";
// 32 random bytes in base64url without padding.
inline constexpr std::size_t lunghezza_segreto = 43;

// The stored player id, none while absent.
std::optional<std::string> id_giocatore();

// Stores the player id and, the first time, makes and stores the player's
// secret. False, with a log line, when the store refused the id; a secret
// that could not be made leaves the requests without one (the server then
// serves the id unbound).
bool salva_id_giocatore(const std::string& id);

// The stored secret, none while absent (tests and the server's own checks).
std::optional<std::string> segreto();

// "<base path>/<script>"; the script may carry a query.
std::string indirizzo(std::string_view script);

// The requests, with the secret header when a secret exists.
platform::Pending<platform::HttpReply> posta_modulo(std::string_view script,
                                                    const platform::Form& campi);
platform::Pending<platform::HttpReply> posta_multipart(
    std::string_view script, const std::vector<platform::MultipartPart>& parti);
platform::Pending<platform::HttpReply> scarica(std::string_view script);

// A new secret from the system's cryptographic source; none when it cannot
// give one.
std::optional<std::string> nuovo_segreto();

}  // namespace server_gioco
