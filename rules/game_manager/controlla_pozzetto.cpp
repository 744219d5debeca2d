// The closing checks and the pot state, asked of the pure pot rules with the
// table's flags and hands; the local player's refusals show their warning.
#include <string>
#include <vector>

#include "platform/log.h"
#include "rules/game_manager/pozzetto_scena.h"
#include "rules/pozzetto_chiusura.h"
#include "table/game_manager.h"

namespace {

// The cached text of a warning's phrase key.
const std::string& testo_avviso(const GameManager& gm, std::string_view chiave) {
    if (chiave == rules::non_puoi_chiudere_volo) return gm.non_puoi_chiudere_volo;
    if (chiave == rules::non_puoi_chiudere_matta) return gm.non_puoi_chiudere_matta;
    return gm.non_puoi_chiudere_burraco;
}

}  // namespace

bool GameManager::ottobre22_verifica_chiusura_al_volo_ultima_mano(bool gioco_nord) {
    const rules::esito_chiusura e = rules::ottobre22_verifica_chiusura_al_volo_ultima_mano(
        pozzetto_scena::situazione_di(*this), gioco_nord);
    if (!e.consentita && !e.avviso.empty())
        notifica_warning_info_funct(testo_avviso(*this, e.avviso));
    return e.consentita;
}

bool GameManager::ottobre22_verifica_presenza_burraco_ultima_mano(const std::string& tipo_burraco,
                                                                  bool gioco_nord) {
    (void)tipo_burraco;  // the side's burraco flag already counts the meld being laid
    // The melding code shows this refusal's warning itself.
    return rules::ottobre22_verifica_presenza_burraco_ultima_mano(
               pozzetto_scena::situazione_di(*this), gioco_nord)
        .consentita;
}

bool GameManager::verifica_scarto_ultima_carta_giocatore(const carta& scartata) {
    std::vector<carta> dopo = in_corso.ottobre22_carte_mano_giocatore;
    ottobre22_sottraggo_carte({scartata}, dopo);
    rules::situazione_pozzetto s = pozzetto_scena::situazione_di(*this);
    s.ottobre22_carte_mano_giocatore = dopo;
    const rules::esito_chiusura e = rules::verifica_scarto_ultima_carta(s, scartata);
    if (e.consentita) return true;
    platform::log::write("scarto rifiutato: " + std::string(e.avviso));
    scena.suono_rimbalzo.play();
    notifica_warning_info_funct(testo_avviso(*this, e.avviso));
    return false;
}

std::string GameManager::ottobre22_controlla_pozzetto(bool volo, int giocatore) {
    return rules::ottobre22_controlla_pozzetto(pozzetto_scena::situazione_di(*this), volo,
                                               giocatore);
}
