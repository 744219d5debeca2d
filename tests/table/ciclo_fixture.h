#pragma once
// A table against the computer (or online) from a seeded deck, with a menu
// scene to return to, for the timer, the hand spacing, the layout and whole
// matches.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/mazzo.h"
#include "platform/layout.h"
#include "platform/random.h"
#include "platform/scene.h"
#include "table/selectable_vek.h"
#include "tests/table/mazzo_del_seme.h"
#include "tests/table/table_fixture.h"

namespace table_test {

struct Avvio {
    bool contro_computer = true;
    int giocatore_attivo = 1;
    int posizione = 0;
    int giocatori = 2;
    std::uint64_t seme = 7;
    platform::Vec2 schermo{1080, 1920};
};

class CicloTest : public TableTest {
  protected:
    void SetUp() override {
        TableTest::SetUp();
        engine.register_scene("menu_scene", [](platform::Scene& s) { s.create("menu"); });
    }

    GameManager& avvia(const Avvio& a) {
        GameManager::contro_computer = a.contro_computer;
        GameManager::giocatore_attivo = a.giocatore_attivo;
        GameManager::posizione_al_tavolo = a.posizione;
        GameManager::deck_string = common::unisci_deck_string(mazzo_del_seme(a.seme));
        GameManager::password_game = a.contro_computer ? "sfida_bot" : "tavolo_prova";
        GameManager::enemyname = "Nemo";
        GameManager& gm = carica(a.schermo, a.giocatori);
        gm_ = &gm;
        return gm;
    }
    // The deal and its flights are over well within this.
    void fine_distribuzione() { engine.step_seconds(4); }

    bool in_menu() { return engine.scene().name() == "menu_scene"; }

    static std::vector<std::string> nomi(const platform::SceneObject* area) {
        std::vector<std::string> n;
        for (const auto& c : area->children()) n.push_back(c->name());
        return n;
    }
    static float spaziatura_riga(const platform::SceneObject* area) {
        return area->get_component<platform::RowLayout>()->spacing;
    }

    // Card objects of these codes in the area, named and parsed as the deal
    // makes them (their components read the names a frame later).
    void metti_carte(platform::SceneObject* area, const std::vector<std::string>& codici) {
        for (const std::string& c : codici) {
            platform::SceneObject& o = platform::instantiate(gm_->scena.cardPrefab, *area);
            o.set_name(c);
        }
        engine.step();
    }
    void svuota(platform::SceneObject* area) {
        while (area->child_count() > 0) platform::destroy(*area->child(0));
    }

    GameManager* gm_ = nullptr;
};

}  // namespace table_test
