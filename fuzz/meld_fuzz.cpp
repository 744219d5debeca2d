// Arbitrary card names and groups through the name parser, the deck routines
// and the meld analysis. Beyond crashes and undefined behaviour, every meld the
// analysis accepts must pass the independent check of the rule tests.
//
// Input: the first byte picks the mode (bit 1), the variant (bit 0) and, for
// the next deck, play against the computer (bit 2). Text mode: the rest is
// card names separated by ","; a ";" ends the cards being laid and starts the
// table meld. Byte mode: every three bytes make one record (value, suit,
// colour), so values outside the cards reach the analysis too.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "common/codice_carta.h"
#include "common/mazzo.h"
#include "fuzz/fuzz_support.h"
#include "platform/log.h"
#include "rules/analisi_combinazioni.h"
#include "rules/sequenze.h"
#include "tests/rules/controllo_combinazione.h"

namespace {
using fuzz::fault;

void analizza(const std::vector<carta>& posate, const std::vector<carta>& esistente, bool reale) {
    const auto r = rules::ottobre22_analizzo_combinazioni(posate, esistente, reale);
    const auto errore = controlla_combinazione(posate, esistente, r);
    if (!errore.empty()) fault(errore);

    std::vector<int> valori;
    for (const auto& c : posate) valori.push_back(c.valore);
    for (const auto& c : esistente) valori.push_back(c.valore);
    (void)rules::numeri_mancanti_in_sequenza(valori);
    (void)rules::Sequences_interni(valori, reale, static_cast<int>(posate.size()) - 1);
}

void modo_testo(std::string_view testo, bool reale, bool contro_computer) {
    const auto separa = testo.find(';');
    const std::string_view prima = testo.substr(0, separa);
    const std::string_view dopo =
        separa == std::string_view::npos ? std::string_view() : testo.substr(separa + 1);

    const auto nomi = common::dividi_deck_string(prima);
    if (!prima.empty() && common::unisci_deck_string(nomi) != prima)
        fault("deck string split and join differ");
    (void)common::e_permutazione_del_mazzo(nomi, reale);
    const auto mischiato = common::Genera_mazzo_mischiato(nomi, contro_computer);
    if (mischiato.size() != nomi.size()) fault("next deck changed size");

    const auto in_carte = [](std::string_view parte) {
        std::vector<carta> cs;
        for (const auto& nome : common::dividi_deck_string(parte)) {
            auto n = common::leggi_nome_carta(nome);
            const auto record = common::carta_da_codice(nome);
            if (record.has_value() != n.codice_valido) fault("parser and record disagree");
            if (record && common::leggi_nome_carta(common::codice_carta(*record)).value != n.value)
                fault("code round trip changed the value");
            // The table mirrors whatever the component parsed, code or not.
            cs.emplace_back(n.value, std::move(n.suit), std::move(n.colore));
        }
        return cs;
    };
    analizza(in_carte(prima), in_carte(dopo), reale);
}

void modo_byte(const std::uint8_t* dati, std::size_t n, bool reale) {
    static const char* const semi[] = {"fiori",  "quadri", "cuori", "picche",
                                       "jolly1", "jolly2", ""};
    static const char* const colori[] = {"rosso", "blue", ""};
    std::vector<carta> posate, esistente;
    for (std::size_t i = 0; i + 2 < n; i += 3) {
        // Mostly card values; now and then any int.
        const int valore = dati[i] < 240 ? dati[i] % 16 : (dati[i] - 247) * 200000000;
        carta c(valore, semi[dati[i + 1] % 7], colori[dati[i + 2] % 3]);
        (dati[i + 1] & 0x80 ? esistente : posate).push_back(std::move(c));
    }
    analizza(posate, esistente, reale);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::fresh_quiet_log();
    if (size == 0) return 0;
    const bool reale = data[0] & 1;
    if (data[0] & 2)
        modo_byte(data + 1, size - 1, reale);
    else
        modo_testo(std::string_view(reinterpret_cast<const char*>(data + 1), size - 1), reale,
                   data[0] & 4);
    return 0;
}
