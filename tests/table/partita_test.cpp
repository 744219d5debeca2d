// The cycle of hands: the next hand after a settled one, and whole matches
// against the computer played through taps, one to its target and many
// seeded ones as a soak with the table's invariants checked every frame.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/button.h"
#include "platform/http.h"
#include "platform/log.h"
#include "table/timer_game_script.h"
#include "tests/table/ciclo_fixture.h"
#include "tests/table/partita_scriptata.h"

namespace table_test {
namespace {

using platform::SceneObject;

class ProssimaSmazzataTest : public CicloTest {
  protected:
    std::size_t carte_in_scena() {
        return engine.scene().find_components<selectable_vek>(true).size();
    }
    std::size_t ascoltatori_pila() {
        return gm_->scena.carte_in_terra_tavolo.get_component<platform::Button>()->listener_count();
    }
    // What the end-of-hand code of a hand that nord closed does when the
    // match goes on.
    void nord_chiude() {
        gm_->preparazione_smazzata_successiva();
        GameManager::giocatore_attivo = GameManager::posizione_al_tavolo == 1 ? 3 : 1;
    }
};

TEST_F(ProssimaSmazzataTest, AgainstTheComputerTheLocalPlayerOpensEveryLaterHand) {
    // A table position left over from an online match must not matter.
    GameManager& gm = avvia({.posizione = 1});
    fine_distribuzione();
    const std::vector<std::string> primo_mazzo = gm.deck_copia;
    gm.pozzetti.giocatore_nord_pozzetto_preso = true;
    gm.scena.punti_giocatore.set_text("Tu: 120");
    nord_chiude();
    ASSERT_EQ(GameManager::giocatore_attivo, 3);
    EXPECT_EQ(GameManager::deck_string,
              common::unisci_deck_string(GameManager::Genera_mazzo_mischiato(primo_mazzo)));

    engine.step_seconds(9.9);
    EXPECT_EQ(gm.smazzata, 1);
    EXPECT_EQ(gm.deck_copia, primo_mazzo);
    engine.step_seconds(0.2);
    EXPECT_EQ(gm.smazzata, 2);
    EXPECT_EQ(GameManager::giocatore_attivo, 1);
    EXPECT_EQ(ascoltatori_pila(), 1u);
    EXPECT_FALSE(gm.pozzetti.giocatore_nord_pozzetto_preso);
    EXPECT_EQ(gm.scena.punti_giocatore.text(), "");
    EXPECT_TRUE(gm.in_corso.ordine_carte_sequenza);
    EXPECT_FALSE(gm.scena.panel_punteggio.active_self());
    // Not one card of the old hand is left: only the new deal's 107.
    EXPECT_EQ(carte_in_scena(), 107u);

    fine_distribuzione();
    EXPECT_TRUE(gm.scena.btn_deck_tavolo.get_component<platform::Button>()->interactable);
    EXPECT_EQ(gm.deck_copia, GameManager::Genera_mazzo_mischiato(primo_mazzo));
    EXPECT_EQ(gm.scena.carte_mano_giocatore_tavolo.child_count(), 11u);
    EXPECT_EQ(gm.scena.carte_mano_nord_tavolo.child_count(), 11u);
    EXPECT_EQ(carte_in_scena(), 107u);
    EXPECT_FALSE(platform::log::contains("prepara_nuova_smazzata"));
    EXPECT_EQ(platform::http::in_flight(), 0u);
}

TEST_F(ProssimaSmazzataTest, TwoPlayersOnlineThePlayerAtPositionTwoOpensEveryLaterHand) {
    for (int posizione : {1, 2}) {
        SCOPED_TRACE(posizione);
        SetUp();
        GameManager& gm =
            avvia({.contro_computer = false, .giocatore_attivo = 1, .posizione = posizione});
        fine_distribuzione();
        nord_chiude();
        // The server hears of the new hand at 7 s; no server answers here.
        engine.step_seconds(6.9);
        EXPECT_EQ(platform::http::in_flight(), 0u);
        engine.step_seconds(0.2);
        EXPECT_TRUE(platform::http::in_flight() == 1 ||
                    platform::log::contains("errore nella prepara_nuova_smazzata"));
        engine.step_seconds(3);
        ASSERT_EQ(gm.smazzata, 2);
        const bool nord_prima = posizione == 1;
        EXPECT_EQ(GameManager::giocatore_attivo, nord_prima ? 3 : 1);
        EXPECT_EQ(gm.is_scheduled("controlla_carte_avversario"), nord_prima);
        EXPECT_EQ(ascoltatori_pila(), nord_prima ? 0u : 1u);
        fine_distribuzione();
        EXPECT_EQ(gm.scena.btn_deck_tavolo.get_component<platform::Button>()->interactable,
                  !nord_prima);
    }
}

TEST_F(ProssimaSmazzataTest, FourPlayersThePlayerAtPositionOneOpensEveryLaterHand) {
    struct Caso {
        int posizione, primo;
        bool timer_visibile;
    };
    for (const Caso c : {Caso{1, 1, true}, Caso{3, 3, false}}) {
        SCOPED_TRACE(c.posizione);
        SetUp();
        GameManager::player1name = "Uno";
        GameManager::player2name = "Due";
        GameManager::player3name = "Tre";
        GameManager::player4name = "Quattro";
        GameManager& gm =
            avvia({.contro_computer = false, .posizione = c.posizione, .giocatori = 4});
        engine.step_seconds(20);  // the dealer choice and the deal
        // Est closed the hand: the seat to move is left at est.
        gm.preparazione_smazzata_successiva();
        GameManager::giocatore_attivo = 4;
        engine.step_seconds(10.1);
        ASSERT_EQ(gm.smazzata, 2);
        EXPECT_EQ(GameManager::giocatore_attivo, c.primo);
        EXPECT_EQ(gm.player_di_mano, 1);
        // The local player who opens the hand can discard; a remote first
        // mover is polled every 5 s.
        EXPECT_EQ(ascoltatori_pila(), c.primo == 1 ? 1u : 0u);
        EXPECT_EQ(gm.is_scheduled("controlla_carte_avversario4"), c.primo != 1);
        EXPECT_EQ(gm.scena.timer.rect().local_scale.x, c.timer_visibile ? 1.0f : 0.0f);
        EXPECT_EQ(gm.scena.nome_avatar_nord.text(), c.posizione == 1 ? "Tre" : "Uno");
    }
}

TEST_F(ProssimaSmazzataTest, AMatchIsPlayedHandAfterHandToItsTarget) {
    GameManager::punteggio_finale_obbiettivo = 1200;
    GameManager::posizione_al_tavolo = 1;  // left over from an online match
    avvia({.posizione = 1, .seme = 3});
    partita_scriptata partita(engine, 3, /*controlla_ogni_frame=*/true, 60 * 120);
    std::vector<std::vector<std::string>> mazzi;
    partita.a_ogni_smazzata = [&](GameManager& gm) {
        EXPECT_EQ(GameManager::giocatore_attivo, 1);
        if (!mazzi.empty()) {
            EXPECT_EQ(
                GameManager::deck_string,
                common::unisci_deck_string(GameManager::Genera_mazzo_mischiato(mazzi.back())));
        }
        mazzi.push_back(common::dividi_deck_string(GameManager::deck_string));
        (void)gm;
    };
    const esito_partita e = partita.gioca(60 * 60 * 60);
    EXPECT_EQ(e.guasto, "");
    EXPECT_FALSE(e.bloccata);
    EXPECT_FALSE(e.abbandono);
    ASSERT_TRUE(e.finita);
    EXPECT_GE(e.smazzate, 2);
    EXPECT_GT(e.turni, 10);
    const int vincitore = std::max(gm_->punti_giocatore_sud, gm_->punti_giocatore_nord);
    EXPECT_GE(vincitore, GameManager::punteggio_finale_obbiettivo);
    EXPECT_NE(gm_->punti_giocatore_sud, gm_->punti_giocatore_nord);
}

}  // namespace
}  // namespace table_test
