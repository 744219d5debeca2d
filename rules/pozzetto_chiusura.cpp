/*
 * Answers whether a move may empty or nearly empty a hand, what an emptied hand leads to, and
 * which flags change when a pot is taken. The closing checks and ottobre22_controlla_pozzetto only
 * read a situazione_pozzetto, whose hands must already show the move being judged, while
 * prende_pozzetto writes the pot flags that those checks read later. With two players sud and nord
 * each have a flag of their own; with four, partners share one.
 */
#include "rules/pozzetto_chiusura.h"

#include "platform/log.h"
#include "rules/analisi_combinazioni.h"

namespace rules {

namespace {

// The three tests of the first closing check on one side's pot flag and hand.
esito_chiusura chiusura_al_volo(bool pozzetto_preso, std::span<const carta> mano, bool con_avviso) {
    // Without the pot an emptied hand picks it up instead of closing, so the hand may shrink
    // freely.
    if (!pozzetto_preso) return {};
    // A hand left with just a 2 or a joker is refused like an empty one, while a lone king passes
    // here and is left to the burraco check. The size test below also guards front().
    if (mano.empty()) return {false, con_avviso ? non_puoi_chiudere_volo : std::string_view{}};
    if (mano.size() == 1 && common::e_matta(mano.front()))
        return {false, con_avviso ? non_puoi_chiudere_matta : std::string_view{}};
    return {};
}

// The facts of one seat, gathered so that ottobre22_controlla_pozzetto need not know the table
// size. burraco_fatto is filled only for the local seat, as the others close without that test;
// risposta_propria is the answer when there is nothing to do.
struct regola_posto {
    bool locale = false;  // rule of the local seat (needs a burraco to close)
    int carte_in_mano = 0;
    bool pozzetto_preso = false;
    bool burraco_fatto = false;
    std::string risposta_propria;
};

// Which hand, pot flag and burraco flag decide a seat's pot state; false for
// a seat that is not at the table.
bool regola_del_posto(const situazione_pozzetto& s, int giocatore, regola_posto& r) {
    const auto& p = s.pozzetti;
    const int mano_sud = static_cast<int>(s.ottobre22_carte_mano_giocatore.size());
    if (s.numero_di_giocatori_totali == 2) {
        if (giocatore == 1) {
            r = {true, mano_sud, p.giocatore_sud_pozzetto_preso, s.burraco_sud_fatto, ""};
            return true;
        }
        if (giocatore == 3) {
            r = {false, s.carte_mano_nord, p.giocatore_nord_pozzetto_preso, false, "giocatore_3"};
            return true;
        }
        // r keeps its old contents when the answer is false, so the caller must test the result
        // before reading it.
        return false;
    }
    if (s.numero_di_giocatori_totali == 4) {
        switch (giocatore) {
            case 1:
                r = {true, mano_sud, p.giocatore_sud_nord_pozzetto_preso, s.burraco_sud_nord_fatto,
                     ""};
                return true;
            case 2:
                r = {false, s.carte_mano_ovest, p.giocatore_est_ovest_pozzetto_preso, false,
                     "giocatore_2"};
                return true;
            case 3:
                r = {false, s.carte_mano_nord, p.giocatore_sud_nord_pozzetto_preso, false,
                     "giocatore_3"};
                return true;
            case 4:
                r = {false, s.carte_mano_est, p.giocatore_est_ovest_pozzetto_preso, false,
                     "giocatore_4"};
                return true;
            default:
                return false;
        }
    }
    return false;
}

}  // namespace

bool conta_per_chiusura(std::string_view tipo_di_burraco, bool burracoreale) {
    if (tipo_di_burraco == burraco_pulito) return true;
    if (tipo_di_burraco == burraco_semipulito || tipo_di_burraco == burraco_sporco)
        return !burracoreale;
    // A class that matches none of the three keys counts in neither variant.
    return false;
}

esito_chiusura ottobre22_verifica_chiusura_al_volo_ultima_mano(const situazione_pozzetto& s,
                                                               bool gioco_nord) {
    platform::log::write("ottobre22_verifica_chiusura_al_volo_ultima_mano");
    const auto& p = s.pozzetti;
    if (s.numero_di_giocatori_totali == 2) {
        // The computer's hand is judged only when gioco_nord and contro_computer are both set;
        // otherwise sud's pot and hand are judged, with the warnings on.
        if (gioco_nord && s.contro_computer)
            return chiusura_al_volo(p.giocatore_nord_pozzetto_preso,
                                    s.ottobre22_carte_mano_computer, false);
        return chiusura_al_volo(p.giocatore_sud_pozzetto_preso, s.ottobre22_carte_mano_giocatore,
                                true);
    }
    // gioco_nord is not looked at with four players: the shared sud-nord flag goes with the local
    // hand.
    if (s.numero_di_giocatori_totali == 4)
        return chiusura_al_volo(p.giocatore_sud_nord_pozzetto_preso,
                                s.ottobre22_carte_mano_giocatore, true);
    return {};
}

esito_chiusura ottobre22_verifica_presenza_burraco_ultima_mano(const situazione_pozzetto& s,
                                                               bool gioco_nord) {
    const auto& p = s.pozzetti;
    if (gioco_nord) {
        // Refused without a phrase key, so a caller must look at consentita and not at avviso.
        if (s.ottobre22_carte_mano_computer.size() == 1 && p.giocatore_nord_pozzetto_preso &&
            !s.burraco_nord_fatto)
            return {false, {}};
        return {};
    }
    // Just a hand of one card matters here; an emptied one is refused by
    // ottobre22_verifica_chiusura_al_volo_ultima_mano, so a meld needs both checks.
    if (s.ottobre22_carte_mano_giocatore.size() != 1) return {};
    // Starts true so that a side without its pot passes: the side's own flag is read only once the
    // pot is held.
    bool burraco = true;
    if (s.numero_di_giocatori_totali == 2 && p.giocatore_sud_pozzetto_preso)
        burraco = s.burraco_sud_fatto;
    else if (s.numero_di_giocatori_totali == 4 && p.giocatore_sud_nord_pozzetto_preso)
        burraco = s.burraco_sud_nord_fatto;
    if (burraco) return {};
    return {false, non_puoi_chiudere_burraco};
}

esito_chiusura verifica_scarto_ultima_carta(const situazione_pozzetto& s, const carta& scartata) {
    bool pozzetto_preso = false;
    bool burraco_fatto = false;
    if (s.numero_di_giocatori_totali == 2) {
        pozzetto_preso = s.pozzetti.giocatore_sud_pozzetto_preso;
        burraco_fatto = s.burraco_sud_fatto;
    } else if (s.numero_di_giocatori_totali == 4) {
        pozzetto_preso = s.pozzetti.giocatore_sud_nord_pozzetto_preso;
        burraco_fatto = s.burraco_sud_nord_fatto;
    } else {
        return {};
    }
    // Without the pot, emptying the hand takes it; that needs nothing.
    if (!s.ottobre22_carte_mano_giocatore.empty() || !pozzetto_preso) return {};
    // The thrown card is tested before the burraco: a joker thrown by a side with no burraco gets
    // the matta warning, not the burraco one.
    if (common::e_matta(scartata)) return {false, non_puoi_chiudere_matta};
    if (!burraco_fatto) return {false, non_puoi_chiudere_burraco};
    return {};
}

std::string ottobre22_controlla_pozzetto(const situazione_pozzetto& s, bool volo, int giocatore) {
    regola_posto r;
    if (!regola_del_posto(s, giocatore, r)) return "";
    const bool vuota = r.carte_in_mano == 0;
    // The local seat ends the hand only by a discard with a burraco laid. Pot held, no cards and
    // burraco_fatto true give smazzata_terminata when volo is false; with volo true the same facts
    // fall through to risposta_propria.
    if (r.locale) {
        if (r.pozzetto_preso && vuota && r.burraco_fatto && !volo)
            return std::string(smazzata_terminata);
    } else {
        // A seat that melded out on the fly has an empty hand while its pot
        // travels: that is not a close.
        if (vuota && r.pozzetto_preso && !s.pozzetti.pozzetto_in_movimento)
            return std::string(smazzata_terminata);
    }
    // Both kinds of seat can get here. With its pot still to take, seat 3 at zero cards gives
    // pozzetto_al_volo after a meld and pozzetto_non_al_volo after a discard.
    if (vuota && !r.pozzetto_preso)
        return std::string(volo ? pozzetto_al_volo : pozzetto_non_al_volo);
    return r.risposta_propria;
}

bool pozzetto_del_lato_preso(const stato_pozzetti& p, int numero_di_giocatori_totali,
                             int giocatore) {
    // A seat off the table answers false, the same as a side without a pot, so false alone does
    // not mean that the seat may take one.
    if (numero_di_giocatori_totali == 2) {
        if (giocatore == 1) return p.giocatore_sud_pozzetto_preso;
        if (giocatore == 3) return p.giocatore_nord_pozzetto_preso;
        return false;
    }
    if (numero_di_giocatori_totali == 4) {
        if (giocatore == 1 || giocatore == 3) return p.giocatore_sud_nord_pozzetto_preso;
        if (giocatore == 2 || giocatore == 4) return p.giocatore_est_ovest_pozzetto_preso;
    }
    return false;
}

int pozzetto_da_prendere(const stato_pozzetti& p) {
    // After the deal the flag is false and pot 2 is offered; taking it sets the flag, and pot 1
    // comes next.
    return p.pozzetto_numero_2_preso ? 1 : 2;
}

presa_pozzetto prende_pozzetto(stato_pozzetti& p, int numero_di_giocatori_totali,
                               int numero_pozzetto, int numero_player, int carte_nel_pozzetto) {
    platform::log::write("prende pozzetto il giocatore: " + std::to_string(numero_player));
    const bool al_tavolo =
        (numero_di_giocatori_totali == 2 && (numero_player == 1 || numero_player == 3)) ||
        (numero_di_giocatori_totali == 4 && numero_player >= 1 && numero_player <= 4);
    // The refusals are decided before any flag is written, so a rejected pick-up leaves p as it
    // was. The seat test also lets the branches further down end in a plain else.
    const char* rifiuto = nullptr;
    if (numero_pozzetto != 1 && numero_pozzetto != 2)
        rifiuto = "no such pot";
    else if (carte_nel_pozzetto <= 0)
        rifiuto = "the pot has no cards";
    else if (!al_tavolo)
        rifiuto = "the seat is not at the table";
    else if (pozzetto_del_lato_preso(p, numero_di_giocatori_totali, numero_player))
        rifiuto = "the side already holds its pot";
    if (rifiuto) {
        platform::log::write(std::string("pot pick-up ignored: ") + rifiuto + " (pot " +
                             std::to_string(numero_pozzetto) + ")");
        return {};
    }

    // Seat 1's cards join the hand model at both table sizes; those of nord, its partner with four
    // players, do not.
    presa_pozzetto r{true, numero_pozzetto, false, numero_player == 1};
    if (numero_di_giocatori_totali == 2) {
        if (numero_player == 1) {
            // Sud's pot joins its hand model at once; no flight holds up play.
            p.giocatore_sud_pozzetto_preso = true;
            r.mostra_spia = true;
        } else {
            p.giocatore_nord_pozzetto_preso = true;
            // The taken flag is already up while nord's hand may still be empty; this one stops
            // ottobre22_controlla_pozzetto from reading that as a close until the flight routine
            // clears it.
            p.pozzetto_in_movimento = true;
        }
    } else if (numero_player == 1 || numero_player == 3) {
        // Either partner uses up the pair's one pot: once seat 1 has taken it, a pick-up by seat 3
        // is refused.
        p.giocatore_sud_nord_pozzetto_preso = true;
        p.pozzetto_in_movimento = true;
        r.mostra_spia = true;
    } else {
        p.giocatore_est_ovest_pozzetto_preso = true;
        p.pozzetto_in_movimento = true;
    }
    // Assigned and not just set: taking pot 1 puts it back to false.
    p.pozzetto_numero_2_preso = numero_pozzetto == 2;
    return r;
}

}  // namespace rules
