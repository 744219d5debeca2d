/*
 * Runs the lobby panel's life cycle, its room, target and variant choices, and the ways out of a
 * seat. Showing the panel resets the choices, starts the two polls and only then lets the dropdown
 * handlers act; hiding it undoes the last two. The seat record lives in statics, so a leave first
 * copies it into a form, then clears it, then waits for the server's reply. A room change follows
 * a fixed order: leave the old seat, switch stanza_in_uso, ask for the new list.
 */
#include "lobby/multiplayerPanel_script.h"

#include "lobby/scelte_lobby.h"
#include "menu/network_manager.h"
#include "online/server_gioco.h"
#include "platform/button.h"
#include "platform/dropdown.h"
#include "platform/image.h"
#include "platform/localisation.h"
#include "platform/log.h"
#include "platform/object.h"
#include "platform/reset.h"
#include "platform/settings_store.h"
#include "platform/text.h"
#include "table/game_manager.h"

std::string multiplayerPanel_script::server_path;
std::optional<std::string> multiplayerPanel_script::tavolo_scelto_passw;
int multiplayerPanel_script::posizione_scelta_al_tavolo = 0;
int multiplayerPanel_script::punteggio_obbiettivo = 0;
int multiplayerPanel_script::variante_gioco = 0;
platform::ListenerList<> multiplayerPanel_script::seduta_avvenuta;
platform::ListenerList<> multiplayerPanel_script::seduta_rimossa;
int confirm_play_script::stanza_da_gioco = 1000;

namespace {

[[maybe_unused]] const bool scelte_iniziali = [] {
    // Restores the initial values given above. A static added to the lobby's choices needs a line
    // here too, or its value outlives a reset.
    platform::register_reset_hook("scelte_lobby", [] {
        multiplayerPanel_script::server_path.clear();
        multiplayerPanel_script::tavolo_scelto_passw.reset();
        multiplayerPanel_script::posizione_scelta_al_tavolo = 0;
        multiplayerPanel_script::punteggio_obbiettivo = 0;
        multiplayerPanel_script::variante_gioco = 0;
        multiplayerPanel_script::seduta_avvenuta.clear();
        multiplayerPanel_script::seduta_rimossa.clear();
        confirm_play_script::stanza_da_gioco = 1000;
    });
    return true;
}();

constexpr platform::Color oliva{0.67f, 0.69f, 0.19f, 1};
constexpr platform::Color giallo{0.87f, 0.91f, 0.09f, 1};

void colora(platform::Dropdown* dd, platform::Color c) {
    if (dd == nullptr) return;
    if (auto* img = dd->object().get_component<platform::Image>()) img->color = c;
}

void mostra(platform::SceneObject* o, bool si) {
    if (o != nullptr) o->set_active(si);
}

}  // namespace

void multiplayerPanel_script::on_created() {
    // The lists are static and outlive the panel, while these lambdas hold its pointer. The ids
    // are kept so that on_destroyed can take them out again.
    ascolto_avvenuta_ = seduta_avvenuta.add([this] { attiva_pulsante_invito(); });
    ascolto_rimossa_ = seduta_rimossa.add([this] { disattiva_pulsante_invito(); });
    // The choices' handlers run only while the panel is shown.
    auto collega = [this](platform::Dropdown* dd,
                          void (multiplayerPanel_script::*h)(platform::Dropdown&)) {
        if (dd == nullptr) return;
        dd->add_listener([this, dd, h](int) {
            // Both conditions are needed: scelte_attive_ stays false while on_enabled is still
            // filling the dropdowns, and the second test covers a panel that is not active. A
            // dropdown event outside that time is dropped.
            if (scelte_attive_ && is_active_and_enabled()) (this->*h)(*dd);
        });
    };
    collega(myDropdown_stanze, &multiplayerPanel_script::OnMyValueChange);
    collega(myDropdown_stanze_4_players, &multiplayerPanel_script::OnMyValueChange_4players);
    collega(myDropdown_punteggio_obbiettivo,
            &multiplayerPanel_script::OnMyValueChange_punteggio_obbiettivo);
    collega(myDropdown_variante_gioco, &multiplayerPanel_script::OnMyValueChange_variante_gioco);
}

