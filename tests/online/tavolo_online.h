#pragma once
// One device of an online match, headless, against a scripted server: the
// match handed over as a lobby launch writes it, the player id and secret in
// the device's own settings store, and a frame loop in which every request
// has its reply before the next frame (but for the ones the server holds),
// so game time alone decides what happens when.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "common/mazzo.h"
#include "menu/network_manager.h"
#include "menu/servizi_tavolo.h"
#include "online/server_gioco.h"
#include "platform/engine.h"
#include "platform/http.h"
#include "platform/log.h"
#include "platform/reset.h"
#include "platform/scene.h"
#include "platform/services_for_tests.h"
#include "platform/text.h"
#include "table/dragable.h"
#include "table/game_manager.h"
#include "table/level1_scene.h"
#include "table/selectable_vek.h"
#include "table/timer_game_script.h"
#include "tests/online/server_copione.h"
#include "tests/table/mazzo_del_seme.h"

namespace online_test {

using platform::SceneObject;

struct partita_online {
    int giocatori = 2;
    int posizione = 1;
    int giocatore_attivo = 1;  // 2 players: 1 or 3
    std::uint64_t seme = 7;
    bool contro_computer = false;
};

class TavoloOnline : public ::testing::Test {
  public:
    GameManager& gm() { return *gm_; }

  protected:
    void SetUp() override {
        platform::reset_process_state();
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        platform::reset_services_for_tests(std::string(info->test_suite_name()) + "." +
                                           info->name());
        platform::log::set_echo(false);
        menu::collega_tavolo();
        level1::registra_scena(engine);
        engine.register_scene("menu_scene", [](platform::Scene&) {});
        engine.add_service_tick("http", platform::http::poll);
        server.azzera();
        server_gioco::salva_id_giocatore("p1");
        GameManager::server_path = server.base();
    }
    void TearDown() override { platform::http::reset(); }

    GameManager& avvia(const partita_online& p) {
        mazzo_ = table_test::mazzo_del_seme(p.seme);
        GameManager::numero_di_giocatori_totali = p.giocatori;
        GameManager::contro_computer = p.contro_computer;
        GameManager::posizione_al_tavolo = p.posizione;
        GameManager::giocatore_attivo = p.giocatore_attivo;
        GameManager::deck_string = common::unisci_deck_string(mazzo_);
        GameManager::password_game = p.contro_computer ? "sfida_bot" : "tavolo_prova";
        GameManager::enemyname = "Nemo";
        GameManager::enemy_user_id = "p2";
        GameManager::player1name = "Uno";
        GameManager::player2name = "Due";
        GameManager::player3name = "Tre";
        GameManager::player4name = "Quattro";
        GameManager::punteggio_finale_obbiettivo = 505;
        engine.load_scene("level1");
        gm_ = engine.scene().find_with_tag("GameController")->get_component<GameManager>();
        return *gm_;
    }

    // Every request but the held ones has its reply: the wait is real time,
    // the game clock stands still meanwhile.
    void rete() {
        const auto fine = std::chrono::steady_clock::now() + std::chrono::seconds(30);
        while (platform::http::in_flight() > static_cast<std::size_t>(server.in_attesa())) {
            if (std::chrono::steady_clock::now() > fine) {
                ADD_FAILURE() << "no reply from the scripted server in 30 s";
                return;
            }
            platform::http::poll();
            std::this_thread::sleep_for(std::chrono::microseconds(200));
        }
    }
    void passo() {
        rete();
        engine.step();
    }
    void avanza(double secondi) {
        const double fine = engine.clock().time() + secondi - 1e-9;
        while (engine.clock().time() < fine) passo();
    }
    // Frames until the condition holds, at most `secondi` of game time.
    template <class F>
    bool fino_a(F condizione, double secondi = 30) {
        const double fine = engine.clock().time() + secondi;
        while (!condizione()) {
            if (engine.clock().time() >= fine) return false;
            passo();
        }
        return true;
    }
    // The deal, to the moment play may start.
    void fine_distribuzione() {
        ASSERT_TRUE(fino_a([] { return GameManager::partita_puo_iniziare; }, 40));
        avanza(0.5);
    }

    // Moves a card of the deal, wherever it lies, to the end of an area.
    SceneObject& porta(const std::string& codice, SceneObject& area) {
        SceneObject* c = engine.scene().find(codice, /*include_inactive=*/true);
        EXPECT_NE(c, nullptr) << codice;
        c->set_parent(area, false);
        if (&area == &gm_->scena.carte_mano_giocatore_tavolo) {
            c->get_component<selectable_vek>()->faceUp = true;
            gm_->in_corso.ottobre22_carte_mano_giocatore.push_back(GameManager::carta_di(*c));
        }
        return *c;
    }
    static std::vector<std::string> nomi(const SceneObject& area) {
        std::vector<std::string> n;
        for (const auto& c : area.children()) n.push_back(c->name());
        return n;
    }
    // The local player's discard of hand card i, as a tap on the pile after
    // raising it.
    void scarta(std::size_t i) {
        SceneObject& mano = gm_->scena.carte_mano_giocatore_tavolo;
        for (const auto& c : mano.children()) c->get_component<dragable>()->cliccked = false;
        mano.child(i)->get_component<dragable>()->cliccked = true;
        gm_->gestisci_scarto_carta_btn();
    }
    std::string avviso() const {
        const SceneObject& p = gm_->scena.panel_warning;
        return p.child_count() > 0 ? p.child(0)->get_component<platform::Text>()->text() : "";
    }
    int righe_log(std::string_view frammento) const {
        int n = 0;
        for (const auto& l : platform::log::lines()) n += l.find(frammento) != std::string::npos;
        return n;
    }
    // The match reports' actions, sorted: the reports of one step travel
    // apart and reach the server in any order.
    std::vector<std::string> azioni_riportate() {
        std::vector<std::string> a;
        for (const auto& p : server.posts("generate_deck.php")) a.push_back(*p.campo("action"));
        std::sort(a.begin(), a.end());
        return a;
    }

    server_copione server;
    platform::Engine engine;
    std::vector<std::string> mazzo_;
    GameManager* gm_ = nullptr;
};

}  // namespace online_test
