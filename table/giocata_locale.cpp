// Whether the local player may play hand cards now: the one check behind the
// taps, the drops, the new melds and the discard.
#include "platform/log.h"
#include "table/game_manager.h"

GameManager::attesa_giocata GameManager::perche_la_giocata_aspetta(giocata_locale giocata,
                                                                   const SceneObject* lista) const {
    // The discard handler is a listener of the pile only during the local
    // turn, and the automatic move discards only after its draw: the
    // discard asks nothing of the turn.
    // Online the turn passes only when the server takes the discard: until
    // then the hand has played its last card of the turn.
    if (in_corso.scarto_in_attesa_del_server) {
        platform::log::write("scarto in attesa del server: la giocata aspetta");
        return attesa_giocata::scarto_al_server;
    }
    if (giocata != giocata_locale::scarto) {
        if (giocatore_attivo != 1) return attesa_giocata::non_di_turno;
        if (!giocatore_ha_pescato_o_raccolto) return attesa_giocata::prima_della_pesca;
    }
    if (giocata == giocata_locale::aggiunta && lista != nullptr &&
        lista->parent() == &scena.giocate_est_ovest)
        return attesa_giocata::giocate_avversario;
    if (mano_giocatore_in_volo()) return attesa_giocata::carte_in_volo;
    return attesa_giocata::nessuna;
}

bool GameManager::mano_giocatore_in_volo() const {
    if (!voli_mano_giocatore.in_corso()) return false;
    platform::log::write("carte in volo verso o dalla mano: la giocata aspetta");
    return true;
}

bool GameManager::carta_aggiungibile_a_lista(const SceneObject& carta,
                                             const SceneObject& lista) const {
    switch (perche_la_giocata_aspetta(giocata_locale::aggiunta, &lista)) {
        case attesa_giocata::non_di_turno:
        case attesa_giocata::prima_della_pesca:
            platform::log::write("giocatore deve ancora pescare o raccogliere");
            return false;
        case attesa_giocata::giocate_avversario:
            platform::log::write("non puoi aggiungere carte in giocate avversario");
            return false;
        case attesa_giocata::carte_in_volo:
        case attesa_giocata::scarto_al_server:
            return false;
        case attesa_giocata::nessuna:
            break;
    }
    // Only a card of the local hand is added.
    return carta.parent() == &scena.carte_mano_giocatore_tavolo && carta.tag() == "Card";
}
