// The table chat online: a line goes to the server as the chat notice and
// shows at once in the local player's bubble; the panel hides while the
// notice travels, closes on the reply and shows again, line kept, when the
// post fails.
#include "platform/text_entry.h"
#include "platform/utf8.h"
#include "table/chatpanel_script.h"
#include "tests/online/tavolo_online.h"

namespace online_test {
namespace {

// Each test seats the local player with al_tavolo, types through scrivi, sends with the button or
// Enter, and then compares three things: the bubbles, the panel and the forms the server kept. The
// standing replies are set before the match starts, so a test only overrides the reply it is
// about. Chat lines and move notices go to the same script, and the message_control field tells
// them apart.
constexpr const char* notifiche = "notifica_mossa_al_server.php";

class Chat : public TavoloOnline {
  protected:
    GameManager& al_tavolo(int giocatori = 2) {
        server.rispondi_sempre(notifiche, "ok");
        server.rispondi_sempre("controlla_gioco_avversario.php", "");
        GameManager& g = avvia({.giocatori = giocatori});
        fine_distribuzione();
        return g;
    }
    SceneObject& pannello() { return gm().scena.chat_panel; }
    platform::TextEntry& entry() {
        return *pannello().get_component<chatpanel_script>()->inputfield_tmp;
    }
    void tocca(const SceneObject& o) {
        engine.input().tap(o.rect().world_position());
        passo();
    }
    // Opens the panel with its button and types the line.
    void scrivi(const std::string& riga) {
        tocca(gm().scena.button_msg);
        // A failed ASSERT in a helper returns from the helper only: the test that called it runs
        // on, so its later failures can be mere consequences of this one.
        ASSERT_TRUE(pannello().active_self());
        ASSERT_TRUE(entry().focused());
        engine.keyboard().type(riga);
        passo();
    }
    std::vector<post_ricevuto> notizie_chat() {
        std::vector<post_ricevuto> out;
        // The presence of the field marks a chat line, whatever its value, so the move notices
        // sent to the same script stay out of the count.
        for (auto& p : server.posts(notifiche))
            if (p.campo("message_control")) out.push_back(std::move(p));
        return out;
    }
    std::vector<std::string> bolle_mie() {
        std::vector<std::string> out;
        // A destroyed bubble can still be listed among the children, and child(0) needs a child to
        // exist, so both are checked before the text is read.
        for (const auto& b : gm().scena.fumetto_giocatore_prefab_frame.children())
            if (!b->destroyed() && b->child_count() > 0)
                out.push_back(b->child(0)->get_component<platform::Text>()->text());
        return out;
    }
};

TEST_F(Chat, ALineGoesAsTheChatNoticeShowsAtOnceAndThePanelClosesOnTheReply) {
    // gtest runs SetUp before the body and TearDown after it, and each round calls both again, so
    // the fixture has to bear three of each here.
    for (const int giocatori : {2, 4}) {
        SCOPED_TRACE(giocatori);
        SetUp();
        al_tavolo(giocatori);
        // Sent as typed, blanks, separators and emoji tag included.
        scrivi(" alle 9 # gioco * ");
        tocca(*pannello().find_descendant("emoji_3"));
        // Held back before the tap, so that the state between the post and its reply lasts long
        // enough to be checked.
        server.trattieni(notifiche, true);
        tocca(*pannello().find_descendant("btn_invia_messaggio"));
        passo();  // the bubble's routine, with no wait

        EXPECT_EQ(bolle_mie(), (std::vector<std::string>{" alle 9 # gioco * <sprite=3>"}));
        // While the notice travels the panel is hidden by a zero scale and stays active; only the
        // reply makes it inactive.
        EXPECT_EQ(pannello().rect().local_scale.x, 0);
        EXPECT_FALSE(entry().focused()) << "hidden, the entry takes no Enter";
        EXPECT_TRUE(pannello().active_self());
        rete();
        const auto inviate = notizie_chat();
        ASSERT_EQ(inviate.size(), 1u);
        EXPECT_EQ(inviate[0].nomi(),
                  (std::vector<std::string>{"myid", "message_control", "message",
                                            "numero_giocatori", "password_game"}));
        EXPECT_EQ(inviate[0].campo("myid"), "p1");
        EXPECT_EQ(inviate[0].campo("message_control"), "1");
        // In the poll's replies '#' parts the fields and '*' ends the chat number, yet a line
        // holding both is sent exactly as typed.
        EXPECT_EQ(inviate[0].campo("message"), " alle 9 # gioco * <sprite=3>");
        EXPECT_EQ(inviate[0].campo("numero_giocatori"), std::to_string(giocatori));
        EXPECT_EQ(inviate[0].campo("password_game"), "tavolo_prova");
        EXPECT_FALSE(inviate[0].segreto.empty());

        server.trattieni(notifiche, false);
        ASSERT_TRUE(fino_a([&] { return !pannello().active_self(); }, 2));
        // The scale is back at 1 although the panel is closed; left at 0, the next opening would
        // show nothing.
        EXPECT_EQ(pannello().rect().local_scale.x, 1);
        EXPECT_EQ(notizie_chat().size(), 1u);
        // Shown again, it starts empty.
        tocca(gm().scena.button_msg);
        EXPECT_EQ(entry().text(), "");
        TearDown();
    }
}

TEST_F(Chat, AFailedPostShowsThePanelAgainWithTheLineAndSendsNothingByItself) {
    al_tavolo();
    // The first post uses up this single failure, and the standing "ok" from al_tavolo answers the
    // second.
    server.rispondi(notifiche, {"<500>"});
    scrivi("ciao");
    tocca(*pannello().find_descendant("btn_invia_messaggio"));
    rete();
    passo();
    EXPECT_TRUE(pannello().active_self());
    EXPECT_EQ(pannello().rect().local_scale.x, 1);
    EXPECT_EQ(entry().text(), "ciao");
    EXPECT_TRUE(entry().focused());
    EXPECT_EQ(bolle_mie().size(), 1u);
    // A refused discard goes out again after about half a second, so three quiet seconds show that
    // chat has no such resend.
    avanza(3);
    EXPECT_EQ(notizie_chat().size(), 1u) << "no resend of a chat line";

    // Enter sends it again; this time the server takes it.
    engine.keyboard().press(platform::Key::enter);
    passo();
    ASSERT_TRUE(fino_a([&] { return !pannello().active_self(); }, 2));
    EXPECT_EQ(notizie_chat().size(), 2u);
}

TEST_F(Chat, ALineIsCappedAtWhatTheServerKeepsAndABlankOneSendsNothing) {
    al_tavolo();
    scrivi("    ");
    tocca(*pannello().find_descendant("btn_invia_messaggio"));
    rete();
    EXPECT_TRUE(notizie_chat().empty());
    EXPECT_EQ(pannello().rect().local_scale.x, 1);

    tocca(entry().object());
    engine.keyboard().type(std::string(300, 'z'));
    passo();
    EXPECT_EQ(platform::utf8::count(entry().text()), chatpanel_script::lunghezza_massima);
    tocca(*pannello().find_descendant("btn_invia_messaggio"));
    rete();
    ASSERT_EQ(notizie_chat().size(), 1u);
    // size() counts bytes while the entry's cap counts characters; the two agree here because
    // blanks and 'z' take one byte each in UTF-8.
    EXPECT_EQ(notizie_chat()[0].campo("message")->size(), chatpanel_script::lunghezza_massima);
}

}  // namespace
}  // namespace online_test
