#pragma once
// Nord's side of the table without a scene: melds written in short card
// notation, and a melding pass that lays each search's melds at once where the
// scene would wait between calls.
#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

#include "computer/passata_combinazioni.h"
#include "tests/rules/carte_brevi.h"

// Melds separated by '|', each in display order.
inline std::vector<std::vector<carta>> giocate(const std::string& elenco) {
    std::vector<std::vector<carta>> r;
    std::istringstream in(elenco);
    for (std::string g; std::getline(in, g, '|');)
        if (g.find_first_not_of(' ') != std::string::npos) r.push_back(carte(g));
    return r;
}

// The meld flight's order: the analysis's list with a wild card that ended up
// on top moved to the bottom.
inline std::vector<carta> come_sul_tavolo(std::vector<carta> sorted_list) {
    if (!sorted_list.empty() &&
        (sorted_list.front().valore == 15 || sorted_list.front().valore == 2))
        std::rotate(sorted_list.begin(), sorted_list.begin() + 1, sorted_list.end());
    return sorted_list;
}

inline void posa_sul_tavolo(std::vector<std::vector<carta>>& tavolo,
                            const computer::giocata_nord& g) {
    auto disposta = come_sul_tavolo(*g.analisi.sorted_list);
    if (g.lista_esistente)
        tavolo[*g.lista_esistente] = std::move(disposta);
    else
        tavolo.push_back(std::move(disposta));
}

struct chiamata {
    computer::fase_passata fase;
    computer::esito_ricerca esito;
};

// Every search call of one pass, in order.
inline std::vector<chiamata> passata_senza_attese(computer::stato_nord& nord,
                                                  std::vector<std::vector<carta>>& tavolo,
                                                  bool burracoreale) {
    std::vector<chiamata> chiamate;
    for (const auto fase : computer::fasi_passata) {
        for (;;) {
            auto esito = computer::cerca_nella_fase(fase, nord, tavolo, burracoreale);
            for (const auto& g : esito.giocate) posa_sul_tavolo(tavolo, g);
            const bool ancora = esito.continua;
            chiamate.push_back({fase, std::move(esito)});
            if (!ancora) break;
        }
    }
    return chiamate;
}
