/*
 * Addresses requests to the game server and attaches the player's secret to them. Identity lives
 * in the settings store, not in variables here: storing an id also creates a secret if none is
 * there, and each request reads the secret again, so a new one goes out with the next request.
 */
#include "online/server_gioco.h"

#include <fcntl.h>
#include <sys/random.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstdint>

#include "common/consegna_partita.h"
#include "platform/log.h"
#include "platform/settings_store.h"

namespace server_gioco {
namespace {

// getrandom, or /dev/urandom where the call does not exist.
bool byte_casuali(std::uint8_t* dove, std::size_t quanti) {
    // This count spans both sources: the fallback fills only the bytes getrandom did not deliver.
    std::size_t presi = 0;
    while (presi < quanti) {
        const ssize_t n = ::getrandom(dove + presi, quanti - presi, 0);
        if (n > 0) {
            presi += static_cast<std::size_t>(n);
            continue;
        }
        // A signal interrupting the call is retried; any other failure moves on to the fallback.
        if (n < 0 && errno == EINTR) continue;
        break;
    }
    if (presi == quanti) return true;
    const int fd = ::open("/dev/urandom", O_RDONLY | O_CLOEXEC);
    if (fd < 0) return false;
    while (presi < quanti) {
        const ssize_t n = ::read(fd, dove + presi, quanti - presi);
        if (n > 0) {
            presi += static_cast<std::size_t>(n);
        } else if (n < 0 && errno == EINTR) {
            continue;
        } else {
            break;
        }
    }
    ::close(fd);
    // On false the buffer may be partly filled and must not be used.
    return presi == quanti;
}

std::string base64url(const std::uint8_t* dati, std::size_t n) {
    static constexpr char alfabeto[] =
        "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-_";
    std::string out;
    std::uint32_t accumulo = 0;
    int bit = 0;
    for (std::size_t i = 0; i < n; ++i) {
        // Old bits may shift out of the top harmlessly, since at most 12 are still unread here. A
        // single byte 255 emits index 63, "_", and leaves two bits.
        accumulo = (accumulo << 8) | dati[i];
        bit += 8;
        while (bit >= 6) {
            bit -= 6;
            out += alfabeto[(accumulo >> bit) & 63];
        }
    }
    // Leftover bits are padded with zeros on the right. For 32 bytes, 42 characters take 252 bits
    // and the last four make the 43rd.
    if (bit > 0) out += alfabeto[(accumulo << (6 - bit)) & 63];
    return out;
}

platform::Headers intestazioni() {
    platform::Headers h;
    // Without a secret the header is omitted, not sent empty.
    if (auto s = segreto()) h.push_back({std::string(intestazione_segreto), *s});
    return h;
}

}  // namespace

std::optional<std::string> nuovo_segreto() {
    std::array<std::uint8_t, 32> byte{};
    if (!byte_casuali(byte.data(), byte.size())) return std::nullopt;
    return base64url(byte.data(), byte.size());
}

std::optional<std::string> id_giocatore() {
    platform::SettingsStore& s = platform::settings();
    if (!s.has_key(chiave_id)) return std::nullopt;
    return s.get_string(chiave_id);
}

std::optional<std::string> segreto() {
    platform::SettingsStore& s = platform::settings();
    if (!s.has_key(chiave_segreto)) return std::nullopt;
    std::string valore = s.get_string(chiave_segreto);
    // An empty stored value counts as absent, so the next save of an id replaces it.
    if (valore.empty()) return std::nullopt;
    return valore;
}

bool salva_id_giocatore(const std::string& id) {
    platform::SettingsStore& s = platform::settings();
    if (!s.set_string(chiave_id, id)) return false;
    // An existing secret is kept even when the id changes.
    if (segreto()) return true;
    auto nuovo = nuovo_segreto();
    if (!nuovo) {
        platform::log::write("server_gioco: no random source for the player's secret");
        // Still true, because the id itself was stored. With no secret in the store, the next call
        // tries again to make one.
        return true;
    }
    if (!s.set_string(chiave_segreto, *nuovo))
        platform::log::write("server_gioco: the player's secret could not be stored");
    return true;
}

std::string indirizzo(std::string_view script) {
    // Works on a copy, so trimming leaves the shared setting untouched. Slashes are trimmed on
    // both sides to leave exactly one at the join: "base/" and "/a.php" give "base/a.php".
    std::string base = common::consegna.server_path;
    while (!base.empty() && base.back() == '/') base.pop_back();
    while (!script.empty() && script.front() == '/') script.remove_prefix(1);
    return base + "/" + std::string(script);
}

platform::Pending<platform::HttpReply> posta_modulo(std::string_view script,
                                                    const platform::Form& campi) {
    return platform::http::post_form(indirizzo(script), campi, intestazioni());
}

platform::Pending<platform::HttpReply> posta_multipart(
    std::string_view script, const std::vector<platform::MultipartPart>& parti) {
    return platform::http::post_multipart(indirizzo(script), parti, intestazioni());
}

platform::Pending<platform::HttpReply> scarica(std::string_view script) {
    return platform::http::get(indirizzo(script), intestazioni());
}

}  // namespace server_gioco
