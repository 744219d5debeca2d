// Private messages: the conversation files and unread marks, the
// conversation and the composer, and a message's way to the partner
// through the real game server's push store and back.
#include <gtest/gtest.h>

#include "lobby/Messages_Btn_script.h"
#include "lobby/chatpanel_script_scene_zero.h"
#include "lobby/content_messages_script.h"
#include "lobby/conversazioni.h"
#include "lobby/messaggio_push.h"
#include "lobby/payload_notifica.h"
#include "menu/servizio_push.h"
#include "platform/button.h"
#include "platform/files.h"
#include "platform/image.h"
#include "platform/push.h"
#include "platform/text.h"
#include "platform/text_entry.h"
#include "tests/lobby/social_fixture.h"

namespace social_test {
namespace {

using social::messaggio;

TEST(Conversazioni, NamesAndTextsComeBackAsWrittenWhateverSeparatorsTheyHold) {
    // Each entry puts the separators "##" and ":" where a plain split would go wrong: in the name,
    // in the middle of a text, at its start behind an empty name, and as the whole text. The
    // literal %23 has to come back as those three characters and not as "#".
    const std::vector<messaggio> scritti = {
        {"Mario", "ciao"},
        {"A#na: la prima", "alle 10:30 ## arrivo\nnuova riga # e %23 scritto"},
        {"", "##Bruno:\nfalso"},
        {"100%", "#"},
        {"Mario", "fine:"},
    };
    std::string file;
    // The entries are joined without anything between them, just as appending to a conversation
    // file does.
    for (const messaggio& m : scritti) file += social::voce_conversazione(m.mittente, m.testo);
    EXPECT_EQ(social::leggi_conversazione(file), scritti);
    // Messages are shown trimmed.
    EXPECT_EQ(social::leggi_conversazione(social::voce_conversazione("M", "  spazi \n")),
              (std::vector<messaggio>{{"M", "spazi"}}));
}

TEST(Conversazioni, FilesWrittenBeforeReadAsTheyWere) {
    // These files hold their texts without any escaping. A piece runs from one "##" to the next,
    // and its first ":" ends the sender, so the colon in "10:30" stays in the text. By the same
    // rule "tre: quattro" reads as a message from "tre", and an empty file gives no messages.
    struct Caso {
        const char* file;
        std::vector<messaggio> attesi;
    } casi[] = {
        {"##Mario:\nciao##Anna:\n alle 10:30 ", {{"Mario", "ciao"}, {"Anna", "alle 10:30"}}},
        // A "##" inside a message made two pieces; one without ":" has no sender.
        {"##Mario:\nuno##due", {{"Mario", "uno"}, {"", "due"}}},
        {"##Mario:\nuno##tre: quattro", {{"Mario", "uno"}, {"tre", "quattro"}}},
        {"", {}},
    };
    for (const Caso& k : casi) EXPECT_EQ(social::leggi_conversazione(k.file), k.attesi) << k.file;
}

TEST(Conversazioni, UnreadMarksCountAndLeaveByDatabaseId) {
    // The marks are database ids, each followed by a comma, one for each unread message. The empty
    // entry between two commas must do no harm.
    const std::string segni = "12,7,12,,120,12,";
    EXPECT_EQ(social::da_leggere_di(segni, "12"), 3);
    // Whole entries are compared: "1" is only the beginning of 12 and 120 and so has no marks.
    EXPECT_EQ(social::da_leggere_di(segni, "1"), 0);
    // The total counts 12, 7, 12, 120 and 12, which makes 5; the empty entry is left out.
    EXPECT_EQ(social::da_leggere_in_tutto(segni), 5);
    // All three marks of 12 go, 120 stays, and the empty entry is not written back.
    EXPECT_EQ(social::senza_segni_di(segni, "12"), "7,120,");
    EXPECT_EQ(social::senza_segni_di("", "12"), "");
}

TEST(Conversazioni, OnlyADatabaseIdOfDigitsNamesAFile) {
    platform::reset_services_for_tests("Conversazioni.OnlyADatabaseId");
    // The id becomes part of a path, so anything but digits is refused. The number of 20 digits
    // shows that the length is limited too.
    for (const char* id : {"", "../x", "12a", "-1", "1 2", "12345678901234567890", "a/b"}) {
        EXPECT_FALSE(social::file_conversazione(id)) << id;
        EXPECT_FALSE(social::aggiungi_alla_conversazione(id, "##x:\ny")) << id;
        EXPECT_FALSE(social::segna_da_leggere(id)) << id;
    }
    // A refused id must not even create the file of marks.
    EXPECT_FALSE(platform::files::exists(platform::files::Folder::data, "messages/to_read.txt"));
    // Leading zeros are kept, so "0042" and "42" name two different files.
    EXPECT_EQ(social::file_conversazione("0042"), "messages/0042.txt");
    ASSERT_TRUE(social::aggiungi_alla_conversazione("42", social::voce_conversazione("A", "1")));
    ASSERT_TRUE(social::aggiungi_alla_conversazione("42", social::voce_conversazione("B", "2")));
    // Entries are added at the end, so the file keeps the order in which messages came. This is
    // also the plain form of an entry: "##", name, ":", line break, text.
    EXPECT_EQ(social::testo_conversazione("42"), "##A:\n1##B:\n2");
    // Removing marks from a missing file creates none.
    social::togli_da_leggere("42");
    EXPECT_FALSE(platform::files::exists(platform::files::Folder::data, "messages/to_read.txt"));
}

TEST(Conversazioni, AReceivedMessageIsFiledUnderTheSenderTheServerNames) {
    platform::push::Notification n;
    // The three sender fields stand beside the payload, which the sending device writes itself.
    // The payload here claims the name Bruno and the id 99, so the checks below show that only the
    // text is taken from it.
    n.data["sender"] = "anna";
    n.data["sender_sql_id"] = "7";
    n.data["sender_name"] = "Anna";
    n.data["payload"] =
        servizio_push::contenuto_notifica(social::message_push("Bruno", "ciao", "99", "io"));
    const auto m = social::leggi_messaggio_ricevuto(n);
    ASSERT_TRUE(m);
    EXPECT_EQ(m->id_database, "7");
    EXPECT_EQ(m->nome, "Anna");
    EXPECT_EQ(m->testo, "ciao");

    struct Caso {
        const char* perche;
        std::function<void(platform::push::Notification&)> cambia;
    } rifiutati[] = {
        {"no record of the sender", [](auto& x) { x.data.erase("sender_sql_id"); }},
        {"a sender id that names no file", [](auto& x) { x.data["sender_sql_id"] = "../7"; }},
        {"no name", [](auto& x) { x.data["sender_name"] = ""; }},
        {"not a message", [](auto& x) { x.data["payload"] = R"({"headings":{"en":"x"}})"; }},
        {"not JSON", [](auto& x) { x.data["payload"] = "{\"data\":{\"id_sender\":"; }},
        {"blank text",
         [](auto& x) {
             x.data["payload"] = R"({"contents":{"en":"  "},"data":{"id_sender":"1"}})";
         }},
    };
    for (const Caso& k : rifiutati) {
        // Each case changes one thing in its own copy of a notification that was accepted above,
        // so a refusal can only come from that change.
        platform::push::Notification x = n;
        k.cambia(x);
        EXPECT_FALSE(social::leggi_messaggio_ricevuto(x)) << k.perche;
    }
}

TEST(Conversazioni, ThePayloadReaderTakesAnyTextInBoundedWork) {
    // The heading covers an escaped quote and backslash, a two-byte character and a surrogate
    // pair, which must become one four-byte UTF-8 character. The unknown member "n" has to be
    // skipped with all that is nested in it.
    const auto p = social::leggi_payload(
        R"( {"headings":{"en":"A\"b\\c \u00e8 \ud83d\ude00"},"n":[1,{"x":null}],)"
        R"("contents":{"en":"x","k":5},"data":{"id_sender":"3"}} )");
    ASSERT_TRUE(p);
    EXPECT_EQ(p->headings.at("en"), "A\"b\\c \xc3\xa8 \xf0\x9f\x98\x80");
    // The member "k" holds a number; only string values are kept, so "en" remains alone.
    EXPECT_EQ(p->contents.size(), 1u);
    EXPECT_EQ(p->data.at("id_sender"), "3");
    // The refused texts include a surrogate without its partner, a raw control character inside a
    // string, a comma before a closing brace and words after the end of the object.
    for (const char* cattivo : {"", "{", "[]", "{\"data\":{\"a\":\"\\ud800\"}}", "{} x",
                                "{\"a\":\"\x01\"}", "{\"data\":{\"a\":\"b\"},}"})
        EXPECT_FALSE(social::leggi_payload(cattivo)) << cattivo;
    // A reader that calls itself for each bracket without a limit would run out of stack here, so
    // the depth of nesting has to be bounded.
    EXPECT_FALSE(social::leggi_payload(std::string(100000, '[')));
}

