// The invitations panel and the challenge confirmation against the real game
// server on a loopback port: this device is Anna (p1); Bruno (p2) is a
// client of the test, with his own secret.
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "common/mazzo.h"
#include "lobby/avviso_invito.h"
#include "lobby/confirm_play_script.h"
#include "lobby/inviti_inviati.h"
#include "lobby/inviti_ricevuti.h"
#include "lobby/multiplayerPanel_script.h"
#include "menu/servizio_push.h"
#include "online/server_gioco.h"
#include "platform/button.h"
#include "platform/dropdown.h"
#include "platform/http.h"
#include "platform/localisation.h"
#include "platform/log.h"
#include "platform/settings_store.h"
#include "platform/text.h"
#include "table/game_manager.h"
#include "tests/menu/menu_fixture.h"
#include "tests/server/server_harness.h"

namespace lobby_test {
namespace {

using servertest::split;

// Each test has its own server process and database. The device side runs as engine frames, while
// the test posts to the same server through bruno_, either as Bruno or, with her secret, as Anna.
// Most checks therefore look at both ends: what the panel shows and what the server answers.
class InvitiTest : public menu_test::MenuTest {
  protected:
    void SetUp() override {
        MenuTest::SetUp();
        auto db = servertest::TestDatabase::make("sqlite", "lobby_inviti");
        // A fatal failure in SetUp makes gtest skip the test body, so no test runs without a
        // database.
        ASSERT_TRUE(db.has_value());
        db_ = *db;
        server_ = std::make_unique<servertest::ServerProcess>(db_);
        bruno_ = std::make_unique<servertest::Client>(server_->port());
        // The server's port is known only once the process exists, and the address must be in
        // place before the device sends its first request.
        setenv("BURRACO_SERVER_BASE",
               ("http://127.0.0.1:" + std::to_string(server_->port())).c_str(), 1);
        // Ties HTTP polling to the engine's frames, so that stepping frames also moves the
        // device's requests along.
        engine.add_service_tick("http", [] { platform::http::poll(); });
        introduzione_vista();
        platform::settings().set_string("PlayerName", "Anna");
        server_gioco::salva_id_giocatore("p1");
        // Anna's secret is taken from the device itself, after her id is saved. Requests the test
        // posts as p1 then carry the same secret as those the lobby sends, and the server sees one
        // player.
        anna_ = *server_gioco::segreto();
        registra("p1", "Anna", anna_);
        registra("p2", "Bruno", s2_);
    }
    void TearDown() override {
        unsetenv("BURRACO_SERVER_BASE");
        // Pending requests are dropped here, while the server still runs: the process is held by a
        // member and ends only when the fixture is destroyed, after TearDown.
        platform::http::reset();
    }

    void registra(const std::string& id, const std::string& nome, const std::string& segreto) {
        // rfind with position 0 tests for a prefix: it gives 0 when the reply starts with
        // new_user, whatever follows, and npos otherwise.
        ASSERT_EQ(bruno_
                      ->post("adduser.php",
                             {{"userid", id},
                              {"username", nome},
                              {"age", ""},
                              {"provincia", ""},
                              {"paese", ""}},
                             segreto)
                      .body.rfind("new_user", 0),
                  0u);
    }
    // A random request of Anna's (as her lobby sends it) or Bruno's.
    std::string richiesta(const std::string& id, const std::string& obiettivo = "505",
                          const std::string& variante = "1") {
        // The reply is "0" when the request is left waiting. When it meets a waiting request with
        // the same goal and variant, the reply is a list split by '#' whose first field is the
        // deck. Tests that need two separate requests therefore give them different goals and
        // variants.
        return bruno_
            ->post("createnotification.php",
                   {{"author", id},
                    {"date_game", "2024-05-01 10:00:00"},
                    {"variante", variante},
                    {"punteggio_obbiettivo", obiettivo}},
                   segreto_di(id))
            .body;
    }
    // Every id except p1 gets Bruno's secret, so a third player such as p3 must post with her own
    // secret and not through posta.
    const std::string& segreto_di(const std::string& id) const { return id == "p1" ? anna_ : s2_; }
    std::string posta(const std::string& script, const servertest::Fields& campi,
                      const std::string& id) {
        return bruno_->post(script, campi, segreto_di(id)).body;
    }
    // With invitation "1" the server lists the player's own waiting requests; the tests use "0"
    // for those of others that the player could take. Field 1 of an entry is the game's password.
    // The list is empty when nothing waits, so callers that read element 0 must have made a
    // request first.
    std::vector<std::string> propri(const std::string& id) {
        return split(posta("getallnotification.php", {{"userid", id}, {"invitation", "1"}}, id),
                     ';', false);
    }
    // The tests meet three answers: "0#qualcuno" while nobody has taken the request, "1#Anna#p1"
    // with the taker's name and id, and "2#-" once it is withdrawn.
    std::string accettazione(const std::string& password, const std::string& id) {
        return posta("getscore_multi.php", {{"check_accepted", "1"}, {"password", password}}, id);
    }

