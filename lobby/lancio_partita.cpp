// The launch of an online match from the lobby: a drawn table whose seats
// are all taken, the player's among them, and the random opponent. The first
// hand's deck comes from the game server: seat 1 asks for the deal, the
// other seats download it, a random opponent gets it in the reply.
#include "common/mazzo.h"
#include "lobby/multiplayerPanel_script.h"
#include "lobby/tavolo_script.h"
#include "lobby/testo_server.h"
#include "menu/network_manager.h"
#include "online/server_gioco.h"
#include "platform/audio.h"
#include "platform/button.h"
#include "platform/engine.h"
#include "platform/log.h"
#include "platform/object.h"
#include "platform/text.h"
#include "table/game_manager.h"
#include "table/timer_game_script.h"

namespace {

using platform::SceneObject;

// The download asks again while the deal has not come, a bounded number of
// times: the server itself holds each ask a few seconds for the deal.
constexpr int tentativi_mazzo = 15;
// The pause comes before each ask, the first included, so a download that uses up its 15 tries has
// waited at least 15 s on top of the time the replies took.
constexpr double pausa_tra_tentativi = 1.0;

// Seats count from 1 and children from 0, so seat 2 is child 1. The object's name is the id of the
// player on that seat, as sedia() set it when the list was drawn; a table without that child gives
// an empty string.
std::string nome_seduta(SceneObject& tavolo, int k) {
    return tavolo.child_count() >= static_cast<std::size_t>(k)
               ? tavolo.child(static_cast<std::size_t>(k - 1))->name()
               : std::string();
}

// Reads back a text that sedia() wrote on the seat: figlio 0 holds the points, figlio 1 the
// player's name. A missing seat, child or Text component gives an empty string.
std::string testo_seduta(SceneObject& tavolo, int k, std::size_t figlio) {
    if (tavolo.child_count() < static_cast<std::size_t>(k)) return {};
    SceneObject& s = *tavolo.child(static_cast<std::size_t>(k - 1));
    if (s.child_count() <= figlio) return {};
    auto* t = s.child(figlio)->get_component<platform::Text>();
    return t != nullptr ? t->text() : std::string();
}

// Child 5 of a table is its plate, and the plate's child 0 shows the target score. disegna_lista
// writes it before it tries a launch.
std::string testo_targa(SceneObject& tavolo) {
    if (tavolo.child_count() <= 5 || tavolo.child(5)->child_count() == 0) return {};
    auto* t = tavolo.child(5)->child(0)->get_component<platform::Text>();
    return t != nullptr ? t->text() : std::string();
}

// Any value other than "1" or "2" leaves burracoreale as it was. The flag has to be right before a
// deck arrives, because accetta_mazzo checks the cards against it.
void variante_da(const std::string& campo) {
    if (campo == "1") GameManager::burracoreale = false;
    if (campo == "2") GameManager::burracoreale = true;
}

void usabile(SceneObject* o, bool si) {
    if (o == nullptr) return;
    if (auto* b = o->get_component<platform::Button>()) b->interactable = si;
}

// The match parameters travel to the table scene in GameManager's static fields, so callers fill
// them before they call this.
void carica_tavolo() {
    if (platform::Engine* e = platform::Engine::current()) {
        e->load_scene("level1");
    } else {
        platform::log::write("no engine to load level1");
    }
}

// Without a NetworkManager this returns the timer's present value, so assigning the result back to
// max_time changes nothing.
int tempo_turno() {
    return NetworkManager::instance != nullptr ? NetworkManager::instance->max_time
                                               : timer_game_script::max_time;
}

}  // namespace

