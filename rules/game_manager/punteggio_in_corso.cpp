// Table points, recomputed from the melds on the table whenever they are
// asked for, and the running score lines the table shows during a hand.
#include <string>
#include <vector>

#include "platform/log.h"
#include "platform/text.h"
#include "rules/punti.h"
#include "table/dropzone_lista.h"
#include "table/game_manager.h"
#include "table/selectable_vek.h"

namespace {

// Builds one entry for each child panel of a meld area, even a panel without cards. A child
// without selectable_vek adds no value, and a panel without dropzone_lista keeps the default
// flags. Nothing is cached, so a later call sees the cards laid since.
std::vector<rules::lista_punti> liste_di(const platform::SceneObject& area) {
    std::vector<rules::lista_punti> liste;
    for (const auto& pannello : area.children()) {
        rules::lista_punti l;
        for (const auto& c : pannello->children())
            if (const selectable_vek* s = c->get_component<selectable_vek>())
                l.valori.push_back(s->value);
        // The flags go in by position, pulito, semipulito, sporco, so this order must match the
        // one in which bandiere is read.
        if (const dropzone_lista* z = pannello->get_component<dropzone_lista>())
            l.bandiere = {z->burraco_pulito, z->burraco_semipulito, z->burraco_sporco};
        liste.push_back(std::move(l));
    }
    return liste;
}

}  // namespace

int GameManager::calcolo_punteggio_singola_carta(int val) {
    return rules::calcolo_punteggio_singola_carta(val);
}

int GameManager::calcola_punteggio_tutte_le_liste() {
    const int totale =
        rules::punteggio_tutte_le_liste(liste_di(scena.giocate_sud_nord), burracoreale);
    platform::log::write("punteggio_parziale: " + std::to_string(totale));
    return totale;
}

int GameManager::calcola_punteggio_tutte_le_liste_nord() {
    const int totale =
        rules::punteggio_tutte_le_liste(liste_di(scena.giocate_est_ovest), burracoreale);
    platform::log::write("punteggio_parziale nord: " + std::to_string(totale));
    return totale;
}

// In the first hand only the table points show; later hands add the running total after a slash.
// With 120 on the table and 300 from before, hand 1 gives "120" and hand 2 gives "120/420".
std::string GameManager::riga_punteggio_in_corso(int punti_in_terra, int precedenti) const {
    if (smazzata <= 1) return std::to_string(punti_in_terra);
    return std::to_string(punti_in_terra) + "/" + std::to_string(punti_in_terra + precedenti);
}

// Four players get the pair's label, other tables the local player's name; the points are
// recounted from the melds on each call.
void GameManager::scrivi_punteggio_in_corso_sud() {
    const std::string etichetta =
        numero_di_giocatori_totali == 4 ? sud_nord_str : nome_giocatore_mostrato();
    scena.punti_giocatore.set_text(
        etichetta + ": " +
        riga_punteggio_in_corso(calcola_punteggio_tutte_le_liste(),
                                punti_giocatore_sud_precedenti_smazzate));
}

// With four players this also refreshes the own side's line; otherwise only the opponent's points
// are written.
void GameManager::ottobre22_aggiorna_punteggi_nord() {
    const int T = calcola_punteggio_tutte_le_liste_nord();
    const std::string riga = riga_punteggio_in_corso(T, punti_giocatore_nord_precedenti_smazzate);
    // Stays null when the panel has fewer than three children or the third has no Text, and the
    // writes below are then skipped.
    Text* pannello_nord = nullptr;
    if (scena.panel_giocatore_nord.child_count() > 2)
        pannello_nord = scena.panel_giocatore_nord.child(2)->get_component<Text>();

    if (smazzata <= 1) {
        scena.punti_avversario.set_text(enemyname + ": " + riga);
        if (numero_di_giocatori_totali == 4) {
            scena.punti_avversario.set_text(est_ovest_str + ": " + riga);
            platform::log::write("aggiornare il punteggio del giocatore sud nord");
            scrivi_punteggio_in_corso_sud();
        } else {
            scena.punti_avversario.set_text(enemyname + ": " + riga);
            if (pannello_nord != nullptr) pannello_nord->set_text(riga);
        }
        return;
    }
    if (numero_di_giocatori_totali == 4) {
        scena.punti_avversario.set_text(est_ovest_str + ": " + riga);
        scrivi_punteggio_in_corso_sud();
    } else if (pannello_nord != nullptr) {
        pannello_nord->set_text(riga);
    }
}
