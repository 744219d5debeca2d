// The automatic move of an idle online player and the pause handler.
#include "platform/headless_backend.h"
#include "tests/online/tavolo_online.h"

namespace online_test {
namespace {

// The first test lets game time run and reads the automatic draw and discard from the posted
// forms. The second swaps the clock's real-time source for a variable, so a pause gets an exact
// length without waiting. Both also read the static turn state of GameManager.
constexpr const char* notifiche = "notifica_mossa_al_server.php";

class MossaAutomatica : public TavoloOnline {
  protected:
    timer_game_script& timer() { return *gm().timer_script(); }
    // endTime is a point on the game clock, so the difference is the seconds left, negative once
    // the turn has expired.
    double resta() const {
        return gm_->timer_script()->endTime - static_cast<float>(engine.clock().time());
    }
};

TEST_F(MossaAutomatica, AnIdlePlayerDrawsAtTheExpiryAndDiscardsFiveSecondsLater) {
    GameManager& g = avvia({});
    ASSERT_TRUE(fino_a([] { return GameManager::partita_puo_iniziare; }, 40));
    const double inizio = engine.clock().time();
    // Clears what the start of the match posted, so the counts below hold the automatic moves
    // alone.
    server.dimentica();
    ASSERT_TRUE(fino_a([] { return GameManager::giocatore_ha_pescato_o_raccolto; }, 20));
    EXPECT_NEAR(engine.clock().time() - inizio, 15, 0.2);
    EXPECT_EQ(g.scena.warning_info.text(), "Computer");
    avanza(0.5);
    ASSERT_EQ(server.posts(notifiche).size(), 1u);
    EXPECT_TRUE(server.posts(notifiche)[0].campo("mazzo_scarti").has_value());

    ASSERT_TRUE(fino_a([] { return GameManager::giocatore_attivo == 3; }, 8));
    EXPECT_NEAR(engine.clock().time() - inizio, 20, 0.5);
    const auto posts = server.posts(notifiche);
    ASSERT_EQ(posts.size(), 2u);
    EXPECT_TRUE(posts[1].campo("scarto_a_terra").has_value());
    EXPECT_FALSE(GameManager::is_gameover);
}

TEST_F(MossaAutomatica, APauseIsTakenOffTheRunningTurn) {
    struct Caso {
        double pausa;
        bool mano_finita;
        double resta_dopo;  // the turn's time after the resume, none when moved
        bool mossa;         // the automatic move followed
        std::vector<std::string> azioni;
    };
    // Each turn has 12 seconds left when the pause begins. A pause of 3.7 leaves 8, not 8.3, so
    // whole seconds are counted. One of 20 outlasts the turn: the draw is made and 5 seconds
    // remain for the discard. One of 30 also ends the match, unless the hand is already over, when
    // the 12 stay untouched.
    const Caso casi[] = {
        {3.7, false, 8, false, {}},
        {20, false, 5, true, {}},
        {30, false, 5, true, {"2", "5"}},
        {30, true, 12, false, {}},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(std::to_string(c.pausa) + (c.mano_finita ? " hand over" : ""));
        SetUp();
        double reale = 100;
        engine.clock().set_real_time_source([&reale] { return reale; });
        GameManager& g = avvia({});
        fine_distribuzione();
        server.dimentica();
        timer().restartTime(12);
        passo();
        g.in_corso.smazzata_terminata = c.mano_finita;
        engine.set_paused(true);
        // Real time moves only between the pause and the resume, so the whole step counts as
        // pause.
        reale += c.pausa;
        engine.set_paused(false);
        passo();
        passo();
        EXPECT_NEAR(resta(), c.resta_dopo, 0.1);
        EXPECT_EQ(GameManager::giocatore_ha_pescato_o_raccolto, c.mossa);
        rete();
        EXPECT_EQ(azioni_riportate(), c.azioni);
        EXPECT_EQ(GameManager::is_gameover, !c.azioni.empty());
        TearDown();
    }
}

}  // namespace
}  // namespace online_test
