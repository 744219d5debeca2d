/*
 * Gives each test its own database, a server process on it and an HTTP client. The test parameter
 * is an engine name: it picks the database in SetUp and, through the macro, names the run. Test
 * bodies reach the server through post, ok and register_player, which need the client that start
 * creates.
 */
#pragma once
#include <gtest/gtest.h>

#include <memory>

#include "tests/server/server_harness.h"

namespace servertest {

// One real server per test, on the engine of the test's parameter.
class ServerTest : public ::testing::TestWithParam<std::string> {
  protected:
    void SetUp() override {
        std::string name = ::testing::UnitTest::GetInstance()->current_test_info()->name();
        // The name of a parameterised test holds a slash, as in Name/sqlite, which would split the
        // folder's path.
        for (char& c : name) {
            if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
        }
        auto db = TestDatabase::make(GetParam(), name);
        if (!db) {
            GTEST_SKIP()
                << "no PostgreSQL here: ./test.sh starts one and sets BURRACO_TEST_POSTGRES";
        }
        db_ = *db;
        start();
    }
    virtual std::vector<std::string> server_args() { return {}; }
    // The server picks a new port at each start, so the client must be rebuilt with it. db_ stays
    // the same, so data written before a crash is there to be checked.
    void start() {
        server_ = std::make_unique<ServerProcess>(db_, server_args());
        client_ = std::make_unique<Client>(server_->port());
    }
    void restart_after_crash() {
        server_->kill_hard();
        start();
    }

    Reply post(const std::string& script, const Fields& fields,
               const std::optional<std::string>& secret = std::nullopt) {
        return client_->post(script, fields, secret);
    }
    std::string ok(const std::string& script, const Fields& fields,
                   const std::optional<std::string>& secret = std::nullopt) {
        Reply r = post(script, fields, secret);
        EXPECT_EQ(r.status, 200) << script << ": " << r.body;
        return r.body;
    }
    // ASSERT_EQ leaves only this helper; the calling test goes on.
    void register_player(const std::string& id, const std::string& name) {
        std::string reply = ok("adduser.php", {{"userid", id},
                                               {"username", name},
                                               {"age", "30"},
                                               {"provincia", " Ancona"},
                                               {"paese", "Italy"}});
        ASSERT_EQ(reply.rfind("new_user", 0), 0u) << reply;
    }

    TestDatabase db_;
    std::unique_ptr<ServerProcess> server_;
    // Declared after server_ and so destroyed first: its kept-alive connection closes before the
    // server is told to stop.
    std::unique_ptr<Client> client_;
};

#define SERVER_TEST_ON_ENGINES(Suite)                                                    \
    INSTANTIATE_TEST_SUITE_P(Engines, Suite, ::testing::ValuesIn(servertest::engines()), \
                             [](const auto& info) { return info.param; })

}  // namespace servertest
