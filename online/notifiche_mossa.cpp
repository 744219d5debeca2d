// The move notices: the local player's draws, melds and discards told to the
// game server through notifica_mossa_al_server.php, from which the other
// devices' polls replay them. The discard notice ends the local turn: the
// turn passes when the server accepts the card.
//
// Notices go out one at a time in the order they were made (a discard that
// overtook its turn's draw on the way would be undone by it), and a refused
// or failed one is posted again after a pause that grows with each try.
#include <algorithm>
#include <string>
#include <utility>

#include "common/stringa_combinazioni.h"
#include "online/coda_notifiche.h"
#include "online/server_gioco.h"
#include "platform/http.h"
#include "platform/log.h"
#include "platform/scene.h"
#include "table/game_manager.h"

namespace {

constexpr std::string_view script_notifiche = "notifica_mossa_al_server.php";

// The wait before the n-th post again of one notice: half a second,
// doubling, never more than four.
double pausa_prima_del_nuovo_invio(int tentativo) {
    double pausa = 0.5;
    // Tries 1 to 5 wait 0.5, 1, 2, 4 and 4 seconds. The test on pausa ends the doubling at 4, so a
    // high tentativo costs no extra rounds.
    for (int i = 1; i < tentativo && pausa < 4; ++i) pausa *= 2;
    return std::min(pausa, 4.0);
}

std::string id_per_notifica() {
    return server_gioco::id_giocatore().value_or("");
}

}  // namespace

// Gives player1 up to player4 from the local seat, or nothing when the seat lies outside the
// match's range. The notices then go out without the player field.
std::optional<std::string> GameManager::campo_player() const {
    const int massimo = numero_di_giocatori_totali == 4   ? 4
                        : numero_di_giocatori_totali == 2 ? 2
                                                          : 0;
    if (posizione_al_tavolo < 1 || posizione_al_tavolo > massimo) return std::nullopt;
    return "player" + std::to_string(posizione_al_tavolo);
}

// Reads the melds off the scene as they lie at the moment of the call, one list of card names for
// each panel, in child order.
std::string GameManager::stringa_combinazioni_sud_nord() const {
    std::vector<std::vector<std::string>> combinazioni;
    for (const auto& pannello : scena.giocate_sud_nord.children()) {
        std::vector<std::string> carte;
        for (const auto& c : pannello->children())
            if (c->tag() == "Card") carte.push_back(c->name());
        // A panel whose first card is still on its way holds no meld yet.
        if (!carte.empty()) combinazioni.push_back(std::move(carte));
    }
    return common::scrivi_stringa_combinazioni(combinazioni);
}

// Three cases: no scarto sends the melds alone; an object named nulla with pozzetto_preso at 1
// sends the marker 1; anything else sends the card's name. The melds are read here, before the
// notice queues, so later changes on the table don't alter it.
void GameManager::notifica_gioco_al_server(SceneObject* scarto, int pozzetto_preso) {
    if (scarto != nullptr)
        platform::log::write("notifica_gioco_al_server con scarto: " + scarto->name());
    else
        platform::log::write("notifica_gioco_al_server senza scarto");
    const std::string combinazioni = stringa_combinazioni_sud_nord();
    // Kept ahead of the return below, so a four-player match against the computer stores it too.
    if (numero_di_giocatori_totali == 4)
        in_corso.liste_precedente_4giocatori_sud_nord = combinazioni;
    if (contro_computer) return;
    if (scarto == nullptr) {
        start_routine(notifica_mossa_pura_al_server(combinazioni));
        return;
    }
    const bool pozzetto = pozzetto_preso == 1 && scarto->name() == "nulla";
    // A card ends the turn: nothing more is played until the server has it.
    if (!pozzetto) in_corso.scarto_in_attesa_del_server = true;
    start_routine(
        notifica_scarto_al_server(combinazioni + "#" + (pozzetto ? "1" : scarto->name())));
}

// Posted a single time: a failure is logged and handed to SendEmail, and the queue moves on. The
// string holds all the melds of the side, and the discard notice that follows carries the full set
// again.
platform::Routine GameManager::notifica_mossa_pura_al_server(std::string da_notificare) {
    if (contro_computer) co_return;
    // The hand number is copied because smazzata can change while the routine is suspended; a
    // difference afterwards means the notice is stale.
    const int mano = smazzata;
    // The place lasts as long as this local, so each co_return below frees it and lets the next
    // notice go.
    posto_in_coda posto(partita_online.coda);
    while (!posto.tocca_a_me()) co_await platform::next_frame();
    if (smazzata != mano) co_return;

    platform::Form campi;
    if (auto p = campo_player()) campi.push_back({"player", *p});
    campi.push_back({"password_game", password_game});
    campi.push_back({"myid", id_per_notifica()});
    campi.push_back({"string_da_notificare", da_notificare});
    campi.push_back({"numero_giocatori", std::to_string(numero_di_giocatori_totali)});
    platform::log::write("notifica_mossa_pura_al_server: " + da_notificare);
    const platform::Pending<platform::HttpReply> richiesta =
        server_gioco::posta_modulo(script_notifiche, campi);
    const platform::HttpReply risposta = co_await richiesta;
    if (!risposta.ok()) {
        platform::log::write("notifica_mossa_pura_al_server risultato errore: " + risposta.message);
        SendEmail("burraco errore mossa pura");
        co_return;
    }
    platform::log::write("notifica_mossa_pura_al_server risultato: " + risposta.text());
    // The server can refuse inside a reply that is ok as a request, so the body is looked at as
    // well.
    if (risposta.text() == "problema")
        platform::log::write("notifica_mossa_pura_al_server risultato errore problema");
}

