#pragma once
// Table points: the points of every card of a side's melds plus one burraco
// bonus per meld.
#include <span>
#include <vector>

namespace rules {

// The three exclusive burraco flags of a table meld.
struct bandiere_burraco {
    bool burraco_pulito = false;
    bool burraco_semipulito = false;
    bool burraco_sporco = false;
};

// One table meld as the points see it: the values of its cards (14 for an ace
// above the king, 15 for a joker) and its flags.
struct lista_punti {
    std::vector<int> valori;
    bandiere_burraco bandiere;
};

// Points of one card by its value; also prices the cards left in a hand.
int calcolo_punteggio_singola_carta(int val);

// The burraco bonus of a meld of `numero_carte` cards.
int bonus_burraco(const bandiere_burraco& bandiere, int numero_carte, bool burracoreale);

int punteggio_lista(const lista_punti& lista, bool burracoreale);

// A side's table points: every meld of its meld area, in order.
int punteggio_tutte_le_liste(std::span<const lista_punti> liste, bool burracoreale);

}  // namespace rules