void multiplayerPanel_script::on_destroyed() {
    seduta_avvenuta.remove(ascolto_avvenuta_);
    seduta_rimossa.remove(ascolto_rimossa_);
}

void multiplayerPanel_script::on_enabled() {
    // Each showing starts with no table on record, no target and the classic variant, whatever the
    // last visit left in the statics.
    tavolo_scelto_passw = "";
    punteggio_obbiettivo = 0;
    variante_gioco = 1;
    // A launch left over from the last showing is forgotten, and the buttons below are made usable
    // again.
    lancio_in_corso_.reset();
    in_attesa_di_giocatore_a_caso = false;
    if (scelgo_a_caso != nullptr) scelgo_a_caso->interactable = true;
    for (SceneObject* o : {Single_player_btn, search_btn_2_players, search_btn_4_players})
        if (o != nullptr)
            if (auto* b = o->get_component<platform::Button>()) b->interactable = true;
    nomina_stanze();
    colora(myDropdown_stanze_4_players, oliva);
    if (myDropdown_stanze_4_players != nullptr) myDropdown_stanze_4_players->set_value_silently(2);

    platform::SettingsStore& store = platform::settings();
    // Without a stored name defaultName keeps what an earlier showing read, so the test further
    // down can still find a name.
    if (store.has_key(playerNamePrefKey)) {
        defaultName = store.get_string(playerNamePrefKey);
        if (inputFieldMultiPlayerP != nullptr) inputFieldMultiPlayerP->set_text(*defaultName);
        GameManager::playername = *defaultName;
        platform::log::write("nome trovato: " + *defaultName);
    }
    if (!defaultName || defaultName->empty()) platform::log::write("nessun nome trovato");

    // The first run is due at once, then the table list repeats every 4 s and the pictures every 2
    // s. on_disabled cancels both by these same names, so a renamed job must change in both
    // places.
    schedule("aggiorna_tavoli", 0, 4, [this] { aggiorna_tavoli(); });
    schedule("aggiorna_avatar_giocatori", 0, 2, [this] { aggiorna_avatar_giocatori(); });
    if (NetworkManager::instance != nullptr) server_path = NetworkManager::instance->server_path;
    my_playerid = server_gioco::id_giocatore();
    // Set after the options and values above are in place, so that filling them cannot run a
    // choice handler and change the room.
    scelte_attive_ = true;
    // stanza_in_uso survives hiding the panel, so the button follows the room last used rather
    // than room 0.
    mostra(crea_tavolo_btn, stanza_in_uso == 0);

    // Done once for each panel object. The variant options are therefore named in the language in
    // use at the first showing, while the room names are renewed at every one.
    if (!gia_mostrato_) {
        gia_mostrato_ = true;
        confirm_play_script::stanza_da_gioco = 0;
        if (myDropdown_variante_gioco != nullptr) {
            platform::Localisation& loc = platform::localisation();
            myDropdown_variante_gioco->set_options(
                {loc.text("variante_classico_string"), loc.text("variante_reale_string")});
        }
    }
}

void multiplayerPanel_script::nomina_stanze() {
    const std::string stanza = platform::localisation().text("lobby_stanza");
    // Names three rooms in a row from primo. The shown numbers are one above the room numbers:
    // nomi(4) names rooms 3, 4 and 5 as 4, 5 and 6.
    auto nomi = [&stanza](int primo) {
        std::vector<std::string> n;
        for (int k = primo; k < primo + 3; ++k) n.push_back(stanza + " " + std::to_string(k));
        return n;
    };
    if (myDropdown_stanze != nullptr) myDropdown_stanze->set_options(nomi(1));
    if (myDropdown_stanze_4_players != nullptr) myDropdown_stanze_4_players->set_options(nomi(4));
}

