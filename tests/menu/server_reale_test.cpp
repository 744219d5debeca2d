// The menu against the real game server on a loopback port: the badge counts
// another player's open request for this player, and a push that player
// sends through the server's desktop push script reaches this menu. Both
// sides carry their secrets, as the server binds them.
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "menu/servizio_push.h"
#include "online/server_gioco.h"
#include "platform/http.h"
#include "platform/push.h"
#include "platform/text.h"
#include "tests/menu/menu_fixture.h"
#include "tests/server/server_harness.h"

namespace menu_test {
namespace {

class ServerReale : public MenuTest {
  protected:
    void SetUp() override {
        MenuTest::SetUp();
        auto db = servertest::TestDatabase::make("sqlite", "menu_server_reale");
        ASSERT_TRUE(db.has_value());
        db_ = *db;
        server_ = std::make_unique<servertest::ServerProcess>(db_);
        altro_ = std::make_unique<servertest::Client>(server_->port());
        setenv("BURRACO_SERVER_BASE",
               ("http://127.0.0.1:" + std::to_string(server_->port())).c_str(), 1);
        engine.add_service_tick("http", [] { platform::http::poll(); });
    }
    void TearDown() override { platform::http::reset(); }

    // Frames with real time passing until `fatto` holds, at most a few seconds.
    template <class Cond>
    bool finche(Cond fatto) {
        for (int i = 0; i < 3000 && !fatto(); ++i) {
            engine.step_frames(1);
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        return fatto();
    }

    servertest::TestDatabase db_;
    std::unique_ptr<servertest::ServerProcess> server_;
    std::unique_ptr<servertest::Client> altro_;
    const std::string segreto_altro_ = servertest::secret_for("altro");
};

TEST_F(ServerReale, TheBadgeAndThePushesComeFromTheRealServer) {
    introduzione_vista();
    const std::string io = servizio_push::get_create_userID();
    ASSERT_EQ(altro_
                  ->post("adduser.php",
                         {{"userid", "altro"},
                          {"username", "Altro"},
                          {"age", ""},
                          {"provincia", ""},
                          {"paese", ""}},
                         segreto_altro_)
                  .body.rfind("new_user", 0),
              0u);
    ASSERT_EQ(
        altro_
            ->post("createnotification.php",
                   {{"author", "altro"}, {"date_game", "2024-05-01 10:00:00"}}, segreto_altro_)
            .body,
        "0");

    NetworkManager& m = carica_menu();
    engine.step();
    ASSERT_TRUE(platform::push::connected());
    engine.step_seconds(5.1);
    ASSERT_TRUE(finche([&] { return m.notifications_badge->active_self(); }));
    EXPECT_EQ(m.notifications_number_text->text(), "1");

    const servertest::Reply inviata = altro_->post(
        "push_desktop.php",
        {{"action", "send"}, {"myid", "altro"}, {"to", io}, {"payload", R"({"data":{}})"}},
        segreto_altro_);
    ASSERT_EQ(inviata.status, 200) << inviata.body;
    EXPECT_TRUE(finche([] { return servizio_push::notifiche_ricevute == 1; }));

    // The id is this installation's: without its secret the server refuses it.
    const servertest::Reply senza = altro_->post(
        "getallnotification.php", {{"userid", io}, {"invitation", "2"}}, segreto_altro_);
    EXPECT_EQ(senza.status, 403);
}

}  // namespace
}  // namespace menu_test