// disegna_lista calls this for each two-player record, with at least 12 fields in f, and only
// after it has filled the table object: the seat ids, the names, the target and
// sono_seduto_a_qs_tavolo are read back from there.
void multiplayerPanel_script::prova_lancio_2(SceneObject& tavolo,
                                             const std::vector<std::string>& f) {
    auto* ts = tavolo.get_component<tavolo_script>();
    // A free seat carries its placeholder, "sedia1" or "sedia2", in place of a player id.
    const bool pieno = f[2] != "sedia1" && f[3] != "sedia2";
    if (!pieno || ts == nullptr || !ts->sono_seduto_a_qs_tavolo) return;
    // A table whose launch is under way is not launched again by the redraws
    // that still find it full.
    if (lancio_in_corso_) return;
    // Holds the name of the table being launched until lancio_fallito clears it; while it is set,
    // neither prova_lancio_2 nor prova_lancio_4 starts another launch.
    lancio_in_corso_ = tavolo.name();

    platform::log::write("la partita burraco puo iniziare");
    if (ding_dong != nullptr) ding_dong->play();
    usabile(Single_player_btn, false);
    usabile(search_btn_2_players, false);

    const int posto = posizione_scelta_al_tavolo;
    const int altro = posto == 1 ? 2 : 1;
    GameManager::numero_di_giocatori_totali = 2;
    GameManager::contro_computer = false;
    GameManager::posizione_al_tavolo = posto;
    GameManager::password_game = tavolo.name();
    GameManager::enemyname = testo_seduta(tavolo, altro, 1);
    GameManager::enemy_user_id = nome_seduta(tavolo, altro);
    GameManager::enemy_user_player1_id = nome_seduta(tavolo, 1);
    GameManager::enemy_user_player2_id = nome_seduta(tavolo, 2);
    GameManager::player1_punti_classifica = f[6];
    GameManager::player2_punti_classifica = f[7];
    int obiettivo = 0;
    lobby::intero(testo_targa(tavolo), obiettivo);
    GameManager::punteggio_finale_obbiettivo = obiettivo;
    // Must precede the start of the routines below, which validate the deck for this variant.
    variante_da(f[11]);
    timer_game_script::max_time = tempo_turno();
    platform::log::write("posizione_scelta_al_tavolo:" + std::to_string(posto));
    // Exactly one seat may ask for the deal: seat 1 generates the deck and seat 2 fetches that
    // same deck under the table's name.
    if (posto == 2) {
        GameManager::giocatore_attivo = 3;
        start_routine(scarica_mazzo(tavolo.name()));
    } else {
        start_routine(generate_deck(tavolo.name()));
    }
}

// Returns false only when the target on the plate is not an integer, which makes disegna_lista
// stop drawing. A table that is not ready, one where the player is not seated and a launch already
// under way all return true, so the remaining records are still drawn. The caller guarantees 18
// fields in f.
bool multiplayerPanel_script::prova_lancio_4(SceneObject& tavolo, const std::vector<std::string>& f,
                                             int presi) {
    auto* ts = tavolo.get_component<tavolo4players_script>();
    if (presi != 4 || ts == nullptr || !ts->sono_seduto_a_qs_tavolo || f[14] != "0") return true;
    if (lancio_in_corso_) return true;

    platform::log::write("la partita burraco per 4 puo iniziare");
    if (ding_dong != nullptr) ding_dong->play();
    usabile(Single_player_btn, false);
    usabile(search_btn_4_players, false);
    int obiettivo = 0;
    if (!lobby::intero(testo_targa(tavolo), obiettivo)) {
        platform::log::write("obiettivo non intero: lancio interrotto");
        return false;
    }
    lancio_in_corso_ = tavolo.name();
    GameManager::numero_di_giocatori_totali = 4;
    GameManager::contro_computer = false;
    GameManager::password_game = tavolo.name();
    GameManager::punteggio_finale_obbiettivo = obiettivo;
    // The three arrays point at the separate static fields so that one loop can fill them by seat.
    // Seat k uses index k - 1 and takes its points from field k + 9: seat 1 from f[10], seat 4
    // from f[13].
    std::string* ids[] = {&GameManager::enemy_user_player1_id, &GameManager::enemy_user_player2_id,
                          &GameManager::enemy_user_player3_id, &GameManager::enemy_user_player4_id};
    std::string* nomi[] = {&GameManager::player1name, &GameManager::player2name,
                           &GameManager::player3name, &GameManager::player4name};
    std::string* punti[] = {
        &GameManager::player1_punti_classifica, &GameManager::player2_punti_classifica,
        &GameManager::player3_punti_classifica, &GameManager::player4_punti_classifica};
    for (int k = 1; k <= 4; ++k) {
        *ids[k - 1] = nome_seduta(tavolo, k);
        *nomi[k - 1] = testo_seduta(tavolo, k, 1);
        *punti[k - 1] = f[static_cast<std::size_t>(k + 9)];
    }
    variante_da(f[17]);
    timer_game_script::max_time = tempo_turno();
    const int posto = posizione_scelta_al_tavolo;
    GameManager::posizione_al_tavolo = posto;
    // Seat 1 deals for the whole table; seats 2 to 4 download the result.
    if (posto == 1) {
        start_routine(generate_deck_4_players(tavolo.name()));
    } else {
        start_routine(scarica_mazzo_4_players(tavolo.name()));
    }
    return true;
}

platform::Routine multiplayerPanel_script::generate_deck(std::string password) {
    co_await genera_mazzo_di(std::move(password), 2);
}

