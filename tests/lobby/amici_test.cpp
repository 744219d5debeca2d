// The friends: the player search against the real game server, its rows
// with pictures and badges, the challenge and the conversation they open,
// and the friends saved on the device by a long press.
#include <gtest/gtest.h>

#include <set>

#include "lobby/Image_friend_item_script.h"
#include "lobby/amici.h"
#include "lobby/confirm_play_script.h"
#include "lobby/content_findfriends_script.h"
#include "lobby/conversazioni.h"
#include "lobby/testi_social.h"
#include "menu/network_manager.h"
#include "platform/image.h"
#include "platform/png.h"
#include "platform/text.h"
#include "platform/text_entry.h"
#include "tests/lobby/social_fixture.h"

namespace social_test {
namespace {

// Drives the friends panels through taps and typed text. A test registers its players first, then
// opens a list, searches and reads the rows. The rows are plain pointers into the scene, so they
// are to be read again after anything that changes the list.
class Amici : public SocialTest {
  protected:
    SceneObject& lista(const char* pannello) {
        return *trova(pannello).find_descendant("lista_giocatori");
    }
    // The rows of a list, in order.
    static std::vector<SceneObject*> righe_di(SceneObject& contenitore) {
        std::vector<SceneObject*> out;
        // A destroyed row can still be among the children, so it is left out here; otherwise the
        // counts would include rows already removed.
        for (const auto& r : contenitore.children())
            if (!r->destroyed()) out.push_back(r.get());
        return out;
    }
    std::vector<SceneObject*> righe(const char* pannello = "FindFriendPanel") {
        // The container comes from the list's own script, so the same code serves the 2-seat and
        // the 4-seat panel.
        auto* ff = trova(pannello).get_component_in_children<content_findfriends_script>(true);
        return righe_di(*ff->contentPanel);
    }
    static std::string nome(SceneObject& riga) {
        return riga.get_component<Image_friend_item_script>()->nome_mostrato();
    }
    std::vector<std::string> nomi(const char* pannello = "FindFriendPanel") {
        std::vector<std::string> out;
        for (SceneObject* r : righe(pannello)) out.push_back(nome(*r));
        return out;
    }
    // The tap goes through the input at the object's place on the screen, as a finger would, and
    // takes effect in the step that follows.
    void tocca_oggetto(SceneObject& o) {
        engine.input().tap(o.rect().world_position());
        engine.step();
    }
    void cerca(const std::string& testo, const char* pannello = "FindFriendPanel") {
        trova(pannello)
            .find_descendant("inputfield_search_friend")
            ->get_component<platform::TextEntry>()
            ->set_text(testo);
        // Waits even when the text starts no search, so a test may read the rows straight after
        // this call.
        attendi_risposte();
    }
    // The players: Anna Rossi (with a picture and 42000 points), Annalisa,
    // Brunella, and this device's Mario.
    void giocatori() {
        // The order matters, as the server lists the newest first: Brunella, Annalisa, Anna Rossi,
        // Mario. The messages test relies on Brunella being at the top.
        registra_io("Mario");
        // The "0" and "It" given here are what the confirmation panel must later show as age and
        // country.
        dbid_anna = registra("anna", "Anna Rossi", "", "0", "AN", "It");
        registra("annalisa", "Annalisa");
        dbid_bruno = registra("bruno", "Brunella");
        // Sent with Anna's own secret, since the score belongs to her and not to this device's
        // player.
        posta("addscore.php?",
              {{"name", "Anna Rossi"},
               {"date", "d"},
               {"score", "42000"},
               {"punti_nord", "1"},
               {"punti_sud", "2"}},
              segreto_di("anna"));
        platform::Picture foto;
        foto.width = foto.height = 8;
        // Four bytes for each of the 8 x 8 pixels, 256 in all.
        foto.rgba.assign(8 * 8 * 4, 90);
        const std::vector<std::uint8_t> png = platform::png::encode(foto);
        // The body is put together by hand: its "--xx" lines must match the boundary in the
        // content type below. The PNG is added by its range of bytes, because it holds zero bytes
        // that would cut a C string short.
        const std::string corpo =
            "--xx\r\nContent-Disposition: form-data; name=\"upload\"; filename=\"anna.png\"\r\n"
            "Content-Type: image/png\r\n\r\n" +
            std::string(png.begin(), png.end()) + "\r\n--xx--\r\n";
        // A failed ASSERT leaves just this helper, and the test that called it goes on. It also
        // needs the helper to return void.
        ASSERT_EQ(altri_
                      ->post_raw("upload_file.php", corpo, "multipart/form-data; boundary=xx",
                                 segreto_di("anna"))
                      .status,
                  200);
    }
    void apri_amici() {
        carica_menu();
        engine.step();
        tocca("amici_btn");
        attendi_risposte();
    }
    std::string dbid_anna, dbid_bruno;
};

// An entry is name#id##. The text holds the same friend twice and an entry without an id, to show
// how both are read and removed.
TEST(AmiciSalvati, EntriesReadBackAndAreRemovedByNameAndId) {
    const std::string v = social::voce_amico("Anna", "a1") + social::voce_amico("Bruno", "b2") +
                          "rotto##" + social::voce_amico("Anna", "a1");
    EXPECT_EQ(v, "Anna#a1##Bruno#b2##rotto##Anna#a1##");
    const auto p = social::pezzi_amici(v);
    // Four pieces and not five: the closing "##" adds no empty entry.
    ASSERT_EQ(p.size(), 4u);
    EXPECT_EQ(p[1], (std::vector<std::string>{"Bruno", "b2"}));
    // An entry without an id is kept, with the name as its single part, so code that reads the id
    // must check the size first.
    EXPECT_EQ(p[2].size(), 1u);
    // Both copies of Anna go in one call, while the broken entry stays as it was.
    EXPECT_EQ(social::senza_amico(v, "Anna", "a1"), "Bruno#b2##rotto##");
    // The name alone is not enough: with another id nothing is removed.
    EXPECT_EQ(social::senza_amico(v, "Anna", "zz"), v);
}

TEST_F(Amici, ASearchListsThePlayersWithTheirPicturesBadgesAndPointsButNeverThisDevice) {
    giocatori();
    apri_amici();
    // A search runs when the typed text, trimmed, has 4, 6 or 8 characters;
    // otherwise the rows stay as they were.
    struct Caso {
        const char* testo;
        // When false, `attesi` is not looked at, and the rows of the case before must still be
        // there.
        bool cerca;
        std::set<std::string> attesi;
    } casi[] = {
        {"Anna", true, {"Anna Rossi", "Annalisa"}},
        {"Annal", false, {}},
        {"Brunel", true, {"Brunella"}},
        {"uten", false, {}},
        {"Brunella1", false, {}},
        {"  anna ", true, {"Anna Rossi", "Annalisa"}},  // measured trimmed, sent as typed
        {"Mari", true, {}},                             // this device's player is no row
    };
    // Carries the rows from one case to the next: "Annal" must leave Anna Rossi and Annalisa on
    // show, and "uten" and "Brunella1" must leave Brunella. "uten" has four characters and is
    // still expected to start no search. The first case does search, so the empty start is not
    // compared.
    std::set<std::string> prima;
    for (const Caso& k : casi) {
        cerca(k.testo);
        const std::vector<std::string> n = nomi();
        const std::set<std::string> visti(n.begin(), n.end());
        EXPECT_EQ(visti, k.cerca ? k.attesi : prima) << k.testo;
        prima = visti;
    }

    cerca("Anna");
    std::vector<SceneObject*> r = righe();
    ASSERT_EQ(r.size(), 2u);
    // The two rows are told apart by name, so the test does not depend on their order.
    SceneObject& anna = nome(*r[0]) == "Anna Rossi" ? *r[0] : *r[1];
    EXPECT_EQ(anna.find_descendant("punti_txt")->get_component<platform::Text>()->text(), "42000");
    // The badge goes with the points: 42000 gives the tiger, while Annalisa, who has sent no
    // score, gets the ant.
    EXPECT_EQ(anna.find_descendant("animale_img")->get_component<platform::Image>()->picture->name,
              "animali/tigre");
    // The frame shows for the player with an uploaded picture and stays hidden for the one
    // without.
    EXPECT_TRUE(anna.find_descendant("cornice_avatar")->active_self());
    SceneObject& annalisa = &anna == r[0] ? *r[1] : *r[0];
    EXPECT_FALSE(annalisa.find_descendant("cornice_avatar")->active_self());
    EXPECT_EQ(
        annalisa.find_descendant("animale_img")->get_component<platform::Image>()->picture->name,
        "animali/formica");
}

TEST_F(Amici, TheWholeListNeverShowsTheReplysEndsAndOnlyTheLatestRequestMakesRows) {
    registra_io("Mario");
    // With Mario registered before these five, the reply starts with Ultimo and ends with Mario,
    // the two names that must not appear.
    for (const char* n : {"Primo", "Secondo", "Terzo", "Quarto", "Ultimo"})
        registra(std::string("id_") + n, n);
    apri_amici();
    // The server lists the newest first: Ultimo first, this device last.
    const std::vector<std::string> n = nomi();
    // Without this check an empty list would pass the loop below.
    EXPECT_FALSE(n.empty());
    EXPECT_LE(n.size(), 60u);
    for (const std::string& s : n) {
        EXPECT_NE(s, "Ultimo");
        EXPECT_NE(s, "Mario");
    }

    // The list shown again and a search at once: only the search's rows.
    SceneObject& pannello = trova("FindFriendPanel");
    // Hiding and showing the panel asks for the whole list again, and no wait follows, so that
    // request and the search are under way together.
    pannello.set_active(false);
    pannello.set_active(true);
    cerca("Quarto");
    // Compares the whole list, so a row left by the earlier request, or Quarto shown twice, would
    // fail.
    EXPECT_EQ(nomi(), std::vector<std::string>{"Quarto"});
    EXPECT_FALSE(pannello.find_descendant("warning_wait")->active_self());
}

TEST_F(Amici, ARowChallengesThePlayerThroughTheConfirmationWithTheRowsDetails) {
    giocatori();
    int confermati = 0;
    // Counts how often the confirmation is called for, so that a tap which fires twice is noticed.
    NetworkManager::attiva_panel_confirm.add([&] { ++confermati; });
    apri_amici();
    cerca("Anna");
    SceneObject* anna = nullptr;
    for (SceneObject* r : righe())
        if (nome(*r) == "Anna Rossi") anna = r;
    // An ASSERT, because the next line uses the pointer.
    ASSERT_NE(anna, nullptr);
    tocca_oggetto(*anna);
    EXPECT_EQ(confermati, 1);
    EXPECT_TRUE(trova("confirmplay_panel").active_self());
    // The row hands over its player through static fields of the confirmation script, which
    // outlive the panel and keep their values until another row is tapped.
    EXPECT_EQ(confirm_play_script::friendtoinvite_id, "anna");
    EXPECT_EQ(confirm_play_script::friendtoinvite_name, "Anna Rossi");
    EXPECT_EQ(confirm_play_script::age, "0");
    EXPECT_EQ(confirm_play_script::paese, "It");
    EXPECT_FALSE(confirm_play_script::players_4_tag);

    // The list of a 4-seat table tells the confirmation so.
    trova("confirmplay_panel").set_active(false);
    trova("FindFriend_4_Panel").set_active(true);
    attendi_risposte();
    cerca("Anna", "FindFriend_4_Panel");
    // Stops here if the list is empty, as the next line takes its first row.
    ASSERT_FALSE(righe("FindFriend_4_Panel").empty());
    tocca_oggetto(*righe("FindFriend_4_Panel")[0]);
    // The same flag was false after the 2-seat list, so it is the panel of the row that sets it.
    EXPECT_TRUE(confirm_play_script::players_4_tag);
}

TEST_F(Amici, ALongPressSavesTheFriendWhoseSavedRowChallengesOrIsDeleted) {
    giocatori();
    apri_amici();
    cerca("Brun");
    ASSERT_EQ(righe().size(), 1u);
    SceneObject& riga = *righe()[0];
    SceneObject& menu = *riga.find_child("local_menu");
    // Presses, holds and releases at the row's place. The holds of 1.4 and 1.6 seconds used in
    // this test lie on either side of the long-press time.
    auto premi = [&](double secondi) {
        engine.input().press(riga.rect().world_position());
        engine.step_seconds(secondi);
        engine.input().release(riga.rect().world_position());
        engine.step();
    };
    premi(1.4);
    EXPECT_FALSE(menu.active_self());
    EXPECT_TRUE(trova("confirmplay_panel").active_self());  // a tap: no menu yet
    trova("confirmplay_panel").set_active(false);
    // Held longer: the menu, and the release is no tap.
    engine.input().press(riga.rect().world_position());
    engine.step_seconds(1.6);
    // Checked before the release: the menu opens while the finger is still down.
    EXPECT_TRUE(menu.active_self());
    engine.input().release(riga.rect().world_position());
    engine.step();
    EXPECT_FALSE(trova("confirmplay_panel").active_self());

    tocca_oggetto(*menu.find_child("salva"));
    // Saved with the player's id and not the row's position, in the form that voce_amico builds.
    EXPECT_EQ(platform::settings().get_string("list_friends"), "Brunella#bruno##");
    EXPECT_TRUE(menu.active_self());
    // After a first save the menu stays open for a while, and 2.1 seconds are enough for it to
    // close by itself.
    engine.step_seconds(2.1);
    EXPECT_FALSE(menu.active_self());
    // Saved already: the menu only closes, at once.
    menu.set_active(true);
    tocca_oggetto(*menu.find_child("salva"));
    EXPECT_FALSE(menu.active_self());
    // Saving the same friend again adds no second entry.
    EXPECT_EQ(platform::settings().get_string("list_friends"), "Brunella#bruno##");

    // The saved friends, with a broken entry that makes an empty row.
    platform::settings().set_string("list_friends", "Brunella#bruno##rotto##");
    tocca_oggetto(*trova("FindFriendPanel").find_descendant("Button_lista_friends"));
    engine.step_frames(2);
    SceneObject& salvati = *trova("Lista_amici_panel").find_descendant("Content_lista_amici");
    std::vector<SceneObject*> s = righe_di(salvati);
    // The broken entry still gets a row, with an empty name, so rows and entries stay equal in
    // number.
    ASSERT_EQ(s.size(), 2u);
    EXPECT_EQ(nome(*s[0]), "Brunella");
    // A saved entry holds just a name and an id, so there are no points to show.
    EXPECT_FALSE(s[0]->find_descendant("punti_txt")->active_self());
    EXPECT_EQ(nome(*s[1]), "");
    // A tap challenges and closes the saved friends.
    tocca_oggetto(*s[0]);
    EXPECT_TRUE(trova("confirmplay_panel").active_self());
    EXPECT_FALSE(trova("Lista_amici_panel").active_self());
    EXPECT_EQ(confirm_play_script::friendtoinvite_id, "bruno");

    trova("confirmplay_panel").set_active(false);
    trova("Lista_amici_panel").set_active(true);
    engine.step_frames(2);
    // Read again because the panel was closed and reopened, so the pointers from before may no
    // longer be its rows.
    s = righe_di(salvati);
    // Rows of saved friends have a menu of their own, with "elimina" in place of "salva".
    SceneObject& menu_salvati = *s[0]->find_child("local_menu_amici_salvati");
    engine.input().press(s[0]->rect().world_position());
    engine.step_seconds(1.6);
    engine.input().release(s[0]->rect().world_position());
    engine.step();
    ASSERT_TRUE(menu_salvati.active_self());
    tocca_oggetto(*menu_salvati.find_child("elimina"));
    // Just the pressed friend's entry is removed; the broken one after it stays in the settings.
    EXPECT_EQ(platform::settings().get_string("list_friends"), "rotto##");
    EXPECT_EQ(righe_di(salvati).size(), 1u);
    tocca_oggetto(*trova("Lista_amici_panel").find_descendant("cancella_tutto"));
    // The broken entry's row goes too, which "elimina" had left in place.
    EXPECT_TRUE(righe_di(salvati).empty());
}

TEST_F(Amici, InMessagesModeTheUnreadPlayerComesFirstAndItsTapOpensTheConversation) {
    giocatori();
    // Each call adds one unread message, so Brunella's row must show "2". The marks go by the
    // server's id for the player, the one registra returned, and are set before the menu loads.
    social::segna_da_leggere(dbid_bruno);
    social::segna_da_leggere(dbid_bruno);
    carica_menu();
    engine.step();
    tocca("messaggi_btn");
    attendi_risposte();
    // The server's order is the newest first: Brunella, Annalisa, Anna, Mario;
    // the list ends at the first player with unread messages.
    std::vector<SceneObject*> r = righe();
    // Brunella is first in the reply and has unread messages, so the list ends with her and the
    // three older players get no row.
    ASSERT_EQ(r.size(), 1u);
    SceneObject& bruno = *r[0];
    EXPECT_EQ(nome(bruno), "Brunella");
    // Child 1 is the unread mark and child 2 the read mark; one shows when the other is hidden.
    EXPECT_TRUE(bruno.child(1)->active_self());
    EXPECT_FALSE(bruno.child(2)->active_self());
    EXPECT_EQ(bruno.find_descendant("nr_msg_toRead")->get_component<platform::Text>()->text(), "2");
    EXPECT_FALSE(trova("FindFriendPanel").find_descendant("Button_lista_friends")->active_self());

    tocca_oggetto(bruno);
    EXPECT_FALSE(trova("FindFriendPanel").active_self());
    // This panel is shown and hidden by its scale, 1 or 0, so active_self would not tell whether
    // it is open.
    EXPECT_EQ(trova("Message_panel").rect().local_scale.x, 1);
    EXPECT_EQ(trova("Message_panel")
                  .find_descendant("label_name")
                  ->get_component<platform::Text>()
                  ->text(),
              "Brunella");
    // Opening the conversation clears both unread marks, which the second half of the test needs.
    EXPECT_EQ(social::da_leggere_in_tutto(social::segni_da_leggere()), 0);

    // With nothing unread, the players in random picks with the read mark.
    trova("Message_panel").rect().local_scale = {0, 0};
    tocca("messaggi_btn");
    attendi_risposte();
    r = righe();
    // The players are picked at random, so neither their names nor their number is checked, just
    // that there are some; an empty list would make the loop below pass without testing anything.
    ASSERT_FALSE(r.empty());
    for (SceneObject* x : r) {
        EXPECT_FALSE(x->child(1)->active_self());
        EXPECT_TRUE(x->child(2)->active_self());
    }
}

}  // namespace
}  // namespace social_test