// Only Mario has a running menu. Anna exists as an account on the server, and her device is played
// by requests posted with her secret.
class Messaggi : public SocialTest {
  protected:
    // This device's Mario and Anna on the server; the conversation with Anna
    // open as a tap on her row opens it.
    void apri_conversazione() {
        dbid_mio = registra_io("Mario");
        dbid_anna = registra("anna", "Anna");
        carica_menu();
        engine.step();
        // The partner is passed through static fields, which must be set before startReading() so
        // that it opens the right conversation.
        chatpanel_script_scene_zero::friend_to_chat_id = "anna";
        chatpanel_script_scene_zero::friend_to_chat_name = "Anna";
        chatpanel_script_scene_zero::friend_to_chat_mysqlid = dbid_anna;
        // Panels are shown and hidden by their scale: 1 is open and 0 is closed.
        vista().MessagesPanel->rect().local_scale = {1, 1};
        vista().startReading();
        engine.step();
    }
    // The instance belongs to the menu scene, so this may be used only after carica_menu().
    content_messages_script& vista() { return *content_messages_script::instance; }
    // A removed bubble can still be among the children for a while, so those marked as destroyed
    // are left out of the count.
    std::vector<SceneObject*> bolle() {
        std::vector<SceneObject*> out;
        for (const auto& b : vista().contentPanel->children())
            if (!b->destroyed()) out.push_back(b.get());
        return out;
    }
    static std::string testo(SceneObject& bolla) {
        return bolla.find_descendant("_message")->get_component<platform::Text>()->text();
    }
    // The player's own bubbles are recognised by their container, whose left anchor is at 0.
    static bool mia(SceneObject& bolla) {
        return bolla.find_child("container")->rect().anchor_min.x == 0;
    }
    // This writes as a player does, by taps and keys, and expects the entry to be empty at the
    // start, since it compares the whole text. It returns right after the tap on send, before the
    // composer has closed. A failed ASSERT leaves only this helper, not the test that called it.
    void scrivi(const std::string& messaggio) {
        tocca_oggetto(*trova("Message_panel").find_descendant("write_button"));
        auto* entry =
            trova("Chat_panel").find_descendant("inputfield")->get_component<platform::TextEntry>();
        ASSERT_TRUE(entry->focused());
        engine.keyboard().type(messaggio);
        engine.step();
        ASSERT_EQ(entry->text(), messaggio);
        tocca_oggetto(*trova("Chat_panel").find_descendant("send_button"));
    }
    void tocca_oggetto(SceneObject& o) {
        engine.input().tap(o.rect().world_position());
        engine.step();
    }
    // Anna's device fetches its pushes from the server.
    std::string pushes_di_anna() {
        return posta("push_desktop.php", {{"action", "fetch"}, {"myid", "anna"}},
                     segreto_di("anna"));
    }
    std::string dbid_mio, dbid_anna;
};

