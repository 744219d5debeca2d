#pragma once
// Nord's melding pass, one search at a time: extend its own table melds, lay
// natural runs, lay natural sets, lay runs completed by a wild card. Each
// search is called again, after a pause, while it keeps laying; then the pass
// moves on to the next search and never comes back.
#include <array>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "common/carta.h"
#include "rules/analisi_combinazioni.h"

namespace computer {

// What the pass reads and changes of nord's side.
struct stato_nord {
    // The hand model: laid records leave it, refused ones go back at its end.
    std::vector<carta> ottobre22_carte_mano_computer;
    bool giocatore_nord_pozzetto_preso = false;
    // Set when a laid meld is a burraco (in the reale game only a clean one).
    bool burraco_nord_fatto = false;
};

// One meld laid by a search, already validated and already taken out of the
// hand model.
struct giocata_nord {
    // The hand records laid, in the order the search gathered them; the first
    // is the group root. Never empty, never the same record twice.
    std::vector<carta> carte;
    // Index of the extended meld in the melds given to the attach search;
    // none for a new meld.
    std::optional<std::size_t> lista_esistente;
    // The analysis of the whole meld: `sorted_list` (always present) is the
    // order in which the meld lies, `tipo_di_burraco` its class.
    rules::analisi_combinazione analisi;
};

struct esito_ricerca {
    // The melds this call laid, in laying order (more than one only for two
    // runs of one suit, which go down together).
    std::vector<giocata_nord> giocate;
    // True only when this call laid something and refused nothing: call the
    // same search again after the pause. False ends the search for the pass.
    bool continua = false;
};

// `giocate_est_ovest`: nord's table melds as they lie now, each in display
// order (highest first, an ace above the king as 14). One hand card per call.
esito_ricerca ottobre22_computer_cerca_lista_terra_dove_attaccare(
    stato_nord& nord, std::span<const std::vector<carta>> giocate_est_ovest, bool burracoreale);

esito_ricerca ottobre22_computer_cerca_sequenza(stato_nord& nord, bool burracoreale);

// Nothing in the reale game.
esito_ricerca ottobre22_computer_cerca_combinazioni(stato_nord& nord, bool burracoreale);

esito_ricerca ottobre22_computer_cerca_sequenza_con_pinella(stato_nord& nord, bool burracoreale);

enum class fase_passata { attacco, sequenze, combinazioni, sequenze_con_pinella };
inline constexpr std::array<fase_passata, 4> fasi_passata{
    fase_passata::attacco, fase_passata::sequenze, fase_passata::combinazioni,
    fase_passata::sequenze_con_pinella};

esito_ricerca cerca_nella_fase(fase_passata fase, stato_nord& nord,
                               std::span<const std::vector<carta>> giocate_est_ovest,
                               bool burracoreale);

// Positions in nord's hand (card objects in child order) of the laid records,
// matched on value, suit and colour, never the same position twice; none when
// a record has no card left in the hand.
std::optional<std::vector<std::size_t>> trova_carte_in_mano(std::span<const carta> mano_nord,
                                                            std::span<const carta> carte);

}  // namespace computer
