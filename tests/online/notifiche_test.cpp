// The move notices of the local player: their forms, their order on the way
// to the server, the resends of a refused or failed discard, the error
// reports, and the turn that passes only when the server takes the discard.
#include <optional>

#include "platform/button.h"
#include "tests/online/tavolo_online.h"

namespace online_test {
namespace {

// The tests make moves through GameManager and judge them by the forms the server kept and by
// whose turn it is. Replies given to rispondi are used up one per post, rispondi_sempre sets a
// standing one, and trattieni holds them back so the state before the reply can be examined. The
// discard goes out after the draw has its reply, and the turn passes to seat 3 once the discard is
// accepted.
constexpr const char* notifiche = "notifica_mossa_al_server.php";

class Notifiche : public TavoloOnline {
  protected:
    // The local player's turn, with the stock's top card drawn and landed.
    GameManager& pescato() {
        GameManager& g = avvia({});
        fine_distribuzione();
        g.pesca_carta_dal_mazzo();
        // The draw's own notice goes out during this second too, which is why tests that count
        // every post call dimentica afterwards.
        avanza(1);
        return g;
    }
    // The game times at which the next `n` posts of a script arrive.
    std::vector<double> quando_arrivano(const std::string& script, std::size_t n,
                                        double secondi = 30) {
        std::vector<double> t;
        // Counting starts from the forms already there, so earlier posts of the script get no
        // time.
        std::size_t visti = server.posts(script).size();
        const double fine = engine.clock().time() + secondi;
        while (t.size() < n && engine.clock().time() < fine) {
            passo();
            const std::size_t ora = server.posts(script).size();
            // Posts seen in the same step share one time, and the last step can bring the list
            // above `n`. At the deadline it can also be shorter than `n`, so callers check the
            // size before indexing.
            for (; visti < ora; ++visti) t.push_back(engine.clock().time());
        }
        return t;
    }
};

TEST_F(Notifiche, EachNoticeSendsItsFieldsInOrderWithThePlayersPositionAndSecret) {
    struct Caso {
        int giocatori, posizione;
        std::optional<std::string> player;
    };
    // With two players, positions 1 and 2 give a player name. Position 3 gives one only in a match
    // of four, so the last case expects the field to be absent, which is not the same as sent
    // empty.
    for (const Caso& c : {Caso{2, 1, "player1"}, Caso{2, 2, "player2"}, Caso{4, 3, "player3"},
                          Caso{2, 3, std::nullopt}}) {
        SCOPED_TRACE(std::to_string(c.giocatori) + " giocatori, posizione " +
                     std::to_string(c.posizione));
        SetUp();
        GameManager& g = avvia({.giocatori = c.giocatori, .posizione = c.posizione});
        fine_distribuzione();
        // The meld is placed on the table by hand, so the expected string is known without playing
        // for it.
        SceneObject& lista = platform::instantiate(g.scena.Panel_lista, g.scena.giocate_sud_nord);
        for (const char* codice : {"05_cuori_rosso", "04_cuori_rosso", "03_cuori_rosso"})
            porta(codice, lista);
        SceneObject& jolly = porta("15_jolly1_rosso", g.scena.carte_mano_giocatore_tavolo);
        server.dimentica();

        // The three notices start in the same frame with no wait between them. The checks by index
        // below therefore also prove that they reach the server in the order of the calls.
        g.start_routine(g.notifica_presa_mazzo_o_scarti_al_server_cour(2));
        // Without a card the notice reports melds only and has no scarto_a_terra field; with one,
        // the card's name goes in that field.
        g.notifica_gioco_al_server(nullptr, 0);
        g.notifica_gioco_al_server(&jolly, 0);
        avanza(0.5);

        const auto posts = server.posts(notifiche);
        ASSERT_EQ(posts.size(), 3u);
        std::vector<std::string> campi_player;
        if (c.player) campi_player.push_back("player");
        // The player field comes first when there is one, and the rest follows in the order given.
        auto attesi = [&](std::initializer_list<std::string> resto) {
            std::vector<std::string> n = campi_player;
            n.insert(n.end(), resto);
            return n;
        };
        EXPECT_EQ(posts[0].nomi(),
                  attesi({"password_game", "myid", "mazzo_scarti", "numero_giocatori"}));
        EXPECT_EQ(posts[1].nomi(),
                  attesi({"password_game", "myid", "string_da_notificare", "numero_giocatori"}));
        EXPECT_EQ(posts[2].nomi(), attesi({"password_game", "myid", "string_da_notificare",
                                           "scarto_a_terra", "numero_giocatori"}));
        // Every card name is followed by a comma and every meld by a semicolon, so a meld of three
        // cards ends in ",;".
        const std::string meld = "05_cuori_rosso,04_cuori_rosso,03_cuori_rosso,;";
        for (const auto& p : posts) {
            EXPECT_EQ(p.campo("player"), c.player);
            EXPECT_EQ(p.campo("myid"), "p1");
            EXPECT_EQ(p.campo("password_game"), "tavolo_prova");
            EXPECT_EQ(p.campo("numero_giocatori"), std::to_string(c.giocatori));
            EXPECT_EQ(p.segreto, server_gioco::segreto());
        }
        EXPECT_EQ(posts[0].campo("mazzo_scarti"), "2");
        EXPECT_EQ(posts[1].campo("string_da_notificare"), meld);
        EXPECT_EQ(posts[2].campo("string_da_notificare"), meld);
        EXPECT_EQ(posts[2].campo("scarto_a_terra"), "15_jolly1_rosso");
        // With four players the string sent is also remembered as the last one of the south-north
        // side.
        if (c.giocatori == 4) {
            EXPECT_EQ(g.in_corso.liste_precedente_4giocatori_sud_nord, meld);
        }
        TearDown();
    }
}

TEST_F(Notifiche, ARefusedDiscardIsPostedAgainAfterGrowingPausesAndThePassesTheTurnOnce) {
    GameManager& g = pescato();
    server.dimentica();
    // Three refusals and an acceptance make four posts, with pauses of at least about 0.5, 1 and 2
    // seconds between them: some 3.5 seconds in all, well within the 30 that quando_arrivano
    // allows.
    server.rispondi(notifiche, {"problema", "problema", "problema", "ok"});
    scarta(0);
    const std::vector<double> t = quando_arrivano(notifiche, 4);
    ASSERT_EQ(t.size(), 4u);
    // Arrivals are noticed only at the end of a step, so a measured gap can fall one frame short
    // of the real pause.
    const double frame = engine.clock().step();
    EXPECT_GE(t[1] - t[0], 0.5 - frame);
    EXPECT_GE(t[2] - t[1], 1.0 - frame);
    EXPECT_GE(t[3] - t[2], 2.0 - frame);
    // A further doubling would give 4 seconds, so this bound shows that the third pause has not
    // skipped a stage.
    EXPECT_LT(t[3] - t[2], 4.0);
    // Every post is the same discard; the turn waits for the last one.
    const auto posts = server.posts(notifiche);
    for (const auto& p : posts)
        EXPECT_EQ(p.campo("scarto_a_terra"), posts[0].campo("scarto_a_terra"));
    EXPECT_TRUE(posts[0].campo("scarto_a_terra").has_value());
    avanza(0.2);
    EXPECT_EQ(GameManager::giocatore_attivo, 3);
    EXPECT_FALSE(g.in_corso.scarto_in_attesa_del_server);
    EXPECT_TRUE(g.is_scheduled("controlla_carte_avversario"));
    // Ten more seconds would reveal a late resend or a second passing of the turn.
    avanza(10);
    EXPECT_EQ(server.posts(notifiche).size(), 4u);
    EXPECT_EQ(GameManager::giocatore_attivo, 3);  // the turn passed once
    // A refusal is not a failure of the network: no error report.
    EXPECT_TRUE(server.posts("mandare_email.php").empty());
}

TEST_F(Notifiche, FailuresOnTheWayReportEachKindOfNoticeOncePerMatch) {
    GameManager& g = avvia({});
    fine_distribuzione();
    // The draw uses the first three replies (two failures, then ok) and the discard the other four
    // (three failures, then ok), which makes seven posts. Five failures still give only two
    // reports, one for each kind of notice.
    server.rispondi(notifiche, {"<500>", "<500>", "ok", "<500>", "<500>", "<500>", "ok"});
    g.pesca_carta_dal_mazzo();
    avanza(4);
    scarta(0);
    ASSERT_TRUE(fino_a([] { return GameManager::giocatore_attivo == 3; }));
    EXPECT_EQ(server.posts(notifiche).size(), 7u);
    const auto segnalazioni = server.posts("mandare_email.php");
    ASSERT_EQ(segnalazioni.size(), 2u);
    EXPECT_EQ(segnalazioni[0].campo("azione"), "burraco errore presa_scarti");
    EXPECT_EQ(segnalazioni[1].campo("azione"), "burraco errore notif scarto");
    for (const auto& s : segnalazioni) {
        EXPECT_EQ(s.nomi(), (std::vector<std::string>{"author_id", "numero_giocatori", "date_game",
                                                      "azione"}));
        EXPECT_EQ(s.campo("author_id"), "p1");
        EXPECT_EQ(s.campo("numero_giocatori"), "2");
    }
}

TEST_F(Notifiche, NoSecondPlayStartsWhileTheDiscardWaitsForTheServer) {
    GameManager& g = pescato();
    server.trattieni(notifiche, true);
    // Taken before the discard, whereas the hand is counted after it. The checks below then allow
    // the pile exactly one more card and the hand no further loss.
    const std::size_t pila = g.scena.carte_in_terra_tavolo.child_count();
    scarta(0);
    avanza(1);
    const std::size_t mano = g.scena.carte_mano_giocatore_tavolo.child_count();
    // Neither a tap on the pile nor the automatic move discards again, and
    // no meld starts.
    scarta(0);
    g.mossa_automatica();
    avanza(1);
    // The refusal must name the waiting discard as its reason; another reason would mean that
    // something else blocked the meld.
    EXPECT_EQ(g.perche_la_giocata_aspetta(GameManager::giocata_locale::combinazione),
              GameManager::attesa_giocata::scarto_al_server);
    // The timer's expiry in the meantime moves nothing either.
    g.timer_script()->restartTime(1);
    avanza(8);
    EXPECT_EQ(g.scena.carte_mano_giocatore_tavolo.child_count(), mano);
    EXPECT_EQ(g.scena.carte_in_terra_tavolo.child_count(), pila + 1);
    EXPECT_EQ(GameManager::giocatore_attivo, 1);

    server.trattieni(notifiche, false);
    ASSERT_TRUE(fino_a([] { return GameManager::giocatore_attivo == 3; }));
    std::size_t scarti = 0;
    // has_value() adds 0 or 1, so the draw's notice, which has no such field, does not count.
    for (const auto& p : server.posts(notifiche)) scarti += p.campo("scarto_a_terra").has_value();
    EXPECT_EQ(scarti, 1u);
}

TEST_F(Notifiche, ADiscardWaitsForTheReplyToTheDrawOfItsTurn) {
    GameManager& g = avvia({});
    fine_distribuzione();
    // Set before the draw, so that its notice is the one left without a reply.
    server.trattieni(notifiche, true);
    g.pesca_carta_dal_mazzo();
    avanza(1);
    scarta(0);
    avanza(2);
    // The draw is still waiting: the discard has not gone out.
    ASSERT_EQ(server.posts(notifiche).size(), 1u);
    EXPECT_EQ(server.posts(notifiche)[0].campo("mazzo_scarti"), "1");
    // Releasing the replies answers the draw first; only then does the discard go out, and its own
    // reply passes the turn.
    server.trattieni(notifiche, false);
    ASSERT_TRUE(fino_a([] { return GameManager::giocatore_attivo == 3; }));
    const auto posts = server.posts(notifiche);
    ASSERT_EQ(posts.size(), 2u);
    EXPECT_TRUE(posts[1].campo("scarto_a_terra").has_value());
    (void)g;
}

// A discard still refused when its hand is over is not posted into the next
// one, where the server would take it as that hand's.
TEST_F(Notifiche, ADiscardOfAHandThatIsOverIsNotPostedAgain) {
    GameManager& g = pescato();
    server.dimentica();
    server.rispondi_sempre(notifiche, "problema");
    scarta(0);
    // Long enough for the first resend, due after about half a second, so the test knows that
    // resending was under way before the hand changes.
    avanza(2);
    const std::size_t inviati = server.posts(notifiche).size();
    ASSERT_GE(inviati, 2u);
    // Moves the match to another hand while a resend is still pending.
    ++g.smazzata;
    avanza(10);
    EXPECT_EQ(server.posts(notifiche).size(), inviati);
    // The log line shows that the resend was dropped because of the change of hand, and did not
    // merely fall outside the ten seconds.
    EXPECT_TRUE(platform::log::contains("la smazzata e' cambiata, non reinvio"));
}

TEST_F(Notifiche, AnAcceptedPotOnTheFlyKeepsTheTurn) {
    GameManager& g = pescato();
    server.dimentica();
    SceneObject& nulla = g.object().create_child("nulla");
    // With 1 as the second argument the form carries "1" in scarto_a_terra instead of the object's
    // name. No discard is marked as waiting, so the accepted reply leaves the turn with seat 1.
    g.notifica_gioco_al_server(&nulla, 1);
    EXPECT_FALSE(g.in_corso.scarto_in_attesa_del_server);
    avanza(1);
    const auto posts = server.posts(notifiche);
    ASSERT_EQ(posts.size(), 1u);
    EXPECT_EQ(posts[0].campo("scarto_a_terra"), "1");
    EXPECT_EQ(GameManager::giocatore_attivo, 1);
}

TEST_F(Notifiche, AgainstTheComputerNothingIsPosted) {
    GameManager& g = avvia({.contro_computer = true});
    fine_distribuzione();
    g.pesca_carta_dal_mazzo();
    avanza(1);
    scarta(0);
    g.notifica_gioco_al_server(nullptr, 0);
    avanza(3);
    // posts() without a script name covers all of them, so polls and error reports are ruled out
    // along with the notices.
    EXPECT_TRUE(server.posts().empty());
}

}  // namespace
}  // namespace online_test