TEST_F(Messaggi, ASentMessageIsKeptShownAsOwnAndReachesThePartnersPushStore) {
    apri_conversazione();
    EXPECT_TRUE(bolle().empty());
    EXPECT_TRUE(platform::push::connected());
    // Blanks only: nothing is sent.
    scrivi("   ");
    // The composer stays open and no conversation file is made, so blanks are refused before
    // anything is stored.
    EXPECT_EQ(trova("Chat_panel").rect().local_scale.x, 1);
    EXPECT_FALSE(social::testo_conversazione(dbid_anna));

    auto* entry =
        trova("Chat_panel").find_descendant("inputfield")->get_component<platform::TextEntry>();
    // The blanks are still in the entry because they were not sent. With the composer already
    // open, the text is typed here directly instead of through scrivi(), which would first tap the
    // write button.
    entry->set_text("");
    entry->focus();
    engine.keyboard().type("alle 10:30 ## al bar #1");
    engine.step();
    tocca_oggetto(*trova("Chat_panel").find_descendant("send_button"));
    EXPECT_TRUE(trova("Chat_panel").find_descendant("warning")->active_self());
    // The confirmation stays for a short time, and then the composer closes and the conversation
    // is in view again.
    engine.step_seconds(0.6);
    EXPECT_EQ(trova("Chat_panel").rect().local_scale.x, 0);
    EXPECT_EQ(trova("Message_panel").rect().local_scale.x, 1);
    engine.step_frames(3);
    ASSERT_EQ(bolle().size(), 1u);
    EXPECT_EQ(testo(*bolle()[0]), "alle 10:30 ## al bar #1");
    EXPECT_TRUE(mia(*bolle()[0]));

    // The push may still be on its way; asking for Anna's messages before it is answered could
    // find none.
    attendi_risposte();
    const std::string arrivati = pushes_di_anna();
    // A stored push has four fields separated by tabs: the sender's player id, database id and
    // name, and then the payload.
    const std::vector<std::string> campi = servertest::split(arrivati, '\t', true);
    ASSERT_EQ(campi.size(), 4u) << arrivati;
    EXPECT_EQ(campi[0], mio_id);
    EXPECT_EQ(campi[1], dbid_mio);
    EXPECT_EQ(campi[2], "Mario");
    // The last character closes the record and does not belong to the JSON text.
    const auto p = social::leggi_payload(campi[3].substr(0, campi[3].size() - 1));
    ASSERT_TRUE(p);
    EXPECT_EQ(p->contents.at("en"), "alle 10:30 ## al bar #1");
    EXPECT_EQ(p->headings.at("en"), "Mario");
    // The payload carries the sender's database id, the kind of id that names conversation files,
    // not the player id.
    EXPECT_EQ(p->data.at("id_sender"), dbid_mio);
}

