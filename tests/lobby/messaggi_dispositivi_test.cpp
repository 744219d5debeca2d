// A private message between two devices: this test program is Anna's
// device, and it starts itself again as Mario's, a process of its own with
// its own data folder, player id and secret. Mario writes from the
// conversation with Anna; Anna's menu, running meanwhile, shows the badge,
// lists Mario first with his count and shows his text in the conversation.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <string>

#include "lobby/Image_friend_item_script.h"
#include "lobby/chatpanel_script_scene_zero.h"
#include "lobby/content_findfriends_script.h"
#include "lobby/content_messages_script.h"
#include "lobby/conversazioni.h"
#include "online/server_gioco.h"
#include "platform/http.h"
#include "platform/settings_store.h"
#include "platform/text.h"
#include "platform/text_entry.h"
#include "table/game_manager.h"
#include "tests/lobby/social_fixture.h"

namespace social_test {
namespace {

constexpr const char* testo_di_mario = "Rivincita alle 21:30? #1 ## Anna:\nio vinco";

// What Mario's process needs from Anna's: set in the environment it inherits.
constexpr const char* var_dbid_anna = "BURRACO_TEST_DBID_ANNA";
constexpr const char* var_id_anna = "BURRACO_TEST_ID_ANNA";

class Dispositivi : public SocialTest {
  protected:
    void tocca_oggetto(SceneObject& o) {
        engine.input().tap(o.rect().world_position());
        engine.step();
    }
    std::vector<SceneObject*> righe() {
        auto* ff =
            trova("FindFriendPanel").get_component_in_children<content_findfriends_script>(true);
        std::vector<SceneObject*> out;
        for (const auto& r : ff->contentPanel->children())
            if (!r->destroyed()) out.push_back(r.get());
        return out;
    }
};

// Mario's device: run only as the child of the test below.
class DispositivoDiMario : public menu_test::MenuTest {
  protected:
    void SetUp() override {
        if (std::getenv(var_dbid_anna) == nullptr || std::getenv(var_id_anna) == nullptr)
            GTEST_SKIP() << "only as Mario's process";
        dbid_anna = std::getenv(var_dbid_anna);
        id_anna = std::getenv(var_id_anna);
        const char* base = std::getenv("BURRACO_SERVER_BASE");
        ASSERT_NE(base, nullptr);
        const std::string server = base;
        MenuTest::SetUp();  // which clears the environment's server
        setenv("BURRACO_SERVER_BASE", server.c_str(), 1);
        GameManager::server_path = server;
        engine.add_service_tick("http", [] { platform::http::poll(); });
        introduzione_vista();
    }
    void TearDown() override { platform::http::reset(); }
    template <class T>
    const T& attendi(const platform::Pending<T>& p) {
        for (int i = 0; i < 5000 && !p.ready(); ++i) {
            engine.step_frames(1);
            usleep(1000);
        }
        EXPECT_TRUE(p.ready());
        return p.value();
    }
    void tocca(const SceneObject& o) {
        engine.input().tap(o.rect().world_position());
        engine.step();
    }
    std::string dbid_anna, id_anna;
};

TEST_F(DispositivoDiMario, WritesToAnna) {
    ASSERT_TRUE(server_gioco::salva_id_giocatore("mario"));
    const platform::HttpReply r =
        attendi(server_gioco::posta_modulo("adduser.php", {{"userid", "mario"},
                                                           {"username", "Mario"},
                                                           {"age", "40"},
                                                           {"provincia", "Roma"},
                                                           {"paese", "Italy"}}));
    ASSERT_EQ(r.text().rfind("new_user", 0), 0u) << r.text();
    platform::settings().set_string("PlayerName", "Mario");
    platform::settings().set_string("Id_player", r.text().substr(8));

    carica_menu();
    engine.step();
    chatpanel_script_scene_zero::friend_to_chat_id = id_anna;
    chatpanel_script_scene_zero::friend_to_chat_name = "Anna";
    chatpanel_script_scene_zero::friend_to_chat_mysqlid = dbid_anna;
    content_messages_script& vista = *content_messages_script::instance;
    vista.MessagesPanel->rect().local_scale = {1, 1};
    vista.startReading();
    engine.step();
    tocca(*trova("Message_panel").find_descendant("write_button"));
    auto* entry =
        trova("Chat_panel").find_descendant("inputfield")->get_component<platform::TextEntry>();
    ASSERT_TRUE(entry->focused());
    // Typed, a line break is a blank; set by code it stays.
    entry->set_text(testo_di_mario);
    tocca(*trova("Chat_panel").find_descendant("send_button"));
    // The composer's confirmation, then the push on its way and answered.
    engine.step_seconds(0.6);
    engine.step_frames(2);
    for (int i = 0; i < 5000 && platform::http::in_flight() > 0; ++i) {
        engine.step_frames(1);
        usleep(1000);
    }
    engine.step_frames(2);
    EXPECT_TRUE(social::testo_conversazione(dbid_anna).has_value());
}

TEST_F(Dispositivi, AMessageWrittenOnOneDeviceReachesTheOtherWithItsBadge) {
    const std::string dbid_anna = registra_io("Anna");
    carica_menu();
    engine.step();
    SceneObject& badge = *trova("messaggi_btn").find_child("notification_badge_tot_msg");
    EXPECT_FALSE(badge.active_self());

    setenv(var_dbid_anna, dbid_anna.c_str(), 1);
    setenv(var_id_anna, mio_id.c_str(), 1);
    const pid_t mario = fork();
    ASSERT_GE(mario, 0);
    if (mario == 0) {
        execl("/proc/self/exe", "lobby_tests", "--gtest_filter=DispositivoDiMario.WritesToAnna",
              static_cast<char*>(nullptr));
        _exit(127);
    }
    unsetenv(var_dbid_anna);
    unsetenv(var_id_anna);
    int stato = -1;
    pid_t finito = 0;
    // Anna's menu runs while Mario writes; his message comes with the pushes.
    for (int i = 0; i < 15000 && !badge.active_self(); ++i) {
        if (finito == 0) finito = waitpid(mario, &stato, WNOHANG);
        engine.step_frames(1);
        usleep(2000);
    }
    EXPECT_TRUE(badge.active_self()) << "no badge";
    if (finito == 0) waitpid(mario, &stato, 0);
    ASSERT_TRUE(WIFEXITED(stato));
    EXPECT_EQ(WEXITSTATUS(stato), 0);
    EXPECT_EQ(badge.get_component_in_children<platform::Text>()->text(), "1");

    // The messages list puts Mario first, with his count.
    tocca_oggetto(trova("messaggi_btn"));
    attendi_risposte();
    const std::vector<SceneObject*> r = righe();
    ASSERT_EQ(r.size(), 1u);
    SceneObject& prima = *r[0];
    EXPECT_EQ(prima.get_component<Image_friend_item_script>()->nome_mostrato(), "Mario");
    EXPECT_TRUE(prima.child(1)->active_self());
    EXPECT_EQ(prima.find_descendant("nr_msg_toRead")->get_component<platform::Text>()->text(), "1");

    // Its tap opens the conversation, with Mario's text as he wrote it.
    tocca_oggetto(prima);
    engine.step_frames(3);
    EXPECT_EQ(trova("Message_panel").rect().local_scale.x, 1);
    content_messages_script& vista = *content_messages_script::instance;
    ASSERT_EQ(vista.contentPanel->child_count(), 1u);
    EXPECT_EQ(vista.contentPanel->child(0)
                  ->find_descendant("_message")
                  ->get_component<platform::Text>()
                  ->text(),
              testo_di_mario);
    EXPECT_EQ(social::da_leggere_in_tutto(social::segni_da_leggere()), 0);
}

}  // namespace
}  // namespace social_test
