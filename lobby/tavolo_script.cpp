/*
 * Turns taps on a table's seat buttons into seat requests and keeps the lobby's shared record of
 * table name and position in step with them. on_created finds the child widgets and gives each
 * seat in play a listener that calls siede_al_tavolo, which tells a leave, a look at another
 * player and a sit apart by the button's name and the player's id. Requests and notices run as
 * routines, so the record changes without waiting for the server's reply. The two kinds of table
 * share this path and differ through posti() and mostra_dettagli.
 */
#include "lobby/tavolo_script.h"

#include <map>

#include "assets/asset_paths.h"
#include "lobby/multiplayerPanel_script.h"
#include "lobby/testo_server.h"
#include "online/server_gioco.h"
#include "platform/button.h"
#include "platform/image.h"
#include "platform/localisation.h"
#include "platform/log.h"
#include "platform/object.h"
#include "platform/png.h"
#include "platform/text.h"
#include "table/game_manager.h"

namespace {

using platform::SceneObject;
using lobby_t = multiplayerPanel_script;

// A seat button's name doubles as its state: "sedia2" is a free seat, and any other text is taken
// as the id of whoever sits there.
bool sedia_libera(const std::string& nome) {
    return nome == "sedia1" || nome == "sedia2" || nome == "sedia3" || nome == "sedia4";
}

// The child count is checked before child() is called, so a table built with fewer parts gives
// null here and the callers skip that text.
platform::Text* testo_di(SceneObject* o, std::size_t figlio) {
    if (o == nullptr || o->child_count() <= figlio) return nullptr;
    return o->child(figlio)->get_component<platform::Text>();
}

// The badge pictures, read once each.
platform::PictureRef badge(const std::string& animale) {
    static std::map<std::string, platform::PictureRef> letti;
    auto it = letti.find(animale);
    if (it != letti.end()) return it->second;
    platform::PictureRef p;
    const std::string path = assets::badge_path(animale);
    if (!path.empty()) {
        platform::png::Decoded d = platform::png::load_file(path);
        if (d.ok()) p = d.picture;
    }
    // The result is stored even when the path is empty or the load fails, so a badge that could
    // not be read stays an empty picture and its file is not tried again.
    letti.emplace(animale, p);
    return p;
}

// Text that is not wholly a number counts as 0 points: "120" gives 120, while "120 p" and "" give
// 0.
int punti_da_testo(const std::string& testo) {
    int punti = 0;
    return lobby::intero(testo, punti) ? punti : 0;
}

}  // namespace

platform::Button* tavolo_base::sedia(int k) const {
    switch (k) {
        case 1:
            return sedia1;
        case 2:
            return sedia2;
        case 3:
            return sedia3;
        case 4:
            return sedia4;
        default:
            return nullptr;
    }
}

void tavolo_base::on_created() {
    SceneObject& o = object();
    // All four pointers are set whatever posti() says. A missing child, or one without a Button,
    // leaves null, which the later loops test for.
    platform::Button** sedie[] = {&sedia1, &sedia2, &sedia3, &sedia4};
    for (int k = 0; k < 4; ++k) {
        *sedie[k] = o.child_count() > static_cast<std::size_t>(k)
                        ? o.child(static_cast<std::size_t>(k))->get_component<platform::Button>()
                        : nullptr;
    }
    panel_info_player = o.find_child("panel_info_player");
    punteggio_val = testo_di(o.child_count() > 5 ? o.child(5) : nullptr, 0);
    // Only the seats in play get a listener. This loop cannot move to the constructor, because
    // posti() is pure virtual in this class.
    for (int k = 1; k <= posti(); ++k) {
        if (platform::Button* b = sedia(k)) {
            SceneObject* bottone = &b->object();
            // The listener keeps the button's object and the name is read at the tap, since the
            // name changes as players come and go.
            b->add_listener([this, bottone] { siede_al_tavolo(*bottone); });
        }
    }
    server_path = lobby_t::server_path;
    my_playerid = server_gioco::id_giocatore();
    if (panel_info_player != nullptr) panel_info_player->set_active(false);
}

void tavolo4players_script::on_created() {
    tavolo_base::on_created();
    platform::log::write("tavolo4players_script start: " + object().name());
}

std::string tavolo_base::script_sedute() const {
    return posti() == 4 ? "seduta_al_tavolo_notifications4players.php"
                        : "seduta_al_tavolo_notifications4.php";
}

