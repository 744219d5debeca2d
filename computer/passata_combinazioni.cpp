/*
 * Searches the hand model for melds nord can lay. Each search gathers a candidate and hands it to
 * prova_candidato, which validates it, takes its cards out of the model and appends it to the
 * result. The searches share the state passed in, so a meld laid by one call shrinks the hand the
 * next call sees. cerca_nella_fase picks the search for a phase, and trova_carte_in_mano turns
 * laid records into positions in a hand.
 */
#include "computer/passata_combinazioni.h"

#include <algorithm>
#include <string>

#include "common/codice_carta.h"
#include "common/mazzo.h"
#include "computer/gruppi_consecutivi.h"
#include "platform/log.h"
#include "rules/pozzetto_chiusura.h"

namespace computer {

namespace {

// The pot rules' view of nord's side after the candidate left the hand: the
// computer only plays the 2-player game against the local player, so its
// checks are the ones of seat 3 there.
rules::situazione_pozzetto situazione_nord(const stato_nord& nord) {
    rules::situazione_pozzetto s;
    s.numero_di_giocatori_totali = 2;
    s.contro_computer = true;
    s.pozzetti.giocatore_nord_pozzetto_preso = nord.giocatore_nord_pozzetto_preso;
    s.burraco_nord_fatto = nord.burraco_nord_fatto;
    // The hand is copied, so the result is a snapshot: prova_candidato builds a new one for each
    // check, and the second sees the burraco flag as just updated.
    s.ottobre22_carte_mano_computer = nord.ottobre22_carte_mano_computer;
    return s;
}

// Erases one equal record per given card, so a second copy of the same card stays; a record not
// found is skipped. `carte` must not point into `mano`, whose elements shift at each erase.
void togli_dalla_mano(std::vector<carta>& mano, std::span<const carta> carte) {
    for (const carta& c : carte) {
        const auto it = std::find(mano.begin(), mano.end(), c);
        if (it != mano.end()) mano.erase(it);
    }
}

// After non_valida and combinazione_reale the hand model is untouched, so positions into it still
// hold; after rifiutata its order may have changed, and after posata the laid cards are gone.
enum class prova { non_valida, combinazione_reale, rifiutata, posata };

// The path every candidate takes: analysis, the reale game's ban on sets,
// the two closing checks on the hand as the meld would leave it, the burraco
// flag. A refused candidate's records go back at the end of the hand model.
prova prova_candidato(stato_nord& nord, std::span<const carta> candidato,
                      std::span<const carta> dalla_mano, std::optional<std::size_t> lista,
                      bool burracoreale, esito_ricerca& esito) {
    rules::analisi_combinazione a =
        rules::ottobre22_analizzo_combinazioni(candidato, {}, burracoreale);
    if (!a.sorted_list) return prova::non_valida;
    if (a.combinazione && burracoreale) {
        platform::log::write("computer: nel burraco reale non si posano combinazioni");
        return prova::combinazione_reale;
    }

    auto& mano = nord.ottobre22_carte_mano_computer;
    // The cards leave before the checks because both judge the hand that would remain.
    togli_dalla_mano(mano, dalla_mano);
    if (!rules::ottobre22_verifica_chiusura_al_volo_ultima_mano(situazione_nord(nord), true)
             .consentita) {
        mano.insert(mano.end(), dalla_mano.begin(), dalla_mano.end());
        platform::log::write("computer: chiusura al volo non permessa");
        return prova::rifiutata;
    }
    // Set ahead of the second check, so that a meld which is itself a burraco counts when that
    // check looks for one.
    if (rules::conta_per_chiusura(a.tipo_di_burraco, burracoreale)) nord.burraco_nord_fatto = true;
    if (!rules::ottobre22_verifica_presenza_burraco_ultima_mano(situazione_nord(nord), true)
             .consentita) {
        mano.insert(mano.end(), dalla_mano.begin(), dalla_mano.end());
        platform::log::write("computer: serve un burraco per restare con una carta");
        return prova::rifiutata;
    }

    // The cards are copied since `dalla_mano` only views the caller's storage; the analysis is
    // moved out last, after its class has been read above.
    esito.giocate.push_back(
        {std::vector<carta>(dalla_mano.begin(), dalla_mano.end()), lista, std::move(a)});
    return prova::posata;
}

// A new meld of the set and wild-run searches, which lay one meld per call:
// a laid one asks for the next call, a refused one ends the search for the
// pass, and anything else lets the search try its next candidate. True when
// the call is over.
bool chiamata_finita(stato_nord& nord, std::span<const carta> candidato, bool burracoreale,
                     esito_ricerca& esito) {
    switch (prova_candidato(nord, candidato, candidato, std::nullopt, burracoreale, esito)) {
        case prova::non_valida:
        case prova::combinazione_reale:
            return false;
        case prova::rifiutata:
            return true;
        case prova::posata:
            esito.continua = true;
            return true;
    }
    return false;
}

std::vector<carta> carte_del_seme(const std::vector<carta>& mano, std::string_view seme) {
    std::vector<carta> r;
    for (const carta& c : mano)
        if (c.seme == seme) r.push_back(c);
    return r;
}

}  // namespace

esito_ricerca ottobre22_computer_cerca_lista_terra_dove_attaccare(
    stato_nord& nord, std::span<const std::vector<carta>> giocate_est_ovest, bool burracoreale) {
    esito_ricerca esito;
    // The loop walks a copy: prova_candidato erases from the hand model, while `dalla_mano` is
    // passed to it as a one-card view and is still logged after the card has left.
    const std::vector<carta> mano = nord.ottobre22_carte_mano_computer;
    for (const carta& dalla_mano : mano) {
        for (std::size_t k = 0; k < giocate_est_ovest.size(); ++k) {
            std::vector<carta> candidato = giocate_est_ovest[k];
            candidato.push_back(dalla_mano);
            switch (prova_candidato(nord, candidato, std::span(&dalla_mano, 1), k, burracoreale,
                                    esito)) {
                case prova::non_valida:
                    continue;
                case prova::combinazione_reale:
                // `continua` stays false here, so one refused card ends the attach search even
                // with other cards untried.
                case prova::rifiutata:
                    return esito;
                case prova::posata:
                    platform::log::write("computer attacca " + common::codice_carta(dalla_mano) +
                                         " alla giocata " + std::to_string(k));
                    esito.continua = true;
                    return esito;
            }
        }
    }
    return esito;
}

esito_ricerca ottobre22_computer_cerca_sequenza(stato_nord& nord, bool burracoreale) {
    esito_ricerca esito;
    for (const std::string_view seme : common::semi) {
        // Tested only between suits: with 3, 4, 5 and 7, 8, 9 of one suit, both runs are tried in
        // this call, and the next suit waits for another call.
        if (!esito.giocate.empty()) break;
        const std::vector<carta> del_seme =
            carte_del_seme(nord.ottobre22_carte_mano_computer, seme);
        std::vector<int> valori;
        for (const carta& c : del_seme) valori.push_back(c.valore);
        std::sort(valori.begin(), valori.end());
        // Duplicates would split a run: 4, 5, 5, 6 is cut into 4-5 and 5-6, both too short, while
        // 4, 5, 6 is one run of three.
        valori.erase(std::unique(valori.begin(), valori.end()), valori.end());

        for (const auto& run : GroupConsecutive(valori).gruppi) {
            if (run.size() < 3) continue;
            // `del_seme` is a copy, so a second run still finds its cards after the first has left
            // the hand; each value of the run came from it, so the lookup cannot fail.
            std::vector<carta> candidato;
            for (const int v : run)
                candidato.push_back(*std::find_if(del_seme.begin(), del_seme.end(),
                                                  [v](const carta& c) { return c.valore == v; }));
            const prova p =
                prova_candidato(nord, candidato, candidato, std::nullopt, burracoreale, esito);
            // Returns before `continua` is set, so a refusal ends the search even when an earlier
            // run of this suit was laid; that run stays in `giocate`.
            if (p == prova::rifiutata) return esito;
        }
    }
    esito.continua = !esito.giocate.empty();
    return esito;
}

esito_ricerca ottobre22_computer_cerca_combinazioni(stato_nord& nord, bool burracoreale) {
    esito_ricerca esito;
    if (burracoreale) return esito;
    for (int valore_prova = 1; valore_prova <= 13; ++valore_prova) {
        // A 2 is a wild card, and a joker, at 15, lies beyond the range, so sets are gathered from
        // natural cards only.
        if (valore_prova == 2) continue;
        std::vector<carta> candidato;
        for (const carta& c : nord.ottobre22_carte_mano_computer)
            if (c.valore == valore_prova) candidato.push_back(c);
        if (candidato.size() < 3) continue;
        if (chiamata_finita(nord, candidato, burracoreale, esito)) return esito;
    }
    return esito;
}

esito_ricerca ottobre22_computer_cerca_sequenza_con_pinella(stato_nord& nord, bool burracoreale) {
    esito_ricerca esito;
    const std::vector<carta>& mano = nord.ottobre22_carte_mano_computer;
    // Positions in the hand model, so that a 2 of the pair and the wild card
    // added to it are told apart even when both decks' copies are in hand.
    std::vector<std::size_t> matte;
    for (std::size_t i = 0; i < mano.size(); ++i)
        if (common::e_matta(mano[i])) matte.push_back(i);
    if (matte.empty()) return esito;

    for (const std::string_view seme_prova : common::semi) {
        std::vector<std::size_t> del_seme;
        for (std::size_t i = 0; i < mano.size(); ++i)
            if (mano[i].seme == seme_prova) del_seme.push_back(i);
        std::vector<int> valori;
        for (const std::size_t i : del_seme) valori.push_back(mano[i].valore);
        std::sort(valori.begin(), valori.end());

        // The lowest upper card wins; for it, the lowest lower card.
        std::optional<std::pair<int, int>> coppia;
        // The two cards are adjacent or one apart: 5, 7, 8 gives 7 and 5, with the 6 missing
        // between them. Queen and ace, 12 and 1, also pair, leaving the king's place. Only this
        // first pair is tried; if it makes no valid meld, the search moves to the next suit.
        for (const int a : valori) {
            for (const int b : valori) {
                if (a == b + 2 || (b == 1 && a == 12) || a == b + 1) {
                    coppia = {a, b};
                    break;
                }
            }
            if (coppia) break;
        }
        if (!coppia) continue;

        auto prima_con = [&](int v) {
            return *std::find_if(del_seme.begin(), del_seme.end(),
                                 [&](std::size_t i) { return mano[i].valore == v; });
        };
        const std::size_t ia = prima_con(coppia->first);
        const std::size_t ib = prima_con(coppia->second);
        const std::optional<std::size_t> due_della_coppia = mano[ia].valore == 2 ? std::optional(ia)
                                                            : mano[ib].valore == 2
                                                                ? std::optional(ib)
                                                                : std::nullopt;
        // One card cannot fill two places. With a 2 and a 3 of one suit and then a joker in hand,
        // the first wild card is the pair's own 2, so the joker at `matte[1]` is used; without the
        // joker the suit is skipped.
        std::size_t matta = matte.front();
        if (due_della_coppia && matta == *due_della_coppia) {
            if (matte.size() == 1) continue;
            matta = matte[1];
        }

        const std::vector<carta> candidato{mano[ia], mano[ib], mano[matta]};
        // `mano` refers to the live hand model. The positions in `matte` stay valid for the next
        // suit because a false result means the hand was not touched.
        if (chiamata_finita(nord, candidato, burracoreale, esito)) return esito;
    }
    return esito;
}

esito_ricerca cerca_nella_fase(fase_passata fase, stato_nord& nord,
                               std::span<const std::vector<carta>> giocate_est_ovest,
                               bool burracoreale) {
    switch (fase) {
        case fase_passata::attacco:
            return ottobre22_computer_cerca_lista_terra_dove_attaccare(nord, giocate_est_ovest,
                                                                       burracoreale);
        case fase_passata::sequenze:
            return ottobre22_computer_cerca_sequenza(nord, burracoreale);
        case fase_passata::combinazioni:
            return ottobre22_computer_cerca_combinazioni(nord, burracoreale);
        case fase_passata::sequenze_con_pinella:
            return ottobre22_computer_cerca_sequenza_con_pinella(nord, burracoreale);
    }
    return {};
}

std::optional<std::vector<std::size_t>> trova_carte_in_mano(std::span<const carta> mano_nord,
                                                            std::span<const carta> carte) {
    // Marks positions already given out, so that equal records get different cards: for A, A in a
    // hand of A, B, A the result is 0 and 2.
    std::vector<bool> presa(mano_nord.size(), false);
    std::vector<std::size_t> posizioni;
    for (const carta& c : carte) {
        std::size_t i = 0;
        while (i < mano_nord.size() && (presa[i] || !(mano_nord[i] == c))) ++i;
        if (i == mano_nord.size()) {
            platform::log::write("computer: carta non trovata in mano " + common::codice_carta(c));
            // All or nothing: one missing record drops the positions found so far.
            return std::nullopt;
        }
        presa[i] = true;
        posizioni.push_back(i);
    }
    return posizioni;
}

}  // namespace computer