// Posts the melds and the discard until the server takes them or the hand changes; there is no
// limit on tries. Acceptance lowers the waiting flag and, for a real card, passes the turn.
platform::Routine GameManager::notifica_scarto_al_server(std::string da_notificare) {
    if (contro_computer) co_return;
    const int mano = smazzata;
    posto_in_coda posto(partita_online.coda);
    while (!posto.tocca_a_me()) co_await platform::next_frame();

    // Splits at the first hash: melds#1 gives melds and 1. Without a hash the whole string counts
    // as melds and the discard is empty.
    const std::size_t cancelletto = da_notificare.find('#');
    const std::string combinazioni = da_notificare.substr(0, cancelletto);
    const std::string scarto_a_terra =
        cancelletto == std::string::npos ? std::string() : da_notificare.substr(cancelletto + 1);
    for (int tentativo = 1;; ++tentativo) {
        // A notice of a hand that is over stays with that hand: posted into
        // the next one it would discard there.
        if (smazzata != mano) {
            platform::log::write("notifica_scarto_al_server: la smazzata e' cambiata, non reinvio");
            co_return;
        }
        platform::Form campi;
        if (auto p = campo_player()) campi.push_back({"player", *p});
        campi.push_back({"password_game", password_game});
        campi.push_back({"myid", id_per_notifica()});
        campi.push_back({"string_da_notificare", combinazioni});
        campi.push_back({"scarto_a_terra", scarto_a_terra});
        campi.push_back({"numero_giocatori", std::to_string(numero_di_giocatori_totali)});
        platform::log::write("notifica_scarto_al_server: " + da_notificare +
                             " tentativo: " + std::to_string(tentativo));
        const platform::Pending<platform::HttpReply> richiesta =
            server_gioco::posta_modulo(script_notifiche, campi);
        const platform::HttpReply risposta = co_await richiesta;

        // Two outcomes lead to another try: a failed request, and an ok reply whose body is empty
        // or reads problema. The first also calls SendEmail.
        bool di_nuovo = false;
        if (!risposta.ok()) {
            platform::log::write("notifica_scarto_al_server risultato errore: " + risposta.message);
            SendEmail("burraco errore notif scarto");
            di_nuovo = true;
        } else if (risposta.text() == "problema" || risposta.text().empty()) {
            platform::log::write("notifica_scarto_al_server risultato errore problema");
            di_nuovo = true;
        }
        if (di_nuovo) {
            platform::log::write("seconda_notifica_scarto_al_server");
            // The place in the queue is held through this pause, so a later notice can't overtake
            // the one being retried.
            co_await platform::wait_seconds(pausa_prima_del_nuovo_invio(tentativo));
            continue;
        }

        platform::log::write("notifica_scarto_al_server risultato: " + risposta.text());
        // The hand may have changed while the reply travelled. The flag and the turn then belong
        // to the new hand and must not be touched.
        if (smazzata != mano) co_return;
        in_corso.scarto_in_attesa_del_server = false;
        const bool giocatori = numero_di_giocatori_totali == 2 || numero_di_giocatori_totali == 4;
        // The length test tells a card from the pot marker: 1 is a single character, so taking the
        // pot leaves the turn where it is.
        if (giocatori && !is_gameover && !in_corso.smazzata_terminata && scarto_a_terra.size() >= 4)
            cambia_turno_giocatore();
        co_return;
    }
}

// Tells the server of a draw, with da_notificare sent as mazzo_scarti. Here any ok reply settles
// the notice whatever its body; failed requests alone are posted again.
platform::Routine GameManager::notifica_presa_mazzo_o_scarti_al_server_cour(int da_notificare) {
    if (contro_computer) co_return;
    const int mano = smazzata;
    posto_in_coda posto(partita_online.coda);
    while (!posto.tocca_a_me()) co_await platform::next_frame();

    for (int tentativo = 1;; ++tentativo) {
        // Checked at the top of every try, so it covers both the wait in the queue and the pause
        // after a failure.
        if (smazzata != mano) co_return;
        platform::Form campi;
        if (auto p = campo_player()) campi.push_back({"player", *p});
        campi.push_back({"password_game", password_game});
        campi.push_back({"myid", id_per_notifica()});
        campi.push_back({"mazzo_scarti", std::to_string(da_notificare)});
        campi.push_back({"numero_giocatori", std::to_string(numero_di_giocatori_totali)});
        platform::log::write("notifica_presa_mazzo_o_scarti_al_server_cour: " +
                             std::to_string(da_notificare));
        const platform::Pending<platform::HttpReply> richiesta =
            server_gioco::posta_modulo(script_notifiche, campi);
        const platform::HttpReply risposta = co_await richiesta;
        if (risposta.ok()) {
            platform::log::write("notifica_presa_mazzo_o_scarti_al_server_cour risultato: " +
                                 risposta.text());
            co_return;
        }
        platform::log::write("errore nel notifica_presa_mazzo_o_scarti_al_server_cour " +
                             risposta.message);
        SendEmail("burraco errore presa_scarti");
        platform::log::write("seconda_notifica_presa_mazzo_o_scarti_al_server");
        co_await platform::wait_seconds(pausa_prima_del_nuovo_invio(tentativo));
    }
}
