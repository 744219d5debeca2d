/*
 * Prices melds from the bottom up: punteggio_tutte_le_liste sums punteggio_lista, which adds the
 * points of the single cards to one bonus_burraco.
 */
#include "rules/punti.h"

namespace rules {

int calcolo_punteggio_singola_carta(int val) {
    if (val >= 3 && val <= 7) return 5;
    if (val >= 8 && val <= 13) return 10;
    if (val == 1 || val == 14) return 15;
    if (val == 15) return 30;
    if (val == 2) return 20;
    // A value outside 1 to 15 is worth nothing and raises no error.
    return 0;
}

int bonus_burraco(const bandiere_burraco& b, int numero_carte, bool burracoreale) {
    if (!burracoreale) {
        if (b.burraco_semipulito) return 150;
        if (b.burraco_sporco) return 100;
        if (b.burraco_pulito) return 200;
        return 0;
    }
    // Reale: a clean run from ace to ace (14) or of 13 cards earns more; a
    // semi-clean burraco earns nothing.
    if (numero_carte == 14 && b.burraco_pulito) return 1000;
    // The lengths are exact: a clean meld of any other size gets the 200 below.
    if (numero_carte == 13 && b.burraco_pulito) return 500;
    if (b.burraco_sporco) return 100;
    if (b.burraco_pulito) return 200;
    return 0;
}

int punteggio_lista(const lista_punti& lista, bool burracoreale) {
    // In the classic game a clean run from 3 to 9 gives 5 x 5 + 2 x 10 = 45 for its cards plus
    // 200, so 245.
    int totale = 0;
    for (const int v : lista.valori) totale += calcolo_punteggio_singola_carta(v);
    return totale +
           bonus_burraco(lista.bandiere, static_cast<int>(lista.valori.size()), burracoreale);
}

int punteggio_tutte_le_liste(std::span<const lista_punti> liste, bool burracoreale) {
    int totale = 0;
    for (const auto& lista : liste) totale += punteggio_lista(lista, burracoreale);
    return totale;
}

}  // namespace rules
