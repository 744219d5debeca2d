// Whole hands against the computer from a fixed deck and seed: the local
// player, driven through taps, draws from the stock and discards its first
// card; the computer plays its real turns; the hand ends by a close or an
// exhausted stock with the settlement on the score panel.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "platform/button.h"
#include "platform/log.h"
#include "platform/random.h"
#include "tests/table/turni_fixture.h"

namespace table_test {
namespace {

using platform::SceneObject;

class ManoControComputer : public TurniTest {
  protected:
    template <class F>
    bool attendi(F fatto, double limite) {
        const double t0 = engine.clock().time();
        while (!fatto()) {
            if (engine.clock().time() - t0 > limite) return false;
            engine.step();
        }
        return true;
    }

    bool tocca_a_sud() const {
        const GameManager& gm = *gm_;
        if (GameManager::giocatore_attivo != 1 ||
            gm.scena.carte_mano_giocatore_tavolo.child_count() == 0)
            return false;
        const dragable* d =
            gm.scena.carte_mano_giocatore_tavolo.child(0)->get_component<dragable>();
        return gm.scena.btn_deck_tavolo.get_component<platform::Button>()->interactable &&
               d != nullptr && d->enabled();
    }

    // The scripted player's turn: the stock's card, then the first card of
    // the hand onto the pile.
    void turno_di_sud() {
        GameManager& gm = *gm_;
        const std::size_t in_mano = gm.scena.carte_mano_giocatore_tavolo.child_count();
        tocca_alto(gm.scena.btn_deck_tavolo);
        ASSERT_TRUE(attendi(
            [&] { return gm.scena.carte_mano_giocatore_tavolo.child_count() == in_mano + 1; }, 2));
        SceneObject& prima = *gm.scena.carte_mano_giocatore_tavolo.child(0);
        tocca(prima);
        ASSERT_TRUE(alzata(prima));
        tocca_pila();
    }

    std::size_t carte_in_scena() {
        return engine.scene().find_components<selectable_vek>(true).size();
    }

    struct esito {
        int turni_di_sud = 0;
        bool chiusa = false;  // by a close rather than by the stock
    };

    esito gioca_una_mano(std::uint64_t seme, bool reale) {
        esito e;
        platform::random::seed(seme);
        // Far away: the scripted player lays nothing, and a match that ended
        // here would show a different panel.
        GameManager::punteggio_finale_obbiettivo = 5000;
        GameManager::burracoreale = reale;
        GameManager& gm = avvia({2, 1, 1, true}, mazzo_del_seme(seme, reale));
        fine_distribuzione();
        const std::size_t carte = carte_in_scena();

        while (!gm.in_corso.smazzata_terminata) {
            const bool pronto =
                attendi([&] { return gm.in_corso.smazzata_terminata || tocca_a_sud(); }, 120);
            EXPECT_TRUE(pronto) << "the turn never came back to sud";
            if (!pronto || gm.in_corso.smazzata_terminata) break;
            turno_di_sud();
            if (::testing::Test::HasFatalFailure()) return e;
            ++e.turni_di_sud;
            EXPECT_LT(e.turni_di_sud, 80);
            if (e.turni_di_sud >= 80) break;
        }
        EXPECT_TRUE(gm.in_corso.smazzata_terminata);
        EXPECT_FALSE(GameManager::is_gameover);
        EXPECT_FALSE(platform::log::contains("abbandonato"));
        e.chiusa = gm.scena.deck_tavolo.child_count() > 2;
        // No card was lost or made twice on the way.
        EXPECT_EQ(carte_in_scena(), carte);
        engine.step_seconds(1);
        EXPECT_TRUE(gm.scena.panel_punteggio.active_self());
        EXPECT_TRUE(gm.scena.Button_continua_panel_punteggio.active_self());
        return e;
    }
};

struct caso_mano {
    std::uint64_t seme;
    bool reale;
    bool chiusa;
};

class ManiFisse : public ManoControComputer, public ::testing::WithParamInterface<caso_mano> {};

// Classic: seed 21 runs the stock out, seed 7 ends with the computer
// closing. Reale: seed 3 runs the stock out.
TEST_P(ManiFisse, ScriptedPlayerAgainstTheComputerPlaysAHandToItsSettlement) {
    const esito e = gioca_una_mano(GetParam().seme, GetParam().reale);
    ASSERT_EQ(e.chiusa, GetParam().chiusa);
    EXPECT_GT(e.turni_di_sud, 20);
    EXPECT_TRUE(platform::log::contains("scelta nord:"));
    EXPECT_TRUE(platform::log::contains("computer posa"));
    if (e.chiusa) {
        // Nord took its pot, made its burraco and discarded its last card.
        EXPECT_TRUE(gm_->pozzetti.giocatore_nord_pozzetto_preso);
        EXPECT_TRUE(gm_->in_corso.burraco_nord_fatto);
        EXPECT_EQ(gm_->scena.carte_mano_nord_tavolo.child_count(), 0u);
    } else {
        EXPECT_TRUE(platform::log::contains("finite carte nel mazzo"));
    }
    if (GetParam().reale) {
        // Runs only: the natural cards of every meld of nord share a suit.
        for (const auto& lista : gm_->scena.giocate_est_ovest.children()) {
            std::set<std::string> semi;
            for (const auto& c : lista->children()) {
                const selectable_vek* s = c->get_component<selectable_vek>();
                if (s != nullptr && s->value != 2 && s->value != 15) semi.insert(s->suit);
            }
            EXPECT_LE(semi.size(), 1u);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(DaMazzoFisso, ManiFisse,
                         ::testing::Values(caso_mano{21, false, false}, caso_mano{7, false, true},
                                           caso_mano{3, true, false}));

}  // namespace
}  // namespace table_test