platform::Routine multiplayerPanel_script::generate_deck_4_players(std::string password) {
    co_await genera_mazzo_di(std::move(password), 4);
}

// The password is taken by value because the routine outlives the call: it waits, and a redraw of
// the list may destroy the table whose name was passed.
platform::Routine multiplayerPanel_script::genera_mazzo_di(std::string password, int giocatori) {
    co_await platform::wait_seconds(2);
    platform::log::write(giocatori == 4 ? "generating deck 4players..." : "generating deck...");
    platform::Form campi{{"password_game", password}, {"action", "1"}};
    // The players field is sent for four only; a two-player request carries just the password and
    // the action.
    if (giocatori == 4) campi.push_back({"players", "4"});
    const platform::Pending<platform::HttpReply> richiesta =
        server_gioco::posta_modulo("generate_deck.php", campi);
    const platform::HttpReply risposta = co_await richiesta;
    if (!risposta.ok()) {
        platform::log::write("errore nella generazione del mazzo: " + risposta.message);
        // Ends the launch and gives the buttons back, so that a later draw of the list can launch
        // the table again.
        lancio_fallito();
        co_return;
    }
    platform::log::write("creato mazzo");
    platform::log::write("mazzo:" + risposta.text());
    // On a refused deck accetta_mazzo has already told the player and ended the launch, so nothing
    // is left to do here.
    if (!accetta_mazzo(risposta.text())) co_return;
    // The seat that asked for the deal starts with 1; the seats that download set 3 instead,
    // whatever their position.
    GameManager::giocatore_attivo = 1;
    carica_tavolo();
}

platform::Routine multiplayerPanel_script::scarica_mazzo(std::string password_game) {
    co_await scarica_mazzo_di(std::move(password_game), 2);
}

platform::Routine multiplayerPanel_script::scarica_mazzo_4_players(std::string password_game) {
    co_await scarica_mazzo_di(std::move(password_game), 4);
}

// Asks until a reply with text comes. A failed request and an empty reply both use up one try and
// go round again; the first reply with text settles the matter, either by loading the table or by
// ending the launch.
platform::Routine multiplayerPanel_script::scarica_mazzo_di(std::string password_game,
                                                            int giocatori) {
    const std::string nome =
        giocatori == 4 ? std::string("scarica_mazzo_4_players") : std::string("scarica_mazzo");
    platform::log::write(giocatori == 4 ? "scarica mazzo 4 giocatori..."
                                        : "scarica mazzo 2 giocatori...");
    const platform::Form campi{{"password_game", password_game},
                               {"numero_giocatori", std::to_string(giocatori)}};
    // Seat 1 deals 2 s after the table filled: until then the server has no
    // deck, and the download asks again instead of racing it.
    for (int tentativo = 1; tentativo <= tentativi_mazzo; ++tentativo) {
        co_await platform::wait_seconds(pausa_tra_tentativi);
        const platform::Pending<platform::HttpReply> richiesta =
            server_gioco::posta_modulo("scarica_mazzo.php", campi);
        const platform::HttpReply risposta = co_await richiesta;
        if (!risposta.ok()) {
            platform::log::write("errore nel " + nome + " " + risposta.message);
            continue;
        }
        if (risposta.text().empty()) {
            platform::log::write(nome + ": mazzo non ancora distribuito, tentativo " +
                                 std::to_string(tentativo));
            continue;
        }
        platform::log::write("results " + nome + ":" + risposta.text());
        // A deck that arrives but does not fit the variant is not asked for again.
        if (!accetta_mazzo(risposta.text())) co_return;
        GameManager::giocatore_attivo = 3;
        carica_tavolo();
        co_return;
    }
    // Reached only when every try ended in an error or an empty reply.
    platform::log::write(nome + ": nessun mazzo dopo " + std::to_string(tentativi_mazzo) +
                         " tentativi");
    mostra_avviso("mazzo_non_arrivato");
    lancio_fallito();
}

// Splits the reply into cards and accepts it only if they are a permutation of the deck for
// burracoreale's current value. On success the reply is stored as received, not the split list. On
// refusal deck_string keeps its earlier value, and the warning and the reset of the launch are
// done here, so callers only return.
bool multiplayerPanel_script::accetta_mazzo(const std::string& risposta) {
    const std::vector<std::string> mazzo = common::dividi_deck_string(risposta);
    if (!common::e_permutazione_del_mazzo(mazzo, GameManager::burracoreale)) {
        platform::log::write("mazzo non valido per la variante (" + std::to_string(mazzo.size()) +
                             " carte): la partita non parte");
        mostra_avviso("mazzo_non_valido");
        lancio_fallito();
        return false;
    }
    GameManager::deck_string = risposta;
    return true;
}