void multiplayerPanel_script::on_disabled() {
    scelte_attive_ = false;
    cancel("aggiorna_tavoli");
    cancel("aggiorna_avatar_giocatori");
}

void multiplayerPanel_script::mostra_lobby(bool si) {
    object().set_active(si);
}

void multiplayerPanel_script::usa_stanza(int stanza) {
    stanza_in_uso = stanza;
    mostra(crea_tavolo_btn, stanza == 0);
}

// The button's object name picks the way out, so renaming one of these objects in the scene makes
// its press do nothing but log. A seated player leaves through the routine, which closes the lobby
// once the server has answered; otherwise the lobby closes, or single player starts, at once.
void multiplayerPanel_script::alza_dal_tavolo_se_seduto(SceneObject& name_btn) {
    const std::string& nome = name_btn.name();
    platform::log::write("name_btn:" + nome);
    if (nome == "BackButton") {
        mostra(NamePlayerPanel, true);
        if (seduto()) {
            start_routine(alza_dal_tavolo_se_seduto_cour(0));
        } else {
            mostra_lobby(false);
        }
    } else if (nome == "Singleplayer_btn") {
        if (seduto()) {
            start_routine(alza_dal_tavolo_se_seduto_cour(1));
        } else if (NetworkManager::instance != nullptr) {
            NetworkManager::instance->singlePlayer("");
        }
    } else if (nome == "Continue_button") {
        if (seduto()) {
            start_routine(alza_dal_tavolo_se_seduto_cour(2));
        } else {
            mostra_lobby(false);
        }
    }
}

platform::Routine multiplayerPanel_script::alza_dal_tavolo_se_seduto_cour(int mode) {
    platform::log::write("stanza in uso: " + std::to_string(stanza_in_uso));
    // The script depends on the room in use when the routine reads it, so a caller that changes
    // room starts the leave before usa_stanza.
    const std::string script = stanza_da_4(stanza_in_uso)
                                   ? "seduta_al_tavolo_notifications4players.php"
                                   : "seduta_al_tavolo_notifications4.php";
    // Also picks its button by stanza_in_uso, so it has to come before the room changes.
    disattiva_pulsante_invito();
    const std::string posizione = std::to_string(posizione_scelta_al_tavolo);
    // Built before the record is cleared below; in the other order the server would be sent an
    // empty table name and seat 0.
    const platform::Form campi{{"author", server_gioco::id_giocatore().value_or("")},
                               {"tavolo", tavolo_scelto_passw.value_or("")},
                               {"rimuovi", posizione}};
    platform::log::write("form: player " + posizione + " acceptedURL " +
                         server_gioco::indirizzo(script));
    // Once the leave is sent the player holds no seat: nothing leaves it again.
    tavolo_scelto_passw = "";
    posizione_scelta_al_tavolo = 0;
    const platform::Pending<platform::HttpReply> richiesta =
        server_gioco::posta_modulo(script, campi);
    const platform::HttpReply risposta = co_await richiesta;
    // After a failure the lobby stays as it is, but the seat record is already empty. Pressing the
    // same way out again then takes the branch for a player without a seat.
    if (!risposta.ok()) {
        platform::log::write(risposta.message);
        co_return;
    }
    switch (mode) {
        case 1:
            platform::log::write("results alza_dal_tavolo_se_seduto_cour: " + risposta.text());
            mostra_lobby(false);
            if (NetworkManager::instance != nullptr) NetworkManager::instance->singlePlayer("");
            break;
        case 0:
        case 2:
            platform::log::write("results alza_dal_tavolo_se_seduto_cour: " + risposta.text());
            // The lobby may have been hidden while the reply was awaited; then the panels are left
            // as they are.
            if (object().active()) {
                mostra_lobby(false);
                mostra(NamePlayerPanel, true);
            }
            break;
        // Mode 3 ends here: a room change gives up the seat and keeps the lobby open.
        default:
            platform::log::write("mode 3 results alza_dal_tavolo_se_seduto_cour: " +
                                 risposta.text());
            break;
    }
}

