#pragma once
// A match against the computer brought to a state worth looking at, for the
// table sampler and the window tests: from a fixed deck, once it is dealt
// and on the local player's turn,
//   "giocate"    six melds on each side, laid through the table's own meld
//                routines (the local player's validation and flight, the
//                computer's flight), a burraco on each side among them;
//   "pila"       the discard pile grown to eight cards;
//   "punteggio"  the melds above, then the hand closed by the local player,
//                so the score panel shows its sheet.
// The turn timer is stopped once the deal is over, so the table stays as it
// is; `pronto` tells when the state is reached.
#include <memory>
#include <string>
#include <vector>

#include "common/codice_carta.h"
#include "common/mazzo.h"
#include "platform/component.h"
#include "platform/random.h"
#include "platform/scene.h"
#include "rules/analisi_combinazioni.h"
#include "table/dragable.h"
#include "table/game_manager.h"
#include "table/selectable_vek.h"
#include "table/timer_game_script.h"

namespace scenario_tavolo {

using platform::SceneObject;
using codici = std::vector<std::string>;

inline const std::vector<codici> giocate_sud = {
    {"05_cuori_rosso", "06_cuori_rosso", "07_cuori_rosso"},
    {"01_fiori_rosso", "13_fiori_rosso", "12_fiori_rosso"},
    {"03_quadri_blue", "04_quadri_blue", "05_quadri_blue", "06_quadri_blue", "07_quadri_blue",
     "08_quadri_blue", "09_quadri_blue"},
    {"08_picche_rosso", "08_cuori_blue", "08_fiori_rosso"},
    {"09_fiori_blue", "10_fiori_blue", "11_fiori_blue", "12_fiori_blue"},
    {"04_picche_blue", "02_cuori_rosso", "06_picche_blue"},
};
inline const std::vector<codici> giocate_nord = {
    {"03_fiori_rosso", "04_fiori_rosso", "05_fiori_rosso"},
    {"10_cuori_blue", "11_cuori_blue", "12_cuori_blue", "13_cuori_blue"},
    {"05_picche_rosso", "06_picche_rosso", "07_picche_rosso", "15_jolly1_blue", "09_picche_rosso",
     "10_picche_rosso", "11_picche_rosso"},
    {"07_quadri_rosso", "07_fiori_blue", "07_cuori_rosso"},
    {"09_cuori_rosso", "09_quadri_rosso", "09_picche_blue"},
    {"01_quadri_rosso", "02_quadri_blue", "03_quadri_rosso"},
};

// New card objects of these codes at the end of a hand area; they read their
// names in the next frame.
inline std::vector<SceneObject*> metti(GameManager& gm, SceneObject& area, const codici& carte,
                                       bool faccia_su) {
    std::vector<SceneObject*> fatte;
    for (const std::string& c : carte) {
        SceneObject& o = platform::instantiate(gm.scena.cardPrefab, area);
        o.set_name(c);
        o.get_component<selectable_vek>()->faceUp = faccia_su;
        if (&area == &gm.scena.carte_mano_giocatore_tavolo) {
            gm.sistema_scala_carte_mano_giocatore(o);
            gm.in_corso.ottobre22_carte_mano_giocatore.push_back(*common::carta_da_codice(c));
        }
        fatte.push_back(&o);
    }
    return fatte;
}

class scenario : public platform::Component {
  public:
    std::string quale;
    bool pronto = false;

  protected:
    void on_start() override { start_routine(prepara()); }

  private:
    GameManager* gm() const {
        SceneObject* o = scene()->find_with_tag("GameController");
        return o != nullptr ? o->get_component<GameManager>() : nullptr;
    }

    platform::Routine prepara() {
        // The deal and the first discard.
        co_await platform::wait_seconds(5);
        if (gm() == nullptr) co_return;
        gm()->timer_script()->stopTime();
        GameManager::giocatore_ha_pescato_o_raccolto = true;
        if (quale == "pila") {
            GameManager& g = *gm();
            for (int i = 0; i < 7 && g.scena.deck_tavolo.child_count() > 0; ++i) {
                SceneObject& c = *g.scena.deck_tavolo.child(g.scena.deck_tavolo.child_count() - 1);
                c.set_parent(g.scena.carte_in_terra_tavolo, false);
                GameManager::gira_carta(c, true);
                g.spaziatura_pila_se_non_entra();
                co_await platform::wait_seconds(0.2);
            }
            g.spaziatura_pila_se_non_entra();
            co_await platform::wait_seconds(0.5);
            pronto = true;
            co_return;
        }
        for (std::size_t i = 0; i < giocate_sud.size(); ++i) {
            if (gm() == nullptr) co_return;
            // The local player's meld: raised hand cards and the new-meld
            // button's own path.
            auto carte =
                metti(*gm(), gm()->scena.carte_mano_giocatore_tavolo, giocate_sud[i], true);
            co_await platform::next_frame();
            if (gm() == nullptr) co_return;
            for (std::size_t k = 1; k < carte.size(); ++k) carte[k]->set_parent(*carte[0], true);
            gm()->ottobre22_muoviamo_carte_da_sud_a_giocate_sud_nord(*carte[0], nullptr);
            co_await platform::wait_seconds(1.2);

            // The computer's meld, laid as its melding pass lays one.
            if (gm() == nullptr) co_return;
            auto loro = metti(*gm(), gm()->scena.carte_mano_nord_tavolo, giocate_nord[i], false);
            co_await platform::next_frame();
            if (gm() == nullptr) co_return;
            std::vector<carta> record;
            for (SceneObject* c : loro) {
                record.push_back(GameManager::carta_di(*c));
                GameManager::gira_carta(*c, true);
            }
            for (std::size_t k = 1; k < loro.size(); ++k) loro[k]->set_parent(*loro[0], true);
            rules::analisi_combinazione a =
                rules::ottobre22_analizzo_combinazioni(record, {}, GameManager::burracoreale);
            GameManager& g = *gm();
            g.start_routine(g.ottobre22_muovo_carte_sul_gioco_sud_nord_cour(
                loro[0], nullptr, std::move(a),
                [&g](SceneObject& lista) { g.callback_carte_arrivate_su_giochi(lista); }));
            co_await platform::wait_seconds(1.2);
        }
        if (quale != "punteggio") {
            pronto = true;
            co_return;
        }
        co_await platform::wait_seconds(1);
        if (gm() == nullptr) co_return;
        gm()->calcolo_punteggi(1);
        co_await platform::wait_seconds(0.5);
        pronto = true;
    }
};

// The match's settings: 2 players against the computer, the local player
// "Mario" on the move, a deck shuffled from a fixed seed.
inline void prepara_partita() {
    GameManager::numero_di_giocatori_totali = 2;
    GameManager::contro_computer = true;
    GameManager::giocatore_attivo = 1;
    GameManager::password_game = "sfida_bot";
    GameManager::enemyname = "Chiara_5";
    GameManager::playername = "Mario";
    GameManager::punteggio_finale_obbiettivo = 2005;
    GameManager::autoreorder = true;
    platform::Random caso(20);
    GameManager::deck_string =
        common::unisci_deck_string(common::mischia(common::GenerateDeck(false), caso));
}

}  // namespace scenario_tavolo
