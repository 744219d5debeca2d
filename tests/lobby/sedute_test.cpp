// The table objects' seats: standing up, sitting down, changing tables, the
// target sent, the seated players' details, the leave on a pause, and the
// lobby's ways out with a seat held.
#include <gtest/gtest.h>

#include "platform/localisation.h"
#include "tests/lobby/lobby_fixture.h"

namespace lobby_test {
namespace {

using Sedute = LobbyTest;
using Campi = std::vector<std::pair<std::string, std::string>>;

// Child 0 holds the name or the notice and child 1 the points. The text is read even while the
// panel is hidden, so visibility has to be checked separately.
std::string info(SceneObject& tavolo, std::size_t figlio) {
    SceneObject* p = tavolo.find_child("panel_info_player");
    return p->child(figlio)->get_component<platform::Text>()->text();
}

TEST_F(Sedute, TheOwnSeatStandsUpAndAFreeSeatOfTheSameTableSendsNothing) {
    multiplayerPanel_script& m = apri_lobby();
    // A seat holding a player's id is taken, and one holding its own name, such as sedia2, is
    // free. Here p1, the test's own player, sits on the first seat.
    lista(r2("T1", "p1", "sedia2"));
    // Switched on by hand, so that finding it off at the end shows that standing up did it.
    m.search_btn_2_players->set_active(true);
    platform::Localisation& loc = platform::localisation();

    tocca_sedia(0, 2);
    // Lets any request reach the server first; without this wait the empty list below could just
    // mean that it had not arrived yet.
    server_lobby::attendi_risposte(engine);
    EXPECT_TRUE(server.richieste("seduta_al_tavolo_notifications4.php").empty());
    EXPECT_EQ(info(tavolo(0), 0), loc.text("gia_seduto_tavolo"));
    EXPECT_EQ(multiplayerPanel_script::tavolo_scelto_passw, "T1");

    tocca_sedia(0, 1);
    ASSERT_TRUE(server.attendi_richieste("seduta_al_tavolo_notifications4.php", 1));
    // The comparison covers the order of the fields as well as their values. rimuovi 1 is what
    // makes this request a leave.
    EXPECT_EQ(server.richieste("seduta_al_tavolo_notifications4.php")[0].campi,
              (Campi{{"author", "p1"},
                     {"sedia", "p1"},
                     {"tavolo", "T1"},
                     {"punteggio_obbiettivo", "505"},
                     {"variante", "1"},
                     {"rimuovi", "1"}}));
    EXPECT_EQ(info(tavolo(0), 0), loc.text("alzo_tavolo"));
    // The chosen table and seat are static members, and standing up must put both back to "" and
    // 0.
    EXPECT_EQ(multiplayerPanel_script::tavolo_scelto_passw, "");
    EXPECT_EQ(multiplayerPanel_script::posizione_scelta_al_tavolo, 0);
    EXPECT_FALSE(m.search_btn_2_players->active_self());
    // The notice goes after 4 s.
    passa(4.1);
    EXPECT_FALSE(tavolo(0).find_child("panel_info_player")->active_self());
}

TEST_F(Sedute, AChangeOfTableLeavesTheOldSeatAndSitsAtTheNewWithTheChosenTarget) {
    multiplayerPanel_script& m = apri_lobby();
    lista(r2("A", "p1", "sedia2") + r2("B", "p3", "sedia2"));
    // The second entry of each dropdown is chosen, which sends a target of 1005 and variant 2.
    m.myDropdown_punteggio_obbiettivo->set_value(1);
    m.myDropdown_variante_gioco->set_value(1);
    tocca_sedia(1, 2);
    ASSERT_TRUE(server.attendi_richieste("seduta_al_tavolo_notifications4.php", 2));
    const auto r = server.richieste("seduta_al_tavolo_notifications4.php");
    // The leave and the sit differ only in the table and in rimuovi, which the sit does not have.
    const Campi lascia{{"author", "p1"},  {"sedia", "sedia2"},
                       {"tavolo", "A"},   {"punteggio_obbiettivo", "1005"},
                       {"variante", "2"}, {"rimuovi", "1"}};
    const Campi siede{{"author", "p1"},
                      {"sedia", "sedia2"},
                      {"tavolo", "B"},
                      {"punteggio_obbiettivo", "1005"},
                      {"variante", "2"}};
    // The two requests travel separately and may arrive in either order, so both orders are
    // accepted.
    EXPECT_TRUE((r[0].campi == lascia && r[1].campi == siede) ||
                (r[1].campi == lascia && r[0].campi == siede));
    EXPECT_EQ(multiplayerPanel_script::tavolo_scelto_passw, "B");
    EXPECT_EQ(multiplayerPanel_script::posizione_scelta_al_tavolo, 2);
    EXPECT_EQ(testo(*tavolo(1).child(5), 0), "1005");
    EXPECT_TRUE(m.search_btn_2_players->active_self());
}

TEST_F(Sedute, WithNoTargetChosenBothKindsOfTableSend505) {
    multiplayerPanel_script& m = apri_lobby();
    // The table is listed with a target of 1005, yet the sit must send 505 because the player has
    // chosen none; the table's label then shows 505 too.
    lista(r2("A", "sedia1", "sedia2", "0", "1005"));
    tocca_sedia(0, 1);
    m.myDropdown_stanze_4_players->set_value(0);
    const std::string libere[4] = {"sedia1", "sedia2", "sedia3", "sedia4"};
    lista(r4("Q", libere, "0", "1005"), true);
    tocca_sedia(0, 3);
    ASSERT_TRUE(server.attendi_richieste("seduta_al_tavolo_notifications4players.php", 1));
    // The wait above covers only the four-seat request. This one lets the leave of the two-seat
    // table arrive before the requests are counted.
    server_lobby::attendi_risposte(engine);
    const auto due = server.richieste("seduta_al_tavolo_notifications4.php");
    const auto quattro = server.richieste("seduta_al_tavolo_notifications4players.php");
    // The 2-seat sit and the room change's leave of it, sent together.
    ASSERT_EQ(due.size(), 2u);
    // The arrival order is not fixed, so the sit is told apart by its sedia field, which the leave
    // of a room change does not carry.
    const auto& siede = due[0].ha("sedia") ? due[0] : due[1];
    EXPECT_EQ(siede.campo("punteggio_obbiettivo"), "505");
    EXPECT_FALSE(siede.ha("rimuovi"));
    ASSERT_EQ(quattro.size(), 1u);
    EXPECT_EQ(quattro[0].campo("punteggio_obbiettivo"), "505");
    EXPECT_EQ(quattro[0].campo("sedia"), "sedia3");
    EXPECT_FALSE(quattro[0].ha("rimuovi"));
    EXPECT_EQ(testo(*tavolo(0).child(5), 0), "505");
    EXPECT_EQ(multiplayerPanel_script::posizione_scelta_al_tavolo, 3);
}

TEST_F(Sedute, ATakenSeatShowsItsPlayerFor2sOnTwoSeatsAndUntilTheNextNoticeOnFour) {
    multiplayerPanel_script& m = apri_lobby();
    lista(r2("A", "p3", "sedia2"));
    tocca_sedia(0, 1);
    SceneObject* p = tavolo(0).find_child("panel_info_player");
    EXPECT_TRUE(p->active_self());
    EXPECT_EQ(info(tavolo(0), 0), "Nome_p3");
    EXPECT_EQ(info(tavolo(0), 1), platform::localisation().text("punti") + ":120");
    // Just past the 2 seconds for which a two-seat table shows the player.
    passa(2.1);
    EXPECT_FALSE(p->active_self());
    EXPECT_TRUE(server.richieste("seduta_al_tavolo_notifications4.php").empty());

    m.myDropdown_stanze_4_players->set_value(0);
    const std::string sedie[4] = {"p3", "sedia2", "sedia3", "sedia4"};
    lista(r4("Q", sedie), true);
    tocca_sedia(0, 1);
    // Three seconds would have closed the panel at a two-seat table; at a four-seat one it must
    // still be open.
    passa(3);
    EXPECT_TRUE(tavolo(0).find_child("panel_info_player")->active_self());
    EXPECT_EQ(info(tavolo(0), 0), "Nome_p3");
}

TEST_F(Sedute, APauseWhileSeatedLeavesTheSeatOnce) {
    apri_lobby();
    lista(r2("A", "sedia1", "sedia2") + r2("B", "sedia1", "sedia2"));
    // With no seat held, a pause must send nothing.
    engine.set_paused(true);
    engine.set_paused(false);
    server_lobby::attendi_risposte(engine);
    EXPECT_TRUE(server.richieste("seduta_al_tavolo_notifications4.php").empty());

    tocca_sedia(1, 2);
    // The sit must have arrived before the pause, as the checks below take the second request to
    // be the leave.
    ASSERT_TRUE(server.attendi_richieste("seduta_al_tavolo_notifications4.php", 1));
    engine.set_paused(true);
    engine.set_paused(false);
    ASSERT_TRUE(server.attendi_richieste("seduta_al_tavolo_notifications4.php", 2));
    // Two requests are already in; this wait gives a third, from leaving twice, the time to show
    // up in the exact count.
    server_lobby::attendi_risposte(engine);
    const auto r = server.richieste("seduta_al_tavolo_notifications4.php");
    ASSERT_EQ(r.size(), 2u);
    // Unlike standing up by a tap, the leave on a pause names no seat, sending the word "null",
    // and has rimuovi 2 in place of 1.
    EXPECT_EQ(r[1].campo("sedia"), "null");
    EXPECT_EQ(r[1].campo("tavolo"), "B");
    EXPECT_EQ(r[1].campo("rimuovi"), "2");
    EXPECT_EQ(multiplayerPanel_script::posizione_scelta_al_tavolo, 0);
}

TEST_F(Sedute, BackWhileSeatedShowsTheProfileAtOnceAndHidesTheLobbyAfterTheLeave) {
    multiplayerPanel_script& m = apri_lobby();
    lista(r2("A", "sedia1", "p1"));
    // Replies are held back but requests are still recorded, which lets the test look at the
    // screen while the leave is unanswered.
    server.trattieni(true);
    trova("BackButton").get_component<platform::Button>()->click();
    EXPECT_TRUE(trova("NamePlayerPanel").active_self());
    // The lobby object stays active until the leave is answered, with the profile already shown
    // over it.
    EXPECT_TRUE(m.object().active_self());
    ASSERT_TRUE(server.attendi_richieste("seduta_al_tavolo_notifications4.php", 1));
    EXPECT_EQ(server.richieste("seduta_al_tavolo_notifications4.php")[0].campi,
              (Campi{{"author", "p1"}, {"tavolo", "A"}, {"rimuovi", "2"}}));
    server.trattieni(false);
    server_lobby::attendi_risposte(engine);
    EXPECT_FALSE(m.object().active_self());
    EXPECT_TRUE(trova("NamePlayerPanel").active_self());
}

TEST_F(Sedute, ANewTableTakesTheNameTheServerGivesIt) {
    apri_lobby();
    server.risposta("createnotification4.php", "created#77_Ab3xY9");
    // Holding the reply keeps the table under its provisional name long enough to read it.
    server.trattieni(true);
    trova("crea_tavolo_btn").get_component<platform::Button>()->click();
    ASSERT_EQ(contenuto().child_count(), 1u);
    const std::string proposto = tavolo(0).name();
    // The provisional name must begin with a number, or stoi throws; its range is 1 to 1999.
    const int numero = std::stoi(proposto);
    EXPECT_GE(numero, 1);
    EXPECT_LE(numero, 1999);
    ASSERT_TRUE(server.attendi_richieste("createnotification4.php", 1));
    const auto r = server.richieste("createnotification4.php")[0];
    EXPECT_EQ(r.campo("author"), "p1");
    EXPECT_EQ(r.campo("password_game"), proposto);
    // Only the length is checked, since the time changes from run to run: 19 characters fit a date
    // with hours, minutes and seconds.
    EXPECT_EQ(r.campo("date_game").size(), 19u);
    server.trattieni(false);
    server_lobby::attendi_risposte(engine);
    // The name is the part of the reply after "created#", and it replaces the proposed number on
    // the same table.
    EXPECT_EQ(tavolo(0).name(), "77_Ab3xY9");
}

}  // namespace
}  // namespace lobby_test
