// The three score lists: the local history from the settings store, the
// online results and the high scores from the real game server.
#include <gtest/gtest.h>

#include "lobby/Content_score_script.h"
#include "lobby/Image_score_script.h"
#include "lobby/content_hs_script.h"
#include "lobby/liste_punteggi.h"
#include "platform/image.h"
#include "platform/log.h"
#include "platform/png.h"
#include "platform/text.h"
#include "rules/storico_punteggi.h"
#include "tests/lobby/social_fixture.h"

namespace social_test {
namespace {

// A destroyed row can still stand among Content's children, so it is skipped here, or a cleared
// list would count its old rows. The pointers belong to the scene: take the list afresh after
// anything that may redraw it.
std::vector<SceneObject*> righe(SceneObject& lista) {
    std::vector<SceneObject*> out;
    for (const auto& r : lista.find_child("Content")->children())
        if (!r->destroyed()) out.push_back(r.get());
    return out;
}

// "<off>" keeps a missing or inactive part apart from an active one whose text is empty; the
// broken history record below depends on that difference. An active part must carry a Text
// component.
std::string testo(SceneObject& riga, const char* parte) {
    SceneObject* o = riga.find_descendant(parte);
    return o != nullptr && o->active_self() ? o->get_component<platform::Text>()->text() : "<off>";
}

// Reads the part's own flag and not its parents', so a mark can count as lit inside a hidden
// panel. The part must exist, as the result of the search is used unchecked.
bool acceso(SceneObject& riga, const char* parte) {
    return riga.find_descendant(parte)->active_self();
}

TEST(RisultatiOnline, NewFinishedMatchesGoInFrontOnceAndOthersOnlyAskForARedraw) {
    // Commas part the records and semicolons the fields. The sixth field is the state: 3 in a and
    // b, 2 in c, which is why c is dropped when it comes in a reply.
    const std::string a = "1;480;Anna;1020;d1;3", b = "2;100;Bruno;-1;d2;3", c = "3;0;Carla;0;d3;2";
    struct Caso {
        const char* nome;
        std::string memorizzati, risposta, attesi;
        bool need_update;
    } casi[] = {
        {"nothing new", a, a, a, false},
        {"two new: the last stands first", "", a + "," + b, b + "," + a, true},
        {"repeated in one reply: stored once", "", a + "," + a, a, true},
        {"a state other than 3 is not kept", a, a + "," + c, a, true},
        {"a short record is not kept", "", "4;1;X", "", true},
        {"a stored record that the server forgot stays", a + "," + b, b, a + "," + b, false},
    };
    // The cases share the two checks below, so each check prints the case's name to tell which one
    // failed.
    for (const Caso& k : casi) {
        const social::esito_risultati e = social::unisci_risultati(k.memorizzati, k.risposta);
        EXPECT_EQ(e.memorizzati, k.attesi) << k.nome;
        // The flag does not mean that the stored text changed. With a stored and "a,c" in the
        // reply the text stays a, yet c is not in the store and a redraw is asked for. A reply
        // holding just b, already stored, asks for none.
        EXPECT_EQ(e.need_update, k.need_update) << k.nome;
    }
}

TEST(Record, RanksFollowTheReplyAndOnlyRealPlayerIdsAskForAPicture) {
    // Five pieces give three records: the empty one between the two semicolons and "rotto", which
    // has a single field, are dropped. Ranks count the kept records, so Zeno, Anna and Ugo get 1,
    // 2 and 3.
    const auto r =
        social::leggi_record("Zeno,90,02/05/2024,-;;Anna,40,01/05,p1;rotto;Ugo,7,d,../x;");
    ASSERT_EQ(r.size(), 3u);
    EXPECT_EQ(r[0].posizione, 1);
    // The "-" sent in place of an id is read as no id.
    EXPECT_EQ(r[0].id_giocatore, "");
    EXPECT_EQ(r[1].nome, "Anna");
    EXPECT_EQ(r[1].id_giocatore, "p1");
    EXPECT_EQ(r[1].posizione, 2);
    // "../x" is no plain id either. The record itself stays in the table, and just its id is
    // emptied, so that no picture is requested under such a name.
    EXPECT_EQ(r[2].id_giocatore, "");
}

TEST_F(SocialTest, TheLocalHistoryShowsEveryMatchWithItsMarksAndNames) {
    platform::settings().set_string("PlayerName", "Mario");
    // The first opponent's name holds a comma and a "#", which must come back unharmed although
    // the history is one string cut up by separators. The piece added at the end is too short to
    // be a match.
    const std::string storico =
        rules::local_history_record(1020, 480, "01/05/2024 10:00", {"Anna, la #1"}) +
        rules::local_history_record(300, 510, "02/05/2024 11:00", {"Nord", "Est", "Ovest"}) +
        rules::local_history_record(200, 200, "03/05/2024 12:00", {"Pari"}) + ";1,2,3,4,5";
    // Stored before the menu loads, so the history is in place whenever the list first reads it.
    platform::settings().set_string(rules::chiave_storico, storico);
    carica_menu();
    engine.step();
    tocca("punteggi_btn");
    SceneObject& lista = trova("lista_locale");
    std::vector<SceneObject*> r = righe(lista);
    // Three whole matches and the broken piece make four rows. The test stops here on another
    // count, because the rows are indexed below.
    ASSERT_EQ(r.size(), 4u);

    EXPECT_EQ(testo(*r[0], "_myname"), "Mario");
    EXPECT_EQ(testo(*r[0], "_enemyname"), "Anna, la #1");
    EXPECT_EQ(testo(*r[0], "_punti_sud"), "1020");
    EXPECT_EQ(testo(*r[0], "_punti_nord"), "480");
    EXPECT_EQ(testo(*r[0], "dateText"), "01/05/2024 10:00");
    // The mark goes to the higher score: 1020 against 480 lights the player's own, and 300 against
    // 510 in the next row lights the other side's.
    EXPECT_TRUE(acceso(*r[0], "myscoreLabel"));
    EXPECT_FALSE(acceso(*r[0], "enemyscorelabel"));

    // A match with three other names uses the four seat labels in place of the pair _myname and
    // _enemyname, so the pair's label must be off here.
    EXPECT_EQ(testo(*r[1], "_myname"), "<off>");
    EXPECT_EQ(testo(*r[1], "_sudname"), "Mario");
    EXPECT_EQ(testo(*r[1], "_nordname"), "Nord");
    EXPECT_EQ(testo(*r[1], "_estname"), "Est");
    EXPECT_EQ(testo(*r[1], "_ovestname"), "Ovest");
    EXPECT_TRUE(acceso(*r[1], "enemyscorelabel"));
    EXPECT_FALSE(acceso(*r[1], "myscoreLabel"));

    // Equal scores move no mark; a broken record is a row with nothing in it.
    EXPECT_FALSE(acceso(*r[2], "myscoreLabel"));
    EXPECT_FALSE(acceso(*r[2], "enemyscorelabel"));
    // An empty text and not "<off>": the score part is active in the broken row but has nothing
    // written in it.
    EXPECT_EQ(testo(*r[3], "_punti_sud"), "");

    // Shown again, the history is listed once.
    trova("scorepanel").set_active(false);
    // The panel is shown twice with no frame between, so a fill that added to rows still waiting
    // to be removed would end above four.
    trova("scorepanel").set_active(true);
    trova("scorepanel").set_active(false);
    trova("scorepanel").set_active(true);
    engine.step();
    EXPECT_EQ(righe(lista).size(), 4u);

    tocca("delete_score");
    EXPECT_TRUE(righe(lista).empty());
    // The default "x" would come back if the key were gone. Getting "" shows that clearing leaves
    // the key in place with an empty history.
    EXPECT_EQ(platform::settings().get_string(rules::chiave_storico, "x"), "");
}

TEST_F(SocialTest, AScoreStillToComeShowsItsHourglassBesideTheOtherSidesMark) {
    carica_menu();
    engine.step();
    tocca("punteggi_btn");
    // The live list's script is fetched for its prefab and its content panel, so the rows built
    // below are the same kind as the real ones.
    auto* storico = trova("lista_locale").get_component_in_children<Content_score_script>();
    ASSERT_NE(storico, nullptr);
    struct Caso {
        const char* mio;
        const char* altro;
        bool mio_segno, altro_segno, clessidra_mia, clessidra_altra;
    } casi[] = {
        {"500", "-1", true, false, false, true},
        {"-1", "500", false, true, true, false},
        {"-1", "-1", false, false, false, false},
        {"abc", "10", false, false, false, false},
    };
    // -1 stands for a score still to come. Its side gets the hourglass and the other side the
    // mark, but only when the other score is there: with -1 on both sides, or a text that is no
    // number, nothing is lit.
    for (const Caso& k : casi) {
        // Each case gets a new row, so no mark or hourglass set by the case before can carry over.
        SceneObject& riga = platform::instantiate(*storico->prefab, *storico->contentPanel);
        riga.get_component<Image_score_script>()->Setup(k.mio, k.altro, "d", "X");
        EXPECT_EQ(acceso(riga, "myscoreLabel"), k.mio_segno) << k.mio << " " << k.altro;
        EXPECT_EQ(acceso(riga, "enemyscorelabel"), k.altro_segno) << k.mio << " " << k.altro;
        EXPECT_EQ(acceso(riga, "clessidra_sud_nord"), k.clessidra_mia) << k.mio << " " << k.altro;
        EXPECT_EQ(acceso(riga, "clessidra_est_ovest"), k.clessidra_altra)
            << k.mio << " " << k.altro;
        // This test sets no PlayerName, and the row then calls the player "Tu".
        EXPECT_EQ(testo(riga, "_myname"), "Tu");
    }
}

TEST_F(SocialTest, TheOnlineResultsComeFromTheServerAndAreKeptOnTheDevice) {
    registra_io("Bruno");
    registra("altro", "Anna");
    // The player's own secret exists only after registra_io, so the order of these lines matters.
    const std::string s_altro = segreto_di("altro"), s_mio = *server_gioco::segreto();
    // A finished match: both post their scores.
    auto partita = [&](const std::string& mio, const std::string& suo, bool anche_io) {
        posta("createnotification.php", {{"author", "altro"}, {"date_game", "x"}}, s_altro);
        const std::string r =
            posta("createnotification.php", {{"author", mio_id}, {"date_game", "x"}}, s_mio);
        // The reply to the second post is cut at "#", and its second piece is the password that
        // names the match in the next request. A reply without that piece throws here.
        const std::string password = servertest::split(r, '#', false).at(1);
        posta("generate_deck.php", {{"password_game", password}, {"action", "5"}, {"players", "2"}},
              s_mio);
        // One post carries the points of both sides. The player's go in punti_sud and the
        // opponent's in punti_nord, which is how 1020 and 480 reach the row's labels of the same
        // names.
        if (anche_io)
            posta("addscore.php?",
                  {{"name", "Bruno"},
                   {"date", "d"},
                   {"score", "10"},
                   {"enemyname", "Anna"},
                   {"punti_nord", suo},
                   {"punti_sud", mio}},
                  s_mio);
    };
    partita("1020", "480", true);

    carica_menu();
    engine.step();
    tocca("punteggi_btn");
    tocca("scheda_online");
    SceneObject& lista = trova("lista_online");
    // The row appears only once the reply has been applied, so the test polls for it, then lets
    // the remaining requests finish before reading the row.
    ASSERT_TRUE(finche([&] { return righe(lista).size() == 1; }));
    attendi_risposte();
    SceneObject* riga = righe(lista)[0];
    EXPECT_EQ(testo(*riga, "_myname"), "Bruno");
    EXPECT_EQ(testo(*riga, "_enemyname"), "Anna");
    EXPECT_EQ(testo(*riga, "_punti_sud"), "1020");
    EXPECT_EQ(testo(*riga, "_punti_nord"), "480");
    EXPECT_TRUE(acceso(*riga, "myscoreLabel"));
    const std::string kept = platform::settings().get_string("Scores_multi");
    EXPECT_EQ(servertest::split(kept, ',', false).size(), 1u);

    // The same reply again redraws nothing; only one request waits at a time.
    const std::uint64_t prima = riga->id();
    // Just over five seconds of game time brings the list to its next request.
    engine.step_seconds(5.1);
    attendi_risposte();
    ASSERT_EQ(righe(lista).size(), 1u);
    // A count of one would also hold for a row destroyed and built again; the same id proves that
    // the row was left alone.
    EXPECT_EQ(righe(lista)[0]->id(), prima);

    // A match whose result has no scores of this player is shown by nothing.
    partita("0", "0", false);
    engine.step_seconds(5.1);
    attendi_risposte();
    EXPECT_EQ(righe(lista).size(), 1u);
    EXPECT_EQ(platform::settings().get_string("Scores_multi"), kept);

    // After the clear button the next request stores the finished match again.
    tocca("delete_score");
    EXPECT_TRUE(righe(lista).empty());
    engine.step_seconds(5.1);
    // With the store emptied, the match in the reply counts as new again, so it is stored and
    // drawn, and the text ends equal to the one kept before.
    ASSERT_TRUE(finche([&] { return righe(lista).size() == 1; }));
    EXPECT_EQ(platform::settings().get_string("Scores_multi"), kept);

    // Hidden, the list asks no more.
    auto richieste = [] {
        int n = 0;
        // Requests are counted by their lines in the log; rfind with position 0 matches only at
        // the start of a line.
        for (const std::string& l : platform::log::lines())
            n += l.rfind("author: results of this player", 0) == 0 ? 1 : 0;
        return n;
    };
    trova("scorepanel").set_active(false);
    // Taken after the panel is hidden, so requests made earlier are already in the count. The 11
    // seconds that follow are long enough for two more.
    const int prima_di_chiudere = richieste();
    engine.step_seconds(11);
    EXPECT_EQ(richieste(), prima_di_chiudere);
}

TEST_F(SocialTest, TheHighScoresAreListedOnceWithRanksBadgesAndPictures) {
    registra("anna", "Anna");
    const std::string s_anna = segreto_di("anna");
    posta("addscore.php?",
          {{"name", "Anna"},
           {"date", "01/05/2024"},
           {"score", "40001"},
           {"punti_nord", "1"},
           {"punti_sud", "2"}},
          s_anna);
    // Sent with Anna's secret but under the name Zeno, which gives the table an entry that belongs
    // to no registered player.
    posta("addscore.php?",
          {{"name", "Zeno"},
           {"date", "02/05/2024"},
           {"score", "35"},
           {"punti_nord", "1"},
           {"punti_sud", "2"}},
          s_anna);
    // Anna's picture on the server.
    platform::Picture foto;
    foto.width = foto.height = 8;
    // Four bytes for each of the 64 pixels. The width of 8 is what the avatar is recognised by
    // further down.
    foto.rgba.assign(8 * 8 * 4, 200);
    const std::vector<std::uint8_t> png = platform::png::encode(foto);
    // The multipart body is written by hand: its "--xx" lines must agree with the boundary named
    // in the post, and the blank line ends the part's headers.
    const std::string corpo =
        "--xx\r\nContent-Disposition: form-data; name=\"upload\"; filename=\"anna.png\"\r\n"
        "Content-Type: image/png\r\n\r\n" +
        std::string(png.begin(), png.end()) + "\r\n--xx--\r\n";
    ASSERT_EQ(altri_->post_raw("upload_file.php", corpo, "multipart/form-data; boundary=xx", s_anna)
                  .status,
              200);

    carica_menu();
    engine.step();
    tocca("record_btn");
    EXPECT_TRUE(trova("wait_banner").active_self());
    // A second call while the first waits still lists the table once.
    trova("lista_record").get_component_in_children<content_hs_script>()->carica_punteggi();
    SceneObject& lista = trova("lista_record");
    ASSERT_TRUE(finche([&] { return righe(lista).size() == 2; }));
    attendi_risposte();
    // Counted again once nothing is in flight, because the reply to the second call could still
    // add its rows after the first had filled the list.
    ASSERT_EQ(righe(lista).size(), 2u);
    EXPECT_FALSE(trova("wait_banner").active_self());
    SceneObject& prima = *righe(lista)[0];
    EXPECT_EQ(testo(prima, "_index"), "1");
    EXPECT_EQ(testo(prima, "mynameLabel"), "Anna");
    EXPECT_EQ(testo(prima, "scoreText"), "40001");
    EXPECT_EQ(prima.find_descendant("animale_img")->get_component<platform::Image>()->picture->name,
              "animali/tigre");
    EXPECT_TRUE(prima.find_descendant("cornice_avatar")->active_self());
    EXPECT_EQ(prima.find_descendant("avatar")->get_component<platform::Image>()->picture->width, 8);
    SceneObject& seconda = *righe(lista)[1];
    EXPECT_EQ(testo(seconda, "_index"), "2");
    // Zeno is no registered player: no picture is asked for.
    EXPECT_FALSE(seconda.find_descendant("cornice_avatar")->active_self());

    // The score panel's button opens the table over it, loaded once more.
    trova("HSpanel").set_active(false);
    tocca("punteggi_btn");
    tocca("hs_btn");
    EXPECT_TRUE(trova("HSpanel").active_self());
    attendi_risposte();
    // Opening the table again loads it again, and the new rows replace the old ones.
    EXPECT_EQ(righe(lista).size(), 2u);
    // The button is looked up inside HSpanel and tapped by position, so the tap must reach the
    // table lying over the score panel; closing it leaves that panel open.
    engine.input().tap(trova("HSpanel").find_descendant("chiudi")->rect().world_position());
    engine.step();
    EXPECT_FALSE(trova("HSpanel").active_self());
    EXPECT_TRUE(trova("scorepanel").active_self());
}

}  // namespace
}  // namespace social_test
