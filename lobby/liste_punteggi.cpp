/*
 * Splits the result and high-score texts into records and fields, and merges a reply of results
 * into the stored text. The merge checks each record against the stored list as it was on entry,
 * then against the list being built, and joins the latter again. Nothing is kept between calls.
 */
#include "lobby/liste_punteggi.h"

#include <algorithm>

#include "lobby/testi_social.h"

namespace social {

esito_risultati unisci_risultati(std::string_view memorizzati, std::string_view risposta) {
    const std::vector<std::string> prima = pezzi(memorizzati, ',');
    std::vector<std::string> lista = prima;
    esito_risultati esito;
    for (const std::string& record : pezzi(risposta, ',')) {
        if (std::find(prima.begin(), prima.end(), record) != prima.end()) continue;
        // Set before the state test, so a new record that is then left out still raises the flag
        // while aggiunti stays as it was.
        esito.need_update = true;
        // The same record twice in one reply is one match.
        if (std::find(lista.begin(), lista.end(), record) != lista.end()) continue;
        const std::vector<std::string> campi = pezzi(record, ';');
        int stato = 0;
        if (campi.size() < 6 || !intero(campi[5], stato) || stato != 3) continue;
        // Stored "A" and a reply "B,C", with B and C of state 3, give "C,B,A" and aggiunti 2.
        lista.insert(lista.begin(), record);
        ++esito.aggiunti;
    }
    for (std::size_t i = 0; i < lista.size(); ++i) {
        if (i > 0) esito.memorizzati += ',';
        esito.memorizzati += lista[i];
    }
    return esito;
}

std::vector<std::vector<std::string>> leggi_risultati(std::string_view memorizzati) {
    std::vector<std::vector<std::string>> out;
    for (const std::string& record : pezzi(memorizzati, ',')) out.push_back(pezzi(record, ';'));
    return out;
}

std::vector<record_hs> leggi_record(std::string_view risposta) {
    std::vector<record_hs> out;
    for (const std::string& record : pezzi(risposta, ';')) {
        const std::vector<std::string> campi = pezzi(record, ',');
        if (campi.size() < 3) continue;
        // The place counts the records kept so far, so a skipped record leaves no gap.
        record_hs r{campi[0], campi[1], campi[2], {}, static_cast<int>(out.size()) + 1};
        if (campi.size() > 3 && campi[3] != "-" && id_giocatore(campi[3]))
            r.id_giocatore = campi[3];
        out.push_back(std::move(r));
    }
    return out;
}

}  // namespace social
