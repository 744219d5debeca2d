#pragma once
// What the settlements read of the table and write back to it: the cached
// sheet texts, the names, the cards left in the hand areas, and the sheet,
// the running score lines and the totals of a settled hand.
#include <initializer_list>
#include <string>
#include <vector>

#include "platform/text.h"
#include "rules/conteggio_smazzata.h"
#include "table/game_manager.h"
#include "table/selectable_vek.h"

namespace punteggio_scena {

inline rules::testi_punteggio testi_di(const GameManager& gm) {
    rules::testi_punteggio t;
    t.punti_in_terra = gm.punti_in_terra;
    t.mancato_pozzetto = gm.mancato_pozzetto;
    t.punti_mano_str = gm.punti_mano_str;
    t.totale_smazzata = gm.totale_smazzata;
    t.precedenti_smazzate = gm.precedenti_smazzate;
    t.totale_partita = gm.totale_partita;
    t.hai_chiuso_str = gm.hai_chiuso_str;
    t.ha_chiuso_str = gm.ha_chiuso_str;
    t.sud_nord_str = gm.sud_nord_str;
    t.est_ovest_str = gm.est_ovest_str;
    t.carte_nel_mazzo_esaurite_str = gm.carte_nel_mazzo_esaurite_str;
    t.hai_vinto_str = gm.hai_vinto_str;
    t.hai_perso_str = gm.hai_perso_str;
    t.nome_nel_foglio = [](std::string_view nome) { return platform::escape_rich_text(nome); };
    return t;
}

inline rules::nomi_al_tavolo nomi_di(const GameManager& gm) {
    auto testo = [](const platform::Text& t) { return t.text(); };
    return {GameManager::nome_giocatore_mostrato(), GameManager::enemyname,
            testo(gm.scena.nome_avatar_nord), testo(gm.scena.nome_avatar_ovest),
            testo(gm.scena.nome_avatar_est)};
}

// The values of every card object in the given hand areas, as one list.
inline std::vector<int> valori_in(std::initializer_list<const platform::SceneObject*> aree) {
    std::vector<int> v;
    for (const platform::SceneObject* a : aree) {
        for (const auto& c : a->children())
            if (const selectable_vek* s = c->get_component<selectable_vek>()) v.push_back(s->value);
    }
    return v;
}

// Both sides with their table points, pot flags and previous totals, and the
// cards left in their hand areas.
struct lati {
    rules::lato_da_contare sud;
    rules::lato_da_contare nord;
};

inline lati lati_di(const GameManager& gm, int punti_sud, int punti_nord) {
    const bool quattro = GameManager::numero_di_giocatori_totali == 4;
    lati l;
    l.sud.punti_in_terra = punti_sud;
    l.nord.punti_in_terra = punti_nord;
    l.sud.pozzetto_preso = quattro ? gm.pozzetti.giocatore_sud_nord_pozzetto_preso
                                   : gm.pozzetti.giocatore_sud_pozzetto_preso;
    l.nord.pozzetto_preso = quattro ? gm.pozzetti.giocatore_est_ovest_pozzetto_preso
                                    : gm.pozzetti.giocatore_nord_pozzetto_preso;
    l.sud.precedenti_smazzate = gm.punti_giocatore_sud_precedenti_smazzate;
    l.nord.precedenti_smazzate = gm.punti_giocatore_nord_precedenti_smazzate;
    if (quattro) {
        l.sud.valori_in_mano =
            valori_in({&gm.scena.carte_mano_giocatore_tavolo, &gm.scena.carte_mano_nord_tavolo});
        l.nord.valori_in_mano =
            valori_in({&gm.scena.carte_mano_est_tavolo, &gm.scena.carte_mano_ovest_tavolo});
    } else {
        l.sud.valori_in_mano = valori_in({&gm.scena.carte_mano_giocatore_tavolo});
        l.nord.valori_in_mano = valori_in({&gm.scena.carte_mano_nord_tavolo});
    }
    return l;
}

// The sheet, the running score lines and the match totals of a settled hand.
inline void scrivi_foglio(GameManager& gm, const rules::foglio_punteggio& f) {
    gm.titolo_pannello_punteggio(f.titolo);
    gm.scena.punteggi_parziali_giocatore.set_text(f.testo);
    if (GameManager::numero_di_giocatori_totali == 4) {
        gm.scena.punti_avversario.set_text(f.riga_punti_avversario);
    } else if (gm.scena.panel_giocatore_nord.child_count() > 2) {
        if (auto* t = gm.scena.panel_giocatore_nord.child(2)->get_component<platform::Text>())
            t->set_text(f.riga_punti_avversario);
    }
    gm.scena.punti_giocatore.set_text(f.riga_punti_giocatore);
    gm.punti_giocatore_sud = f.punti_giocatore_sud;
    gm.punti_giocatore_sud_precedenti_smazzate = f.punti_giocatore_sud;
    gm.punti_giocatore_nord = f.punti_giocatore_nord;
    gm.punti_giocatore_nord_precedenti_smazzate = f.punti_giocatore_nord;
}

}  // namespace punteggio_scena
