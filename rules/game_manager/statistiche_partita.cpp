/*
 * Keeps the player's running figures in the settings store: a count of settled hands and, for a
 * finished match, the ranking points, the won or lost count and the history.
 */
#include "rules/game_manager/statistiche_partita.h"

#include <string>

#include "platform/log.h"
#include "platform/settings_store.h"
#include "rules/storico_punteggi.h"

namespace rules {

int conta_smazzata_chiusa(platform::SettingsStore& store) {
    const int n = store.has_key(chiave_numero_partite_giocato)
                      ? store.get_int(chiave_numero_partite_giocato) + 1
                      : 1;
    store.set_int(chiave_numero_partite_giocato, n);
    platform::log::write("numero_partite_giocato: " + std::to_string(n));
    return n;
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

    // The new record goes in front, so the stored history reads newest first.
    r.salvate = store.set_string(chiave_storico, std::string(record) + storico);
    // There is no floor: from 0 a loss stores -10.
    r.punti_classifica += vinta ? 10 : -10;
    // The store call stands before && so that it runs even when an earlier save failed; salvate
    // ends true only if all three succeed.
    r.salvate = store.set_int(chiave_punti_classifica, r.punti_classifica) && r.salvate;
    r.salvate = store.set_int(chiave_partite, partite + 1) && r.salvate;
    return r;
}

}  // namespace rules
