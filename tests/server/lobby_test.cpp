// The lobby's table lists, the seat forms and the launch of a full table.
#include <algorithm>

#include "tests/server/server_fixture.h"

namespace servertest {
namespace {

// The tests seat players with sit and then read the lobby back through tables or table, so what
// they check is the list a device would receive. In a two-seat record field 1 is the table's name,
// fields 2 and 3 the seats, 4 and 5 the players' names, 8 the launched flag, 10 the target and 11
// the variant.
class LobbyTest : public ServerTest {
  protected:
    // Rooms 0 to 2 hold two-seat tables and rooms from 3 on four-seat tables, which have a list
    // script of their own. Records are separated by # and fields by commas; empty fields are kept
    // so that the positions stay fixed.
    std::vector<std::vector<std::string>> tables(int room) {
        std::string script =
            room >= 3 ? "getallnotifications4players.php" : "getallnotifications4.php";
        std::vector<std::vector<std::string>> out;
        for (const auto& r :
             split(ok(script, {{"author", "p1"}, {"stanza", std::to_string(room)}}), '#', false)) {
            out.push_back(split(r, ',', true));
        }
        return out;
    }
    // The list is fetched anew on each call, so the row shows the state after the latest request.
    // An unlisted name gives an empty vector, and callers index the result directly, so they must
    // ask only for a table that is still listed.
    std::vector<std::string> table(int room, const std::string& name) {
        for (auto& t : tables(room)) {
            if (t[1] == name) return t;
        }
        return {};
    }
    // The form always asks for variant 2, which is why the decks dealt in these tests have 104
    // cards. The number of seats selects the script and must fit the table's room.
    std::string sit(const std::string& id, const std::string& table, int seat, int seats = 2,
                    const std::string& target = "505") {
        std::string script = seats == 4 ? "seduta_al_tavolo_notifications4players.php"
                                        : "seduta_al_tavolo_notifications4.php";
        return ok(script, {{"author", id},
                           {"sedia", "sedia" + std::to_string(seat)},
                           {"tavolo", table},
                           {"punteggio_obbiettivo", target},
                           {"variante", "2"}});
    }
};

TEST_P(LobbyTest, ListsHoldRecordsOfTheirLayoutWithFreeSeatsNamed) {
    for (int room = 0; room < 6; ++room) {
        auto list = tables(room);
        ASSERT_GE(list.size(), 3u) << room;
        // Counting from the end lets one check serve both layouts: fields - 4 is 8 in a record of
        // 12 and 14 in one of 18, and fields - 2 is 10 or 16.
        size_t fields = room >= 3 ? 18 : 12;
        for (const auto& t : list) {
            ASSERT_EQ(t.size(), fields);
            EXPECT_EQ(t[2], "sedia1");
            EXPECT_EQ(t[3], "sedia2");
            EXPECT_EQ(t[fields - 4], "0");
            EXPECT_EQ(t[fields - 2], "505");
        }
    }
}

TEST_P(LobbyTest, SittingShowsThePlayerAndTheFirstSitterChoosesTargetAndVariant) {
    register_player("p1", "Anna");
    register_player("p2", "Bruno");
    std::string table = tables(1)[0][1];
    // Anna sits first but on seat 2, so the order of arrival and the order of seats differ. The
    // record must follow the seats: p2 in field 2 and p1 in field 3.
    EXPECT_EQ(sit("p1", table, 2, 2, "1005"), "seated");
    EXPECT_EQ(sit("p2", table, 2), "occupied");
    // Bruno asks for 505 and is seated all the same, but the table keeps Anna's 1005, as field 10
    // shows below.
    EXPECT_EQ(sit("p2", table, 1, 2, "505"), "seated");
    for (const auto& t : tables(1)) {
        if (t[1] != table) continue;
        EXPECT_EQ(t[2], "p2");
        EXPECT_EQ(t[3], "p1");
        EXPECT_EQ(t[4], "Bruno");
        EXPECT_EQ(t[5], "Anna");
        EXPECT_EQ(t[6], "0");
        EXPECT_EQ(t[10], "1005");
        EXPECT_EQ(t[11], "2");
    }
    // A room keeps free tables as its tables fill.
    int free = 0;
    // The condition adds 1 for a table with both seats free, so the half or fully occupied ones
    // are not counted.
    for (const auto& t : tables(1)) free += t[2] == "sedia1" && t[3] == "sedia2";
    EXPECT_GE(free, 3);
}

TEST_P(LobbyTest, OnlyTheSeatedPlayerCanFreeASeat) {
    register_player("p1", "Anna");
    std::string table_name = tables(0)[0][1];
    // The local name hides the fixture's method table, hence the explicit this-> in the calls
    // below.
    const std::string& table = table_name;
    sit("p1", table, 1);
    Fields forged = {{"author", "p2"}, {"tavolo", table}, {"rimuovi", "1"}};
    // p2 knows the table's name but sits nowhere, so the request must leave p1 in place, which the
    // next line confirms.
    EXPECT_EQ(ok("seduta_al_tavolo_notifications4.php", forged), "not_seated");
    EXPECT_EQ(this->table(0, table_name)[2], "p1");
    EXPECT_EQ(ok("seduta_al_tavolo_notifications4.php",
                 {{"author", "p1"}, {"tavolo", table}, {"rimuovi", "1"}}),
              "removed");
    EXPECT_EQ(this->table(0, table_name)[2], "sedia1");
    // The leave with an empty table name that the lobby sends when not seated.
    EXPECT_EQ(ok("seduta_al_tavolo_notifications4.php",
                 {{"author", "p1"}, {"tavolo", ""}, {"rimuovi", "0"}}),
              "no_table");
}

TEST_P(LobbyTest, SittingElsewhereLeavesTheOldSeat) {
    auto list = tables(0);
    sit("p1", list[0][1], 1);
    // The second sit sends no leave for the first table; the server has to free that seat itself,
    // or p1 would hold two seats at once.
    sit("p1", list[1][1], 2);
    EXPECT_EQ(this->table(0, list[0][1])[2], "sedia1");
    EXPECT_EQ(this->table(0, list[1][1])[3], "p1");
}

TEST_P(LobbyTest, SqlAndSeparatorsInTableFieldsChangeNothing) {
    // The names hold a quote, the list's own separators and a path. They are looked up as plain
    // names, match no table and so read "no_table".
    for (const char* name : {"x' OR '1'='1", "T#1,2;3", "../../etc"}) {
        EXPECT_EQ(ok("seduta_al_tavolo_notifications4.php", {{"author", "p1"},
                                                             {"sedia", "sedia1"},
                                                             {"tavolo", name},
                                                             {"punteggio_obbiettivo", "505"},
                                                             {"variante", "1"}}),
                  "no_table");
    }
    // Creating a table is stricter than sitting down: a name with a comma or # would break the
    // records of the list, so it is refused with 400.
    EXPECT_EQ(
        post("createnotification4.php",
             {{"author", "p1"}, {"password_game", "1,2#3"}, {"date_game", "2024-01-01 10:00:00"}})
            .status,
        400);
    for (const auto& t : tables(0)) EXPECT_EQ(t[2], "sedia1");
}

TEST_P(LobbyTest, ACreatedTableGetsANameNoOtherTableHas) {
    Fields form = {
        {"author", "p1"}, {"password_game", "1234"}, {"date_game", "2024-05-01 10:00:00"}};
    EXPECT_EQ(ok("createnotification4.php", form), "created#1234");
    // The same number proposed again, as two devices may: another name.
    std::string again = ok("createnotification4.php", form);
    // rfind with position 0 finds the text only at the very start, so this tests a prefix: the
    // second name is 1234_ and some suffix.
    ASSERT_EQ(again.rfind("created#1234_", 0), 0u) << again;
    // "created#" has 8 characters, so the rest is the bare name as the lobby lists it.
    const std::string second = again.substr(8);
    std::vector<std::string> names;
    for (const auto& t : tables(0)) names.push_back(t[1]);
    EXPECT_EQ(std::count(names.begin(), names.end(), "1234"), 1);
    EXPECT_EQ(std::count(names.begin(), names.end(), second), 1);
}

TEST_P(LobbyTest, AFullTableLaunchesOnceAndLeavesTheLobbyWhenItsMatchEnds) {
    register_player("p1", "Anna");
    register_player("p2", "Bruno");
    std::string name = tables(0)[0][1];
    const std::string& table = name;
    sit("p1", table, 1);
    // One seat is still empty, so the launch is refused with 409 and must not leave a match behind
    // that would hinder the real launch after p2 sits down.
    EXPECT_EQ(post("generate_deck.php", {{"password_game", table}, {"action", "1"}}).status, 409);
    sit("p2", table, 2);
    std::string deck = ok("generate_deck.php", {{"password_game", table}, {"action", "1"}});
    // Reale was chosen by the first sitter: 104 cards, no jokers.
    EXPECT_EQ(split(deck, ',', true).size(), 104u);
    EXPECT_EQ(deck.find("jolly"), std::string::npos);
    // Both devices may launch the same full table; the second launch must return the first deck
    // and not shuffle a new one.
    EXPECT_EQ(ok("generate_deck.php", {{"password_game", table}, {"action", "1"}}), deck);
    EXPECT_EQ(this->table(0, name)[8], "0");  // still open for the second player's launch
    EXPECT_EQ(ok("scarica_mazzo.php", {{"password_game", table}, {"numero_giocatori", "2"}}), deck);
    EXPECT_EQ(this->table(0, name)[8], "1");  // every seat has the deck: no lobby launches it again
    ok("generate_deck.php", {{"password_game", table}, {"action", "5"}, {"players", "2"}});
    ok("generate_deck.php", {{"password_game", table}, {"action", "2"}, {"players", "2"}});
    // The finished table must be gone from the list altogether, not just flagged as launched.
    for (const auto& t : tables(0)) EXPECT_NE(t[1], table);
}

TEST_P(LobbyTest, AFourSeatTableDealsToItsFourPlayers) {
    std::string table = tables(3)[0][1];
    // Player qk takes seat k, so fields 2 to 5 should read q1 to q4 in order. The final argument 4
    // picks the four-seat script.
    for (int k = 1; k <= 4; ++k) sit("q" + std::to_string(k), table, k, 4);
    auto t = this->table(3, table);
    EXPECT_EQ(t[2], "q1");
    EXPECT_EQ(t[5], "q4");
    std::string deck =
        ok("generate_deck.php", {{"password_game", table}, {"action", "1"}, {"players", "4"}});
    EXPECT_EQ(split(deck, ',', true).size(), 104u);
    EXPECT_EQ(
        post("generate_deck.php", {{"password_game", table}, {"action", "1"}, {"players", "2"}})
            .status,
        200);  // the match exists: its deck again
}

// Without this line the tests above would have no engine to run on.
SERVER_TEST_ON_ENGINES(LobbyTest);

}  // namespace
}  // namespace servertest
