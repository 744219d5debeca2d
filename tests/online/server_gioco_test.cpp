// The game-server client: the player id, the secret made once beside it, and
// requests that carry it, against the real server.
#include "online/server_gioco.h"

#include <gtest/gtest.h>

#include <memory>
#include <regex>
#include <thread>

#include "common/consegna_partita.h"
#include "platform/http.h"
#include "platform/log.h"
#include "platform/reset.h"
#include "platform/services_for_tests.h"
#include "platform/settings_store.h"
#include "tests/server/server_harness.h"

namespace {
using platform::HttpReply;
using platform::Pending;

// Every test here talks to its own server process over loopback. SetUp clears the client's state
// and points its global base path at that process; the tests then post through server_gioco, and
// use a separate servertest::Client where a second installation is needed.
class ServerGiocoTest : public ::testing::Test {
  protected:
    void SetUp() override {
        const std::string name = ::testing::UnitTest::GetInstance()->current_test_info()->name();
        platform::reset_process_state();
        platform::reset_services_for_tests(name);
        platform::log::set_echo(false);
        auto db = servertest::TestDatabase::make("sqlite", name);
        // Ends SetUp when no database was made, since the next line dereferences the pointer.
        ASSERT_TRUE(db);
        server_ = std::make_unique<servertest::ServerProcess>(*db);
        // Set last because the port comes from the running process. The path is a global that the
        // address test below also overwrites, so each SetUp writes it again.
        common::consegna.server_path = "http://127.0.0.1:" + std::to_string(server_->port()) + "/";
    }
    void TearDown() override {
        // Runs while the server process still exists: server_ goes only with the fixture, after
        // TearDown.
        platform::http::reset();
        platform::log::set_echo(true);
    }

    // Replies are driven by polling on this thread, so a plain sleep would not do. The loop gives
    // up after 20000 rounds of at least 1 ms, some 20 seconds. Callers keep the Pending in a named
    // variable, as a temporary does not bind to this parameter.
    static const HttpReply& wait(Pending<HttpReply>& reply) {
        for (int i = 0; !reply.ready() && i < 20000; ++i) {
            platform::http::poll();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        EXPECT_TRUE(reply.ready());
        return reply.value();
    }
    static platform::Form profilo(const std::string& id) {
        return {{"userid", id},
                {"username", "Mario"},
                {"age", "30"},
                {"provincia", "An"},
                {"paese", "Italy"}};
    }

    std::unique_ptr<servertest::ServerProcess> server_;
};

TEST_F(ServerGiocoTest, TheSecretIsMadeOnceAndStaysAcrossRestarts) {
    EXPECT_FALSE(server_gioco::id_giocatore());
    EXPECT_FALSE(server_gioco::segreto());

    ASSERT_TRUE(server_gioco::salva_id_giocatore("537generated"));
    EXPECT_EQ(server_gioco::id_giocatore(), "537generated");
    const auto segreto = server_gioco::segreto();
    ASSERT_TRUE(segreto);
    // regex_match needs the whole string to fit, so 42 or 44 characters, or a "+", would fail.
    EXPECT_TRUE(std::regex_match(*segreto, std::regex("[A-Za-z0-9_-]{43}"))) << *segreto;

    // Stored again (and after the app restarts) the id keeps its secret.
    ASSERT_TRUE(server_gioco::salva_id_giocatore("537generated"));
    // Closing the settings stands in for the restart: the id and secret read next must match those
    // from before it.
    platform::close_settings();
    EXPECT_EQ(server_gioco::segreto(), segreto);
    EXPECT_EQ(server_gioco::id_giocatore(), "537generated");
    // Each call makes another secret, so it cannot be used to read the stored one.
    EXPECT_NE(server_gioco::nuovo_segreto(), segreto);
    EXPECT_FALSE(platform::log::contains(*segreto));
}

TEST_F(ServerGiocoTest, RequestsCarryTheSecretSoTheServerServesTheIdToThisInstallationOnly) {
    ASSERT_TRUE(server_gioco::salva_id_giocatore("p1"));
    auto registrato = server_gioco::posta_modulo("adduser.php", profilo("p1"));
    // rfind with position 0 is a starts-with check; more text may follow "new_user".
    EXPECT_EQ(wait(registrato).text().rfind("new_user", 0), 0u) << registrato.value().text();

    // Another installation claiming the id, with no secret or its own.
    servertest::Client altro(server_->port());
    EXPECT_EQ(altro.post("adduser.php", {{"userid", "p1"}, {"username", "Mario"}}).status, 403);
    EXPECT_EQ(altro
                  .post("adduser.php", {{"userid", "p1"}, {"username", "Mario"}},
                        servertest::secret_for("other"))
                  .status,
              403);

    // The refused claims have changed nothing: the installation that registered p1 is still
    // recognised.
    auto ancora = server_gioco::posta_modulo("adduser.php", profilo("p1"));
    EXPECT_EQ(wait(ancora).text(), "same_user");
    auto cercato = server_gioco::scarica("getusers_v2020.php?name=Mario");
    // The semicolons on both sides keep an id such as "p10" from matching.
    EXPECT_NE(wait(cercato).text().find(";p1;"), std::string::npos);
    EXPECT_FALSE(platform::log::contains(*server_gioco::segreto()));
}

TEST_F(ServerGiocoTest, WithoutAnIdRequestsGoOutWithoutASecret) {
    // No id was saved in this test, so there is no secret to send and p2 is registered without
    // one.
    auto registrato = server_gioco::posta_modulo("adduser.php", profilo("p2"));
    EXPECT_EQ(wait(registrato).text().rfind("new_user", 0), 0u);
    // Unbound, the id is served to anybody.
    servertest::Client altro(server_->port());
    // These are the fields of profilo("p2"), sent with no secret; the same kind of post for p1
    // above gets 403.
    EXPECT_EQ(altro
                  .post("adduser.php", {{"userid", "p2"},
                                        {"username", "Mario"},
                                        {"age", "30"},
                                        {"provincia", "An"},
                                        {"paese", "Italy"}})
                  .body,
              "same_user");
}

TEST(ServerGiocoAddress, ScriptsHangOffTheBasePath) {
    struct Case {
        const char* base;
        const char* script;
        const char* url;
    };
    // One slash joins base and script: it is added when neither has it, and not doubled when
    // either the base or the script brings its own. The "?" ending a script name is kept.
    for (const Case& c :
         {Case{"http://h:1", "addscore.php?", "http://h:1/addscore.php?"},
          Case{"http://h:1/base/", "a.php", "http://h:1/base/a.php"},
          Case{"http://h:1", "/images_profile/x.png", "http://h:1/images_profile/x.png"}}) {
        common::consegna.server_path = c.base;
        EXPECT_EQ(server_gioco::indirizzo(c.script), c.url);
    }
}

}  // namespace
