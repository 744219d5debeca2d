// The player id and the push service: the id is made once and kept, cannot
// be guessed, and the menu links the desktop push stand-in to the game
// server's push script.
#include <gtest/gtest.h>

#include <regex>
#include <set>

#include "menu/servizio_push.h"
#include "online/server_gioco.h"
#include "platform/http.h"
#include "platform/push.h"
#include "tests/menu/menu_fixture.h"
#include "tests/menu/server_finto.h"

namespace menu_test {
namespace {

TEST_F(MenuTest, ThePlayerIdIsMadeOnceKeptForGoodAndCannotBeGuessed) {
    EXPECT_EQ(servizio_push::getuserID(), std::nullopt);
    EXPECT_FALSE(platform::settings().has_key("playerid_salvato"));

    const std::string id = servizio_push::get_create_userID();
    // 128 random bits or more, then the generated mark; the secret the game
    // server binds to the id is made with it and never logged.
    EXPECT_TRUE(std::regex_match(id, std::regex("[A-Za-z0-9_-]{32}generated"))) << id;
    const std::optional<std::string> segreto = server_gioco::segreto();
    ASSERT_TRUE(segreto.has_value());
    EXPECT_FALSE(platform::log::contains(*segreto));
    EXPECT_EQ(servizio_push::get_create_userID(), id);
    EXPECT_EQ(servizio_push::getuserID(), id);
    EXPECT_EQ(servizio_push::userID, id);
    EXPECT_FALSE(platform::log::contains(id));

    // A restart of the app reads the same id.
    platform::close_settings();
    servizio_push::userID.reset();
    EXPECT_EQ(servizio_push::getuserID(), id);

    // Other installations get other ids.
    std::set<std::string> visti{id};
    for (int i = 0; i < 50; ++i) {
        platform::settings().delete_key("playerid_salvato");
        visti.insert(servizio_push::get_create_userID());
    }
    EXPECT_EQ(visti.size(), 51u);
}

TEST_F(MenuTest, TheServicesSubscriptionIdIsTheIdUnlessItIsMissingOrEmpty) {
    using platform::push::SubscriptionState;
    const std::regex generato("[A-Za-z0-9_-]{32}generated");
    SubscriptionState con_id;
    con_id.subscription_id = "3f2b9c1e-aaaa-bbbb-cccc-0123456789ab";
    EXPECT_EQ(servizio_push::nuovo_id(con_id), *con_id.subscription_id);
    SubscriptionState vuoto;
    vuoto.subscription_id = "";
    for (const std::optional<SubscriptionState>& stato :
         {std::optional<SubscriptionState>{}, std::optional<SubscriptionState>{SubscriptionState{}},
          std::optional<SubscriptionState>{vuoto}})
        EXPECT_TRUE(std::regex_match(servizio_push::nuovo_id(stato), generato));
}

TEST_F(MenuTest, EveryMenuStartStartsThePushServiceAndItsChangesAreLoggedOnce) {
    for (int i = 0; i < 3; ++i) {
        carica_menu();
        engine.step();
    }
    EXPECT_TRUE(platform::push::initialized());
    EXPECT_TRUE(platform::log::contains("push: permission asked"));
    // No subscription on a desktop: the cache holds none.
    EXPECT_EQ(servizio_push::userID, std::nullopt);
    platform::log::reset();
    platform::push::set_push_enabled(false);
    int righe = 0;
    for (const std::string& l : platform::log::lines())
        righe += l.rfind("status pushEnabled: False", 0) == 0 ? 1 : 0;
    EXPECT_EQ(righe, 1);
    EXPECT_TRUE(platform::log::contains("status pushToken: none"));
}

TEST_F(MenuTest, WithAPlayerIdTheMenuFetchesItsPushesFromTheGameServer) {
    server_finto server;
    setenv("BURRACO_SERVER_BASE", server.base().c_str(), 1);
    engine.add_service_tick("http", [] { platform::http::poll(); });
    introduzione_vista();
    server_gioco::salva_id_giocatore("io");
    server.risposta("push_desktop.php", "amico\t{\"data\":{\"x\":\"1\"}}\n\naltro\tciao\n");
    carica_menu();
    engine.step();
    ASSERT_TRUE(platform::push::connected());
    engine.step();
    ASSERT_TRUE(server.attendi_richieste("push_desktop.php", 1));
    const auto r = server.richieste("push_desktop.php").front();
    EXPECT_EQ(r.campo("action"), "fetch");
    EXPECT_EQ(r.campo("myid"), "io");
    EXPECT_EQ(r.segreto, server_gioco::segreto().value_or("?"));
    server_finto::attendi_risposte(engine);
    EXPECT_EQ(servizio_push::notifiche_ricevute, 2);
    EXPECT_TRUE(platform::log::contains("push received (2 so far)"));

    // A send names the receivers and carries the notification as one line.
    platform::push::Notification n;
    n.include_player_ids = {"amico", "altro"};
    n.contents["it"] = "Una \"sfida\"\nper te";
    const platform::Form f = servizio_push::modulo_invio("io", n);
    ASSERT_EQ(f.size(), 4u);
    EXPECT_EQ(f[0].value, "send");
    EXPECT_EQ(f[1].value, "io");
    EXPECT_EQ(f[2].value, "amico,altro");
    EXPECT_EQ(f[3].value,
              R"({"headings":{},"contents":{"it":"Una \"sfida\"\u000aper te"},"data":{}})");
}

TEST_F(MenuTest, WithoutAPlayerIdThePushesAreNotFetched) {
    carica_menu();
    engine.step();
    EXPECT_FALSE(platform::push::connected());
}

}  // namespace
}  // namespace menu_test
