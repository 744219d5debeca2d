// The ways out of an online match and the reports they send, the match that
// cannot start, and the score post.
#include "platform/input.h"
#include "platform/localisation.h"
#include "tests/online/tavolo_online.h"

namespace online_test {
namespace {

class Uscite : public TavoloOnline {
  protected:
    bool nel_menu() { return engine.scene().name() == "menu_scene"; }
};

TEST_F(Uscite, TheAbandonButtonReportsSevenThenTwoOnlineAndNothingAgainstTheComputer) {
    for (const bool computer : {false, true}) {
        SCOPED_TRACE(computer ? "computer" : "online");
        SetUp();
        platform::localisation().set_language(platform::Language::italian);
        GameManager& g = avvia({.contro_computer = computer});
        fine_distribuzione();
        server.dimentica();
        NetworkManager::openscorepanel = 0;
        engine.input().tap(g.scena.abbandona_btn.rect().world_position());
        passo();
        EXPECT_TRUE(g.scena.panel_warning.active_self());
        EXPECT_EQ(avviso(), "Hai abbandonato il gioco");
        EXPECT_TRUE(g.scena.faccia_triste.active_self());
        EXPECT_FALSE(g.is_scheduled("controlla_carte_avversario"));
        avanza(1.9);
        EXPECT_FALSE(nel_menu());
        avanza(0.2);
        EXPECT_TRUE(nel_menu());
        EXPECT_EQ(NetworkManager::openscorepanel, 1);
        rete();
        const auto reports = server.posts("generate_deck.php");
        if (computer) {
            EXPECT_TRUE(server.posts().empty());
        } else {
            // Posted in one step, 7 first; they may reach the server either way round.
            EXPECT_EQ(azioni_riportate(), (std::vector<std::string>{"2", "7"}));
            for (const auto& r : reports) {
                EXPECT_EQ(r.nomi(),
                          (std::vector<std::string>{"password_game", "action", "players"}));
                EXPECT_EQ(r.campo("players"), "2");
                EXPECT_EQ(r.campo("password_game"), "tavolo_prova");
            }
        }
        EXPECT_FALSE(platform::log::contains("tavolo_prova"));
        TearDown();
    }
}

TEST_F(Uscite, TheScorePanelsExitForfeitsAndItsBackButtonReportsNothing) {
    for (const bool esci : {true, false}) {
        SCOPED_TRACE(esci ? "exit" : "back");
        SetUp();
        GameManager& g = avvia({});
        fine_distribuzione();
        server.dimentica();
        if (esci)
            g.esci_gioco_da_punteggiPanel();
        else
            g.indietro_gioco_da_punteggiPanel();
        passo();
        EXPECT_TRUE(nel_menu());
        rete();
        const std::vector<std::string> attese =
            esci ? std::vector<std::string>{"2", "4"} : std::vector<std::string>{};
        EXPECT_EQ(azioni_riportate(), attese);
        TearDown();
    }
}

TEST_F(Uscite, AMatchWhoseDeckCannotBeDealtFreesTheSeatAndReportsTheMatchOver) {
    for (const int giocatori : {2, 4}) {
        SCOPED_TRACE(giocatori);
        SetUp();
        GameManager::deck_string = "";
        GameManager::numero_di_giocatori_totali = giocatori;
        GameManager::contro_computer = false;
        GameManager::posizione_al_tavolo = 2;
        GameManager::password_game = "tavolo_prova";
        GameManager::giocatore_attivo = 3;
        engine.load_scene("level1");
        gm_ = engine.scene().find_with_tag("GameController")->get_component<GameManager>();
        passo();
        EXPECT_EQ(avviso(), gm().momentaneamente_disconnesso_str);
        ASSERT_TRUE(fino_a([&] { return nel_menu(); }, 3));
        rete();
        const std::string script = giocatori == 4 ? "seduta_al_tavolo_notifications4players.php"
                                                  : "seduta_al_tavolo_notifications4.php";
        const auto seduta = server.posts(script);
        ASSERT_EQ(seduta.size(), 1u);
        EXPECT_EQ(seduta[0].nomi(), (std::vector<std::string>{"author", "tavolo", "rimuovi"}));
        EXPECT_EQ(seduta[0].campo("author"), "p1");
        EXPECT_EQ(seduta[0].campo("rimuovi"), "2");
        EXPECT_EQ(azioni_riportate(), std::vector<std::string>{"2"});
        TearDown();
    }
}

TEST_F(Uscite, TheMatchEndReportsFiveThenTwoAndPostsTheScore) {
    GameManager& g = avvia({});
    fine_distribuzione();
    GameManager::UseHScore = true;
    GameManager::playername = "Mario";
    server.dimentica();
    server.rispondi("addscore.php", {"record"});
    g.punti_giocatore_sud = 600;
    g.punti_giocatore_nord = 120;
    ASSERT_TRUE(g.verifica_se_partita_finita());
    avanza(0.5);
    EXPECT_EQ(azioni_riportate(), (std::vector<std::string>{"2", "5"}));
    const auto score = server.posts("addscore.php");
    ASSERT_EQ(score.size(), 1u);
    EXPECT_EQ(score[0].nomi(), (std::vector<std::string>{"name", "date", "score", "enemyname",
                                                         "punti_nord", "punti_sud"}));
    EXPECT_EQ(score[0].campo("name"), "Mario");
    EXPECT_EQ(score[0].campo("punti_nord"), "120");
    EXPECT_EQ(score[0].campo("punti_sud"), "600");
    // A record leads the way out to the high scores.
    EXPECT_EQ(NetworkManager::openscorepanel, 3);
    g.indietro_gioco_da_punteggiPanel();
    passo();
    EXPECT_EQ(NetworkManager::openscorepanel, 3);
}

TEST_F(Uscite, AScorePostWithoutAnOpponentLeavesItsFieldOut) {
    GameManager& g = avvia({});
    avanza(0.2);
    server.dimentica();
    g.start_routine(g.PostScores("Mario", 10, "01/02/2026 10:00:00", std::nullopt, 1, 2));
    g.start_routine(g.PostScores("Mario", 11, "01/02/2026 10:00:00", std::string(), 1, 2));
    avanza(0.2);
    auto score = server.posts("addscore.php");
    ASSERT_EQ(score.size(), 2u);
    // The two travel apart: the score tells them apart.
    if (score[0].campo("score") != "10") std::swap(score[0], score[1]);
    EXPECT_FALSE(score[0].campo("enemyname"));
    EXPECT_EQ(score[1].campo("enemyname"), "");
    EXPECT_EQ(NetworkManager::openscorepanel, 1);
}

}  // namespace
}  // namespace online_test