    // Frames with real time passing until `fatto` holds, for a bounded count.
    template <class Cond>
    bool finche(Cond fatto, int frames = 6000) {
        // The server is a separate process and needs real time, hence the sleep in each frame;
        // 6000 frames give it at least six seconds. The condition runs before each frame and once
        // more on return, so it is called again after it has first held. A condition with side
        // effects must still be true on that extra call.
        for (int i = 0; i < frames && !fatto(); ++i) {
            engine.step_frames(1);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return fatto();
    }
    bool al_tavolo() {
        return finche([&] { return engine.scene().name() == "level1"; });
    }

    void apri_inviti() {
        carica_menu();
        engine.step_seconds(0.6);
        trova("NotificationPanel").set_active(true);
        engine.step();
    }
    platform::SceneObject& ricevuti() {
        return trova("NotificationPanel")
            .get_component_in_children<content_notification_script>(true)
            ->object();
    }
    platform::SceneObject& inviati() {
        return *NetworkManager::instance->contentPanel_notification;
    }
    // Children are addressed by position, so these tests depend on the order inside a row: in a
    // received row 0 is the inviter's name and 3 the goal; in a sent row 0 is the sentence about
    // the opponent.
    static std::string testo(platform::SceneObject& riga, std::size_t figlio) {
        return riga.child(figlio)->get_component<platform::Text>()->text();
    }
    // In a received row button 1 accepts and 2 declines; in a sent row button 1 withdraws.
    static void tocca(platform::SceneObject& riga, std::size_t figlio) {
        riga.child(figlio)->get_component<platform::Button>()->click();
    }
    // Takes the first sent row without checking that there is one, so tests wait for child_count
    // first.
    Image_notification_item_multip_script& riga_inviata() {
        return *inviati().child(0)->get_component<Image_notification_item_multip_script>();
    }
    // Counts lines, not just presence, so that a test can tell an action done once from one
    // repeated by overlapping polls.
    static std::size_t righe_di_log(std::string_view frammento) {
        std::size_t n = 0;
        for (const std::string& l : platform::log::lines())
            if (l.find(frammento) != std::string::npos) ++n;
        return n;
    }

    // Members are destroyed in reverse order: first the client, then the server, and last the
    // database the server was started with.
    servertest::TestDatabase db_;
    std::unique_ptr<servertest::ServerProcess> server_;
    std::unique_ptr<servertest::Client> bruno_;
    std::string anna_;
    const std::string s2_ = servertest::secret_for("p2");
};

TEST_F(InvitiTest, AcceptingWithdrawsOwnInvitationsAndPlaysTheInvitersGameAtPositionOne) {
    ASSERT_EQ(richiesta("p1"), "0");
    // Bruno waits for another game, so the two requests stay apart.
    ASSERT_EQ(richiesta("p2", "1005", "2"), "0");
    const std::string sua = split(propri("p2")[0], ',', false)[1];
    // Set to false beforehand, so the check for true at the end can only pass if accepting the
    // invitation changed it.
    GameManager::burracoreale = false;
    apri_inviti();
    ASSERT_TRUE(
        finche([&] { return ricevuti().child_count() == 1 && inviati().child_count() == 1; }));
    platform::SceneObject& riga = *ricevuti().child(0);
    EXPECT_EQ(testo(riga, 0), "Bruno");
    EXPECT_EQ(testo(riga, 3), "1005");
    EXPECT_NE(testo(*inviati().child(0), 0).find("qualcuno"), std::string::npos);

    tocca(riga, 1);
    ASSERT_TRUE(al_tavolo());
    EXPECT_EQ(GameManager::enemy_user_id, "p2");
    EXPECT_EQ(GameManager::enemyname, "Bruno");
    // The player who accepts sits at position 1; the one whose invitation is taken sits at 2, as
    // the later tests check.
    EXPECT_EQ(GameManager::posizione_al_tavolo, 1);
    EXPECT_FALSE(GameManager::contro_computer);
    EXPECT_EQ(GameManager::numero_di_giocatori_totali, 2);
    EXPECT_EQ(GameManager::punteggio_finale_obbiettivo, 1005);
    // The server dealt Bruno's reale game, and the device plays it.
    EXPECT_TRUE(GameManager::burracoreale);
    EXPECT_EQ(common::dividi_deck_string(GameManager::deck_string).size(), 104u);
    // Anna's own request was withdrawn; Bruno's side learns who took his.
    EXPECT_TRUE(propri("p1").empty());
    EXPECT_EQ(accettazione(sua, "p2"), "1#Anna#p1");
    // Bruno downloads the deck under his own password and must get the same string, or the two
    // devices would play different cards.
    EXPECT_EQ(posta("scarica_mazzo.php", {{"password_game", sua}, {"numero_giocatori", "2"}}, "p2"),
              GameManager::deck_string);
}

TEST_F(InvitiTest, AnInvitationTakenByAnotherBeforeTheTapIsToldAndLeavesTheList) {
    registra("p3", "Carla", servertest::secret_for("p3"));
    ASSERT_EQ(richiesta("p2", "1005", "2"), "0");
    const std::string sua = split(propri("p2")[0], ',', false)[1];
    apri_inviti();
    ASSERT_TRUE(finche([&] { return ricevuti().child_count() == 1; }));
    // Carla accepts on the server while Anna's panel still shows the row, so the tap that follows
    // acts on an invitation already gone. The reply "p2" is the inviter's id.
    ASSERT_EQ(bruno_
                  ->post("acceptnotification.php",
                         {{"enemyname", "Bruno"}, {"author", "p3"}, {"password_game", sua}},
                         servertest::secret_for("p3"))
                  .body,
              "p2");
    tocca(*ricevuti().child(0), 1);
    platform::SceneObject& avviso = *trova("NotificationPanel").find_child("riquadro/avviso");
    ASSERT_TRUE(finche([&] { return avviso.active_self(); }));
    EXPECT_EQ(avviso.get_component<platform::Text>()->text(),
              platform::localisation().text("invito_non_disponibile"));
    // The poll goes on, and the invitation taken by Carla leaves the list.
    ASSERT_TRUE(finche([&] { return ricevuti().child_count() == 0; }));
    // The refused tap must leave Anna in the menu and not take her to a table.
    EXPECT_EQ(engine.scene().name(), menu::nome_scena);
}

TEST_F(InvitiTest, ATakenInvitationLaunchesOnceAtPositionTwoWithTheTakersId) {
    ASSERT_EQ(richiesta("p1", "1005", "1"), "0");
    apri_inviti();
    ASSERT_TRUE(finche([&] { return inviati().child_count() == 1; }));
    const std::string password = riga_inviata()._password;
    ASSERT_EQ(posta("acceptnotification.php",
                    {{"enemyname", "Anna"}, {"author", "p2"}, {"password_game", password}}, "p2"),
              "p1");
    // The log line shows that the device has read the "taken" answer, while the scene is still the
    // menu. This is the gap before the deck arrives, in which another poll could start a second
    // launch.
    ASSERT_TRUE(finche([&] { return righe_di_log("risultati accept: 1#") >= 1; }));
    ASSERT_EQ(engine.scene().name(), menu::nome_scena);
    EXPECT_NE(testo(*inviati().child(0), 0).find("Bruno"), std::string::npos);
    // Further answers of "1" (overlapping polls) while the download waits.
    riga_inviata().leggi_accettazione("1#Bruno#p2");
    riga_inviata().leggi_accettazione("1#Bruno#p2");
    ASSERT_TRUE(al_tavolo());
    // Three "1" answers were read, one from the server and two by hand, yet the deck is asked for
    // once.
    EXPECT_EQ(righe_di_log("scarica_mazzo1 per l'invito"), 1u);
    // The taker fetches the deck through another script, and both sides must hold the same one.
    EXPECT_EQ(GameManager::deck_string,
              posta("generate_deck.php", {{"password_game", password}, {"action", "1"}}, "p2"));
    EXPECT_EQ(GameManager::enemy_user_id, "p2");
    EXPECT_EQ(GameManager::enemyname, "Bruno");
    EXPECT_EQ(GameManager::posizione_al_tavolo, 2);
    EXPECT_EQ(GameManager::punteggio_finale_obbiettivo, 1005);
    EXPECT_FALSE(GameManager::contro_computer);
}

TEST_F(InvitiTest, DeclineAndWithdrawAndTheWayBack) {
    ASSERT_EQ(richiesta("p2", "1005", "2"), "0");
    ASSERT_EQ(richiesta("p1"), "0");
    const std::string sua = split(propri("p2")[0], ',', false)[1];
    const std::string mia = split(propri("p1")[0], ',', false)[1];
    apri_inviti();
    ASSERT_TRUE(
        finche([&] { return ricevuti().child_count() == 1 && inviati().child_count() == 1; }));

    // Declined: for Anna alone; Bruno's request still waits for others.
    tocca(*ricevuti().child(0), 2);
    engine.step();
    // The row goes at once, before the server has confirmed, which is why the server's side is
    // waited for separately.
    EXPECT_EQ(ricevuti().child_count(), 0u);
    ASSERT_TRUE(finche([&] {
        return posta("getallnotification.php", {{"userid", "p1"}, {"invitation", "0"}}, "p1")
            .empty();
    }));
    // A decline hides the request from p1 only; to its owner it still reads as untaken.
    EXPECT_EQ(accettazione(sua, "p2"), "0#qualcuno");

    // Withdrawn by its row.
    tocca(*inviati().child(0), 1);
    engine.step();
    EXPECT_EQ(inviati().child_count(), 0u);
    // Unlike a decline, a withdrawal ends the request itself, so its state turns to "2#-".
    ASSERT_TRUE(finche([&] { return accettazione(mia, "p1") == "2#-"; }));

    // The way back withdraws every row still shown.
    ASSERT_EQ(richiesta("p1"), "0");
    const std::string altra = split(propri("p1")[0], ',', false)[1];
    ASSERT_TRUE(finche([&] { return inviati().child_count() == 1; }));
    trova("NotificationPanel")
        .find_child("riquadro/BackButton")
        ->get_component<platform::Button>()
        ->click();
    engine.step();
    EXPECT_FALSE(trova("NotificationPanel").active_self());
    EXPECT_TRUE(trova("MainMenupanel").active_self());
    EXPECT_EQ(inviati().child_count(), 0u);
    // Clearing the rows on screen is not enough: the request must also end on the server, or
    // someone could still take it after Anna has left the panel.
    ASSERT_TRUE(finche([&] { return accettazione(altra, "p1") == "2#-"; }));
}

TEST_F(InvitiTest, APauseWithdrawsTheSentInvitationsAndTheRowsGoWithTheNextList) {
    ASSERT_EQ(richiesta("p1"), "0");
    const std::string mia = split(propri("p1")[0], ',', false)[1];
    apri_inviti();
    ASSERT_TRUE(finche([&] { return inviati().child_count() == 1; }));
    // No frame runs between pausing and resuming, so the row checked next has had no chance to be
    // refreshed by a poll.
    engine.set_paused(true);
    engine.set_paused(false);
    // The row stays until the list's next reply no longer names it.
    EXPECT_EQ(inviati().child_count(), 1u);
    ASSERT_TRUE(finche([&] { return accettazione(mia, "p1") == "2#-"; }));
    ASSERT_TRUE(finche([&] { return inviati().child_count() == 0; }));
    EXPECT_EQ(righe_di_log("delete notification completed!"), 2u);
    EXPECT_EQ(engine.scene().name(), menu::nome_scena);
}

TEST_F(InvitiTest, AnUntakenRandomRequestBecomesAComputerMatchOnceWithdrawn) {
    ASSERT_EQ(richiesta("p1"), "0");
    const std::string mia = split(propri("p1")[0], ',', false)[1];
    apri_inviti();
    ASSERT_TRUE(al_tavolo());
    EXPECT_TRUE(GameManager::contro_computer);
    // Four untaken answers are read before the game gives up waiting and seats the computer.
    EXPECT_EQ(righe_di_log("risultati accept: 0#qualcuno"), 4u);
    // The request must be withdrawn before the computer match; otherwise another player could join
    // a game Anna is no longer waiting for.
    EXPECT_EQ(accettazione(mia, "p1"), "2#-");
    // Nobody can take it any more.
    EXPECT_EQ(posta("getallnotification.php", {{"userid", "p2"}, {"invitation", "0"}}, "p2"), "");
}

TEST_F(InvitiTest, APairingJustBeforeTheFallbackPlaysOnlineNotTheComputer) {
    ASSERT_EQ(richiesta("p1"), "0");
    apri_inviti();
    // At a count of 3 the next untaken answer is the fourth, the one that starts the fallback to
    // the computer.
    ASSERT_TRUE(
        finche([&] { return inviati().child_count() == 1 && riga_inviata().contatore == 3; }));
    // Bruno's request pairs with Anna's; a waiting answer sent before it
    // arrives only now, the fourth.
    const auto coppia = split(richiesta("p2"), '#', false);
    ASSERT_GE(coppia.size(), 4u);
    // This late answer says "untaken" although the server has just paired the two requests. The
    // fallback must notice the pairing and launch the online game, with the same deck Bruno
    // received in coppia[0].
    riga_inviata().leggi_accettazione("0#qualcuno");
    ASSERT_TRUE(al_tavolo());
    EXPECT_FALSE(GameManager::contro_computer);
    EXPECT_EQ(GameManager::enemy_user_id, "p2");
    EXPECT_EQ(GameManager::posizione_al_tavolo, 2);
    EXPECT_EQ(GameManager::deck_string, coppia[0]);
    EXPECT_EQ(righe_di_log("cerchiamo un bot"), 0u);
}

// Bruno's pushes, as his device's stand-in fetches them.
std::string pushes_di_bruno(servertest::Client& c, const std::string& segreto) {
    // Fetching also empties the queue: pushes already read do not come back, so an empty reply
    // later in a test means that nothing new was sent.
    return c.post("push_desktop.php", {{"action", "fetch"}, {"myid", "p2"}}, segreto).body;
}

TEST_F(InvitiTest, AChallengePushNamesTheRoomTheInviterIsIn) {
    carica_menu();
    engine.step_seconds(0.6);
    // Before the lobby was ever shown: nothing is sent, the invitations show.
    confirm_play_script::apri_sfida("p2", "Bruno");
    engine.step();
    platform::SceneObject& conferma = trova("confirmplay_panel");
    ASSERT_TRUE(conferma.active_self());
    EXPECT_EQ(conferma.child(3)->get_component<platform::Text>()->text(), "Bruno");
    auto* cp = conferma.get_component<confirm_play_script>();
    // With no lobby shown yet there is no room to name, so confirming opens the invitations panel.
    // It is hidden again below, before the part that does send.
    cp->sendmessage();
    engine.step();
    EXPECT_TRUE(trova("NotificationPanel").active_self());
    trova("NotificationPanel").set_active(false);

    multiplayerPanel_script& lobby =
        *trova("MultiPlayerPanel").get_component<multiplayerPanel_script>();
    lobby.object().set_active(true);
    engine.step();
    struct caso {
        int opzione_4;  // -1: the first 2-seat room
        std::string atteso;
    };
    // The first case leaves the dropdowns as they are. The second picks option 1 of the 4-seat
    // list, its second room, which is announced as Room: 5.
    for (const caso& c : {caso{-1, "Anna invited you to a 2-player table Room: 1"},
                          caso{1, "Anna invited you to a 4-player table Room: 5"}}) {
        if (c.opzione_4 >= 0) lobby.myDropdown_stanze_4_players->set_value(c.opzione_4);
        confirm_play_script::apri_sfida("p2", "Bruno");
        engine.step();
        cp->sendmessage();
        std::string arrivate;
        ASSERT_TRUE(finche([&] {
            // A fetch removes what it returns, and finche calls the condition once more after it
            // holds. Appending keeps the push through that extra, empty fetch; assigning would
            // lose it.
            arrivate += pushes_di_bruno(*bruno_, s2_);
            return !arrivate.empty();
        }));
        // Each fetched push starts with the sender's id and a tab, so this checks who sent it as
        // well as what it says.
        EXPECT_EQ(arrivate.rfind("p1\t", 0), 0u) << arrivate;
        EXPECT_NE(arrivate.find(c.atteso), std::string::npos) << arrivate;
        EXPECT_NE(arrivate.find("Karmalto"), std::string::npos);
        EXPECT_TRUE(lobby.object().active_self());
        // The confirmation, then the panel closes by itself.
        platform::SceneObject& etichetta = *conferma.find_child("notification_label");
        ASSERT_TRUE(finche([&] { return etichetta.active_self(); }));
        EXPECT_NE(etichetta.get_component_in_children<platform::Text>()->text().find("Bruno\n"),
                  std::string::npos);
        // The label shows for a while before the panel closes; 3.1 seconds of engine time must be
        // enough for that.
        engine.step_seconds(3.1);
        EXPECT_FALSE(conferma.active_self());
    }
    // From the list of players for a 4-seat table nothing is sent.
    confirm_play_script::apri_sfida("p2", "Bruno", /*quattro=*/true);
    engine.step();
    cp->sendmessage();
    engine.step_seconds(1);
    // The pushes of both cases above were already fetched, so an empty reply proves that this
    // third confirmation sent none.
    EXPECT_EQ(pushes_di_bruno(*bruno_, s2_), "");
}

TEST_F(InvitiTest, AChallengeReceivedShowsItsSentenceInTheMenuAndOpensTheLobby) {
    carica_menu();
    engine.step_seconds(0.6);
    // The payload is built by the functions the sender's device uses, so the test covers writing
    // and reading together. Rooms count from 0 in code and from 1 on screen: the 4 passed here is
    // told as Room: 5 and comes back below as stanza_in_uso 4.
    const std::string payload =
        servizio_push::contenuto_notifica(confirm_play_script::invitation_push("Bruno", 4, "p1"));
    ASSERT_EQ(posta("push_desktop.php",
                    {{"action", "send"}, {"myid", "p2"}, {"to", "p1"}, {"payload", payload}}, "p2"),
              "ok");
    platform::SceneObject& striscia = *trova("avviso_invito").find_child("striscia");
    ASSERT_TRUE(finche([&] { return striscia.active_self(); }));
    // The strip speaks the receiving device's language, so the expected sentence depends on the
    // current setting.
    const std::string atteso = platform::localisation().language() == platform::Language::italian
                                   ? "Bruno ti ha invitato in un tavolo da 4 giocatori Room: 5"
                                   : "Bruno invited you to a 4-player table Room: 5";
    EXPECT_EQ(striscia.get_component_in_children<platform::Text>()->text(), atteso);
    // One tap both hides the strip and opens the lobby on the room that was named.
    striscia.get_component<platform::Button>()->click();
    engine.step();
    EXPECT_FALSE(striscia.active_self());
    EXPECT_TRUE(trova("MultiPlayerPanel").active_self());
    // On the room the push named: room 5 is the second of the 4-seat rooms.
    EXPECT_EQ(trova("MultiPlayerPanel").get_component<multiplayerPanel_script>()->stanza_in_uso, 4);

    // Other pushes, and payloads that are not a challenge's, show nothing.
    for (const std::string& p :
         {std::string("{\"contents\":{\"en\":\"hello\"}}"), std::string("not json"),
          std::string("{\"contents\":{\"en\":\"Room: 1")}) {
        // The last payload contains "Room: 1" but is cut off before its JSON ends. Finding the
        // words is not enough; the payload must parse before a sentence is made from it.
        EXPECT_FALSE(avviso_invito::frase_sfida(p, "it")) << p;
    }
    // The language is passed in, not read from the settings, so the same payload also yields
    // Portuguese whatever the device is set to.
    EXPECT_EQ(avviso_invito::frase_sfida(payload, "pt"),
              "Bruno convidou você para uma mesa de 4 jogadores Room: 5");
}

}  // namespace
}  // namespace lobby_test