void tavolo_base::siede_al_tavolo(SceneObject& btn) {
    const std::string nome = btn.name();
    if (posti() == 2) platform::log::write("siede_al_tavolo: " + nome);
    platform::Localisation& loc = platform::localisation();

    // This test must come before the free-seat one: the player's own id is not a free name either,
    // so the tap would otherwise only open the details panel.
    if (my_playerid && nome == *my_playerid) {
        // The player's own seat: stand up.
        lobby_t::tavolo_scelto_passw = "";
        lobby_t::posizione_scelta_al_tavolo = 0;
        // Positions count from 1, so the first child (index 0) is position 1. That leaves 0 to
        // mean "not seated" in the lobby's record.
        const int posizione = btn.sibling_index() + 1;
        if (posti() == 4) platform::log::write("indice:" + std::to_string(posizione));
        sedia_presa = nome;
        tavolo_preso = object().name();
        start_routine(siede_al_tavolo_cour(tavolo_preso, sedia_presa, posizione));
        start_routine(notifica_seduta(loc.text("alzo_tavolo")));
        // A 4-seat table raises this event inside siede_al_tavolo_cour; without the test it would
        // be raised twice there.
        if (posti() == 2) lobby_t::seduta_rimossa.call();
        return;
    }
    if (!sedia_libera(nome)) {
        platform::log::write("cerco info su: " + nome);
        mostra_dettagli(btn);
        return;
    }
    // A player who already has a seat here is told so and keeps it. This runs before the seduto()
    // test, so a tap on a second seat of the same table is not handled as a move from another
    // table.
    if (my_playerid)
        for (const auto& figlio : object().children())
            if (figlio->name() == *my_playerid) {
                start_routine(notifica_seduta(loc.text("gia_seduto_tavolo")));
                return;
            }
    if (lobby_t::seduto()) {
        // Seated at another table: that seat is left first.
        const int vecchia = lobby_t::posizione_scelta_al_tavolo;
        // The old table's name goes into the routine as a string of its own, so clearing the
        // record just below does not alter the request.
        start_routine(siede_al_tavolo_cour(*lobby_t::tavolo_scelto_passw, nome, vecchia));
        lobby_t::tavolo_scelto_passw = "";
        lobby_t::posizione_scelta_al_tavolo = 0;
        platform::log::write("elimino tav - sedia - pos: " + nome + " - " +
                             std::to_string(vecchia));
    }
    for (int k = 1; k <= posti(); ++k)
        if (platform::Button* b = sedia(k))
            if (auto* img = b->get_component<platform::Image>()) img->color = {1, 1, 1, 1};
    sedia_presa = nome;
    tavolo_preso = object().name();
    // The record is filled after the leave above has cleared it; in the opposite order the new
    // seat would be wiped at once.
    lobby_t::posizione_scelta_al_tavolo = btn.sibling_index() + 1;
    lobby_t::tavolo_scelto_passw = tavolo_preso;
    start_routine(siede_al_tavolo_cour(tavolo_preso, sedia_presa));
    start_routine(notifica_seduta(loc.text("siedo_tavolo")));
    if (posti() == 2) lobby_t::seduta_avvenuta.call();
}

// Sends one seat change. The strings are taken by value, so they belong to the routine and stay
// valid while it waits. A leave uses the same form with one more field, "rimuovi".
platform::Routine tavolo_base::siede_al_tavolo_cour(std::string table, std::string seat,
                                                    std::optional<int> rimuovi) {
    const std::string script = script_sedute();
    if (posti() == 4) platform::log::write("siede_al_tavolo_cour");
    // A lobby target of 0 is replaced by 505, so neither the plate nor the form carries 0.
    if (lobby_t::punteggio_obbiettivo != 0) {
        punteggio_obbiettivo = lobby_t::punteggio_obbiettivo;
    } else {
        punteggio_obbiettivo = 505;
    }
    if (punteggio_val != nullptr) punteggio_val->set_text(std::to_string(punteggio_obbiettivo));
    const std::string autore = server_gioco::id_giocatore().value_or("");
    platform::Form campi{{"author", autore},
                         {"sedia", seat},
                         {"tavolo", table},
                         {"punteggio_obbiettivo", std::to_string(punteggio_obbiettivo)},
                         {"variante", std::to_string(lobby_t::variante_gioco)}};
    if (rimuovi) {
        campi.push_back({"rimuovi", std::to_string(*rimuovi)});
        platform::log::write("rimuovi");
    }
    // A 4-seat table raises its events before the request is sent, so listeners must not take them
    // as the server's consent. A leave raises seduta_avvenuta first, then seduta_rimossa.
    if (posti() == 4) {
        lobby_t::seduta_avvenuta.call();
        if (rimuovi) lobby_t::seduta_rimossa.call();
        platform::log::write("form: author " + autore + " acceptedURL " +
                             server_gioco::indirizzo(script) + " sedia: " + seat +
                             " punteggio: " + std::to_string(punteggio_obbiettivo));
    }
    const platform::Pending<platform::HttpReply> richiesta =
        server_gioco::posta_modulo(script, campi);
    // From here on the routine only logs: a failed request leaves the lobby's record as the caller
    // set it.
    const platform::HttpReply risposta = co_await richiesta;
    if (!risposta.ok()) {
        platform::log::write(risposta.message);
    } else if (posti() == 4) {
        platform::log::write("results seduta_al_tavolo_notifications4players: " + risposta.text());
    }
}