// Enables the search buttons of both table sizes, whichever launch failed; usabile skips a button
// that is not set.
void multiplayerPanel_script::lancio_fallito() {
    lancio_in_corso_.reset();
    usabile(Single_player_btn, true);
    usabile(search_btn_2_players, true);
    usabile(search_btn_4_players, true);
}

void multiplayerPanel_script::scelgo_utente_a_caso() {
    if (seduto()) start_routine(alza_dal_tavolo_se_seduto_cour(3));
    start_routine(scelgo_utente_a_caso_cour(0));
}

// With del 0 it asks for a random opponent, with del 1 it withdraws that request; both go to the
// same script and differ in the fields sent.
platform::Routine multiplayerPanel_script::scelgo_utente_a_caso_cour(int del) {
    const std::string id = server_gioco::id_giocatore().value_or("");
    platform::Form campi{{"author", id}, {"date_game", lobby::data_server()}};
    if (del == 1) {
        campi.push_back({"delete", "1"});
        // Cleared before the request goes out, so a second call of blocca_utente_a_caso meanwhile
        // just closes the lobby instead of withdrawing twice.
        in_attesa_di_giocatore_a_caso = false;
    } else {
        // The game asked for, so that the two players paired play the same.
        const int obiettivo = punteggio_obbiettivo != 0 ? punteggio_obbiettivo : 505;
        campi.push_back({"variante", std::to_string(variante_gioco == 2 ? 2 : 1)});
        // A punteggio_obbiettivo of 0 goes out as 505, and the same fallback serves below when the
        // reply names no target.
        campi.push_back({"punteggio_obbiettivo", std::to_string(obiettivo)});
        in_attesa_di_giocatore_a_caso = true;
        if (scelgo_a_caso != nullptr) scelgo_a_caso->interactable = false;
    }
    platform::log::write("form scelgo_utente_a_caso da: " + id);
    const platform::Pending<platform::HttpReply> richiesta =
        server_gioco::posta_modulo("createnotification.php", campi);
    const platform::HttpReply risposta = co_await richiesta;
    if (!risposta.ok()) {
        platform::log::write(risposta.message);
        co_return;
    }
    platform::log::write("response scelgo_utente_a_caso:");
    if (del == 1) {
        mostra_lobby(false);
        co_return;
    }
    // The waiting flag stays true on this path, which is what lets blocca_utente_a_caso withdraw
    // the request later.
    if (risposta.text() == "0") {
        platform::log::write("nessun tavolo disponibile. creo un tavolo ");
        mostra_lobby(false);
        if (notification_panel != nullptr) notification_panel->set_active(true);
        co_return;
    }
    // The fields are deck, match password, opponent's id and opponent's name, then optionally
    // target and variant. With 4 or 5 fields the player's own choices stand; with fewer than 4
    // nothing is started.
    const std::vector<std::string> f = lobby::dividi(risposta.text(), '#', false);
    if (f.size() < 4) co_return;
    // The server pairs requests for the same game and names it after the
    // opponent; without those fields the game is the one asked for.
    int obiettivo = punteggio_obbiettivo != 0 ? punteggio_obbiettivo : 505;
    if (f.size() >= 6) {
        lobby::intero(f[4], obiettivo);
        variante_da(f[5]);
    } else {
        variante_da(std::to_string(variante_gioco == 2 ? 2 : 1));
    }
    // Comes after variante_da, since the check depends on the variant, and before the fields
    // below, so a refused deck leaves the opponent's data untouched.
    if (!accetta_mazzo(f[0])) co_return;
    GameManager::enemyname = f[3];
    GameManager::password_game = f[1];
    GameManager::contro_computer = false;
    GameManager::enemy_user_id = f[2];
    GameManager::numero_di_giocatori_totali = 2;
    GameManager::giocatore_attivo = 1;
    GameManager::posizione_al_tavolo = 1;
    GameManager::punteggio_finale_obbiettivo = obiettivo;
    carica_tavolo();
    mostra_lobby(false);
    if (notification_panel != nullptr) notification_panel->set_active(true);
}

// While a request is open the lobby closes only once the server has answered the withdrawal;
// otherwise it closes at once.
void multiplayerPanel_script::blocca_utente_a_caso() {
    if (in_attesa_di_giocatore_a_caso) {
        start_routine(scelgo_utente_a_caso_cour(1));
    } else {
        mostra_lobby(false);
    }
}
