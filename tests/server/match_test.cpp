// A running match: move notices, the opponent polls built from the snapshot,
// refused senders, and a crash of the server between two moves.
#include "tests/server/server_fixture.h"

namespace servertest {
namespace {

const char* kCard = "07_picche_blue";
// A card ends with a comma and a meld with a semicolon, so further melds can simply be appended to
// this string, as the four-player test does.
const char* kMelds = "05_cuori_rosso,04_cuori_rosso,03_cuori_rosso,;";

// The tests seat the players and deal with start_match, send moves with notice, draw and discard,
// and look at the result through the other player's poll. notice and poll2 use table_, so a test
// must first store the name that start_match returns; deck_ is set by start_match itself.
class MatchTest : public ServerTest {
  protected:
    // A two-player lobby match of p1 (position 1) and p2 (position 2).
    std::string start_match(int seats = 2) {
        // Room 3 has four-seat tables and room 0 two-seat ones, each with its own list and seat
        // scripts, so room, list and sit must change together.
        std::string room = seats == 4 ? "3" : "0";
        std::string list =
            seats == 4 ? "getallnotifications4players.php" : "getallnotifications4.php";
        std::string sit = seats == 4 ? "seduta_al_tavolo_notifications4players.php"
                                     : "seduta_al_tavolo_notifications4.php";
        // The first record of the list gives a free table, and its field 1 is the name that later
        // serves as password_game.
        std::string table = split(
            split(ok(list, {{"author", "p1"}, {"stanza", room}}), '#', false)[0], ',', true)[1];
        // Seats are filled in order, so pk sits on seat k and holds position k in the match. All
        // of them must be seated before the deal, which is refused for a table with a free seat.
        for (int k = 1; k <= seats; ++k) {
            std::string id = "p" + std::to_string(k);
            // The letter runs one ahead of the number: for k = 1 it is B, so p1 is called "Player
            // B".
            register_player(id, "Player " + std::string(1, char('A' + k)));
            ok(sit, {{"author", id},
                     {"sedia", "sedia" + std::to_string(k)},
                     {"tavolo", table},
                     {"punteggio_obbiettivo", "505"},
                     {"variante", "1"}});
        }
        Fields deal = {{"password_game", table}, {"action", "1"}};
        if (seats == 4) deal.emplace_back("players", "4");
        deck_ = ok("generate_deck.php", deal);
        return table;
    }
    // The position is sent beside the id, and the two must agree: p2 claiming player1 is refused
    // with "problema", as a later test shows.
    std::string notice(const std::string& id, int position, const Fields& extra, int players = 2) {
        Fields f = {{"player", "player" + std::to_string(position)},
                    {"password_game", table_},
                    {"myid", id}};
        f.insert(f.end(), extra.begin(), extra.end());
        f.emplace_back("numero_giocatori", std::to_string(players));
        return ok("notifica_mossa_al_server.php", f);
    }
    // The source is "1" or "2" and comes back unchanged as field 3 of the opponent's poll.
    std::string draw(const std::string& id, int position, const char* source, int players = 2) {
        return notice(id, position, {{"mazzo_scarti", source}}, players);
    }
    // The melds are the complete string laid down so far, not just what this move adds. Sending
    // kMelds in a notice and again with the discard leaves it in the poll once.
    std::string discard(const std::string& id, int position, const std::string& melds,
                        const std::string& card, int players = 2) {
        return notice(id, position, {{"string_da_notificare", melds}, {"scarto_a_terra", card}},
                      players);
    }
    // The five fields are the opponent's melds, the chat, the discard, the source of the draw and
    // the turn number. Empty fields are kept, so the indexes hold before anything was played. An
    // abandoned match answers with a single word instead, and the tests for that read the reply
    // directly.
    std::vector<std::string> poll2(const std::string& id) {
        return split(ok("controlla_gioco_avversario.php",
                        {{"password_game", table_}, {"myid", id}, {"numero_giocatori", "2"}}),
                     '#', true);
    }
    std::string table_, deck_;
};

TEST_P(MatchTest, APollReplaysTheOpponentsTurnInFiveFields) {
    table_ = start_match();
    // This poll comes before any move, so it pins down that a new match already answers in five
    // fields, with melds, discard and draw empty.
    auto before = poll2("p2");
    ASSERT_EQ(before.size(), 5u);
    EXPECT_EQ(before[0], "");
    EXPECT_EQ(before[2], "");
    EXPECT_EQ(before[3], "");

    EXPECT_EQ(draw("p1", 1, "1"), "ok");
    // The draw is visible at once, before p1 has discarded, so the opponent can follow a turn
    // while it is still being played.
    EXPECT_EQ(poll2("p2")[3], "1");
    EXPECT_EQ(notice("p1", 1, {{"string_da_notificare", kMelds}}), "ok");
    EXPECT_EQ(discard("p1", 1, kMelds, kCard), "ok");
    auto after = poll2("p2");
    ASSERT_EQ(after.size(), 5u);
    EXPECT_EQ(after[0], kMelds);
    EXPECT_EQ(after[2], kCard);
    // The draw stays readable after the discard that ends the turn; a device that polls only now
    // can still replay the whole turn.
    EXPECT_EQ(after[3], "1");
    EXPECT_EQ(after[4], "1");
    // p1 polls p2, whose turn starts with nothing drawn or discarded.
    auto other = poll2("p1");
    EXPECT_EQ(other[0], "");
    EXPECT_EQ(other[2], "");
    EXPECT_EQ(other[3], "");
}

TEST_P(MatchTest, ANoticeRepeatedAfterALostReplyChangesNothing) {
    table_ = start_match();
    draw("p1", 1, "2");
    discard("p1", 1, kMelds, kCard);
    // p2 must draw before the repeat is sent: the draw is what a discard applied twice could wipe
    // out.
    draw("p2", 2, "1");
    // The same discard again, as a resend after a lost reply: p2's draw and
    // the turn number stay.
    EXPECT_EQ(discard("p1", 1, kMelds, kCard), "ok");
    auto p2 = poll2("p1");
    EXPECT_EQ(p2[3], "1");
    EXPECT_EQ(poll2("p2")[4], "1");
}

TEST_P(MatchTest, ForgedOrMalformedNoticesReadProblemaAndChangeNothing) {
    table_ = start_match();
    // start_match registered p1 without a secret, so p1 is still unbound up to the first request
    // that carries this one. The order matters, since the first two cases below are refused only
    // because p1 is bound by then.
    std::string secret = secret_for("p1");
    // p1 binds its id on its first request with a secret.
    EXPECT_EQ(ok("notifica_mossa_al_server.php",
                 {{"player", "player1"},
                  {"password_game", table_},
                  {"myid", "p1"},
                  {"mazzo_scarti", "1"},
                  {"numero_giocatori", "2"}},
                 secret),
              "ok");
    // A case holds just the fields that differ; the loop adds the table and the number of players.
    // An empty secret sends none.
    struct Case {
        Fields fields;
        std::optional<std::string> secret;
    } cases[] = {
        // p1 without its secret, and with another one
        {{{"player", "player1"},
          {"myid", "p1"},
          {"string_da_notificare", ""},
          {"scarto_a_terra", kCard}},
         {}},
        {{{"player", "player1"},
          {"myid", "p1"},
          {"string_da_notificare", ""},
          {"scarto_a_terra", kCard}},
         secret_for("x")},
        // p2 claiming p1's position, a stranger, bad values
        {{{"player", "player1"}, {"myid", "p2"}, {"mazzo_scarti", "1"}}, {}},
        {{{"player", "player3"}, {"myid", "p2"}, {"mazzo_scarti", "1"}}, {}},
        {{{"myid", "p9"}, {"mazzo_scarti", "1"}}, {}},
        {{{"myid", "p2"}, {"mazzo_scarti", "3"}}, {}},
        {{{"myid", "p2"}, {"string_da_notificare", "05_cuori_rosso,#x;"}}, {}},
        {{{"myid", "p2"}, {"string_da_notificare", "'); DROP TABLE positions; --"}}, {}},
        {{{"myid", "p2"}, {"string_da_notificare", ""}, {"scarto_a_terra", "99_x_y"}}, {}},
        {{{"myid", "p2"}}, {}},
    };
    for (auto& c : cases) {
        Fields f = {{"password_game", table_}};
        f.insert(f.end(), c.fields.begin(), c.fields.end());
        f.emplace_back("numero_giocatori", "2");
        // The refusal comes as the word "problema" in the reply's body. On a failure the test
        // prints f[1].second, the value of the case's first own field, because f[0] is the table.
        EXPECT_EQ(ok("notifica_mossa_al_server.php", f, c.secret), "problema") << f[1].second;
    }
    EXPECT_EQ(ok("notifica_mossa_al_server.php",
                 {{"password_game", "nope"}, {"myid", "p2"}, {"mazzo_scarti", "1"}}),
              "problema");
    // poll2("p2") shows p1's side: neither the forged melds nor the forged discard arrived. The
    // draw field is left out here, since p1's own valid draw did count.
    auto p1 = poll2("p2");
    EXPECT_EQ(p1[0], "");
    EXPECT_EQ(p1[2], "");
    // This poll shows p2's side and needs p1's secret, so it cannot go through poll2, which sends
    // none. Field 3 is empty because p2's refused draws left no trace.
    EXPECT_EQ(
        split(ok("controlla_gioco_avversario.php",
                 {{"password_game", table_}, {"myid", "p1"}, {"numero_giocatori", "2"}}, secret),
              '#', true)[3],
        "");
    // Without its secret p1 can no longer poll either.
    EXPECT_EQ(
        post("controlla_gioco_avversario.php", {{"password_game", table_}, {"myid", "p1"}}).status,
        403);
}

TEST_P(MatchTest, ChatLinesNeverCarryASeparatorAndRepeatOnce) {
    table_ = start_match();
    // The message must stay at index 2, where it is replaced further down by the long one.
    Fields chat = {{"myid", "p1"},
                   {"message_control", "1"},
                   {"message", "ciao #a*b;c,d <sprite=3>"},
                   {"numero_giocatori", "2"},
                   {"password_game", table_}};
    EXPECT_EQ(ok("notifica_mossa_al_server.php", chat), "ok");
    auto reply = poll2("p2");
    ASSERT_EQ(reply.size(), 5u);
    auto parts = split(reply[1], '*', true);
    ASSERT_EQ(parts.size(), 2u);
    // The characters #, *, ; and , are dropped and the rest is kept, the sprite tag included. A #
    // left in the text would shift the fields of the poll, and a * would add a part to the chat.
    EXPECT_EQ(parts[1], "ciao abcd <sprite=3>");
    ok("notifica_mossa_al_server.php", chat);
    // The whole chat field is compared, with the part before the * as well, so a resend must not
    // look like a new message.
    EXPECT_EQ(poll2("p2")[1], reply[1]);
    chat[2].second = std::string(500, 'z');
    ok("notifica_mossa_al_server.php", chat);
    // A line of 500 characters is cut to 200 and still delivered, not refused.
    EXPECT_EQ(split(poll2("p2")[1], '*', true)[1].size(), 200u);
}

TEST_P(MatchTest, TheNextHandClearsMeldsDrawsAndDiscardsOnce) {
    table_ = start_match();
    draw("p1", 1, "1");
    discard("p1", 1, kMelds, kCard);
    // Action 6 reports the next hand. Melds, discard and draw of the old hand must vanish
    // together, or p2 would replay p1's last turn in the new hand.
    ok("generate_deck.php", {{"password_game", table_}, {"action", "6"}, {"players", "2"}});
    auto fresh = poll2("p2");
    EXPECT_EQ(fresh[0], "");
    EXPECT_EQ(fresh[2], "");
    EXPECT_EQ(fresh[3], "");
    // The first move of the new hand survives the other device's late report.
    draw("p2", 2, "1");
    // Both devices report the same new hand. If the second report cleared the table again, p2's
    // draw would be lost and the poll below would read an empty field 3.
    ok("generate_deck.php", {{"password_game", table_}, {"action", "6"}, {"players", "2"}});
    EXPECT_EQ(poll2("p1")[3], "1");
}

TEST_P(MatchTest, AnAbandonReadsAbbandonoOnTheOtherDevice) {
    table_ = start_match();
    // Action 7 gives the reason and action 2 ends the match; the poll must then return the word
    // alone, without the five fields.
    ok("generate_deck.php", {{"password_game", table_}, {"action", "7"}, {"players", "2"}});
    ok("generate_deck.php", {{"password_game", table_}, {"action", "2"}, {"players", "2"}});
    EXPECT_EQ(ok("controlla_gioco_avversario.php",
                 {{"password_game", table_}, {"myid", "p2"}, {"numero_giocatori", "2"}}),
              "abbandono");
}

// The reason and the "over" of one way out travel apart and may arrive the
// other way round.
TEST_P(MatchTest, AnAbandonReadsAbbandonoAlsoWhenTheMatchOverArrivesFirst) {
    table_ = start_match();
    ok("generate_deck.php", {{"password_game", table_}, {"action", "2"}, {"players", "2"}});
    // The reason arrives when the match is already over and must still be recorded; the second
    // "over" after it must not cover it up again.
    ok("generate_deck.php", {{"password_game", table_}, {"action", "7"}, {"players", "2"}});
    ok("generate_deck.php", {{"password_game", table_}, {"action", "2"}, {"players", "2"}});
    EXPECT_EQ(ok("controlla_gioco_avversario.php",
                 {{"password_game", table_}, {"myid", "p2"}, {"numero_giocatori", "2"}}),
              "abbandono");
}

TEST_P(MatchTest, FourPlayersPollTheMoverWithTheSidesMeldsAndFourChatParts) {
    // p2 and p4 form one side, p1 and p3 the other. The melds belong to the side, while draw,
    // discard and chat belong to the player.
    table_ = start_match(4);
    draw("p2", 2, "2", 4);
    discard("p2", 2, kMelds, kCard, 4);
    ok("notifica_mossa_al_server.php", {{"myid", "p3"},
                                        {"message_control", "1"},
                                        {"message", "bravo"},
                                        {"numero_giocatori", "4"},
                                        {"password_game", table_}});
    // p4 is p2's partner: the side's melds are the same for both.
    notice("p4", 4,
           {{"string_da_notificare",
             std::string(kMelds) + "09_fiori_blue,09_picche_rosso,09_quadri_blue,;"}},
           4);
    // In a four-player match the poll has to say whose turn it wants to see; giocatore_di_mano 2
    // asks for p2.
    auto reply = split(ok("controlla_gioco_avversario.php", {{"password_game", table_},
                                                             {"myid", "p1"},
                                                             {"giocatore_di_mano", "2"},
                                                             {"numero_giocatori", "4"}}),
                       '#', true);
    ASSERT_GE(reply.size(), 4u);
    // p4 sent the side's complete melds, so they replace what p2 laid down: kMelds appears once,
    // followed by p4's new meld, even though p2 is the player polled.
    EXPECT_EQ(reply[0], std::string(kMelds) + "09_fiori_blue,09_picche_rosso,09_quadri_blue,;");
    // There is one chat part per position, empty for those who said nothing, so p3's line stands
    // third.
    EXPECT_EQ(split(reply[1], '*', true), (std::vector<std::string>{"", "", "bravo", ""}));
    EXPECT_EQ(reply[2], kCard);
    EXPECT_EQ(reply[3], "2");
    auto next = split(ok("controlla_gioco_avversario.php", {{"password_game", table_},
                                                            {"myid", "p1"},
                                                            {"giocatore_di_mano", "3"},
                                                            {"numero_giocatori", "4"}}),
                      '#', true);
    // p3 belongs to the other side and has not moved: p2's melds, discard and draw must not leak
    // into its fields.
    EXPECT_EQ(next[0], "");
    EXPECT_EQ(next[2], "");
    EXPECT_EQ(next[3], "");
}

TEST_P(MatchTest, AKilledServerGoesOnFromTheSameSnapshot) {
    table_ = start_match();
    draw("p1", 1, "1");
    discard("p1", 1, kMelds, kCard);
    // The poll is taken before the crash so that the two replies can be compared whole, including
    // the turn number.
    auto before = poll2("p2");
    restart_after_crash();
    EXPECT_EQ(poll2("p2"), before);
    // The deck must be the one dealt at the start; a server that shuffled again after its restart
    // would give the two devices different cards.
    EXPECT_EQ(ok("scarica_mazzo.php", {{"password_game", table_}, {"numero_giocatori", "2"}}),
              deck_);
    // Reading the old state is not enough: the restarted server must also accept the next move,
    // p2's draw.
    EXPECT_EQ(draw("p2", 2, "2"), "ok");
    EXPECT_EQ(poll2("p1")[3], "2");
}

// This covers the tests written for MatchTest itself; the derived class below needs an
// instantiation of its own.
SERVER_TEST_ON_ENGINES(MatchTest);

// Two server processes on one PostgreSQL database serve one match.
class TwoProcessesTest : public MatchTest {};

TEST_P(TwoProcessesTest, EachRequestMayReachEitherProcess) {
    if (GetParam() != "postgresql") GTEST_SKIP() << "one SQLite file belongs to one process";
    // The second process gets the same database and arguments as the fixture's server. The helpers
    // go on talking to the first one, and only the client other reaches the second.
    ServerProcess second(db_, server_args());
    Client other(second.port());
    table_ = start_match();
    // The deal went through the first process, so the second can only know the deck from the
    // shared database.
    EXPECT_EQ(
        other.post("scarica_mazzo.php", {{"password_game", table_}, {"numero_giocatori", "2"}})
            .body,
        deck_);
    // The move goes in through the second process, and poll2 below reads it from the first.
    EXPECT_EQ(other
                  .post("notifica_mossa_al_server.php", {{"player", "player1"},
                                                         {"password_game", table_},
                                                         {"myid", "p1"},
                                                         {"mazzo_scarti", "1"},
                                                         {"numero_giocatori", "2"}})
                  .body,
              "ok");
    EXPECT_EQ(poll2("p2")[3], "1");
    // Now the other way round: the discard goes to the first process and is read from the second,
    // so a process that kept an old copy of the match in memory would fail here.
    discard("p1", 1, kMelds, kCard);
    auto via_other =
        split(other
                  .post("controlla_gioco_avversario.php",
                        {{"password_game", table_}, {"myid", "p2"}, {"numero_giocatori", "2"}})
                  .body,
              '#', true);
    // Both processes must give the same reply in full; the card is checked as well, since two
    // equally outdated replies would also be equal.
    EXPECT_EQ(via_other, poll2("p2"));
    EXPECT_EQ(via_other[2], kCard);
}

SERVER_TEST_ON_ENGINES(TwoProcessesTest);

}  // namespace
}  // namespace servertest
