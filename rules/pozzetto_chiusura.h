#pragma once
// The pot and closing rules: whether a move may empty (or nearly empty) a
// hand, what a seat's emptied hand means (take a pot, end the hand, nothing),
// and the pot pick-up's bookkeeping. Pure functions of the facts a table
// controller holds; the controller shows the warnings and flies the cards.
#include <span>
#include <string>
#include <string_view>

#include "common/carta.h"
#include "rules/stato_pozzetti.h"

namespace rules {

// Phrase keys of the closing warnings.
inline constexpr std::string_view non_puoi_chiudere_volo = "non_puoi_chiudere_volo";
inline constexpr std::string_view non_puoi_chiudere_matta = "non_puoi_chiudere_matta";
inline constexpr std::string_view non_puoi_chiudere_burraco = "non_puoi_chiudere_burraco";

// Pot states. Any other answer ("giocatore_2", "giocatore_3", "giocatore_4",
// "") means nothing to do.
inline constexpr std::string_view smazzata_terminata = "smazzata_terminata";
inline constexpr std::string_view pozzetto_al_volo = "pozzetto_al_volo";
inline constexpr std::string_view pozzetto_non_al_volo = "pozzetto_non_al_volo";

// What the pot and closing rules read of a hand in progress.
struct situazione_pozzetto {
    int numero_di_giocatori_totali = 2;
    bool contro_computer = true;
    stato_pozzetti pozzetti;
    // Set by the melding code when it lays a burraco that counts
    // (conta_per_chiusura), including the meld being checked.
    bool burraco_sud_fatto = false;
    bool burraco_sud_nord_fatto = false;
    bool burraco_nord_fatto = false;
    // The hand models as they are after the move being judged.
    std::span<const carta> ottobre22_carte_mano_giocatore;
    std::span<const carta> ottobre22_carte_mano_computer;
    // Child counts of the other seats' hand areas.
    int carte_mano_ovest = 0;
    int carte_mano_nord = 0;
    int carte_mano_est = 0;
};

struct esito_chiusura {
    bool consentita = true;
    // Phrase key of the warning to show at the table; empty for none (the
    // computer's refusals show nothing).
    std::string_view avviso;
};

// Whether a laid burraco of this class sets the side's burraco flag: any
// burraco in the classic game, only a clean one in the reale variant.
bool conta_per_chiusura(std::string_view tipo_di_burraco, bool burracoreale);

// Once the side holds its pot, a meld may neither empty the hand nor leave a
// lone 2 or joker. `gioco_nord`: the computer's melding pass.
esito_chiusura ottobre22_verifica_chiusura_al_volo_ultima_mano(const situazione_pozzetto& s,
                                                               bool gioco_nord);

// Once the side holds its pot, a meld may leave a single card only when the
// side has a burraco. On a refusal of the local player's meld the answer
// carries the warning non_puoi_chiudere_burraco.
esito_chiusura ottobre22_verifica_presenza_burraco_ultima_mano(const situazione_pozzetto& s,
                                                               bool gioco_nord);

// The local player's discard of `scartata`, with the hand model already
// without it. A discard that empties the hand while the side holds its pot
// closes the hand, so it needs a burraco and may not throw a 2 or a joker;
// refusing it here keeps the hand from standing empty with nothing to do.
esito_chiusura verifica_scarto_ultima_carta(const situazione_pozzetto& s, const carta& scartata);

// The pot state of seat `giocatore` (1 sud, 2 ovest, 3 nord, 4 est) after a
// meld landed (`volo` true) or a discard (`volo` false).
std::string ottobre22_controlla_pozzetto(const situazione_pozzetto& s, bool volo, int giocatore);

// Whether the side of seat `giocatore` holds a pot.
bool pozzetto_del_lato_preso(const stato_pozzetti& p, int numero_di_giocatori_totali,
                             int giocatore);

// The pot the next taker gets: 2 for the first side in a hand, 1 for the second.
int pozzetto_da_prendere(const stato_pozzetti& p);

struct presa_pozzetto {
    // False: nothing changed and no card moves.
    bool presa = false;
    int numero_pozzetto = 0;
    // Show the marker pozzetto_preso_spia (the own side took its pot).
    bool mostra_spia = false;
    // Seat 1: the pot's cards join the hand model ottobre22_carte_mano_giocatore.
    bool al_modello_mano_giocatore = false;
};

// The flags of `prende_pozzetto`: seat `numero_player` takes pot
// `numero_pozzetto`, which holds `carte_nel_pozzetto` card objects. A pot that
// is not 1 or 2, that has no cards (already taken), a seat that is not at the
// table, or a side that already holds its pot takes nothing, so a repeated
// pick-up can never hand a side the other side's pot.
presa_pozzetto prende_pozzetto(stato_pozzetti& p, int numero_di_giocatori_totali,
                               int numero_pozzetto, int numero_player, int carte_nel_pozzetto);

}  // namespace rules