void multiplayerPanel_script::OnMyValueChange(platform::Dropdown& dd) {
    // For the 2-seat rooms the dropdown's index is the room number itself, 0 to 2.
    const int v = dd.value();
    // Choosing the room in use again changes nothing.
    if (v == stanza_in_uso) return;
    platform::log::write("stanza:" + std::to_string(v));
    confirm_play_script::stanza_da_gioco = v;
    colora(myDropdown_stanze_4_players, oliva);
    if (myDropdown_stanze_4_players != nullptr) myDropdown_stanze_4_players->set_value_silently(2);
    // Sent for the room kind in use before the change; only for a seat held.
    if (seduto()) start_routine(alza_dal_tavolo_se_seduto_cour(3));
    colora(myDropdown_stanze, giallo);
    usa_stanza(v);
    // Fetches the new room's list now instead of leaving the old one up until the next poll.
    start_routine(aggiorna_tavoli_cour(v));
}

void multiplayerPanel_script::OnMyValueChange_4players(platform::Dropdown& dd) {
    const int v = dd.value();
    // The 4-seat rooms follow the 2-seat ones: index 0 is room 3, index 2 is room 5. Any other
    // value passes through unchanged.
    const int stanza = v >= 0 && v <= 2 ? v + 3 : v;
    if (stanza == stanza_in_uso) return;
    platform::log::write("stanza da 4 :" + std::to_string(v));
    confirm_play_script::stanza_da_gioco = v;
    colora(myDropdown_stanze_4_players, giallo);
    colora(myDropdown_stanze, oliva);
    if (myDropdown_stanze != nullptr) myDropdown_stanze->set_value_silently(2);
    // Has to precede usa_stanza: a player leaving room 1 for room 4 must be removed with the
    // 2-seat script.
    if (seduto()) start_routine(alza_dal_tavolo_se_seduto_cour(3));
    usa_stanza(stanza);
    start_routine(aggiorna_tavoli_cour(stanza));
}

void multiplayerPanel_script::OnMyValueChange_punteggio_obbiettivo(platform::Dropdown& dd_p) {
    // An index other than 0 and 1 leaves the target as it was, which is 0 until a first choice
    // after the panel is shown.
    if (dd_p.value() == 0) punteggio_obbiettivo = 505;
    if (dd_p.value() == 1) punteggio_obbiettivo = 1005;
    platform::log::write("punteggio obbiettivo:" + std::to_string(punteggio_obbiettivo));
}

void multiplayerPanel_script::OnMyValueChange_variante_gioco(platform::Dropdown& dd_p) {
    if (dd_p.value() == 0) variante_gioco = 1;
    if (dd_p.value() == 1) variante_gioco = 2;
    platform::log::write("variante gioco:" + std::to_string(variante_gioco));
}

void multiplayerPanel_script::attiva_pulsante_invito() {
    // The button shown belongs to the room in use at the moment the seat is taken, not to the
    // table itself.
    mostra(stanza_da_4(stanza_in_uso) ? search_btn_4_players : search_btn_2_players, true);
}

void multiplayerPanel_script::disattiva_pulsante_invito() {
    mostra(stanza_da_4(stanza_in_uso) ? search_btn_4_players : search_btn_2_players, false);
}

void multiplayerPanel_script::mostra_avviso(const std::string& chiave) {
    if (avviso == nullptr) return;
    avviso->set_text(platform::localisation().text(chiave));
    avviso->object().set_active(true);
    platform::Text* t = avviso;
    // The lambda takes the label's pointer and not the panel's, so the label must still exist when
    // the 4 s are over.
    call_after("nascondi_avviso", 4, [t] { t->object().set_active(false); });
}
