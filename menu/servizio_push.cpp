/*
 * Starts the push service, keeps the player id and translates between notifications and the game
 * server's script. getuserID reads the stored id, and get_create_userID makes and stores one when
 * there is none. At the start the listeners are registered, the service is initialised, and
 * collega_al_server hands the platform two encoders and a parser. These hold a copy of the id and
 * no pointer to the component, so they do not depend on its lifetime. Flags shared by all copies
 * of the component keep the listeners to one registration per process, until the reset hook clears
 * them.
 */
#include "menu/servizio_push.h"

#include <array>
#include <cstddef>
#include <map>
#include <random>

#include "online/server_gioco.h"
#include "platform/engine.h"
#include "platform/log.h"
#include "platform/reset.h"

std::optional<std::string> servizio_push::userID;
int servizio_push::notifiche_ricevute = 0;

namespace {

// Once per process: the change handler only logs, so a second copy would only
// log everything twice.
bool gestore_registrato = false;
bool ascolto_notifiche = false;

// The value is never read: its initialiser runs during static initialisation and registers the
// hook. The two flags are cleared along with the id and the counter so that the next on_start
// registers its listeners again.
[[maybe_unused]] const bool statici_iniziali = [] {
    platform::register_reset_hook("servizio_push", [] {
        servizio_push::userID.reset();
        servizio_push::notifiche_ricevute = 0;
        gestore_registrato = false;
        ascolto_notifiche = false;
    });
    return true;
}();

// The random part of a generated id: 192 bits from the system's secure
// source (32 characters of a new secret), or, should that fail, 128 bits
// from random_device.
std::string testo_casuale_sicuro() {
    if (const std::optional<std::string> nuovo = server_gioco::nuovo_segreto())
        return nuovo->substr(0, 32);
    platform::log::write("player id: the secure random source failed, using random_device");
    std::random_device rd;
    static constexpr char cifre[] = "0123456789abcdef";
    std::string out;
    // Each turn keeps the low four bits of one draw as a hexadecimal digit, so 32 digits carry the
    // 128 bits.
    for (int i = 0; i < 32; ++i) out += cifre[rd() & 15];
    return out;
}

void registra_gestore_cambi() {
    if (gestore_registrato) return;
    gestore_registrato = true;
    platform::push::add_subscription_listener([](const platform::push::SubscriptionChange& c) {
        // The token itself never reaches the log.
        platform::log::write("status pushToken: " +
                             (c.now.push_token.empty()
                                  ? std::string("none")
                                  : std::to_string(c.now.push_token.size()) + " characters"));
        platform::log::write(std::string("status pushEnabled: ") +
                             (c.now.push_disabled ? "False" : "True"));
    });
}

}  // namespace

std::optional<std::string> servizio_push::getuserID() {
    std::optional<std::string> id = server_gioco::id_giocatore();
    // The cache changes when a stored id is found and is otherwise left alone, so it may still
    // hold the subscription id from on_start. Whether a player id is fixed is told by the return
    // value, not by `userID`.
    if (id) userID = id;
    return id;
}

std::string servizio_push::nuovo_id(const std::optional<platform::push::SubscriptionState>& stato) {
    // An empty id would name nobody on the game server, for good.
    if (stato && stato->subscription_id && !stato->subscription_id->empty())
        return *stato->subscription_id;
    // The suffix tells these ids from the service's own; 32 random characters and the 9 of the
    // suffix make 41.
    return testo_casuale_sicuro() + "generated";
}

std::string servizio_push::get_create_userID() {
    // A stored id always wins, so calling this again does not change who the player is, even if
    // the service's subscription id has changed since.
    if (std::optional<std::string> fissato = getuserID()) return *fissato;
    const std::string id = nuovo_id(platform::push::subscription_state());
    // The secret that the game server binds to the id is made with it.
    if (!server_gioco::salva_id_giocatore(id)) platform::log::write("player id not stored");
    userID = id;
    platform::log::write("player id fixed");
    return id;
}

namespace {

void json_testo(std::string& out, std::string_view testo) {
    out += '"';
    for (const char c : testo) {
        switch (c) {
            case '"':
                out += "\\\"";
                break;
            case '\\':
                out += "\\\\";
                break;
            default:
                // Where char is signed, a UTF-8 byte such as 0xC3 is negative and would pass for a
                // control character without the cast. With it, bytes from 0x20 up go through
                // unchanged and accented text stays intact.
                if (static_cast<unsigned char>(c) < 0x20) {
                    static constexpr char cifre[] = "0123456789abcdef";
                    out += "\\u00";
                    // The high half of the byte, then the low half: a line feed, 0x0A, gives the
                    // digits 0 and a after the fixed 00. No raw line break or tab is left in the
                    // text, and leggi_notifiche splits its input at exactly those two.
                    out += cifre[(c >> 4) & 15];
                    out += cifre[c & 15];
                } else {
                    out += c;
                }
        }
    }
    out += '"';
}

// The map is walked in key order, so equal maps give equal text; an empty one gives a bare pair of
// braces.
void json_mappa(std::string& out, const std::map<std::string, std::string>& m) {
    out += '{';
    bool primo = true;
    for (const auto& [k, v] : m) {
        if (!primo) out += ',';
        primo = false;
        json_testo(out, k);
        out += ':';
        json_testo(out, v);
    }
    out += '}';
}

}  // namespace