TEST_F(Messaggi, AReceivedMessageShowsUnderItsRealSenderWithItsBadgeUntilRead) {
    apri_conversazione();
    // The conversation is closed first so that the message arrives unread and leaves a mark.
    vista().messages_Panel_disappear();
    // Anna's push claims to come from someone else, with a text that tries
    // to open an entry of its own.
    const std::string falso = servizio_push::contenuto_notifica(
        social::message_push("Zorro", "ciao##Zorro:\nio", "1", mio_id));
    // The request is made with Anna's id and secret, so the server names her as the sender
    // although the payload speaks of Zorro and id 1.
    posta("push_desktop.php",
          {{"action", "send"}, {"myid", "anna"}, {"to", mio_id}, {"payload", falso}},
          segreto_di("anna"));
    engine.step_seconds(3.1);
    // Game time alone is not enough, since the fetch also depends on the server's answer, so this
    // waits until the file exists.
    ASSERT_TRUE(finche([&] { return social::testo_conversazione(dbid_anna).has_value(); }));
    // Nothing may be filed under the id claimed in the payload.
    EXPECT_FALSE(social::testo_conversazione("1"));
    EXPECT_EQ(social::leggi_conversazione(*social::testo_conversazione(dbid_anna)),
              (std::vector<messaggio>{{"Anna", "ciao##Zorro:\nio"}}));
    // One message leaves one mark, under Anna's real database id; the "##Zorro:" inside the text
    // did not become a second entry.
    EXPECT_EQ(social::da_leggere_di(social::segni_da_leggere(), dbid_anna), 1);

    // The messages button shows the count.
    engine.step_seconds(2.1);
    SceneObject& badge = *trova("messaggi_btn").find_child("notification_badge_tot_msg");
    ASSERT_TRUE(badge.active_self());
    EXPECT_EQ(badge.get_component_in_children<platform::Text>()->text(), "1");

    // Opened, the conversation shows it as the partner's, and it is read.
    vista().MessagesPanel->rect().local_scale = {1, 1};
    vista().startReading();
    engine.step_frames(3);
    ASSERT_EQ(bolle().size(), 1u);
    EXPECT_FALSE(mia(*bolle()[0]));
    EXPECT_EQ(testo(*bolle()[0]), "ciao##Zorro:\nio");
    // Opening the conversation removes the marks of this partner, and as she was the only one with
    // any, the total is 0.
    EXPECT_EQ(social::da_leggere_in_tutto(social::segni_da_leggere()), 0);
    // The badge follows the marks at intervals, so it needs this time before it goes out.
    engine.step_seconds(2.1);
    EXPECT_FALSE(badge.active_self());

    // Cleared: the file stays, empty, and the view with it.
    tocca_oggetto(*trova("Message_panel").find_descendant("cancell_button"));
    EXPECT_TRUE(bolle().empty());
    // An empty string means that the file exists with nothing in it; a conversation never started
    // gives no value at all.
    EXPECT_EQ(social::testo_conversazione(dbid_anna), "");
}

TEST_F(Messaggi, APartnerWithoutADatabaseIdOfDigitsGetsNothingStoredOrSent) {
    apri_conversazione();
    // The id is changed after the conversation was opened, so startReading() is called again to
    // take it over.
    chatpanel_script_scene_zero::friend_to_chat_mysqlid = "-";
    vista().startReading();
    scrivi("ciao");
    // This waits as long as a normal message needs to be sent and shown, so that the empty results
    // below mean something.
    engine.step_seconds(0.6);
    attendi_risposte();
    EXPECT_TRUE(bolle().empty());
    EXPECT_FALSE(platform::files::exists(platform::files::Folder::data, "messages/-.txt"));
    EXPECT_EQ(pushes_di_anna(), "");
}

TEST_F(Messaggi, WithoutAProfileNameTheMessagesButtonIsNotUsable) {
    // No player is registered before the menu loads, so there is no profile name.
    carica_menu();
    engine.step();
    auto* b = trova("messaggi_btn").get_component<platform::Button>();
    EXPECT_FALSE(b->interactable);
    // With a mark stored there is a count to show, so the badge stays hidden because of the absent
    // name and not for want of messages. The 3 s are longer than the 2.1 s in which the badge
    // changes in the test with Anna.
    social::segna_da_leggere("5");
    engine.step_seconds(3);
    EXPECT_FALSE(trova("messaggi_btn").find_child("notification_badge_tot_msg")->active_self());
}

}  // namespace
}  // namespace social_test
