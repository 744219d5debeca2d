#pragma once
// A dealt table whose local hand is replaced by chosen cards, for the melds
// laid on it: the hand area holds new card objects named by their codes and
// the hand model mirrors them; it is the local player's turn, after the draw.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/codice_carta.h"
#include "common/mazzo.h"
#include "platform/audio.h"
#include "platform/button.h"
#include "platform/random.h"
#include "platform/scene.h"
#include "table/dragable.h"
#include "table/dropzone_lista.h"
#include "table/selectable_vek.h"
#include "table/timer_game_script.h"
#include "tests/table/mazzo_del_seme.h"
#include "tests/table/table_fixture.h"

namespace table_test {

struct Tavolo {
    int giocatori = 2;
    bool contro_computer = true;
    bool reale = false;
};

class CombinazioniTest : public TableTest {
  protected:
    using SceneObject = platform::SceneObject;

    GameManager& avvia(const Tavolo& t = {}) {
        platform::random::seed(11);
        GameManager::burracoreale = t.reale;
        GameManager::contro_computer = t.contro_computer;
        GameManager::posizione_al_tavolo = 1;
        GameManager::giocatore_attivo = 1;
        GameManager::deck_string = common::unisci_deck_string(mazzo_del_seme(5, t.reale));
        GameManager::password_game = t.contro_computer ? "sfida_bot" : "tavolo_prova";
        GameManager::enemyname = "Nemo";
        GameManager::playername = "Uno";
        GameManager::punteggio_finale_obbiettivo = 2005;
        GameManager& gm = carica({1080, 1920}, t.giocatori);
        gm_ = &gm;
        // The four-player deal follows the dealer choice; the pots come last.
        for (int i = 0; i < 60 && gm.scena.pozzetto1_tavolo.child_count() < 11; ++i)
            engine.step_seconds(0.5);
        engine.step_seconds(1);
        // The melds' tests run longer than a turn would; the clock stays out.
        if (timer_game_script* ts = gm.timer_script()) ts->stopTime();
        GameManager::giocatore_attivo = 1;
        GameManager::giocatore_ha_pescato_o_raccolto = true;
        return gm;
    }

    // The local hand becomes exactly these cards, in this order.
    std::vector<SceneObject*> metti_mano(const std::vector<std::string>& codici) {
        return metti_carte(gm_->scena.carte_mano_giocatore_tavolo, codici, true);
    }

    // Card objects of these codes as the only children of `area`, faces as
    // given; the local hand's records follow in the hand model.
    std::vector<SceneObject*> metti_carte(SceneObject& area, const std::vector<std::string>& codici,
                                          bool faccia_su) {
        while (area.child_count() > 0) platform::destroy(*area.child(0));
        const bool mano = &area == &gm_->scena.carte_mano_giocatore_tavolo;
        if (mano) gm_->in_corso.ottobre22_carte_mano_giocatore.clear();
        std::vector<SceneObject*> carte;
        for (const std::string& c : codici) {
            SceneObject& o = platform::instantiate(gm_->scena.cardPrefab, area);
            o.set_name(c);
            o.get_component<selectable_vek>()->faceUp = faccia_su;
            if (mano) {
                gm_->sistema_scala_carte_mano_giocatore(o);
                gm_->in_corso.ottobre22_carte_mano_giocatore.push_back(*common::carta_da_codice(c));
            }
            carte.push_back(&o);
        }
        engine.step();  // the card components read their names
        return carte;
    }

    static void alza(const std::vector<SceneObject*>& carte) {
        for (SceneObject* c : carte) c->get_component<dragable>()->cliccked = true;
    }

    // The new-meld button of the own meld area.
    void nuova_giocata() { gm_->scena.giocate_sud_nord.get_component<platform::Button>()->click(); }

    static std::vector<std::string> nomi(const SceneObject* area) {
        std::vector<std::string> n;
        for (const auto& c : area->children()) n.push_back(c->name());
        return n;
    }
    static std::vector<std::string> codici_di(const std::vector<carta>& carte) {
        std::vector<std::string> n;
        for (const carta& c : carte) n.push_back(common::codice_carta(c));
        return n;
    }
    static int valore(const SceneObject& c) { return c.get_component<selectable_vek>()->value; }
    SceneObject& pannello(std::size_t i, bool sud = true) const {
        return *(sud ? &gm_->scena.giocate_sud_nord : &gm_->scena.giocate_est_ovest)->child(i);
    }

    int suonato(const platform::AudioSource* s) {
        int n = 0;
        if (s == nullptr || s->clip == nullptr) return n;
        for (const auto& p : audio().played())
            if (p.clip == s->clip->name) ++n;
        return n;
    }

    GameManager* gm_ = nullptr;
};

}  // namespace table_test
