/*
 * Small stateless rules applied around the end of a hand: whether the totals decide the match, who
 * moves first next, whether to ask for a review and which opponent name to post. Each result
 * depends on the arguments alone; only the match check also writes to the log.
 */
#include "rules/fine_partita.h"

#include <algorithm>
#include <array>
#include <string>

#include "platform/log.h"

namespace rules {

// The result is seen from sud's side. Reaching the target is not enough without a strict lead:
// with a target of 2000, 2100 to 2050 is vinta, while 2050 to 2050 stays in_corso.
esito_partita verifica_se_partita_finita(int punti_giocatore_sud, int punti_giocatore_nord,
                                         int punteggio_finale_obbiettivo) {
    platform::log::write("verifica_se_partita_finita punteggio_finale:" +
                         std::to_string(punteggio_finale_obbiettivo));
    if (punti_giocatore_sud > punti_giocatore_nord &&
        punti_giocatore_sud >= punteggio_finale_obbiettivo) {
        platform::log::write("game over burraco ha vinto partita sud");
        platform::log::write("punti_giocatore_sud:" + std::to_string(punti_giocatore_sud));
        platform::log::write("punti_giocatore_nord:" + std::to_string(punti_giocatore_nord));
        return esito_partita::vinta;
    }
    if (punti_giocatore_nord > punti_giocatore_sud &&
        punti_giocatore_nord >= punteggio_finale_obbiettivo) {
        platform::log::write("game over burraco ha vinto partita nord");
        return esito_partita::persa;
    }
    return esito_partita::in_corso;
}

int giocatore_attivo_prossima_smazzata(int numero_di_giocatori_totali, int posizione_al_tavolo,
                                       int giocatore_attivo) {
    // With two players only seats 1 and 3 are used, so any position other than 1 yields 1.
    if (numero_di_giocatori_totali == 2) return posizione_al_tavolo == 1 ? 3 : 1;
    if (numero_di_giocatori_totali == 4 && posizione_al_tavolo >= 1 && posizione_al_tavolo <= 4)
        return posizione_al_tavolo % 4 + 1;
    return giocatore_attivo;
}

// Matches exact counts, so nothing above 21 ever asks.
bool chiedi_recensione(int numero_partite_giocato) {
    constexpr std::array<int, 9> volte{2, 3, 5, 8, 10, 12, 14, 17, 21};
    return std::find(volte.begin(), volte.end(), numero_partite_giocato) != volte.end();
}

std::string nome_avversario_post(esito_partita esito, std::string_view enemyname) {
    // Only a lost match gets the substitute; with any other result an empty name stays empty.
    if (esito == esito_partita::persa && enemyname.empty()) return "4g";
    return std::string(enemyname);
}

}  // namespace rules