// The receivers are not part of this text: modulo_invio sends them in a form field of their own.
std::string servizio_push::contenuto_notifica(const platform::push::Notification& n) {
    std::string out = "{\"headings\":";
    json_mappa(out, n.headings);
    out += ",\"contents\":";
    json_mappa(out, n.contents);
    out += ",\"data\":";
    json_mappa(out, n.data);
    out += '}';
    return out;
}

platform::Form servizio_push::modulo_invio(const std::string& player_id,
                                           const platform::push::Notification& n) {
    // Ids "a" and "b" become "a,b", and no receivers give an empty field. Nothing is escaped, so
    // an id must not contain a comma.
    std::string destinatari;
    for (const std::string& id : n.include_player_ids) {
        if (!destinatari.empty()) destinatari += ',';
        destinatari += id;
    }
    return {{"action", "send"},
            {"myid", player_id},
            {"to", destinatari},
            {"payload", contenuto_notifica(n)}};
}

platform::Form servizio_push::modulo_ricezione(const std::string& player_id) {
    return {{"action", "fetch"}, {"myid", player_id}};
}

std::vector<platform::push::Notification> servizio_push::leggi_notifiche(
    std::string_view risposta) {
    std::vector<platform::push::Notification> out;
    while (!risposta.empty()) {
        const std::size_t fine = risposta.find('\n');
        // With no line break left, `fine` is npos and substr takes all that remains, so a last
        // line without a break is read too.
        const std::string_view riga = risposta.substr(0, fine);
        risposta = fine == std::string_view::npos ? std::string_view{} : risposta.substr(fine + 1);
        const std::size_t tab = riga.find('\t');
        // Passes over blank lines, lines without a tab and lines whose sender is empty.
        if (tab == std::string_view::npos || tab == 0) continue;
        platform::push::Notification n;
        n.data["sender"] = std::string(riga.substr(0, tab));
        std::string_view resto = riga.substr(tab + 1);
        // The server's record of the sender: its database id and name, then
        // the payload to the end of the line. A line of two fields has none.
        const std::size_t t2 = resto.find('\t');
        const std::size_t t3 = t2 == std::string_view::npos ? t2 : resto.find('\t', t2 + 1);
        // With tabs between the fields, "7, 12, Anna, ciao" gives sender 7, database id 12, name
        // Anna and payload "ciao", while "7, ciao" gives sender and payload alone. Tabs after the
        // third stay in the payload.
        if (t3 != std::string_view::npos) {
            n.data["sender_sql_id"] = std::string(resto.substr(0, t2));
            n.data["sender_name"] = std::string(resto.substr(t2 + 1, t3 - t2 - 1));
            // Cut last, because t2 and t3 are positions in the uncut text.
            resto = resto.substr(t3 + 1);
        }
        n.data["payload"] = std::string(resto);
        out.push_back(std::move(n));
    }
    return out;
}

void servizio_push::on_start() {
    // Comes before initialize so that a change reported while the service starts is logged too.
    registra_gestore_cambi();
    platform::push::initialize(app_id);
    platform::push::set_links_open_in_app(true);
    platform::push::set_location_shared(false);
    // The answer is not waited for: the player's own switch decides.
    (void)platform::push::prompt_for_permission();
    // May put the subscription id, or none, in the cache; with an engine present,
    // collega_al_server below calls getuserID, which puts a stored player id over it.
    if (const auto stato = platform::push::subscription_state()) userID = stato->subscription_id;

    if (!ascolto_notifiche) {
        ascolto_notifiche = true;
        // What a push shows in the menu belongs to the invitations; here
        // it is counted.
        platform::push::add_notification_listener([](const platform::push::Notification&) {
            ++notifiche_ricevute;
            platform::log::write("push received (" + std::to_string(notifiche_ricevute) +
                                 " so far)");
        });
    }
    if (platform::Engine* e = engine()) collega_al_server(*e, server_path);
}

bool servizio_push::collega_al_server(platform::Engine& engine, const std::string& server_path) {
    const std::optional<std::string> id = getuserID();
    if (!id || id->empty() || server_path.empty()) {
        platform::log::write("push: no player id yet, the game server is not polled");
        return false;
    }
    platform::push::ServerLink link;
    link.server_base_path = server_path;
    link.player_id = *id;
    link.poll_script = "push_desktop.php";
    link.send_script = "push_desktop.php";
    // The encoders run after this function has returned, so they carry their own copy. The link
    // stays tied to this id: another one needs a new call.
    const std::string mio_id = *id;
    link.encode_poll = [mio_id] { return modulo_ricezione(mio_id); };
    link.encode_send = [mio_id](const platform::push::Notification& n) {
        return modulo_invio(mio_id, n);
    };
    link.parse_reply = &leggi_notifiche;
    // Read once, when the link is made; with no secret stored the link gets no such header.
    if (const std::optional<std::string> segreto = server_gioco::segreto())
        link.headers.push_back({std::string(server_gioco::intestazione_segreto), *segreto});
    return platform::push::connect(engine, std::move(link));
}

void servizio_push::pause_in_app_messages(bool pausa) {
    platform::push::pause_in_app_messages(pausa);
}
