// The lobby's table list: the records drawn as table objects, the redraw
// only on a changed reply, the rooms and their requests, and the seated
// players' pictures with their cache.
#include <gtest/gtest.h>

#include <thread>

#include "lobby/scelte_lobby.h"
#include "platform/files.h"
#include "platform/localisation.h"
#include "platform/log.h"
#include "platform/png.h"
#include "tests/lobby/lobby_fixture.h"

namespace lobby_test {
namespace {

using Lista = LobbyTest;

// The content is one flat value; the tests recognise a picture by its width, so pictures that must
// be told apart need different sizes.
std::string png_di(int w, int h) {
    platform::Picture p;
    p.width = w;
    p.height = h;
    p.rgba.assign(static_cast<std::size_t>(w * h * 4), 200);
    const std::vector<std::uint8_t> b = platform::png::encode(p);
    return std::string(b.begin(), b.end());
}

TEST_F(Lista, EachRecordIsATableWithItsSeatsPlateAndThePlayersOwnSeat) {
    multiplayerPanel_script& m = apri_lobby();
    const auto richieste = server.richieste("getallnotifications4.php");
    ASSERT_FALSE(richieste.empty());
    EXPECT_EQ(richieste[0].campi, (std::vector<std::pair<std::string, std::string>>{
                                      {"author", "p1"}, {"stanza", "0"}}));

    // The three tables cover the cases that matter for the player's seat: T1 is open without p1,
    // T2 is open with p1 in seat 2, and T3 is full with p1 but has state "1".
    lista(r2("T1", "p2", "sedia2", "0", "1005", "2") + r2("T2", "sedia1", "p1") +
          r2("T3", "p1", "p3", "1"));
    ASSERT_EQ(contenuto().child_count(), 3u);
    SceneObject& t1 = tavolo(0);
    EXPECT_EQ(t1.name(), "T1");
    EXPECT_EQ(t1.child(0)->name(), "p2");
    EXPECT_EQ(t1.child(1)->name(), "sedia2");
    // In a seat object the first child shows the points and the second the name.
    EXPECT_EQ(testo(*t1.child(0), 0), "120");
    EXPECT_EQ(testo(*t1.child(0), 1), "Nome_p2");
    // The plate is child 5 of the table object, also at a table of two seats.
    SceneObject& targa = *t1.child(5);
    EXPECT_EQ(testo(targa, 0), "1005");
    EXPECT_EQ(testo(targa, 1), "Real");
    EXPECT_EQ(testo(targa, 2), "Aberto");
    EXPECT_EQ(targa.get_component<platform::Image>()->color.r, 0);
    EXPECT_EQ(t1.get_component<tavolo_script>()->punteggio_finale_qs_tavolo, 1005);
    // The field is 0 for T1 although p2 sits there, and 2 for the full T3 below, so it cannot be
    // read as the number of taken seats at a table still waiting for players.
    EXPECT_EQ(t1.get_component<tavolo_script>()->giocatori_presenti_a_qs_tavolo, 0);
    // Variant "1" leaves the plate's second text empty, where variant "2" shows a word.
    EXPECT_EQ(testo(*tavolo(1).child(5), 1), "");

    // Seated at T2 (open) and at T3 (no longer open): only T2 counts.
    EXPECT_EQ(multiplayerPanel_script::tavolo_scelto_passw, "T2");
    // Seats count from 1, while the children of the table object count from 0.
    EXPECT_EQ(multiplayerPanel_script::posizione_scelta_al_tavolo, 2);
    EXPECT_TRUE(tavolo(1).get_component<tavolo_script>()->sono_seduto_a_qs_tavolo);
    EXPECT_FALSE(tavolo(2).get_component<tavolo_script>()->sono_seduto_a_qs_tavolo);
    EXPECT_EQ(tavolo(2).get_component<tavolo_script>()->giocatori_presenti_a_qs_tavolo, 2);
    // T3 is full with the player at it, but not open: nothing launches.
    passa(3);
    // The 3 s waited are longer than the 2 s after which a launch at seat 1 asks for the deal.
    EXPECT_TRUE(server.richieste("generate_deck.php").empty());
    EXPECT_FALSE(m.lancio_in_corso());
}

TEST_F(Lista, TheListIsRedrawnOnlyWhenTheReplyChangesAndStopsAtABadRecord) {
    apri_lobby();
    const std::string due = r2("T1", "p2", "sedia2") + r2("T2", "sedia1", "sedia2");
    lista(due);
    ASSERT_EQ(contenuto().child_count(), 2u);
    // The object's id tells a kept table from one drawn anew with the same content.
    const std::uint64_t primo = tavolo(0).id();
    // The log is emptied so that the "same value" found below can only come from the second
    // refresh.
    platform::log::reset();
    lista(due);
    EXPECT_TRUE(platform::log::contains("same value"));
    EXPECT_EQ(tavolo(0).id(), primo);

    // An empty reply counts as a change as well and must remove the tables already drawn.
    lista("");
    EXPECT_EQ(contenuto().child_count(), 0u);

    // A short record, or a target that is no number, ends the redraw there,
    // and the same reply is drawn again at the next refresh.
    for (const std::string& guasto :
         {std::string("0,T9,sedia1,sedia2#"), r2("T9", "sedia1", "sedia2", "0", "molti")}) {
        SCOPED_TRACE(guasto);
        // The bad record stands between two good ones. One table in the list means that T1 was
        // drawn and that T3 was not reached, rather than the bad record being skipped.
        const std::string risposta = r2("T1", "p2", "sedia2") + guasto + r2("T3", "p3", "p4");
        lista(risposta);
        ASSERT_EQ(contenuto().child_count(), 1u);
        const std::uint64_t disegnato = tavolo(0).id();
        lista(risposta);
        ASSERT_EQ(contenuto().child_count(), 1u);
        // The reply is the same text as before, yet the table has a new id: a redraw that ended
        // early must not be remembered as done, or the list would stay cut short for as long as
        // the server repeats it.
        EXPECT_NE(tavolo(0).id(), disegnato);
    }
}

TEST_F(Lista, FourSeatRoomsAreChosenByOptionAndCountAnyFreeName) {
    multiplayerPanel_script& m = apri_lobby();
    m.myDropdown_stanze_4_players->set_value(0);
    server_lobby::attendi_risposte(engine);
    // The rooms share one numbering: the two-seat rooms are 0 to 2 and the four-seat ones follow,
    // so option 0 of this dropdown is room 0 + 3 = 3.
    EXPECT_EQ(m.stanza_in_uso, 3);
    EXPECT_EQ(confirm_play_script::stanza_da_gioco, 0);
    const auto richieste = server.richieste("getallnotifications4players.php");
    ASSERT_FALSE(richieste.empty());
    EXPECT_EQ(richieste.back().campo("stanza"), "3");

    const std::string sedie[4] = {"p1", "p2", "sedia2", "p4"};
    lista(r4("Q1", sedie), true);
    ASSERT_EQ(contenuto().child_count(), 1u);
    EXPECT_EQ(testo(*tavolo(0).child(3), 1), "Nome_p4");
    // The points go by seat, 10 * (3 + 1) = 40 for the fourth.
    EXPECT_EQ(testo(*tavolo(0).child(3), 0), "40");
    EXPECT_EQ(multiplayerPanel_script::posizione_scelta_al_tavolo, 1);
    // Seat 3 named "sedia2" is free: three taken seats launch nothing.
    passa(3);
    EXPECT_TRUE(server.richieste("generate_deck.php").empty());
    EXPECT_FALSE(m.lancio_in_corso());
}

TEST_F(Lista, TablesAreScaledToTheScreenAndTheListKeepsThemApart) {
    struct Caso {
        platform::Vec2 schermo;
        float scala;
    };
    // In these cases a screen and its turned form, 480x800 and 800x480, get the same scale, and
    // the two screens 1920 high get 1.2 whatever their width.
    const Caso casi[] = {{{480, 1920}, 1.2f},
                         {{480, 800}, 0.6f},
                         {{800, 480}, 0.6f},
                         {{1080, 1920}, 1.2f},
                         {{1000, 700}, 1}};
    apri_lobby();
    int n = 0;
    for (bool quattro : {false, true}) {
        // The room is switched once, before the first four-seat case, and stays in use for the
        // rest of the loop.
        if (quattro) {
            lobby().myDropdown_stanze_4_players->set_value(0);
            server_lobby::attendi_risposte(engine);
        }
        for (const Caso& c : casi) {
            SCOPED_TRACE(testing::Message()
                         << c.schermo.x << "x" << c.schermo.y << " " << (quattro ? 4 : 2));
            engine.set_screen_size(c.schermo);
            const std::string s[4] = {"sedia1", "sedia2", "sedia3", "sedia4"};
            // New names in each round, A1 and B1, then A2 and B2, make each reply differ from the
            // last. With an unchanged reply the tables would not be redrawn and would keep the
            // scale of the previous screen. The counter is raised for a before b reads it, so both
            // carry the same number.
            const std::string a = "A" + std::to_string(++n), b = "B" + std::to_string(n);
            lista(quattro ? r4(a, s) + r4(b, s)
                          : r2(a, "sedia1", "sedia2") + r2(b, "sedia1", "sedia2"),
                  quattro);
            engine.step();
            ASSERT_EQ(contenuto().child_count(), 2u);
            EXPECT_FLOAT_EQ(tavolo(0).rect().local_scale.y, c.scala);
            // The first table's bottom edge lies above the second's top edge.
            auto alto = [](const SceneObject& t) {
                // The start value lies below every corner, so the first one replaces it. World y
                // grows upwards, which makes the largest y the top edge.
                float y = -1e9f;
                for (platform::Vec2 v : t.rect().world_corners()) y = std::max(y, v.y);
                return y;
            };
            auto basso = [](const SceneObject& t) {
                // The mirror of the search above: it starts higher than every corner and keeps the
                // smallest y, the bottom edge.
                float y = 1e9f;
                for (platform::Vec2 v : t.rect().world_corners()) y = std::min(y, v.y);
                return y;
            };
            // The gap has to be between 5 and 40 units at each scale. With the second table's top
            // at 100, the first one's bottom must lie above 105 and below 140, so the tables
            // neither touch nor drift apart.
            EXPECT_GT(basso(tavolo(0)), alto(tavolo(1)) + 5);
            EXPECT_LT(basso(tavolo(0)), alto(tavolo(1)) + 40);
        }
    }
}

TEST_F(Lista, TheRoomsAreNamedInTheLanguageInUseEachTimeTheLobbyShows) {
    platform::localisation().set_language(platform::Language::italian);
    multiplayerPanel_script& m = apri_lobby();
    EXPECT_EQ(m.myDropdown_stanze->options()[0], "Stanza 1");
    // The dropdown stands on its last option, 2, and names are one higher than room numbers: room
    // 3 + 2 = 5 is "Stanza 6".
    EXPECT_EQ(m.myDropdown_stanze_4_players->value_text(), "Stanza 6");
    platform::localisation().set_language(platform::Language::english);
    // The names are set when the panel is shown, so it is hidden and shown again after the change
    // of language.
    m.object().set_active(false);
    m.object().set_active(true);
    EXPECT_EQ(m.myDropdown_stanze->value_text(), "Room 1");
    EXPECT_EQ(m.myDropdown_stanze_4_players->options()[0], "Room 4");
}

TEST_F(Lista, ALateReplyOfARoomLeftSinceIsNotDrawn) {
    multiplayerPanel_script& m = apri_lobby();
    // Room 0's list comes back after room 1's.
    server.gestore("getallnotifications4.php", [](const server_lobby::richiesta& r) {
        if (r.campo("stanza") == "0") {
            // The delay is real time on the server's side, independent of the game clock.
            std::this_thread::sleep_for(std::chrono::milliseconds(300));
            return r2("STANZA0", "p7", "sedia2");
        }
        return r2("STANZA1", "p8", "sedia2");
    });
    // This puts a request for room 0 under way, and the room changes on the next statement, before
    // its delayed reply can come.
    m.aggiorna_tavoli();
    m.myDropdown_stanze->set_value(1);
    // Three requests are expected: the one made when the lobby opened, the refresh of room 0 and
    // the first list of room 1.
    ASSERT_TRUE(server.attendi_richieste("getallnotifications4.php", 3));
    server_lobby::attendi_risposte(engine);
    ASSERT_EQ(contenuto().child_count(), 1u);
    // The reply for room 0 came last, so the tables would be named STANZA0 if replies were drawn
    // in order of arrival without a look at the room they belong to.
    EXPECT_EQ(tavolo(0).name(), "STANZA1");
}

TEST_F(Lista, ARoomChangePostsALeaveOnlyForTheSeatThePlayerHolds) {
    multiplayerPanel_script& m = apri_lobby();
    // The player holds no seat yet, so this first change of room must not post a leave.
    m.myDropdown_stanze->set_value(1);
    server_lobby::attendi_risposte(engine);
    EXPECT_TRUE(server.richieste("seduta_al_tavolo_notifications4.php").empty());

    lista(r2("T1", "p1", "sedia2"));
    ASSERT_EQ(multiplayerPanel_script::tavolo_scelto_passw, "T1");
    // The same script answers for all two-seat rooms. With the old reply still in place, the new
    // room would show p1 at T1 again, the seat would count as held, and the later room changes
    // would send another leave.
    server.risposta("getallnotifications4.php", "");
    m.myDropdown_stanze->set_value(2);
    server_lobby::attendi_risposte(engine);
    const auto lasciate = server.richieste("seduta_al_tavolo_notifications4.php");
    ASSERT_EQ(lasciate.size(), 1u);
    EXPECT_EQ(lasciate[0].campi, (std::vector<std::pair<std::string, std::string>>{
                                     {"author", "p1"}, {"tavolo", "T1"}, {"rimuovi", "1"}}));
    // The seat is left: further room changes send nothing.
    m.myDropdown_stanze_4_players->set_value(1);
    m.myDropdown_stanze->set_value(0);
    server_lobby::attendi_risposte(engine);
    EXPECT_EQ(server.richieste("seduta_al_tavolo_notifications4.php").size(), 1u);
    // Moving to a four-seat room must not send the leave through that room type's script either.
    EXPECT_TRUE(server.richieste("seduta_al_tavolo_notifications4players.php").empty());
    // The room shown without being in use can be chosen: it is a room too.
    m.myDropdown_stanze_4_players->set_value_silently(2);
    m.myDropdown_stanze_4_players->open();
    ASSERT_NE(m.myDropdown_stanze_4_players->list(), nullptr);
    // The tap goes to the item for the option already shown. Choosing it changes no value in the
    // dropdown, but it must still bring the lobby from room 0 to room 3 + 2 = 5.
    m.myDropdown_stanze_4_players->list()
        ->find_descendant("Item 2: " + m.myDropdown_stanze_4_players->options()[2])
        ->get_component<platform::Button>()
        ->click();
    EXPECT_EQ(m.stanza_in_uso, 5);
}

TEST_F(Lista, SeatPicturesComeThroughTheCacheUnderTheIdRule) {
    multiplayerPanel_script& m = apri_lobby();
    using platform::files::Folder;
    ASSERT_EQ(platform::files::create_folder(Folder::data, "avatar_giocatori"),
              platform::files::FileStatus::ok);
    // The 3x3 picture stands for files already in the cache, and the width tells it from the 4x2
    // one that the server gives for p2.
    const std::string vecchio = png_di(3, 3);
    ASSERT_EQ(platform::files::write_bytes(Folder::data, "avatar_giocatori/altro.png",
                                           {vecchio.begin(), vecchio.end()}),
              platform::files::FileStatus::ok);
    // This file bears the name of a free seat, not of a player.
    ASSERT_EQ(platform::files::write_bytes(Folder::data, "avatar_giocatori/sedia1.png",
                                           {vecchio.begin(), vecchio.end()}),
              platform::files::FileStatus::ok);
    server.immagine("p2.png", png_di(4, 2));
    server.immagine("p3.png", "not a picture");

    // The id "x/../p2" would lead to another player's file if it were joined to the folder path as
    // it is.
    lista(r2("T1", "p2", "sedia2") + r2("T2", "x/../p2", "p3") + r2("T3", "sedia1", "sedia2"));
    // Seats get downloaded pictures at a later refresh, so game time has to pass before they are
    // checked.
    passa(2.1);
    std::vector<std::string> chiesti;
    for (const auto& r : server.richieste("images_profile")) chiesti.push_back(r.campo("file"));
    // No request may name a file with a slash, whatever id the table list brought.
    for (const std::string& f : chiesti) EXPECT_EQ(f.find('/'), std::string::npos) << f;
    EXPECT_NE(std::find(chiesti.begin(), chiesti.end(), "p2.png"), chiesti.end());
    EXPECT_TRUE(platform::files::exists(Folder::data, "avatar_giocatori/p2.png"));
    // The server did answer for p3, but with bytes that do not decode; storing them would leave a
    // useless file in the cache.
    EXPECT_FALSE(platform::files::exists(Folder::data, "avatar_giocatori/p3.png"));
    // No download clears the cache.
    EXPECT_TRUE(platform::files::exists(Folder::data, "avatar_giocatori/altro.png"));

    // The seat is looked up on each call, so the helper still works after a redraw has replaced
    // the table objects. Both indexes count from 0.
    auto foto = [&](std::size_t t, std::size_t k) {
        return tavolo(t).child(k)->get_component<platform::Image>()->picture;
    };
    ASSERT_NE(foto(0, 0), nullptr);
    EXPECT_EQ(foto(0, 0)->width, 4);
    // Free seats show the shared chair picture, and taken seats without a usable picture the
    // anonymous one. Comparing pointers is enough, as both belong to the panel.
    EXPECT_EQ(foto(0, 1), m.chair);
    EXPECT_EQ(foto(1, 0), m.anonymous);  // no id: no file, no download
    EXPECT_EQ(foto(1, 1), m.anonymous);  // the download was no picture
    // A free seat whose name has a cached picture shows it.
    ASSERT_NE(foto(2, 0), nullptr);
    EXPECT_EQ(foto(2, 0)->width, 3);
    EXPECT_EQ(foto(2, 1), m.chair);

    // A changed list makes the seats anew: a picture already read shows at
    // once, without a flash of the chair until the next refresh.
    lista(r2("T1", "p2", "sedia2") + r2("T3", "sedia1", "sedia2"));
    // No game time is passed after the redraw here, unlike above: the picture must be there as
    // soon as the seats are made.
    ASSERT_NE(foto(0, 0), nullptr);
    EXPECT_EQ(foto(0, 0)->width, 4);
    EXPECT_EQ(foto(0, 1), m.chair);
}

}  // namespace
}  // namespace lobby_test
