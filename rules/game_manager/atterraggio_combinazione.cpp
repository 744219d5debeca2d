// The landing step of a meld, for the whole table: the meld column is
// compacted, the running score rewritten, the server told of the local
// player's melds, a pot taken on the fly, and a hand that a meld of the other
// side closed online is settled.
#include <string>

#include "common/mazzo.h"
#include "platform/log.h"
#include "rules/pozzetto_chiusura.h"
#include "table/game_manager.h"
#include "table/timer_game_script.h"

void GameManager::callback_carte_arrivate_su_giochi(SceneObject& lista) {
    const int pozzetto = rules::pozzetto_da_prendere(pozzetti);
    const SceneObject* area = lista.parent();
    if (area != nullptr && area->name() == "giocate_sud_nord") {
        platform::log::write("ottobre22_carte_arrivate_su_giochi sud-nord");
        start_routine(dicembre_riduci_lista_cour(&lista));
        if (numero_di_giocatori_totali == 4) {
            scrivi_punteggio_in_corso_sud();
            if (giocatore_attivo != 1) {
                // The partner's meld, rebuilt from the server.
                if (giocatore_attivo == 3 &&
                    ottobre22_controlla_pozzetto(true, 3) == rules::pozzetto_al_volo) {
                    prende_pozzetto(pozzetto, 3, true);
                    if (timer_game_script* t = timer_script()) t->restartTime();
                }
                return;
            }
            notifica_gioco_al_server(nullptr, 0);
        } else {
            if (!contro_computer) notifica_gioco_al_server(nullptr, 0);
            scrivi_punteggio_in_corso_sud();
        }
        if (ottobre22_controlla_pozzetto(true, 1) == rules::pozzetto_al_volo) {
            prende_pozzetto(pozzetto, 1, true);
            if (timer_game_script* t = timer_script()) t->restartTime();
            // The discard notice named "nulla" tells the server that the pot
            // was taken on the fly. One object serves every such notice.
            SceneObject* nulla = object().find_child("nulla");
            if (nulla == nullptr) nulla = &object().create_child("nulla");
            notifica_gioco_al_server(nulla, 1);
        }
        return;
    }

    platform::log::write("ottobre22_carte_arrivate_su_giochi est-ovest callback gioc attiv: " +
                         std::to_string(giocatore_attivo));
    start_routine(dicembre_riduci_lista_cour(&lista));
    ottobre22_aggiorna_punteggi_nord();
    if (numero_di_giocatori_totali == 4) {
        const std::string stato = ottobre22_controlla_pozzetto(true, giocatore_attivo);
        if (stato == rules::smazzata_terminata) {
            cancel("controlla_carte_avversario4");
            calcolo_punteggi(giocatore_attivo);
            const bool finita = verifica_se_partita_finita();
            platform::log::write(std::string("partita_finita: ") + (finita ? "true" : "false"));
            platform::log::write("game over burraco ha vinto smazzata coppia est ovest..");
            in_corso.controlla_carte_avversario4_bloccato = true;
            if (!finita) prepara_smazzata_dopo_chiusura_in_giocata();
        } else if (stato == rules::pozzetto_al_volo) {
            cancel("controlla_carte_avversario4");
            prende_pozzetto(pozzetto, giocatore_attivo, true);
        }
        return;
    }
    // Against the computer its own turn handles its pot and its closing.
    if (contro_computer) return;
    const std::string stato = ottobre22_controlla_pozzetto(true, 3);
    if (stato == rules::smazzata_terminata) {
        cancel("controlla_carte_avversario");
        calcolo_punteggi(3);
        const bool finita = verifica_se_partita_finita();
        platform::log::write(std::string("partita_finita: ") + (finita ? "true" : "false"));
        platform::log::write("game over burraco ha vinto smazzata nord..");
        platform::log::write("controlla_carte_avversario4_bloccato");
        in_corso.controlla_carte_avversario4_bloccato = true;
        if (!finita) {
            prepara_smazzata_dopo_chiusura_in_giocata();
            giocatore_attivo = posizione_al_tavolo == 1 ? 3 : 1;
        }
    } else if (stato == rules::pozzetto_al_volo) {
        cancel("controlla_carte_avversario");
        prende_pozzetto(pozzetto, 3, true);
    }
}

void GameManager::prepara_smazzata_dopo_chiusura_in_giocata() {
    platform::log::write("smazzata_terminata = true");
    platform::log::write("facciamo un altra smazzata");
    if (timer_game_script* t = timer_script()) t->stopTime();
    in_corso.smazzata_terminata = true;
    deck_mischiato = Genera_mazzo_mischiato(deck_copia);
    scena.numero_di_carte_mazzo.set_text("");
    deck_string = common::unisci_deck_string(deck_mischiato);
    platform::log::write("deck_mischiato_str: " + deck_string);
    scena.debug_text.set_text(deck_string);
    start_routine(inizia_successiva_smazzata());
    is_gameover = false;
    scena.Button_continua_panel_punteggio.set_active(true);
}
