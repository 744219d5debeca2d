#pragma once
// An independent check of an accepted meld, shared by the property test and
// the fuzzer: the result must be a permutation of the input, and a run must
// descend one value at a time in one suit with at most one card standing in
// for another value; a set must be one natural value with at most one wild.
// Returns an empty string when the meld is sound, else what is wrong.
#include <algorithm>
#include <span>
#include <string>
#include <tuple>
#include <vector>

#include "common/carta.h"
#include "rules/analisi_combinazioni.h"

inline std::string controlla_combinazione(std::span<const carta> posate,
                                          std::span<const carta> esistente,
                                          const rules::analisi_combinazione& a) {
    if (!a.sorted_list) return {};
    const auto& l = *a.sorted_list;
    const int n = static_cast<int>(l.size());
    const int jw = a.posizione_jolly;
    if (jw < -1 || jw >= n) return "wild index out of range";

    // Same cards, an ace made high counted as its ace.
    auto base = [](carta c) {
        if (c.valore == 14) c.valore = 1;
        return c;
    };
    std::vector<carta> dentro(posate.begin(), posate.end());
    dentro.insert(dentro.end(), esistente.begin(), esistente.end());
    std::vector<carta> fuori(l.begin(), l.end());
    for (auto& c : dentro) c = base(c);
    for (auto& c : fuori) c = base(c);
    auto minore = [](const carta& x, const carta& y) {
        return std::tie(x.valore, x.seme, x.colore) < std::tie(y.valore, y.seme, y.colore);
    };
    std::sort(dentro.begin(), dentro.end(), minore);
    std::sort(fuori.begin(), fuori.end(), minore);
    if (dentro != fuori) return "not a permutation of the input";

    const auto wild_kind = [](const carta& c) { return c.valore == 15 || c.valore == 2; };
    if (jw >= 0 && !wild_kind(l[jw])) return "the wild card is neither a joker nor a 2";

    if (a.combinazione) {
        int valore = 0;
        for (int i = 0; i < n; ++i) {
            if (i == jw) continue;
            if (wild_kind(l[i])) return "a set with a second wild card";
            if (valore != 0 && l[i].valore != valore) return "a set of mixed values";
            valore = l[i].valore;
        }
        return n >= 3 ? "" : "a set of fewer than three cards";
    }

    std::vector<int> valori;
    std::string seme;
    for (int i = 0; i < n; ++i) {
        if (i == jw) continue;
        if (l[i].valore == 15) return "a run with a joker that is not the wild card";
        if (!seme.empty() && l[i].seme != seme) return "a run of mixed suits";
        seme = l[i].seme;
        valori.push_back(l[i].valore);
    }
    // The wild card inside the run takes the place of exactly one value.
    int salti = 0;
    for (std::size_t i = 1; i < valori.size(); ++i) {
        const int passo = valori[i - 1] - valori[i];
        const bool accanto_al_jolly = jw > 0 && jw < n - 1 && static_cast<int>(i) == jw;
        if (passo == 2 && accanto_al_jolly)
            ++salti;
        else if (passo != 1)
            return "a run that does not descend one value at a time";
    }
    if (jw > 0 && jw < n - 1 && salti != 1) return "a wild card inside the run fills no gap";
    return {};
}
