#include "rules/fine_partita.h"

#include <algorithm>
#include <array>
#include <string>

#include "platform/log.h"
#include "platform/settings_store.h"
#include "rules/storico_punteggi.h"

namespace rules {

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
    if (numero_di_giocatori_totali == 2) return posizione_al_tavolo == 1 ? 3 : 1;
    if (numero_di_giocatori_totali == 4 && posizione_al_tavolo >= 1 && posizione_al_tavolo <= 4)
        return posizione_al_tavolo % 4 + 1;
    return giocatore_attivo;
}

int conta_smazzata_chiusa(platform::SettingsStore& store) {
    const int n = store.has_key(chiave_numero_partite_giocato)
                      ? store.get_int(chiave_numero_partite_giocato) + 1
                      : 1;
    store.set_int(chiave_numero_partite_giocato, n);
    platform::log::write("numero_partite_giocato: " + std::to_string(n));
    return n;
}

bool chiedi_recensione(int numero_partite_giocato) {
    constexpr std::array<int, 9> volte{2, 3, 5, 8, 10, 12, 14, 17, 21};
    return std::find(volte.begin(), volte.end(), numero_partite_giocato) != volte.end();
}

statistiche_registrate registra_fine_partita(platform::SettingsStore& store, esito_partita esito,
                                             std::string_view record) {
    statistiche_registrate r;
    r.punti_classifica = store.get_int(chiave_punti_classifica);
    if (esito == esito_partita::in_corso) return r;
    const bool vinta = esito == esito_partita::vinta;
    const std::string_view chiave_partite = vinta ? chiave_partite_vinte : chiave_partite_perse;
    const int partite = store.get_int(chiave_partite);
    const std::string storico = store.get_string(chiave_storico);

    r.salvate = store.set_string(chiave_storico, std::string(record) + storico);
    r.punti_classifica += vinta ? 10 : -10;
    r.salvate = store.set_int(chiave_punti_classifica, r.punti_classifica) && r.salvate;
    r.salvate = store.set_int(chiave_partite, partite + 1) && r.salvate;
    return r;
}

std::string nome_avversario_post(esito_partita esito, std::string_view enemyname) {
    if (esito == esito_partita::persa && enemyname.empty()) return "4g";
    return std::string(enemyname);
}

}  // namespace rules
