/*
 * Decides whether to take the discard pile by running up to four tests in a fixed order and
 * stopping at the first that names a reason. Test A sets pile cards against the table melds, B and
 * C set them against the hand, and D pools hand and pile and looks for a meld of three. The tests
 * only read their inputs, and the reason found decides both the choice and the logged text. The
 * flag burracoreale switches off the rules built on equal values.
 */
#include "computer/decisione_pesca.h"

#include <algorithm>
#include <string>

#include "common/mazzo.h"
#include "computer/gruppi_consecutivi.h"
#include "platform/log.h"
#include "rules/sequenze.h"

namespace computer {

namespace {

// Meld positions read as the panel's children; a meld shorter than the
// position simply has no such card.
const carta* carta_n(const std::vector<carta>& m, std::size_t i) {
    return i < m.size() ? &m[i] : nullptr;
}
const carta* penultima(const std::vector<carta>& m) {
    return m.size() >= 2 ? &m[m.size() - 2] : nullptr;
}

bool e_sequenza(const std::vector<carta>& m) {
    const carta* prima = carta_n(m, 0);
    const carta* seconda = carta_n(m, 1);
    const carta* terza = carta_n(m, 2);
    if (prima == nullptr) return false;
    // Either comparison is enough, so a wild card in second place does not hide the run: 9, wild,
    // 7 passes because 7 + 2 == 9.
    return (seconda && seconda->valore + 1 == prima->valore) ||
           (terza && terza->valore + 2 == prima->valore);
}

// Test A1 for one pile card against one meld.
motivo_pesca attacca_a_giocata(const carta& p, const std::vector<carta>& m) {
    if (m.empty()) return motivo_pesca::nessuno;
    const carta& cima = m.front();
    const carta& fondo = m.back();
    const carta* sopra_fondo = penultima(m);
    if (e_sequenza(m)) {
        // Melds run highest first, so cima is the high end: on 9, 8, 7 a 10 goes above and a 6
        // below.
        if (cima.seme == p.seme && p.valore == cima.valore + 1)
            return motivo_pesca::A_sopra_sequenza;
        if (fondo.seme == p.seme && p.valore == fondo.valore - 1)
            return motivo_pesca::A_sotto_sequenza;
        // A wild card at the bottom can move up to bridge one gap: with 9, 8, 7, wild, an 11 fits
        // once the wild stands for 10.
        if (cima.seme == p.seme && p.valore == cima.valore + 2 && common::e_matta(fondo))
            return motivo_pesca::A_jolly_sale;
        // The place a wild card holds is read from the card above it, not from its own value. With
        // a 7 above the wild, a 6 takes its place and a 5 goes below it.
        if (sopra_fondo && common::e_matta(fondo) && sopra_fondo->seme == p.seme) {
            if (p.valore == sopra_fondo->valore - 1) return motivo_pesca::A_posto_del_jolly;
            if (p.valore == sopra_fondo->valore - 2) return motivo_pesca::A_sotto_il_jolly;
        }
    }
    // Sets, and runs with no match at their ends, both get here; the rest looks for a single hole
    // inside a one-suit meld.
    if (cima.seme != p.seme) return motivo_pesca::nessuno;
    const carta* seconda = carta_n(m, 1);
    const carta* terza = carta_n(m, 2);
    // Equal values mark a set, which has no hole to fill; looking at the third card as well covers
    // a wild in second place.
    if ((seconda && seconda->valore == cima.valore) || (terza && terza->valore == cima.valore))
        return motivo_pesca::nessuno;
    // Wild cards are left out, so the place one fills counts as missing: 9, 8, wild, 6 lacks only
    // 7, and a natural 7 matches. Two or more holes match nothing.
    std::vector<int> naturali;
    for (const carta& c : m)
        if (!common::e_matta(c)) naturali.push_back(c.valore);
    const std::vector<int> mancanti = rules::numeri_mancanti_in_sequenza(naturali);
    if (mancanti.size() == 1 && mancanti.front() == p.valore) return motivo_pesca::A_buco_sequenza;
    return motivo_pesca::nessuno;
}

motivo_pesca test_a(std::span<const carta> pozzo, std::span<const std::vector<carta>> giocate,
                    bool burracoreale) {
    // Pile order decides the reason: one card goes through the melds, the sets and the wild check
    // before the next is looked at.
    for (const carta& p : pozzo) {
        for (const auto& m : giocate)
            if (const motivo_pesca r = attacca_a_giocata(p, m); r != motivo_pesca::nessuno)
                return r;
        if (!burracoreale)
            for (const auto& m : giocate)
                if (m.size() >= 2 && m[0].valore == m[1].valore && m[0].valore == p.valore)
                    return motivo_pesca::A_combinazione;
        if (common::e_matta(p)) return motivo_pesca::A_matta;
    }
    return motivo_pesca::nessuno;
}

motivo_pesca test_b(std::span<const carta> pozzo, std::span<const carta> mano) {
    std::vector<carta> naturali;
    for (const carta& c : mano)
        if (!common::e_matta(c)) naturali.push_back(c);
    std::stable_sort(naturali.begin(), naturali.end(),
                     [](const carta& a, const carta& b) { return a.valore > b.valore; });

    for (const std::string_view seme : common::semi) {
        std::vector<int> v;
        for (const carta& c : naturali)
            if (c.seme == seme) v.push_back(c.valore);
        if (v.empty()) continue;

        const std::vector<int> mancanti = rules::numeri_mancanti_in_sequenza(v);
        if (mancanti.size() == 1)
            for (const carta& p : pozzo)
                if (p.seme == seme && p.valore == mancanti.front())
                    return motivo_pesca::B_buco_in_mano;

        for (const auto& r : rules::Sequences_interni(v, false, 2)) {
            for (const carta& p : pozzo) {
                if (p.seme != seme) continue;
                // The pile's ace is tested as 1, so the test for one above the run (13 + 1 = 14)
                // would miss it. r.front() is read as the run's high end and r.back() as its low
                // end.
                if (p.valore == 1 && r.front() == 13) return motivo_pesca::B_asso_sopra_re;
                if (r.back() == p.valore + 1) return motivo_pesca::B_sotto_sequenza;
                if (p.valore == r.front() + 1) return motivo_pesca::B_sopra_sequenza;
            }
        }
    }
    return motivo_pesca::nessuno;
}

motivo_pesca test_c(std::span<const carta> pozzo, std::span<const carta> mano,
                    bool giocatore_nord_pozzetto_preso) {
    // Suits do not matter here. With two natural 7s in hand, a 7 in the pile gives this reason
    // when the pile has at most two cards or giocatore_nord_pozzetto_preso is true.
    for (int v = 1; v <= 13; ++v) {
        const auto coppia = std::count_if(mano.begin(), mano.end(), [v](const carta& c) {
            return !common::e_matta(c) && c.valore == v;
        });
        if (coppia < 2) continue;
        for (const carta& p : pozzo)
            if (p.valore == v && (giocatore_nord_pozzetto_preso || pozzo.size() <= 2))
                return motivo_pesca::C_coppia;
    }
    return motivo_pesca::nessuno;
}

motivo_pesca test_d(std::span<const carta> pozzo, std::span<const carta> mano, bool burracoreale) {
    std::vector<carta> tutte(mano.begin(), mano.end());
    tutte.insert(tutte.end(), pozzo.begin(), pozzo.end());

    // Jokers carry 15, outside the loop's 1 to 13, so they never count towards three of a value.
    if (!burracoreale)
        for (int v = 1; v <= 13; ++v)
            if (std::count_if(tutte.begin(), tutte.end(),
                              [v](const carta& c) { return c.valore == v; }) >= 3)
                return motivo_pesca::D_tris;

    for (const std::string_view seme : common::semi) {
        std::vector<int> valori;
        for (const carta& c : tutte)
            if (c.seme == seme) valori.push_back(c.valore);
        if (valori.size() < 3) continue;
        // The values are grouped in ascending order, with twos kept at their own value: 5 and 6 in
        // hand and a 7 of that suit in the pile give a run of three.
        std::sort(valori.begin(), valori.end());
        for (const auto& run : GroupConsecutive(valori).gruppi)
            if (run.size() >= 3) return motivo_pesca::D_sequenza;
    }
    return motivo_pesca::nessuno;
}

}  // namespace

const char* nome_motivo(motivo_pesca m) {
    switch (m) {
        case motivo_pesca::nessuno:
            return "nessun motivo, pesco dal mazzo";
        case motivo_pesca::A_sopra_sequenza:
            return "la carta del pozzo attacca sopra una mia sequenza";
        case motivo_pesca::A_sotto_sequenza:
            return "la carta del pozzo attacca sotto una mia sequenza";
        case motivo_pesca::A_jolly_sale:
            return "la matta in fondo sale tra la cima e la carta";
        case motivo_pesca::A_posto_del_jolly:
            return "la carta del pozzo prende il posto della matta";
        case motivo_pesca::A_sotto_il_jolly:
            return "la carta del pozzo va sotto la matta";
        case motivo_pesca::A_buco_sequenza:
            return "la carta del pozzo riempie il buco di una sequenza";
        case motivo_pesca::A_combinazione:
            return "la carta del pozzo attacca a una mia combinazione";
        case motivo_pesca::A_matta:
            return "nel pozzo c'e' una pinella o un jolly";
        case motivo_pesca::B_buco_in_mano:
            return "la carta del pozzo riempie il buco in mano";
        case motivo_pesca::B_asso_sopra_re:
            return "l'asso del pozzo va sopra il re in mano";
        case motivo_pesca::B_sotto_sequenza:
            return "la carta del pozzo allunga sotto una sequenza in mano";
        case motivo_pesca::B_sopra_sequenza:
            return "la carta del pozzo allunga sopra una sequenza in mano";
        case motivo_pesca::C_coppia:
            return "coppia in mano e la terza nel pozzo";
        case motivo_pesca::D_tris:
            return "tre carte dello stesso valore tra mano e pozzo";
        case motivo_pesca::D_sequenza:
            return "sequenza di tre tra mano e pozzo";
    }
    return "";
}

decisione_pesca computer_pesca_o_raccoglie(std::span<const carta> carte_in_terra,
                                           std::span<const std::vector<carta>> giocate_nord,
                                           std::span<const carta> mano_nord,
                                           bool giocatore_nord_pozzetto_preso, bool burracoreale) {
    motivo_pesca m = test_a(carte_in_terra, giocate_nord, burracoreale);
    // Each later test runs only while no reason is found, so the logged reason is the earliest
    // match, not the strongest.
    if (m == motivo_pesca::nessuno) m = test_b(carte_in_terra, mano_nord);
    if (m == motivo_pesca::nessuno && !burracoreale)
        m = test_c(carte_in_terra, mano_nord, giocatore_nord_pozzetto_preso);
    if (m == motivo_pesca::nessuno) m = test_d(carte_in_terra, mano_nord, burracoreale);

    platform::log::write(std::string("computer pesca: ") + nome_motivo(m));
    // scelta is derived from the reason, so the two fields cannot disagree.
    return {m == motivo_pesca::nessuno ? 0 : 1, m};
}

}  // namespace computer
