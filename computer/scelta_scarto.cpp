/*
 * Chooses nord's discard by walking the hand from its first card and passing over wild cards and
 * those that carta_utile_giocatore finds would extend a meld of the local player. Nothing is
 * changed here: the result names an action and the caller carries it out.
 */
#include "computer/scelta_scarto.h"

#include <string>

#include "common/carta.h"
#include "common/codice_carta.h"
#include "platform/log.h"
#include "rules/pozzetto_chiusura.h"

namespace computer {

bool carta_utile_giocatore(std::span<const carta> mano_nord, std::size_t carta_a_caso,
                           std::span<const std::vector<carta>> giocate_sud_nord,
                           bool burracoreale) {
    if (carta_a_caso >= mano_nord.size()) return false;
    const carta& c = mano_nord[carta_a_caso];
    for (const auto& g : giocate_sud_nord) {
        if (g.empty()) continue;
        const carta& prima = g.front();
        const carta& ultima = g.back();
        // Two equal leading values mark the meld as a set, which takes any suit.
        if (!burracoreale && g.size() >= 2 && prima.valore == g[1].valore &&
            c.valore == prima.valore)
            return true;
        // Melds lie highest first, so on 9, 8, 7 the 10 of the suit fits above the front and the 6
        // below the back.
        if (c.valore == prima.valore + 1 && c.seme == prima.seme) return true;
        if (c.valore + 1 == ultima.valore && c.seme == ultima.seme) return true;
        if (g.size() >= 2) {
            // With a wild card at the low end, as in 9, 8, 2, the 7 is measured against the 8
            // before it.
            const carta& penultima = g[g.size() - 2];
            if (c.valore + 1 == penultima.valore && c.seme == penultima.seme &&
                common::e_matta(ultima))
                return true;
        }
    }
    return false;
}

scelta_scarto computer_scarta_carta(std::span<const carta> mano_nord,
                                    std::span<const std::vector<carta>> giocate_sud_nord,
                                    bool pescato_carta, const rules::stato_pozzetti& pozzetti,
                                    bool burracoreale) {
    scelta_scarto s;
    if (!pescato_carta) return s;

    if (mano_nord.empty()) {
        s.azione = scelta_scarto::tipo::pozzetto_al_volo;
        s.pozzetto = rules::pozzetto_da_prendere(pozzetti);
        platform::log::write("computer: mano vuota, prendo il pozzetto " +
                             std::to_string(s.pozzetto) + " al volo");
        return s;
    }

    std::size_t indice = 0;
    int saltate = 0;
    // A single card is discarded untested, even a wild one. The index wraps, so three cards that
    // all fail the test are walked round until the seventh skip, which stops at index 1.
    while (mano_nord.size() >= 2 &&
           (common::e_matta(mano_nord[indice]) ||
            carta_utile_giocatore(mano_nord, indice, giocate_sud_nord, burracoreale))) {
        indice = (indice + 1) % mano_nord.size();
        if (++saltate == 7) break;
    }
    s.azione = scelta_scarto::tipo::scarta;
    s.indice = indice;
    platform::log::write("computer scarta " + common::codice_carta(mano_nord[indice]));
    return s;
}

}  // namespace computer
