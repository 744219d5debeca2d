#pragma once
// Nord's discard: the first card of its hand that is neither a wild card nor
// one the local player could add to a meld, or, with the hand melded empty,
// its pot on the fly.
#include <cstddef>
#include <span>
#include <vector>

#include "common/carta.h"
#include "rules/stato_pozzetti.h"

namespace computer {

struct scelta_scarto {
    enum class tipo {
        nessuna,           // nord has not drawn this turn: nothing to do
        scarta,            // discard the card at `indice` of nord's hand
        pozzetto_al_volo,  // the hand is empty: take pot `pozzetto` on the fly
    };
    tipo azione = tipo::nessuna;
    std::size_t indice = 0;
    int pozzetto = 0;  // rules::pozzetto_da_prendere
};

// True when the card at `carta_a_caso` of nord's hand would extend one of
// the local player's melds (`giocate_sud_nord`, each in display order).
bool carta_utile_giocatore(std::span<const carta> mano_nord, std::size_t carta_a_caso,
                           std::span<const std::vector<carta>> giocate_sud_nord, bool burracoreale);

// `mano_nord`: nord's hand in child order. At most 7 cards are skipped, so a
// hand of nothing but wild and useful cards still gives a discard.
scelta_scarto computer_scarta_carta(std::span<const carta> mano_nord,
                                    std::span<const std::vector<carta>> giocate_sud_nord,
                                    bool pescato_carta, const rules::stato_pozzetti& pozzetti,
                                    bool burracoreale);

}  // namespace computer
