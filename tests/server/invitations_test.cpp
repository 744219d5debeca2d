// The random opponent, the invitation lists, acceptance, withdrawal and the
// deck download that waits for a deal.
#include "tests/server/server_fixture.h"

namespace servertest {
namespace {

// The fixture's helpers cover the three views of an invitation that the tests compare:
// random_request opens or pairs one, invitations reads a player's lists, and acceptance asks for
// its state by password. The state reads "0#qualcuno" while it waits, "1#name#id" once somebody
// took it, and "2#-" when it is done or withdrawn.
class InvitationsTest : public ServerTest {
  protected:
    // The last test sits through a download whose deal never comes, so a larger value here
    // lengthens the run.
    std::vector<std::string> server_args() override { return {"--deck-wait", "600"}; }
    // The request names neither target nor variant, so tests that use this helper get the default
    // game. The reply is "0" when the request has to wait, and a record separated by # when it
    // pairs at once.
    std::string random_request(const std::string& id) {
        return ok("createnotification.php", {{"author", id}, {"date_game", "2024-05-01 10:00:00"}});
    }
    // Records end at a semicolon and fields at a comma. Mode 1 lists the player's own invitations,
    // mode 0 those offered by others, and mode 2 the badge rows. The layouts differ: the target is
    // field 3 in mode 1 but field 2 in mode 0. The password is field 1 in both.
    std::vector<std::vector<std::string>> invitations(const std::string& id, int mode) {
        std::vector<std::vector<std::string>> out;
        // An empty reply must give an empty vector, because several tests read "no invitations"
        // from empty().
        for (const auto& r : split(ok("getallnotification.php",
                                      {{"userid", id}, {"invitation", std::to_string(mode)}}),
                                   ';', false)) {
            out.push_back(split(r, ',', false));
        }
        return out;
    }
    // The script name is sent with a trailing question mark here and without one in the test with
    // secrets, so both spellings have to be served.
    std::string acceptance(const std::string& password) {
        return ok("getscore_multi.php?", {{"check_accepted", "1"}, {"password", password}});
    }
};

TEST_P(InvitationsTest, TwoRandomRequestsMakeOneMatch) {
    register_player("p1", "Anna");
    register_player("p2", "Bruno");
    EXPECT_EQ(random_request("p1"), "0");
    // The size assertions come before the indexing: with an empty list, mine[0] would be undefined
    // behaviour instead of a failed test.
    auto mine = invitations("p1", 1);
    ASSERT_EQ(mine.size(), 1u);
    ASSERT_EQ(mine[0].size(), 5u);
    EXPECT_EQ(mine[0][0], "qualcuno");
    std::string password = mine[0][1];
    EXPECT_EQ(acceptance(password), "0#qualcuno");

    // The pairing reply has six fields: the deck, the password, the inviter's id and name, the
    // target and the variant. The password is the one p1 already holds, which shows that p2 joined
    // p1's invitation and opened none of its own.
    auto reply = split(random_request("p2"), '#', false);
    ASSERT_EQ(reply.size(), 6u);
    EXPECT_EQ(split(reply[0], ',', true).size(), 108u);
    EXPECT_EQ(reply[1], password);
    EXPECT_EQ(reply[2], "p1");
    EXPECT_EQ(reply[3], "Anna");
    // A request that names no game asks for the classic game to 505.
    EXPECT_EQ(reply[4], "505");
    EXPECT_EQ(reply[5], "1");
    // The waiting player learns who took it, by name and by id.
    EXPECT_EQ(acceptance(password), "1#Bruno#p2");
    // The waiting player downloads the same deck; its invitation is then done.
    EXPECT_EQ(ok("scarica_mazzo.php", {{"password_game", password}, {"numero_giocatori", "2"}}),
              reply[0]);
    // The download moves the state on from "1#Bruno#p2" to "2#-", so the check for who accepted
    // has to come before it.
    EXPECT_EQ(acceptance(password), "2#-");
    EXPECT_TRUE(invitations("p1", 1).empty());
    // p2 is position 1 of the match, p1 position 2.
    EXPECT_EQ(ok("notifica_mossa_al_server.php", {{"player", "player1"},
                                                  {"password_game", password},
                                                  {"myid", "p2"},
                                                  {"mazzo_scarti", "1"},
                                                  {"numero_giocatori", "2"}}),
              "ok");
}

TEST_P(InvitationsTest, RandomRequestsPairOnlyForTheSameTargetAndVariant) {
    // The names are the ids with an N in front, such as Np2 for p2, which tells a reply that
    // carries a name from one that carries an id.
    for (const char* id : {"p1", "p2", "p3", "p4"}) register_player(id, std::string("N") + id);
    auto request = [&](const std::string& id, const std::string& target,
                       const std::string& variant) {
        return ok("createnotification.php", {{"author", id},
                                             {"date_game", "2024-05-01 10:00:00"},
                                             {"variante", variant},
                                             {"punteggio_obbiettivo", target}});
    };
    // The three requests differ in pairs by target or by variant, so none may take another and
    // each must answer "0". With p1 waiting for 1005 and variant 2, p2 fails on the target alone
    // and p3 on the variant alone.
    EXPECT_EQ(request("p1", "1005", "2"), "0");
    EXPECT_EQ(request("p2", "505", "2"), "0");   // another target
    EXPECT_EQ(request("p3", "1005", "1"), "0");  // another variant
    // p4 has asked for nothing yet and sees the three open requests, which proves that they were
    // stored and not merely answered with "0".
    EXPECT_EQ(invitations("p4", 0).size(), 3u);

    // p4 asks for exactly p1's game, so it must get p1 and leave p2 and p3 waiting.
    auto reply = split(request("p4", "1005", "2"), '#', false);
    ASSERT_EQ(reply.size(), 6u);
    EXPECT_EQ(reply[2], "p1");
    EXPECT_EQ(reply[4], "1005");
    EXPECT_EQ(reply[5], "2");
    auto deck = split(reply[0], ',', true);
    // Variant 2 deals 104 cards without a jolly, where the request without a variant in the test
    // above got 108.
    EXPECT_EQ(deck.size(), 104u);
    EXPECT_EQ(reply[0].find("jolly"), std::string::npos);
    // The waiting player downloads the reale deck too.
    EXPECT_EQ(ok("scarica_mazzo.php", {{"password_game", reply[1]}, {"numero_giocatori", "2"}}),
              reply[0]);
    // The others still wait for their own game; an accepted invitation deals
    // the variant it asked for.
    std::string p2_password = invitations("p2", 1)[0][1];
    // p3 itself asked for variant 1, yet takes p2's invitation for variant 2. The 104 cards dealt
    // below therefore show that the invitation decides the variant, not the player who accepts it.
    // The reply is the inviter's id, although the form names the inviter by name.
    EXPECT_EQ(ok("acceptnotification.php",
                 {{"enemyname", "Np2"}, {"author", "p3"}, {"password_game", p2_password}}),
              "p2");
    std::string accepted_deck =
        ok("generate_deck.php", {{"password_game", p2_password}, {"action", "1"}});
    EXPECT_EQ(split(accepted_deck, ',', true).size(), 104u);
}

TEST_P(InvitationsTest, AnOpenRequestIsOfferedToOthersAndAcceptedOnce) {
    register_player("p1", "Anna");
    register_player("p2", "Bruno");
    register_player("p3", "Carla");
    random_request("p1");
    // A player's own request must not come back as an offer, or it could be accepted by its own
    // author.
    EXPECT_TRUE(invitations("p1", 0).empty());
    auto offered = invitations("p2", 0);
    ASSERT_EQ(offered.size(), 1u);
    EXPECT_EQ(offered[0][0], "Anna");
    EXPECT_EQ(offered[0][2], "505");
    // In the badge row field 2 is the id of the player who asks, not of the inviter as one might
    // expect from the other lists.
    auto badge = invitations("p2", 2);
    ASSERT_EQ(badge.size(), 1u);
    EXPECT_EQ(badge[0][1], "0");
    EXPECT_EQ(badge[0][2], "p2");
    std::string password = offered[0][1];
    EXPECT_EQ(ok("acceptnotification.php",
                 {{"enemyname", "Anna"}, {"author", "p2"}, {"password_game", password}}),
              "p1");
    // p2 has taken the invitation, so p3's otherwise identical form gets the conflict status 409
    // instead of a second match on one password.
    EXPECT_EQ(post("acceptnotification.php",
                   {{"enemyname", "Anna"}, {"author", "p3"}, {"password_game", password}})
                  .status,
              409);
    // An accepted invitation gets its cards from this call, unlike a random pairing, whose reply
    // already contains the deck. The download must return the same string, because both devices
    // play from one order of cards.
    std::string deck = ok("generate_deck.php", {{"password_game", password}, {"action", "1"}});
    EXPECT_EQ(ok("scarica_mazzo.php", {{"password_game", password}, {"numero_giocatori", "2"}}),
              deck);
    EXPECT_EQ(acceptance(password), "2#-");
}

TEST_P(InvitationsTest, TheListsCarryEachInvitationsGame) {
    register_player("p1", "Anna");
    register_player("p2", "Bruno");
    ok("createnotification.php",
       {{"author", "p1"}, {"date_game", "x"}, {"variante", "2"}, {"punteggio_obbiettivo", "1005"}});
    auto mine = invitations("p1", 1);
    ASSERT_EQ(mine.size(), 1u);
    // The password is not known beforehand, so field 1 is compared with itself and only the other
    // four fields are really checked. The offered row below then compares its password with this
    // one.
    EXPECT_EQ(mine[0], (std::vector<std::string>{"qualcuno", mine[0][1], "0", "1005", "2"}));
    auto offered = invitations("p2", 0);
    ASSERT_EQ(offered.size(), 1u);
    EXPECT_EQ(offered[0], (std::vector<std::string>{"Anna", mine[0][1], "1005", "2"}));
}

TEST_P(InvitationsTest, AWithdrawalNamesItsSenderByIdAndOnlyTheInviterWithdraws) {
    register_player("p1", "Anna");
    register_player("p2", "Bruno");
    random_request("p1");
    std::string password = invitations("p1", 1)[0][1];
    // Another player's deletion, even one that names the inviter's name or
    // status line, declines for that player alone.
    EXPECT_EQ(ok("deletenotification.php", {{"author", "p2"}, {"password_game", password}}),
              "declined");
    // Declining hides the invitation from p2's list only; the state read next is still
    // "0#qualcuno", so p1 goes on waiting for somebody else.
    EXPECT_TRUE(invitations("p2", 0).empty());
    EXPECT_EQ(acceptance(password), "0#qualcuno");
    // The texts a row shows name nobody: a status line is refused, the
    // inviter's name is just another player's id that is not the inviter's.
    EXPECT_EQ(post("deletenotification.php",
                   {{"author", "In attesa di qualcuno"}, {"password_game", password}})
                  .status,
              400);
    EXPECT_EQ(ok("deletenotification.php", {{"author", "Anna"}, {"password_game", password}}),
              "declined");
    EXPECT_EQ(acceptance(password), "0#qualcuno");
    EXPECT_EQ(ok("deletenotification.php", {{"author", "p1"}, {"password_game", password}}),
              "deleted");
    EXPECT_EQ(acceptance(password), "2#-");
    // Withdrawn twice, still withdrawn; an unknown invitation is no error.
    EXPECT_EQ(ok("deletenotification.php", {{"author", "p1"}, {"password_game", password}}),
              "deleted");
    EXPECT_EQ(ok("deletenotification.php", {{"author", "p1"}, {"password_game", "Rnone"}}), "ok");
}

TEST_P(InvitationsTest, AnInvitationTakenBeforeItsWithdrawalStaysTakenAndTheReplySaysSo) {
    register_player("p1", "Anna");
    register_player("p2", "Bruno");
    random_request("p1");
    std::string password = invitations("p1", 1)[0][1];
    // Bruno's request pairs with Anna's just before her device gives up on it.
    ASSERT_NE(random_request("p2"), "0");
    // The reply must be "taken" and not "deleted": p1's device would otherwise drop a match in
    // which Bruno already holds a deck.
    EXPECT_EQ(ok("deletenotification.php", {{"author", "p1"}, {"password_game", password}}),
              "taken");
    EXPECT_EQ(acceptance(password), "1#Bruno#p2");
    // The download finishes the invitation, and a late withdrawal must still read "taken", not
    // "deleted", after that.
    ok("scarica_mazzo.php", {{"password_game", password}, {"numero_giocatori", "2"}});
    EXPECT_EQ(ok("deletenotification.php", {{"author", "p1"}, {"password_game", password}}),
              "taken");
}

TEST_P(InvitationsTest, WithSecretsADeletionMustComeFromThePlayerItNames) {
    std::string s1 = secret_for("p1"), s2 = secret_for("p2");
    // This first request with a secret ties p2 to s2, so that s2 is a valid secret of another
    // player in the refusals below and not just an unknown one.
    ok("getallnotification.php", {{"userid", "p2"}, {"invitation", "0"}}, s2);
    ASSERT_EQ(ok("createnotification.php", {{"author", "p1"}, {"date_game", "x"}}, s1), "0");
    // There is a single invitation, so splitting the whole reply at commas is enough to find the
    // password in field 1.
    std::string password = split(
        ok("getallnotification.php", {{"userid", "p1"}, {"invitation", "1"}}, s1), ',', false)[1];
    // Without the inviter's secret, or with another's, nobody withdraws it.
    EXPECT_EQ(
        post("deletenotification.php", {{"author", "p1"}, {"password_game", password}}).status,
        403);
    EXPECT_EQ(
        post("deletenotification.php", {{"author", "p1"}, {"password_game", password}}, s2).status,
        403);
    // Asking for the state is guarded like the deletion: knowing the password alone is not enough
    // once the inviter has a secret.
    EXPECT_EQ(post("getscore_multi.php", {{"check_accepted", "1"}, {"password", password}}).status,
              403);
    EXPECT_EQ(ok("deletenotification.php", {{"author", "p2"}, {"password_game", password}}, s2),
              "declined");
    EXPECT_EQ(ok("getallnotification.php", {{"userid", "p2"}, {"invitation", "0"}}, s2), "");
    EXPECT_EQ(ok("getscore_multi.php", {{"check_accepted", "1"}, {"password", password}}, s1),
              "0#qualcuno");
    EXPECT_EQ(ok("deletenotification.php", {{"author", "p1"}, {"password_game", password}}, s1),
              "deleted");
}

TEST_P(InvitationsTest, ARandomRequestWithdrawnAndTheDownloadBeforeADeal) {
    register_player("p1", "Anna");
    random_request("p1");
    // The same script withdraws a random request when delete is 1, and the form has no password:
    // the author alone identifies the request.
    ok("createnotification.php", {{"author", "p1"}, {"date_game", "x"}, {"delete", "1"}});
    EXPECT_TRUE(invitations("p1", 1).empty());
    // No deal ever comes: after its wait the download reads as a missing deck.
    EXPECT_EQ(ok("scarica_mazzo.php", {{"password_game", "Tnever"}, {"numero_giocatori", "2"}}),
              "");
}

// TEST_P only defines the test bodies; they run once the suite is instantiated with its
// parameters, here the database engines.
SERVER_TEST_ON_ENGINES(InvitationsTest);

}  // namespace
}  // namespace servertest