// Borrows the info panel for four seconds: its first text is stretched to hold the notice, the
// second is emptied and child 2 is hidden.
platform::Routine tavolo_base::notifica_seduta(std::string commento) {
    SceneObject* p = panel_info_player;
    if (p == nullptr) co_return;
    p->set_active(true);
    platform::Text* principale = testo_di(p, 0);
    if (principale != nullptr) {
        principale->set_text(commento);
        if (posti() == 4) {
            principale->object().rect().set_anchors({0, 0}, {1, 1});
        } else {
            principale->object().rect().set_anchors({0.1f, 0}, {0.9f, 1});
        }
    }
    if (platform::Text* punti = testo_di(p, 1)) punti->set_text("");
    if (p->child_count() > 2) p->child(2)->set_active(false);
    co_await platform::wait_seconds(4);
    // Puts the first text back into its own band, 0.68 to 0.89 of the panel's height, which it
    // shares the panel from when details are shown.
    if (principale != nullptr)
        principale->object().rect().set_anchors({0.1f, 0.68f}, {0.86f, 0.89f});
    p->set_active(false);
}

// Copies what the seat button shows, without asking the server. The points stay text for the label
// and become a number only to choose the badge: "120" ends the label with ":120" and picks the
// badge for 120.
void tavolo_base::riempi_dettagli(SceneObject& btn) {
    SceneObject* p = panel_info_player;
    if (p == nullptr) return;
    platform::Text* punti_seduto = testo_di(&btn, 0);
    platform::Text* nome_seduto = testo_di(&btn, 1);
    const std::string punti = punti_seduto != nullptr ? punti_seduto->text() : "";
    if (platform::Text* t = testo_di(p, 0)) t->set_text(nome_seduto ? nome_seduto->text() : "");
    if (platform::Text* t = testo_di(p, 1))
        t->set_text(platform::localisation().text("punti") + ":" + punti);
    if (p->child_count() > 2)
        if (auto* img = p->child(2)->get_component<platform::Image>())
            img->picture = badge(GameManager::individua_animale(punti_da_testo(punti)));
}

void tavolo_script::mostra_dettagli(SceneObject& btn) {
    start_routine(abilita_pannello_info_giocatore(btn));
}

// The seat is used only before the wait; afterwards the routine touches nothing but the panel.
platform::Routine tavolo_script::abilita_pannello_info_giocatore(SceneObject& btn) {
    if (panel_info_player == nullptr) co_return;
    panel_info_player->set_active(true);
    riempi_dettagli(btn);
    co_await platform::wait_seconds(2);
    panel_info_player->set_active(false);
}

// There is no timer here, unlike at a 2-seat table: the panel stays up until something else hides
// it, such as the end of notifica_seduta.
void tavolo4players_script::mostra_dettagli(SceneObject& btn) {
    if (panel_info_player == nullptr) return;
    panel_info_player->set_active(true);
    riempi_dettagli(btn);
}

// The flag is ignored, so the position alone decides. The record is shared by the tables: the
// first one to get here sends the leave and sets the position to 0, and a later call returns
// early.
void tavolo_base::on_application_pause(bool) {
    const int posizione = lobby_t::posizione_scelta_al_tavolo;
    platform::log::write(std::string(posti() == 4 ? "4" : "1") +
                         "-elimino tav - sedia - pos: " + std::to_string(posizione));
    if (posizione == 0) return;
    start_routine(
        siede_al_tavolo_cour(lobby_t::tavolo_scelto_passw.value_or(""), "null", posizione));
    lobby_t::tavolo_scelto_passw = "";
    lobby_t::posizione_scelta_al_tavolo = 0;
}

// Without a known player the report goes out with an empty author_id. Its date is the device's
// local time, and the reply is only logged.
platform::Routine tavolo_base::SendEmail(std::string azione) {
    const platform::Form campi{{"author_id", server_gioco::id_giocatore().value_or("")},
                               {"numero_giocatori", std::to_string(posti())},
                               {"date_game", lobby::data_server()},
                               {"azione", azione}};
    const platform::Pending<platform::HttpReply> richiesta =
        server_gioco::posta_modulo("mandare_email.php", campi);
    const platform::HttpReply risposta = co_await richiesta;
    if (!risposta.ok()) {
        platform::log::write(risposta.message);
    } else if (posti() == 4) {
        platform::log::write("response SendEmail_cour:" + risposta.text());
    }
}
