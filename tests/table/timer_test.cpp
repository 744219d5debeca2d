// The turn timer: the seconds shown and the tick, the local player's expiry
// against the computer and online, and a seat that stays 10 s past zero.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "platform/headless_backend.h"
#include "platform/log.h"
#include "table/timer_game_script.h"
#include "tests/table/ciclo_fixture.h"

namespace table_test {
namespace {

class TimerTest : public CicloTest {
  protected:
    timer_game_script& timer() { return *gm_->scena.timer.get_component<timer_game_script>(); }
    std::string mostrato() { return timer().textMesh->text(); }
    std::string testo_avviso() {
        return gm_->scena.panel_warning.child(0)->get_component<platform::Text>()->text();
    }
    int tick_suonati() {
        const auto& p = audio().played();
        return static_cast<int>(std::count_if(p.begin(), p.end(), [](const auto& s) {
            return s.clip.find("tik") != std::string::npos;
        }));
    }
    static int righe_log(std::string_view frammento) {
        const auto& l = platform::log::lines();
        return static_cast<int>(std::count_if(l.begin(), l.end(), [&](const std::string& r) {
            return r.find(frammento) != std::string::npos;
        }));
    }
};

TEST_F(TimerTest, ShowsTheRoundedSecondsAndTicksFromTenOnTheLocalTurn) {
    avvia({});
    fine_distribuzione();
    timer().restartTime(15);
    engine.step();
    EXPECT_EQ(mostrato(), "<b>15</b>");

    // Frame by frame until the tick starts: never while 11 is shown, and in
    // the frame after the one that first shows 10.
    int primo_dieci = -1;
    for (int f = 1; f < 600 && tick_suonati() == 0; ++f) {
        const std::string prima = mostrato();
        engine.step();
        if (primo_dieci < 0 && mostrato() == "<b>10</b>") primo_dieci = f;
        if (tick_suonati() > 0) {
            EXPECT_EQ(prima, "<b>10</b>");
            EXPECT_EQ(f, primo_dieci + 1);
        }
    }
    ASSERT_EQ(tick_suonati(), 1);
    engine.step_seconds(3);
    EXPECT_EQ(tick_suonati(), 4);

    // A stop silences it; a restart without a number leaves the tick alone,
    // with a number arms it again.
    timer().stopTime();
    engine.step_seconds(2);
    EXPECT_EQ(tick_suonati(), 4);
    EXPECT_FALSE(timer().keepTime);
}

TEST_F(TimerTest, LocalExpiryAgainstTheComputerIsAbandonmentAndReturnsToTheMenu) {
    GameManager& gm = avvia({});
    fine_distribuzione();
    ASSERT_EQ(GameManager::giocatore_attivo, 1);
    ASSERT_FALSE(gm.scena.panel_warning.active_self());
    timer().restartTime();

    engine.step_seconds(15.1);
    EXPECT_TRUE(GameManager::is_gameover);
    EXPECT_TRUE(gm.scena.panel_warning.active_self());
    EXPECT_EQ(testo_avviso(), "SUD " + gm.frase("ha_abbandonato"));
    EXPECT_EQ(testo_avviso().substr(0, 5), "SUD  ");
    EXPECT_EQ(righe_log("mossa_automatica"), 0);

    engine.step_seconds(2.5);
    EXPECT_FALSE(in_menu());
    engine.step_seconds(1);
    EXPECT_TRUE(in_menu());
}

// The backend's pause (a minimised window) stops the game clock, and the
// resume takes the time spent away off the local turn: a short pause leaves
// the rest of the turn, one longer than the time left is the expiry,
// abandonment against the computer.
TEST_F(TimerTest, APauseFromTheBackendIsTakenOffTheLocalTurnAgainstTheComputer) {
    struct Caso {
        double pausa;
        bool abbandono;
    };
    for (const Caso c : {Caso{3.7, false}, Caso{20, true}}) {
        SCOPED_TRACE(c.pausa);
        SetUp();
        double reale = 100;
        engine.clock().set_real_time_source([&reale] { return reale; });
        GameManager& gm = avvia({});
        fine_distribuzione();
        ASSERT_EQ(GameManager::giocatore_attivo, 1);
        timer().restartTime(12);
        engine.step();
        auto& backend = static_cast<platform::HeadlessBackend&>(engine.backend());
        backend.queue_pause(true);
        engine.step();
        ASSERT_TRUE(engine.paused());
        const double fermo = engine.clock().time();
        reale += c.pausa;
        engine.step_frames(30);
        EXPECT_EQ(engine.clock().time(), fermo);  // the turn's clock stands still
        backend.queue_pause(false);
        engine.step();
        engine.step();
        EXPECT_EQ(GameManager::is_gameover, c.abbandono);
        if (!c.abbandono) {
            // 12 s left, 3.7 s away: 8 s, cut toward zero.
            EXPECT_NEAR(timer().endTime - static_cast<float>(engine.clock().time()), 8, 0.05);
            EXPECT_FALSE(gm.scena.panel_warning.active_self());
        } else {
            EXPECT_EQ(testo_avviso(), "SUD " + gm.frase("ha_abbandonato"));
            engine.step_seconds(3.1);
            EXPECT_TRUE(in_menu());
        }
        TearDown();
    }
}

TEST_F(TimerTest, ARemoteSeatTenSecondsPastZeroEndsTheMatchOnce) {
    GameManager& gm = avvia({.contro_computer = false, .giocatore_attivo = 3, .posizione = 2});
    fine_distribuzione();  // nobody plays for nord: the poll replays nothing
    timer().restartTime();
    engine.step_seconds(24.5);
    EXPECT_FALSE(GameManager::is_gameover);

    engine.step_seconds(1);
    EXPECT_TRUE(GameManager::is_gameover);
    EXPECT_TRUE(gm.scena.panel_warning.active_self());
    EXPECT_EQ(testo_avviso(), "Nord " + gm.frase("ha_abbandonato"));
    EXPECT_EQ(righe_log("game over da notificare al server"), 1);
    engine.step_seconds(1.5);
    EXPECT_EQ(righe_log("game over da notificare al server"), 1);
    EXPECT_TRUE(timer().bloccato);
    engine.step_seconds(1.5);
    EXPECT_TRUE(in_menu());
}

// The computer's turn is paced by its own scripted pauses; however long they
// make it, the match goes on.
TEST_F(TimerTest, TheComputersLongTurnNeverTimesOut) {
    GameManager& gm = avvia({});
    fine_distribuzione();
    GameManager::giocatore_attivo = 3;
    timer().restartTime();
    engine.step_seconds(60);
    EXPECT_FALSE(GameManager::is_gameover);
    EXPECT_FALSE(gm.scena.panel_warning.active_self());
    EXPECT_FALSE(timer().bloccato);
    EXPECT_FALSE(in_menu());
}

TEST_F(TimerTest, OnlineLocalExpiryMovesForThePlayerAndGivesFiveSeconds) {
    avvia({.contro_computer = false, .giocatore_attivo = 1, .posizione = 2});
    fine_distribuzione();
    timer().restartTime(15);
    engine.step_seconds(15.1);
    EXPECT_FALSE(GameManager::is_gameover);
    EXPECT_TRUE(timer().keepTime);
    EXPECT_NEAR(timer().endTime - static_cast<float>(engine.clock().time()), 5.0f, 0.15f);
    // The automatic draw restarts it with 5 s, and so does the timer after it.
    EXPECT_EQ(righe_log("restart time per: 5"), 2);
    // Five is below eleven: the tick was armed again at once.
    EXPECT_TRUE(timer().is_scheduled("suona_secondo"));
    EXPECT_FALSE(timer().invoca_tick);
    EXPECT_FALSE(in_menu());
}

}  // namespace
}  // namespace table_test
