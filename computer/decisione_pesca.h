#pragma once
// Nord's draw decision: take the whole discard pile when a pile card fits its
// table melds or its hand, or the hand and pile together hold a meld;
// otherwise draw from the stock.
#include <span>
#include <vector>

#include "common/carta.h"

namespace computer {

// Which test took the pile, down to the rule that matched.
enum class motivo_pesca {
    nessuno,  // no reason: draw from the stock
    A_sopra_sequenza,
    A_sotto_sequenza,
    A_jolly_sale,
    A_posto_del_jolly,
    A_sotto_il_jolly,
    A_buco_sequenza,
    A_combinazione,
    A_matta,
    B_buco_in_mano,
    B_asso_sopra_re,
    B_sotto_sequenza,
    B_sopra_sequenza,
    C_coppia,
    D_tris,
    D_sequenza,
};

struct decisione_pesca {
    int scelta = 0;  // 1 takes the whole pile, 0 draws from the stock
    motivo_pesca motivo = motivo_pesca::nessuno;
};

const char* nome_motivo(motivo_pesca m);

// `carte_in_terra`: the discard pile in pile order. `giocate_nord`: nord's
// table melds, each in display order (highest first, an ace above the king
// as 14). `mano_nord`: nord's hand in any order. Writes the reason to the
// debug log.
decisione_pesca computer_pesca_o_raccoglie(std::span<const carta> carte_in_terra,
                                           std::span<const std::vector<carta>> giocate_nord,
                                           std::span<const carta> mano_nord,
                                           bool giocatore_nord_pozzetto_preso, bool burracoreale);

}  // namespace computer
