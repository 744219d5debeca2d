// The menu's start-up: the introduction, the order and timing of its steps,
// the panel a match asked for, the one live manager, the invitation badge
// and the ways back from the table.
#include <gtest/gtest.h>

#include "lobby/inviti_inviati.h"
#include "online/server_gioco.h"
#include "platform/audio.h"
#include "platform/http.h"
#include "platform/image.h"
#include "platform/localisation.h"
#include "platform/text.h"
#include "table/game_manager.h"
#include "tests/menu/menu_fixture.h"
#include "tests/menu/server_finto.h"

namespace menu_test {
namespace {

// The flag `anteprima_gia_vista` is what separates a first start from a later one. The walk goes
// through every page, because the flag is checked as 1 only after `fine_presentazione` has been
// tapped, and each `carica_menu` afterwards decides afresh from the stored value.
TEST_F(MenuTest, TheIntroductionShowsUntilThePlayerHasBeenThroughItOnce) {
    NetworkManager& m = carica_menu();
    EXPECT_TRUE(m.Slides_presentazione->active_self());
    EXPECT_FALSE(m.MainMenupanel->active_self());
    // Its pages one after the other, then the main menu.
    EXPECT_FALSE(trova("fine_presentazione").active_self());
    // Two taps bring the last page, where `avanti` gives way to `fine_presentazione`.
    tocca("avanti");
    tocca("avanti");
    EXPECT_FALSE(trova("avanti").active_self());
    tocca("fine_presentazione");
    EXPECT_TRUE(m.MainMenupanel->active_self());
    EXPECT_FALSE(m.Slides_presentazione->active_self());
    EXPECT_EQ(platform::settings().get_int("anteprima_gia_vista", 0), 1);

    // A second load stands for the next start of the app: it has nothing but the stored flag to
    // tell it that the introduction is over.
    NetworkManager& m2 = carica_menu();
    EXPECT_FALSE(m2.Slides_presentazione->active_self());
    EXPECT_TRUE(m2.MainMenupanel->active_self());

    // Only the value 1 counts as seen.
    for (int valore : {0, 2}) {
        platform::settings().set_int("anteprima_gia_vista", valore);
        EXPECT_TRUE(carica_menu().Slides_presentazione->active_self()) << valore;
    }
}

// Start-up falls into three stages: what is ready when `carica_menu` returns, what the first
// engine step adds, and the match settings and music half a second later. Code that reads
// `GameManager::autoreorder` or the music before the third stage sees the state from before the
// restore.
TEST_F(MenuTest, StartStepsComeInOrderAndTheSettingsHalfASecondLater) {
    introduzione_vista();
    NetworkManager& m = carica_menu();
    // Made and enabled: the phrases are there, the start step is not yet.
    EXPECT_EQ(platform::localisation().text("punti", platform::Language::english), "Points");
    EXPECT_EQ(platform::localisation().text("in_attesa_di", platform::Language::italian),
              "In attesa di ");
    EXPECT_TRUE(m.previous.empty());
    EXPECT_FALSE(platform::settings().has_key("sfondo_lastSelected"));

    // The first step runs the menu's start. It fills the bot and name lists, hands the server path
    // to `GameManager` and stores background 0 where no choice was kept.
    engine.step();
    EXPECT_EQ(m.version->text(), "version: 1.0.0");
    // The history of panels begins with the text "null", not with an empty list.
    EXPECT_EQ(m.previous, std::vector<std::string>{"null"});
    EXPECT_EQ(m.array_bot.size(), 25u);
    EXPECT_EQ(m.liste_nomi.size(), 7u);
    EXPECT_EQ(GameManager::server_path, m.server_path);
    EXPECT_EQ(platform::settings().get_int("sfondo_lastSelected", -1), 0);
    EXPECT_EQ(m.background1->picture, m.background1_portr);
    EXPECT_FALSE(m.audio->is_playing());
    EXPECT_FALSE(GameManager::autoreorder);

    // 0.4 s keeps short of the half second; the 0.15 s that follow bring the total to 0.55 s and
    // past it.
    engine.step_seconds(0.4);
    EXPECT_FALSE(GameManager::autoreorder);
    engine.step_seconds(0.15);
    EXPECT_TRUE(GameManager::autoreorder);
    EXPECT_TRUE(GameManager::UseVoices);
    EXPECT_TRUE(m.audio->is_playing());
}

// The first half loads the menu in landscape, the second turns the screen under a running menu, so
// both the choice at start and the later switch are covered. The bounds are half the screen's
// width: 960 of 1920 and 540 of 1080.
TEST_F(MenuTest, TheBackgroundAndTheButtonsFollowTheScreensOrientation) {
    introduzione_vista();
    engine.set_screen_size({1920, 1080});
    NetworkManager& m = carica_menu();
    engine.step();
    ASSERT_NE(m.background1_land, nullptr);
    EXPECT_EQ(m.background1->picture, m.background1_land);
    EXPECT_GT(m.background1_land->width, m.background1_land->height);
    // Landscape: the play button left of the middle, the settings right of it.
    EXPECT_LT(trova("Single_player_btn").rect().world_position().x, 960);
    EXPECT_GT(trova("impostazioni_btn").rect().world_position().x, 960);

    // No reload here: the same menu must swap its picture and move its buttons within one step.
    engine.set_screen_size({1080, 1920});
    engine.step();
    EXPECT_EQ(m.background1->picture, m.background1_portr);
    EXPECT_NEAR(trova("Single_player_btn").rect().world_position().x, 540, 1);
    EXPECT_GT(trova("Single_player_btn").rect().world_position().y,
              trova("impostazioni_btn").rect().world_position().y);
}

TEST_F(MenuTest, TheMenuOpensThePanelTheTableAskedFor) {
    introduzione_vista();
    struct Caso {
        int valore;
        const char* pannello;  // null: the main menu
    };
    // The value 2 names no panel and ends at the main menu, just as 0 does.
    for (const Caso c :
         {Caso{0, nullptr}, Caso{1, "scorepanel"}, Caso{3, "HSpanel"}, Caso{2, nullptr}}) {
        SCOPED_TRACE(c.valore);
        // Set before the load, since the menu's start picks the panel from this static, which
        // outlives the scene.
        NetworkManager::openscorepanel = c.valore;
        NetworkManager& m = carica_menu();
        engine.step();
        EXPECT_EQ(m.MainMenupanel->active_self(), c.pannello == nullptr);
        EXPECT_EQ(m.scorepanel->active_self(), c.valore == 1);
        EXPECT_EQ(m.HSpanel->active_self(), c.valore == 3);
        // The choice stays for the next start.
        EXPECT_EQ(NetworkManager::openscorepanel, c.valore);
    }
    // Back from the list: the main menu.
    NetworkManager::openscorepanel = 1;
    NetworkManager& m = carica_menu();
    engine.step();
    // Searched for under `scorepanel`, so that a button of the same name in another panel cannot
    // be tapped instead.
    SceneObject* indietro = m.scorepanel->find_descendant("chiudi");
    ASSERT_NE(indietro, nullptr);
    engine.input().tap(indietro->rect().world_position());
    engine.step();
    EXPECT_FALSE(m.scorepanel->active_self());
    EXPECT_TRUE(m.MainMenupanel->active_self());
}

// The first manager keeps `instance`. The second is already marked as destroyed when
// `add_component` returns, and the step after it shows that its removal does not clear the pointer
// to the first.
TEST_F(MenuTest, ASecondManagerInTheSceneRemovesItselfAndTheFirstStaysLive) {
    NetworkManager& m = carica_menu();
    SceneObject& altro = engine.scene().create("altro");
    altro.add_component<NetworkManager>();
    EXPECT_EQ(NetworkManager::instance, &m);
    EXPECT_TRUE(altro.destroyed());
    engine.step();
    EXPECT_EQ(NetworkManager::instance, &m);

    // The confirmation panel answers the live menu's events only.
    NetworkManager::attiva_panel_confirm.call();
    EXPECT_TRUE(m.confirmplay_panel->active_self());
    NetworkManager::disattiva_panel_confirm.call();
    EXPECT_FALSE(m.confirmplay_panel->active_self());
    // The events are static and outlive a scene. A size of 1 after the reload shows that the old
    // menu took its handler off; otherwise one call would also reach a menu that is gone.
    carica_menu();
    EXPECT_EQ(NetworkManager::attiva_panel_confirm.size(), 1u);
}

TEST_F(MenuTest, TheInvitationsBackButtonWithdrawsEverySentInvitation) {
    NetworkManager& m = carica_menu();
    for (int i = 0; i < 3; ++i)
        m.contentPanel_notification->create_child("riga")
            .add_component<Image_notification_item_multip_script>();
    // The rows are counted after a step, which gives their removal time to take effect. The second
    // press meets an empty list and has to get through it without harm.
    m.back_button_pressed_from_notification_panel();
    engine.step();
    EXPECT_EQ(m.contentPanel_notification->child_count(), 0u);
    m.back_button_pressed_from_notification_panel();
}

TEST_F(MenuTest, TheBadgeCountsTheOpenInvitationsOfThisPlayerOnly) {
    NetworkManager& m = carica_menu();
    engine.step();
    struct Caso {
        std::string risposta;
        bool visibile;
        std::string numero;
    };
    // Records are parted by `;` and their fields by `,`: a name, a state where 0 is open, and the
    // player invited. In the last case the empty record between the two is skipped and the final
    // one needs no closing `;`, which leaves one for "io".
    const Caso casi[] = {
        {"anna,0,io;bruno,0,io;", true, "2"},
        {"", false, "0"},
        // Another player's, a record not open, one too short: none counts.
        {"anna,0,lui;bruno,1,io;carla,0;;", false, "0"},
        {"anna,0,io;;bruno,0,lui", true, "1"},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.risposta);
        // The number is written even when the badge is hidden, hence "0" beside `false`.
        m.aggiorna_badge(c.risposta, "io");
        EXPECT_EQ(m.notifications_badge->active_self(), c.visibile);
        EXPECT_EQ(m.notifications_number_text->text(), c.numero);
    }
    // The same reply again changes nothing.
    m.notifications_number_text->set_text("7");
    // This text has a closing `;` more than the last case but gives the same count of 1. The 7 put
    // in by hand would turn into 1 if the label were written again.
    m.aggiorna_badge("anna,0,io;;bruno,0,lui;", "io");
    EXPECT_EQ(m.notifications_number_text->text(), "7");
}

TEST_F(MenuTest, TheBadgePollAsksEveryFiveSecondsOneRequestAtATime) {
    server_finto server;
    setenv("BURRACO_SERVER_BASE", server.base().c_str(), 1);
    // Replies are handed over by `poll`, so without this tick the badge would stay as it was.
    engine.add_service_tick("http", [] { platform::http::poll(); });
    introduzione_vista();
    server_gioco::salva_id_giocatore("io");
    server.risposta("getallnotification.php", "anna,0,io;");
    // Replies are held back from here on, which keeps the first request open over the next tick.
    server.trattieni(true);
    NetworkManager& m = carica_menu();

    engine.step_seconds(4.9);
    EXPECT_TRUE(server.richieste("getallnotification.php").empty());
    // 4.9 s and 0.2 s make 5.1 s, just past the first tick. The wait that follows is for the
    // request to reach the server, which the engine's clock does not measure.
    engine.step_seconds(0.2);
    ASSERT_TRUE(server.attendi_richieste("getallnotification.php", 1));
    const auto prima = server.richieste("getallnotification.php").front();
    EXPECT_EQ(prima.campo("userid"), "io");
    EXPECT_EQ(prima.campo("invitation"), "2");
    // The "?" keeps a missing secret from matching an empty one in the request.
    EXPECT_EQ(prima.segreto, server_gioco::segreto().value_or("?"));

    // The reply is late: the next tick sends nothing.
    engine.step_seconds(5);
    EXPECT_TRUE(platform::log::contains("badge: the last request has not answered yet"));
    EXPECT_EQ(server.richieste("getallnotification.php").size(), 1u);
    EXPECT_FALSE(m.notifications_badge->active_self());

    // Once the held reply is in, the poll is free again, and the tick near 15 s sends the second
    // request.
    server.trattieni(false);
    server_finto::attendi_risposte(engine);
    EXPECT_TRUE(m.notifications_badge->active_self());
    EXPECT_EQ(m.notifications_number_text->text(), "1");
    engine.step_seconds(5);
    EXPECT_TRUE(server.attendi_richieste("getallnotification.php", 2));
}

TEST_F(MenuTest, WithoutAPlayerIdTheBadgeAsksNothing) {
    server_finto server;
    setenv("BURRACO_SERVER_BASE", server.base().c_str(), 1);
    engine.add_service_tick("http", [] { platform::http::poll(); });
    carica_menu();
    // Eleven seconds take in the ticks at 5 and 10 s, so silence here is not just a poll that has
    // yet to come due.
    engine.step_seconds(11);
    server_finto::attendi_risposte(engine);
    EXPECT_TRUE(server.richieste("getallnotification.php").empty());
    EXPECT_TRUE(platform::log::contains("badge: no player id yet, no request"));
}

// Each source is added on top of the one before: first neither, then the stored path, then the
// environment, which wins while the store still holds its own value. The first check needs the
// variable to be unset. A closing slash is cut from the stored path, so script names can be joined
// in one way.
TEST_F(MenuTest, TheServerBasePathComesFromTheEnvironmentThenTheStoreThenTheDefault) {
    EXPECT_EQ(menu::percorso_server(), "http://127.0.0.1:8080");
    platform::settings().set_string("server_path", "https://giochi.example/burraco/");
    EXPECT_EQ(menu::percorso_server(), "https://giochi.example/burraco");
    setenv("BURRACO_SERVER_BASE", "http://127.0.0.1:40123", 1);
    EXPECT_EQ(menu::percorso_server(), "http://127.0.0.1:40123");
    EXPECT_EQ(carica_menu().server_path, "http://127.0.0.1:40123");
}

}  // namespace
}  // namespace menu_test
