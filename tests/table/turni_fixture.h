#pragma once
// A table with a fixed deck, for the deal and the turns of every seat: the
// match hand-over is written as a launch would, the scene is loaded and the
// headless clock runs the deal to its end.
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "common/mazzo.h"
#include "platform/button.h"
#include "platform/http.h"
#include "platform/image.h"
#include "platform/input.h"
#include "platform/layout.h"
#include "platform/random.h"
#include "table/dragable.h"
#include "table/selectable_vek.h"
#include "tests/table/mazzo_del_seme.h"
#include "tests/table/server_finto.h"
#include "tests/table/table_fixture.h"

namespace table_test {

struct Partita {
    int giocatori = 2;
    int posizione = 1;  // local table position (4 players)
    int giocatore_attivo = 1;
    bool contro_computer = true;
};

class TurniTest : public TableTest {
  protected:
    using TableTest::TableTest;

    GameManager& avvia(const Partita& p, const std::vector<std::string>& mazzo) {
        mazzo_ = mazzo;
        GameManager::contro_computer = p.contro_computer;
        GameManager::posizione_al_tavolo = p.posizione;
        GameManager::giocatore_attivo = p.giocatore_attivo;
        GameManager::deck_string = common::unisci_deck_string(mazzo);
        GameManager::password_game = p.contro_computer ? "sfida_bot" : "tavolo_prova";
        GameManager::enemyname = "Nemo";
        GameManager::player1name = "Uno";
        GameManager::player2name = "Due";
        GameManager::player3name = "Tre";
        GameManager::player4name = "Quattro";
        // Online the notices go to a server that takes them all.
        if (!p.contro_computer) {
            server_ = std::make_unique<server_finto>();
            GameManager::server_path = server_->base();
            engine.add_service_tick("http", platform::http::poll);
        }
        GameManager& gm = carica({1080, 1920}, p.giocatori);
        gm_ = &gm;
        return gm;
    }

    // Runs the deal to its end (four players: after the dealer choice, with
    // a pause per seat).
    void fine_distribuzione() {
        engine.step_seconds(gm_->numero_di_giocatori_totali == 4 ? 20 : 4);
    }

    static std::vector<std::string> nomi(const platform::SceneObject* area) {
        std::vector<std::string> n;
        for (const auto& c : area->children()) n.push_back(c->name());
        return n;
    }
    // The codes of the fixed deck at these positions.
    std::vector<std::string> codici(std::initializer_list<int> posizioni) const {
        std::vector<std::string> n;
        for (int p : posizioni) n.push_back(mazzo_[static_cast<std::size_t>(p)]);
        return n;
    }
    static bool faccia_su(const platform::SceneObject& c) {
        return c.get_component<selectable_vek>()->faceUp;
    }
    static bool tutte(const platform::SceneObject* area, bool su) {
        for (const auto& c : area->children())
            if (faccia_su(*c) != su) return false;
        return true;
    }
    static std::size_t ascoltatori(const platform::SceneObject* o) {
        return o->get_component<platform::Button>()->listener_count();
    }
    static bool alzata(const platform::SceneObject& c) {
        return c.get_component<dragable>()->cliccked;
    }

    // A tap where the object shows: a hand card is covered by the next one
    // but for its left edge.
    void tocca(const platform::SceneObject& o) {
        const auto angoli = o.rect().world_corners();
        const platform::Vec2 punto{angoli[0].x + 12, (angoli[0].y + angoli[1].y) / 2};
        engine.input().tap(punto);
        engine.step();
    }
    // Buttons and the pile are tapped at their upper edge: raised hand cards
    // reach over their lower part.
    void tocca_alto(const platform::SceneObject& o) {
        const auto angoli = o.rect().world_corners();
        engine.input().tap({(angoli[1].x + angoli[2].x) / 2, angoli[1].y - 8});
        engine.step();
    }
    void tocca_pila() { tocca_alto(gm_->scena.carte_in_terra_tavolo); }

    // Frames until the notices have all had their replies: before each
    // frame every request in flight gets its reply (real time passes, the
    // game clock stands still), so the turn passes in as few frames as the
    // notices need, whatever the machine's load.
    void attendi_server() {
        const auto& coda = *gm_->partita_online.coda;
        for (int i = 0; i < 1000 && (platform::http::in_flight() > 0 || coda.serviti < coda.emessi);
             ++i) {
            for (int k = 0; k < 200000 && platform::http::in_flight() > 0; ++k) {
                platform::http::poll();
                std::this_thread::sleep_for(std::chrono::microseconds(100));
            }
            engine.step();
        }
    }

    void TearDown() override {
        platform::http::reset();
        server_.reset();
    }

    std::vector<std::string> mazzo_;
    GameManager* gm_ = nullptr;
    std::unique_ptr<server_finto> server_;
};

}  // namespace table_test
