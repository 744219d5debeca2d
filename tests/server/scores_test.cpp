// High scores, online results, error reports and the desktop pushes.
#include "tests/server/server_fixture.h"

namespace servertest {
namespace {

class ScoresTest : public ServerTest {};

TEST_P(ScoresTest, HighScoresAreRankedRecordsOfFourFields) {
    register_player("p1", "Anna");
    EXPECT_EQ(ok("addscore.php?", {{"name", "Anna"},
                                   {"date", "01/05/2024 10:00:00"},
                                   {"score", "40"},
                                   {"enemyname", "Bot"},
                                   {"punti_nord", "300"},
                                   {"punti_sud", "600"}}),
              "record");
    // Comma, semicolon and # are separators in the server's replies, so the name must lose them:
    // "Zeno, the #1;" is listed as "Zeno the 1". No player is registered under it.
    ok("addscore.php?", {{"name", "Zeno, the #1;"},
                         {"date", "02/05/2024"},
                         {"score", "90"},
                         {"punti_nord", "1"},
                         {"punti_sud", "2"}});
    // A score that is not a number is refused, and the count of two records below shows that
    // nothing was stored for it.
    EXPECT_EQ(post("addscore.php?", {{"name", "X"}, {"score", "lots"}}).status, 400);
    auto records = split(ok("displayscore.php", {{"version", "87"}}), ';', false);
    ASSERT_EQ(records.size(), 2u);
    // The fields are name, score, date and player id. Zeno's 90 ranks before Anna's 40 although it
    // was posted later, and a name without a registered player has "-" for its id.
    EXPECT_EQ(split(records[0], ',', false),
              (std::vector<std::string>{"Zeno the 1", "90", "02/05/2024", "-"}));
    EXPECT_EQ(split(records[1], ',', false),
              (std::vector<std::string>{"Anna", "40", "01/05/2024 10:00:00", "p1"}));
    // The post moved Anna's ranking points.
    auto users = split(client_->get("getusers_v2020.php?name=Anna").body, ',', false);
    EXPECT_EQ(split(users[0], ';', false)[4], "40");
}

// The order of the steps matters: both players ask for a game, the second reply brings the
// password, the deck is dealt with it, and only then is the score posted. Bruno alone posts, yet
// both players must find the result.
TEST_P(ScoresTest, AFinishedMatchBecomesAnOnlineResultOnceScoresArePosted) {
    register_player("p1", "Anna");
    register_player("p2", "Bruno");
    // Both requests use the same date_game; the password is the second piece, between # signs, of
    // the reply to p2.
    ok("createnotification.php", {{"author", "p1"}, {"date_game", "x"}});
    std::string password =
        split(ok("createnotification.php", {{"author", "p2"}, {"date_game", "x"}}), '#', false)[1];
    ok("generate_deck.php", {{"password_game", password}, {"action", "5"}, {"players", "2"}});
    ok("addscore.php?", {{"name", "Bruno"},
                         {"date", "d"},
                         {"score", "10"},
                         {"enemyname", "Anna"},
                         {"punti_nord", "480"},
                         {"punti_sud", "1020"}});
    auto records =
        split(ok("getscore_multi.php", {{"check_accepted", "0"}, {"author", "p2"}}), ',', false);
    ASSERT_EQ(records.size(), 1u);
    auto f = split(records[0], ';', false);
    ASSERT_EQ(f.size(), 6u);
    // The record comes back as Bruno posted it: 480 for north, the opponent's name, 1020 for
    // south.
    EXPECT_EQ(f[1], "480");
    EXPECT_EQ(f[2], "Anna");
    EXPECT_EQ(f[3], "1020");
    EXPECT_EQ(f[5], "3");
    auto other =
        split(ok("getscore_multi.php", {{"check_accepted", "0"}, {"author", "p1"}}), ',', false);
    ASSERT_EQ(other.size(), 1u);
    // The last field depends on who asks: for the same match p2 reads 3 and p1 reads 2.
    EXPECT_EQ(split(other[0], ';', false)[5], "2");
}

// p1 is not registered here, so the report is accepted with the secret alone; the same report
// without it gets 403.
TEST_P(ScoresTest, ErrorReportsNeedTheirSendersSecret) {
    Fields report = {{"author_id", "p1"},
                     {"numero_giocatori", "2"},
                     {"date_game", "2024-05-01 10:00:00"},
                     {"azione", "burraco errore notif scarto"}};
    EXPECT_EQ(ok("mandare_email.php", report, secret_for("p1")), "ok");
    EXPECT_EQ(post("mandare_email.php", report).status, 403);
}

TEST_P(ScoresTest, PushesWaitForTheirReceiverAndAreHandedOutOnce) {
    std::string s1 = secret_for("p1"), s2 = secret_for("p2");
    std::string payload =
        R"({"headings":{"en":"Karmalto"},"contents":{"en":"Anna invited you Room: 1"}})";
    EXPECT_EQ(ok("push_desktop.php",
                 {{"action", "send"}, {"myid", "p1"}, {"to", "p2"}, {"payload", payload}}, s1),
              "ok");
    // p1's secret does not open p2's pushes. The refused fetch must not use up the push either,
    // since the next fetch still expects it.
    EXPECT_EQ(post("push_desktop.php", {{"action", "fetch"}, {"myid", "p2"}}, s1).status, 403);
    // A line holds the sender's id, two more fields about the sender and the payload, parted by
    // tabs. p1 never registered, so the two middle fields are empty and three tabs stand in a row.
    EXPECT_EQ(ok("push_desktop.php", {{"action", "fetch"}, {"myid", "p2"}}, s2),
              "p1\t\t\t" + payload + "\n");
    // The fetch before this one emptied the queue, so the reply is 200 with an empty body.
    EXPECT_EQ(ok("push_desktop.php", {{"action", "fetch"}, {"myid", "p2"}}, s2), "");
    // A receiver's id with path characters is refused, even though the sender's secret is right.
    EXPECT_EQ(post("push_desktop.php",
                   {{"action", "send"}, {"myid", "p1"}, {"to", "../p2"}, {"payload", "x"}}, s1)
                  .status,
              400);
    // A newline ends each push in the fetch reply, so a payload with one inside would read as two
    // pushes.
    EXPECT_EQ(post("push_desktop.php",
                   {{"action", "send"}, {"myid", "p1"}, {"to", "p2"}, {"payload", "a\nb"}}, s1)
                  .status,
              400);
}

TEST_P(ScoresTest, AFetchedPushNamesItsSenderAsTheServerKnowsIt) {
    register_player("p1", "Anna");
    std::string s1 = secret_for("p1"), s2 = secret_for("p2");
    auto users = split(client_->get("getusers_v2020.php?name=Anna").body, ',', false);
    // Field 2 of the user record is the id that the fetch must report. at() throws if the search
    // found nobody, so the test fails there instead of reading past the end.
    const std::string dbid = split(users.at(0), ';', false).at(2);
    // The payload claims another sender; the fetch tells the real one first.
    std::string payload = "{\"headings\":{\"en\":\"Bruno\"},\"data\":{\"id_sender\":\"999\"}}\tx";
    ok("push_desktop.php", {{"action", "send"}, {"myid", "p1"}, {"to", "p2"}, {"payload", payload}},
       s1);
    // Now that p1 is registered, the two middle fields are filled from its record, not from the
    // "Bruno" and "999" in the payload. The payload's own tab comes back unchanged, so a reader
    // may split only at the first three tabs.
    EXPECT_EQ(ok("push_desktop.php", {{"action", "fetch"}, {"myid", "p2"}}, s2),
              "p1\t" + dbid + "\tAnna\t" + payload + "\n");
}

SERVER_TEST_ON_ENGINES(ScoresTest);

}  // namespace
}  // namespace servertest
