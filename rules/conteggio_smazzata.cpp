/*
 * Turns the table points, hand cards and earlier totals of two sides into a finished score sheet.
 * Both entry points first work out each side as conto_lato numbers, then append one text block per
 * side to testo, and last copy the match totals and write the running score lines. The text
 * helpers only format numbers already settled, so a rule change belongs in the conto_ functions.
 * No state is kept between calls: earlier totals come in with each side and new ones go back in
 * the returned sheet.
 */
#include "rules/conteggio_smazzata.h"

#include "platform/log.h"
#include "rules/punti.h"

namespace rules {

namespace {

// The sheet texts spell out 100 and -100 as literals, so a change to either constant must be made
// in the blocco_ functions too.
constexpr int bonus_chiusura = 100;
constexpr int penale_pozzetto = 100;

// Names on the sheet are blue and bold.
std::string intestazione(const std::string& nome, const testi_punteggio& testi) {
    // The callback is optional, and calling an empty std::function throws, hence the test before
    // the call.
    const std::string mostrato = testi.nome_nel_foglio ? testi.nome_nel_foglio(nome) : nome;
    return "<color=#0000ffff><b>" + mostrato + "</b></color>";
}

// Adds card points, not card values: each value goes through calcolo_punteggio_singola_carta
// first. An empty hand gives 0.
int punti_in_mano(const std::vector<int>& valori) {
    int totale = 0;
    for (const int v : valori) totale += calcolo_punteggio_singola_carta(v);
    return totale;
}

// The closing side gets the bonus, and neither its pot flag nor its hand is looked at. The other
// side loses its hand points and, without a pot, the penalty too: 300 on the table, no pot and 25
// in hand give 300 - 100 - 25 = 175, and with 500 from before the match total is 675.
conto_lato conto_chiusura(const lato_da_contare& lato, bool ha_chiuso) {
    conto_lato c;
    c.punti_in_terra = lato.punti_in_terra;
    c.precedenti_smazzate = lato.precedenti_smazzate;
    if (ha_chiuso) {
        c.chiusura = true;
        c.totale_smazzata = lato.punti_in_terra + bonus_chiusura;
    } else {
        c.mancato_pozzetto = !lato.pozzetto_preso;
        // Set even when the hand is empty. A present 0 still prints its line on the sheet, while
        // the closing side leaves the optional unset and prints none.
        c.punti_mano = punti_in_mano(lato.valori_in_mano);
        c.totale_smazzata =
            lato.punti_in_terra - (c.mancato_pozzetto ? penale_pozzetto : 0) - *c.punti_mano;
    }
    c.totale_partita = c.precedenti_smazzate + c.totale_smazzata;
    return c;
}

// Nobody closed, so there is no bonus, and cards in hand cost nothing: punti_mano stays unset. A
// side with 240 on the table and no pot scores 140. The hand score can go below zero when the
// table points are under 100.
conto_lato conto_fine_carte(const lato_da_contare& lato) {
    conto_lato c;
    c.punti_in_terra = lato.punti_in_terra;
    c.precedenti_smazzate = lato.precedenti_smazzate;
    c.mancato_pozzetto = !lato.pozzetto_preso;
    c.totale_smazzata = lato.punti_in_terra - (c.mancato_pozzetto ? penale_pozzetto : 0);
    c.totale_partita = c.precedenti_smazzate + c.totale_smazzata;
    return c;
}

// The three closing lines shared by both sheets.
void righe_totali(std::string& t, const conto_lato& c, const testi_punteggio& testi) {
    t += "\n" + testi.totale_smazzata + ": " + std::to_string(c.totale_smazzata);
    t += "\n" + testi.precedenti_smazzate + ": " + std::to_string(c.precedenti_smazzate);
    t += "\n" + testi.totale_partita + ": " + std::to_string(c.totale_partita);
}

void blocco_chiusura(std::string& t, const std::string& nome, bool primo, const conto_lato& c,
                     const testi_punteggio& testi) {
    // Only the second block starts with blank lines, so the sheet has no gap at its top. Blocks
    // are appended, which makes the call order the display order.
    t += (primo ? "" : "\n\n") + intestazione(nome, testi);
    t += "\n\n" + testi.punti_in_terra + ": " + std::to_string(c.punti_in_terra);
    // Not a phrase: the same Italian line in every language.
    if (c.chiusura) t += "\nChiusura: 100 punti ";
    if (c.mancato_pozzetto) t += "\n" + testi.mancato_pozzetto + " -100";
    // Tests whether a value is present, not whether it differs from zero.
    if (c.punti_mano) t += "\n" + testi.punti_mano_str + ": " + std::to_string(*c.punti_mano);
    righe_totali(t, c, testi);
}

void blocco_fine_carte(std::string& t, const std::string& nome, bool primo, const conto_lato& c,
                       const testi_punteggio& testi) {
    t += (primo ? "" : "\n\n") + intestazione(nome, testi);
    t += "\n" + testi.punti_in_terra + ": " + std::to_string(c.punti_in_terra);
    if (c.mancato_pozzetto) t += "\n" + testi.mancato_pozzetto + (primo ? " -100" : ": -100");
    righe_totali(t, c, testi);
}

// Must run after both sides are computed, since it copies their match totals and marks the sheet
// as counted.
void totali(foglio_punteggio& f) {
    f.conteggiata = true;
    f.punti_giocatore_sud = f.sud.totale_partita;
    f.punti_giocatore_nord = f.nord.totale_partita;
}

}  // namespace

foglio_punteggio calcolo_punteggi(int giocatore_che_ha_chiuso, int numero_di_giocatori_totali,
                                  const lato_da_contare& sud, const lato_da_contare& nord,
                                  const nomi_al_tavolo& nomi, const testi_punteggio& testi) {
    platform::log::write("giocatore che ha chiuso " + std::to_string(giocatore_che_ha_chiuso));
    foglio_punteggio f;
    // Earlier totals are put in first so that the early return for an unknown seat or player count
    // hands them back unchanged. On the normal path totali overwrites them.
    f.punti_giocatore_sud = sud.precedenti_smazzate;
    f.punti_giocatore_nord = nord.precedenti_smazzate;

    const bool due = numero_di_giocatori_totali == 2;
    const bool quattro = numero_di_giocatori_totali == 4;
    // Seats map to sides by player count: seat 3 is the opponent with two players but the partner
    // with four, so there its closing counts for sud. Every accepted seat that leaves this false
    // closes for nord.
    bool chiude_sud = false;
    if (due && giocatore_che_ha_chiuso == 1) {
        chiude_sud = true;
        f.titolo = testi.hai_chiuso_str;
    } else if (due && giocatore_che_ha_chiuso == 3) {
        f.titolo = nomi.enemyname + " " + testi.ha_chiuso_str;
    } else if (quattro && giocatore_che_ha_chiuso == 1) {
        chiude_sud = true;
        f.titolo = testi.hai_chiuso_str;
    } else if (quattro && giocatore_che_ha_chiuso == 3) {
        chiude_sud = true;
        f.titolo = nomi.nome_avatar_nord + " " + testi.ha_chiuso_str;
    } else if (quattro && giocatore_che_ha_chiuso == 2) {
        f.titolo = nomi.nome_avatar_ovest + " " + testi.ha_chiuso_str;
    } else if (quattro && giocatore_che_ha_chiuso == 4) {
        f.titolo = nomi.nome_avatar_est + " " + testi.ha_chiuso_str;
    } else {
        return f;
    }

    // The flag and its negation ensure that exactly one side gets the bonus and the other pays for
    // its hand.
    f.sud = conto_chiusura(sud, chiude_sud);
    f.nord = conto_chiusura(nord, !chiude_sud);
    // Past the early return the count is 2 or 4, so not two means pairs. Both choices are strings
    // owned by the caller, so the references stay valid for the whole call.
    const std::string& l1 = due ? nomi.playername : testi.sud_nord_str;
    const std::string& l2 = due ? nomi.enemyname : testi.est_ovest_str;
    blocco_chiusura(f.testo, l1, true, f.sud, testi);
    blocco_chiusura(f.testo, l2, false, f.nord, testi);
    totali(f);
    if (quattro) {
        f.riga_punti_avversario =
            testi.est_ovest_str + ": " + std::to_string(f.nord.totale_partita);
        f.riga_punti_giocatore = testi.sud_nord_str + ": " + std::to_string(f.sud.totale_partita);
    } else {
        f.riga_punti_avversario = std::to_string(f.nord.totale_partita);
        f.riga_punti_giocatore = nomi.playername + ": " + std::to_string(f.sud.totale_partita);
    }
    return f;
}

foglio_punteggio calcolo_punteggi_fine_carte(int numero_di_giocatori_totali,
                                             const lato_da_contare& sud,
                                             const lato_da_contare& nord,
                                             const nomi_al_tavolo& nomi,
                                             const testi_punteggio& testi) {
    // No count is refused here: any value other than 4 is laid out as a two-player sheet, and the
    // result is always marked as counted.
    const bool quattro = numero_di_giocatori_totali == 4;
    foglio_punteggio f;
    f.titolo = testi.carte_nel_mazzo_esaurite_str;
    f.sud = conto_fine_carte(sud);
    f.nord = conto_fine_carte(nord);
    blocco_fine_carte(f.testo, quattro ? testi.sud_nord_str : nomi.playername, true, f.sud, testi);
    blocco_fine_carte(f.testo, quattro ? testi.est_ovest_str : nomi.enemyname, false, f.nord,
                      testi);
    totali(f);
    if (quattro) {
        // These two lines have no blank after the colon.
        f.riga_punti_avversario = testi.est_ovest_str + ":" + std::to_string(f.nord.totale_partita);
        f.riga_punti_giocatore = testi.sud_nord_str + ":" + std::to_string(f.sud.totale_partita);
    } else {
        f.riga_punti_avversario = std::to_string(f.nord.totale_partita);
        f.riga_punti_giocatore = nomi.playername + ": " + std::to_string(f.sud.totale_partita);
    }
    return f;
}

}  // namespace rules
