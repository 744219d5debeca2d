#pragma once
// The menu scene headless against the real game server on a loopback port
// (SQLite, a fresh database per test), with this device's player id and
// secret stored and a client that acts for the other players.
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <thread>

#include "online/server_gioco.h"
#include "platform/http.h"
#include "platform/settings_store.h"
#include "tests/menu/menu_fixture.h"
#include "tests/server/server_harness.h"

namespace social_test {

using platform::SceneObject;

class SocialTest : public menu_test::MenuTest {
  protected:
    void SetUp() override {
        MenuTest::SetUp();
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        std::string nome = std::string(info->test_suite_name()) + "_" + info->name();
        for (char& c : nome)
            if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
        auto db = servertest::TestDatabase::make("sqlite", nome);
        ASSERT_TRUE(db.has_value());
        db_ = *db;
        server_ = std::make_unique<servertest::ServerProcess>(db_);
        altri_ = std::make_unique<servertest::Client>(server_->port());
        setenv("BURRACO_SERVER_BASE",
               ("http://127.0.0.1:" + std::to_string(server_->port())).c_str(), 1);
        engine.add_service_tick("http", [] { platform::http::poll(); });
        introduzione_vista();
    }
    void TearDown() override { platform::http::reset(); }

    // This device's player: its id with a secret, registered under `nome`;
    // the database id the server gave is stored as the profile does.
    std::string registra_io(const std::string& nome) {
        EXPECT_TRUE(server_gioco::salva_id_giocatore(mio_id));
        const std::string r = registra(mio_id, nome, *server_gioco::segreto());
        platform::settings().set_string("PlayerName", nome);
        platform::settings().set_string("Id_player", r);
        return r;
    }
    // Another player, with a secret of its own; answers the database id.
    std::string registra(const std::string& id, const std::string& nome,
                         const std::string& segreto = "", const std::string& eta = "30",
                         const std::string& provincia = " Ancona",
                         const std::string& paese = "Italy") {
        const servertest::Reply r = altri_->post("adduser.php",
                                                 {{"userid", id},
                                                  {"username", nome},
                                                  {"age", eta},
                                                  {"provincia", provincia},
                                                  {"paese", paese}},
                                                 segreto.empty() ? segreto_di(id) : segreto);
        EXPECT_EQ(r.body.rfind("new_user", 0), 0u) << r.body;
        return r.body.size() > 8 ? r.body.substr(8) : "";
    }
    static std::string segreto_di(const std::string& id) { return servertest::secret_for(id); }
    std::string posta(const std::string& script, const servertest::Fields& campi,
                      const std::string& segreto) {
        const servertest::Reply r = altri_->post(script, campi, segreto);
        EXPECT_EQ(r.status, 200) << script << ": " << r.body;
        return r.body;
    }

    // Frames with real time passing until `fatto` holds, at most a few seconds.
    template <class Cond>
    bool finche(Cond fatto) {
        for (int i = 0; i < 3000 && !fatto(); ++i) {
            engine.step_frames(1);
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        return fatto();
    }
    // Frames until no request is in flight, then two more.
    void attendi_risposte() {
        engine.step_frames(2);
        for (int i = 0; i < 5000 && platform::http::in_flight() > 0; ++i) {
            engine.step_frames(1);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        engine.step_frames(2);
    }

    const std::string mio_id = "questo_dispositivo";
    servertest::TestDatabase db_;
    std::unique_ptr<servertest::ServerProcess> server_;
    std::unique_ptr<servertest::Client> altri_;
};

}  // namespace social_test
