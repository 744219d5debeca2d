// The launch of an online match from the lobby: the deal at seat 1, the
// download at the other seats with its bounded wait for the deal and its
// check of the deck, one launch per full table, and the random opponent.
#include <gtest/gtest.h>

#include "common/mazzo.h"
#include "platform/localisation.h"
#include "table/timer_game_script.h"
#include "tests/lobby/lobby_fixture.h"

namespace lobby_test {
namespace {

using Lancio = LobbyTest;
using Campi = std::vector<std::pair<std::string, std::string>>;

// Calling this twice with the same flag must give the same text: the tests hand one result to the
// server and compare GameManager::deck_string with a second one.
std::string mazzo(bool reale) {
    return common::unisci_deck_string(common::GenerateDeck(reale));
}

TEST_F(Lancio, SeatOneAsksForTheDealAfter2sAndLoadsTheTableWithTheHandOver) {
    multiplayerPanel_script& m = apri_lobby();
    NetworkManager::instance->max_time = 25;
    server.risposta("generate_deck.php", mazzo(true));
    // The player p1 holds seat 1 and p2 fills seat 2, so drawing this record starts the launch.
    // State "0" is an open table, 1005 the target, and variant "2" must end up as burracoreale.
    lista(r2("T1", "p1", "p2", "0", "1005", "2"));
    EXPECT_FALSE(m.Single_player_btn->get_component<platform::Button>()->interactable);
    // The two waits bracket the delay of 2 s: after 1.8 s nothing may have been asked, and after
    // 1.8 + 0.4 = 2.2 s the single request must be there.
    passa(1.8);
    EXPECT_TRUE(server.richieste("generate_deck.php").empty());
    passa(0.4);
    ASSERT_EQ(server.richieste("generate_deck.php").size(), 1u);
    EXPECT_EQ(server.richieste("generate_deck.php")[0].campi,
              (Campi{{"password_game", "T1"}, {"action", "1"}}));
    EXPECT_EQ(engine.scene().name(), "level1");
    EXPECT_EQ(GameManager::numero_di_giocatori_totali, 2);
    EXPECT_FALSE(GameManager::contro_computer);
    EXPECT_EQ(GameManager::posizione_al_tavolo, 1);
    EXPECT_EQ(GameManager::password_game, "T1");
    EXPECT_EQ(GameManager::enemyname, "Nome_p2");
    EXPECT_EQ(GameManager::enemy_user_id, "p2");
    EXPECT_EQ(GameManager::enemy_user_player1_id, "p1");
    EXPECT_EQ(GameManager::enemy_user_player2_id, "p2");
    // r2() gives whoever sits in seat 2 the points "45", so this value shows that the opponent's
    // points were taken from the second seat of the record.
    EXPECT_EQ(GameManager::player2_punti_classifica, "45");
    EXPECT_EQ(GameManager::punteggio_finale_obbiettivo, 1005);
    EXPECT_TRUE(GameManager::burracoreale);
    // The 25 set on NetworkManager at the start has to be carried over to the table's timer when
    // the launch happens.
    EXPECT_EQ(timer_game_script::max_time, 25);
    EXPECT_EQ(GameManager::giocatore_attivo, 1);
    EXPECT_EQ(GameManager::deck_string, mazzo(true));
}

TEST_F(Lancio, ATableFoundFullAgainByLaterRedrawsDealsOnce) {
    apri_lobby();
    server.risposta("generate_deck.php", mazzo(false));
    lista(r2("T1", "p1", "p2"));
    // The points changed: a new reply, the same full table.
    std::string cambiata = r2("T1", "p1", "p2");
    // The points of seat 1 are the first ",120," in the record. The new text has the same five
    // characters in length, so only the value changes and the record stays well formed.
    cambiata.replace(cambiata.find(",120,"), 5, ",121,");
    lista(cambiata);
    // Going back to the first reply is a change again, since the reply drawn before it held 121.
    // The full table is therefore drawn three times in all.
    lista(r2("T1", "p1", "p2"));
    // This runs past the 2 s delay, so a second launch started by one of the redraws would have
    // posted its own request by now.
    passa(2.5);
    EXPECT_EQ(server.richieste("generate_deck.php").size(), 1u);
}

TEST_F(Lancio, TheDownloadWaitsForTheDealAndRefusesADeckThatIsNotWhole) {
    std::string doppio = mazzo(false);
    doppio.replace(0, 13, "02_fiori_rosso");  // one card twice, another missing
    std::string corto = mazzo(false);
    // Cutting from the last comma drops the final card and leaves the rest of the deck string as
    // it was.
    corto.erase(corto.rfind(','));
    struct Caso {
        std::vector<std::string> risposte;
        std::size_t richieste;
        bool parte;
        const char* avviso;
    };
    // Each case gives the replies in order, the number of requests expected, whether the game
    // starts and the warning shown if not. In the first, two empty replies mean the deal is not
    // there yet and the third brings the deck, hence 3 requests. An empty reply is the only one
    // that leads to another request: a deck that fails the check ends the launch after 1, and a
    // deal that never comes ends it after 15.
    const Caso casi[] = {
        {{"", "", mazzo(false)}, 3, true, nullptr},
        {{mazzo(true)}, 1, false, "mazzo_non_valido"},  // a reale deck at a classic table
        {{doppio}, 1, false, "mazzo_non_valido"},
        {{corto}, 1, false, "mazzo_non_valido"},
        {{""}, 15, false, "mazzo_non_arrivato"},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.risposte.back().substr(0, 20) + " x" + std::to_string(c.richieste));
        multiplayerPanel_script& m = apri_lobby();
        server.risposte("scarica_mazzo.php", c.risposte);
        // Here p1 is in seat 2, so the launch downloads the deck instead of asking for the deal.
        lista(r2("T1", "p2", "p1"));
        // This is checked before game time passes: the active player is set when the launch
        // begins, not when the deck arrives. It is 3 at this seat and 1 at seat 1.
        EXPECT_EQ(GameManager::giocatore_attivo, 3);
        // A started game leaves the loop early. A refused one runs for the full 40 s, so the
        // request count below also shows that nothing more was asked after the warning.
        for (int i = 0; i < 40 && engine.scene().name() == "menu_scene"; ++i) passa(1);
        const auto r = server.richieste("scarica_mazzo.php");
        ASSERT_EQ(r.size(), c.richieste);
        EXPECT_EQ(r[0].campi, (Campi{{"password_game", "T1"}, {"numero_giocatori", "2"}}));
        EXPECT_EQ(engine.scene().name(), c.parte ? "level1" : "menu_scene");
        if (c.parte) {
            EXPECT_EQ(GameManager::deck_string, mazzo(false));
            EXPECT_EQ(GameManager::posizione_al_tavolo, 2);
        } else {
            EXPECT_EQ(m.avviso->text(), platform::localisation().text(c.avviso));
            // A launch that fails has to give the lobby back: the button works again and no launch
            // is left running, otherwise the player could not start anything else.
            EXPECT_TRUE(m.Single_player_btn->get_component<platform::Button>()->interactable);
            EXPECT_FALSE(m.lancio_in_corso());
        }
        // The next case counts its requests from zero.
        server.dimentica();
    }
}

TEST_F(Lancio, AFourSeatTableAtSeatThreeDownloadsForFourPlayers) {
    multiplayerPanel_script& m = apri_lobby();
    m.myDropdown_stanze_4_players->set_value(1);
    server.risposta("scarica_mazzo.php", mazzo(false));
    // The player p1 is third, and the names do not follow the seat order, so the checks below can
    // tell a value taken by seat from one taken by name.
    const std::string sedie[4] = {"p2", "p3", "p1", "p4"};
    lista(r4("Q1", sedie, "0", "1005", "1"), true);
    for (int i = 0; i < 10 && engine.scene().name() == "menu_scene"; ++i) passa(1);
    ASSERT_EQ(server.richieste("scarica_mazzo.php").size(), 1u);
    EXPECT_EQ(server.richieste("scarica_mazzo.php")[0].campo("numero_giocatori"), "4");
    EXPECT_EQ(engine.scene().name(), "level1");
    EXPECT_EQ(GameManager::numero_di_giocatori_totali, 4);
    EXPECT_EQ(GameManager::posizione_al_tavolo, 3);
    EXPECT_EQ(GameManager::player4name, "Nome_p4");
    // The number in the field is the seat: seat 2 is held by p3.
    EXPECT_EQ(GameManager::enemy_user_player2_id, "p3");
    // r4() gives points by seat, 10 * (k + 1), so the third seat has 30 whoever sits there.
    EXPECT_EQ(GameManager::player3_punti_classifica, "30");
    EXPECT_EQ(GameManager::punteggio_finale_obbiettivo, 1005);
    EXPECT_FALSE(GameManager::burracoreale);
}

TEST_F(Lancio, ARandomRequestAsksForTheChosenGameAndPlaysTheOneTheServerPaired) {
    multiplayerPanel_script& m = apri_lobby();
    // The player waits alone at T1, which gives the random request a seat to leave.
    lista(r2("T1", "p1", "sedia2"));
    m.myDropdown_punteggio_obbiettivo->set_value(1);
    m.myDropdown_variante_gioco->set_value(1);
    // The reply holds the deck, the table's password, the opponent's id and name, the target and
    // the variant, separated by "#". The checks at the end look for each of them in GameManager.
    server.risposta("createnotification.php", mazzo(true) + "#R77#p9#Bea#1005#2");
    trova("scelgo_a_caso").get_component<platform::Button>()->click();
    // The button is off before any reply is in, so a second tap cannot send another request.
    EXPECT_FALSE(m.scelgo_a_caso->interactable);
    ASSERT_TRUE(server.attendi_richieste("createnotification.php", 1));
    server_lobby::attendi_risposte(engine);
    // The seat is left first.
    ASSERT_EQ(server.richieste("seduta_al_tavolo_notifications4.php").size(), 1u);
    const auto r = server.richieste("createnotification.php")[0];
    EXPECT_EQ(r.campo("author"), "p1");
    EXPECT_EQ(r.campo("date_game").size(), 19u);
    // Option 1 of the two dropdowns is sent as variant "2" and target "1005". The next test leaves
    // them alone and sends "1" and "505".
    EXPECT_EQ(r.campo("variante"), "2");
    EXPECT_EQ(r.campo("punteggio_obbiettivo"), "1005");
    EXPECT_FALSE(r.ha("delete"));
    EXPECT_EQ(engine.scene().name(), "level1");
    EXPECT_EQ(GameManager::password_game, "R77");
    EXPECT_EQ(GameManager::enemyname, "Bea");
    EXPECT_EQ(GameManager::enemy_user_id, "p9");
    EXPECT_EQ(GameManager::posizione_al_tavolo, 1);
    EXPECT_EQ(GameManager::giocatore_attivo, 1);
    EXPECT_EQ(GameManager::punteggio_finale_obbiettivo, 1005);
    EXPECT_TRUE(GameManager::burracoreale);
}

TEST_F(Lancio, ARandomRequestThatWaitsOpensTheInvitations) {
    multiplayerPanel_script& m = apri_lobby();
    // A reply of "0" carries no deck: no opponent was paired, and the player has to wait.
    server.risposta("createnotification.php", "0");
    m.scelgo_utente_a_caso();
    ASSERT_TRUE(server.attendi_richieste("createnotification.php", 1));
    server_lobby::attendi_risposte(engine);
    EXPECT_FALSE(m.object().active_self());
    EXPECT_TRUE(trova("NotificationPanel").active_self());
    EXPECT_TRUE(m.in_attesa_di_giocatore_a_caso);
    EXPECT_EQ(server.richieste("createnotification.php")[0].campo("variante"), "1");
    EXPECT_EQ(server.richieste("createnotification.php")[0].campo("punteggio_obbiettivo"), "505");
    // No seat was held, so there is none to leave and no such request may go out.
    EXPECT_TRUE(server.richieste("seduta_al_tavolo_notifications4.php").empty());
}

}  // namespace
}  // namespace lobby_test
