// The profile's registration with adduser.php against the real game server
// on a loopback port (new user, same user, name taken, update, a rename of an
// id the request does not own, a network error, a second press while the
// reply is awaited), and the replies only a scripted server gives.
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <regex>

#include "menu/servizio_push.h"
#include "online/server_gioco.h"
#include "platform/http.h"
#include "platform/localisation.h"
#include "tests/menu/profilo_fixture.h"
#include "tests/menu/server_finto.h"
#include "tests/server/server_harness.h"

namespace menu_test {
namespace {

// Each test starts its own server process on its own database and points the game at it through
// BURRACO_SERVER_BASE. The tests fill in the profile panel, confirm, and wait for the replies with
// attendi; then they check the panels, the stored settings and, through client_, what the server
// itself holds. client_ also lets a test act as another player before the game sends anything. The
// members are declared in the order database, server, client, so they are destroyed in the reverse
// order.
class RegistrazioneTest : public ProfiloTest {
  protected:
    void SetUp() override {
        ProfiloTest::SetUp();
        const std::string nome = ::testing::UnitTest::GetInstance()->current_test_info()->name();
        // Named after the running test, so that players registered by one test are not found by
        // another.
        db_ = *servertest::TestDatabase::make("sqlite", nome);
        server_ = std::make_unique<servertest::ServerProcess>(db_);
        client_ = std::make_unique<servertest::Client>(server_->port());
        base_ = "http://127.0.0.1:" + std::to_string(server_->port());
        setenv("BURRACO_SERVER_BASE", base_.c_str(), 1);
        // Fixed because some tests compare the warnings with their English text.
        platform::localisation().set_language(platform::Language::english);
    }
    void TearDown() override {
        // Runs before the members are destroyed, so the HTTP state is reset while the server
        // object still exists.
        platform::http::reset();
        unsetenv("BURRACO_SERVER_BASE");
    }

    void attendi() { server_finto::attendi_risposte(engine); }
    // The lobby counts as open only when its panel is active and the name panel is gone; either
    // alone is not enough.
    bool lobby_aperta() {
        return trova("MultiPlayerPanel").active() && !trova("NamePlayerPanel").active();
    }

    servertest::TestDatabase db_;
    std::unique_ptr<servertest::ServerProcess> server_;
    std::unique_ptr<servertest::Client> client_;
    std::string base_;
};

TEST_F(RegistrazioneTest, TheFirstConfirmRegistersTheNewPlayerWithTheAvatarAsPhoto) {
    nameplayerpanel_script& np = apri_profilo();
    const std::string nome = np.inputField->text();
    conferma();
    // Checked before the wait, because the hourglass is shown only while the reply is outstanding.
    EXPECT_TRUE(np.clessidra_panel->active());
    attendi();

    const std::optional<std::string> id = servizio_push::getuserID();
    // Fatal, since the id is dereferenced below.
    ASSERT_TRUE(id.has_value());
    EXPECT_TRUE(lobby_aperta());
    EXPECT_FALSE(trova("clessidra_panel").active());
    // Id_player is the numeric id from the server's reply. It is not the user id above, which
    // names the photo on the server.
    EXPECT_TRUE(std::regex_match(salvato("Id_player"), std::regex("[0-9]+")))
        << salvato("Id_player");
    EXPECT_EQ(salvato("PlayerName"), nome);
    // A choice left untouched is stored as "-", not left absent.
    EXPECT_EQ(salvato("PlayerAge"), "-");
    EXPECT_EQ(salvato("PlayerProvincia"), "-");
    EXPECT_EQ(salvato("PlayerPaese"), "-");
    // The random avatar shown became the photo, here and on the server.
    EXPECT_TRUE(nameplayerpanel_script::esiste_foto());
    EXPECT_EQ(client_->get("images_profile/" + *id + ".png").status, 200);
    // The server knows the player by that name.
    EXPECT_NE(client_->get("getusers_v2020.php?name=" + nome).body.find(*id), std::string::npos);

    // Unchanged, the next confirm asks nothing and opens the lobby at once.
    // (The lobby's own list and pictures may still be on their way.)
    trova("NamePlayerPanel").set_active(true);
    engine.step();
    const std::size_t in_volo = platform::http::in_flight();
    conferma();
    EXPECT_EQ(platform::http::in_flight(), in_volo);
    EXPECT_TRUE(lobby_aperta());
}

TEST_F(RegistrazioneTest, AChangedProfileIsUpdatedAndTheSameProfileStoresOnlyTheName) {
    nameplayerpanel_script& np = apri_profilo();
    np.inputField->set_text("Giulia");
    conferma();
    attendi();
    ASSERT_EQ(salvato("PlayerName"), "Giulia");
    const std::string id_db = salvato("Id_player");

    trova("NamePlayerPanel").set_active(true);
    engine.step();
    np.m_dropdownAges_np->set_value(posizione(*np.m_dropdownAges_np, "30"));
    np.m_dropdownPaese_np->set_value(posizione(*np.m_dropdownPaese_np, "Italy"));
    // The leading space belongs to the option's text and is stored with it, as the check below
    // shows.
    np.m_dropdownProvince_np->set_value(posizione(*np.m_dropdownProvince_np, " Bari"));
    conferma();
    attendi();
    EXPECT_TRUE(lobby_aperta());
    EXPECT_EQ(salvato("PlayerAge"), "30");
    EXPECT_EQ(salvato("PlayerProvincia"), " Bari");
    EXPECT_EQ(salvato("PlayerPaese"), "Italy");
    // An update must keep the database id given at the first registration.
    EXPECT_EQ(salvato("Id_player"), id_db);

    // The name lost on this device, the server still has the same profile:
    // "same_user" stores the name alone.
    platform::settings().delete_key("PlayerName");
    // A marker that differs from the server's 30. If the "same_user" reply stored the whole
    // profile, this 55 would be overwritten.
    platform::settings().set_string("PlayerAge", "55");
    nameplayerpanel_script& di_nuovo = apri_profilo();
    di_nuovo.inputField->set_text("Giulia");
    // Puts the form back to what the server holds, Giulia and 30, with the province and country
    // still stored from before. Any difference would make this an update instead.
    di_nuovo.m_dropdownAges_np->set_value(posizione(*di_nuovo.m_dropdownAges_np, "30"));
    conferma();
    attendi();
    EXPECT_TRUE(lobby_aperta());
    EXPECT_EQ(salvato("PlayerName"), "Giulia");
    EXPECT_EQ(salvato("PlayerAge"), "55");
}

TEST_F(RegistrazioneTest, ATakenNameShowsItsWarningStoresNothingAndCanBeChanged) {
    // Another player takes the name first, sent straight to the server. rfind with position 0 is a
    // prefix test, so the reply must begin with "new_user".
    ASSERT_EQ(client_
                  ->post("adduser.php", {{"userid", "altro-giocatore"},
                                         {"username", "Mario Rossi"},
                                         {"age", "40"},
                                         {"provincia", "-"},
                                         {"paese", "-"}})
                  .body.rfind("new_user", 0),
              0u);
    nameplayerpanel_script& np = apri_profilo();
    // Differs from the taken "Mario Rossi" only in its capitals and is still refused.
    np.inputField->set_text("mario rossi");
    conferma();
    attendi();
    EXPECT_TRUE(trova("NamePlayerPanel").active());
    EXPECT_TRUE(np.warning->active());
    EXPECT_EQ(testo_warning(), "This Name is already used");
    // The warning must be the last child of its parent, after all its siblings.
    EXPECT_EQ(np.warning->sibling_index() + 1,
              static_cast<int>(np.warning->parent()->child_count()));
    EXPECT_EQ(salvato("PlayerName"), "<absent>");
    // The typed name stays in the field, so the player can edit it and try again.
    EXPECT_EQ(np.inputField->text(), "mario rossi");

    // The trailing space is dropped before the name is stored, as the last check shows.
    np.inputField->set_text("Mario Bianchi ");
    conferma();
    // The old warning is cleared by the press itself, before the new reply arrives.
    EXPECT_EQ(testo_warning(), "");
    attendi();
    EXPECT_TRUE(lobby_aperta());
    EXPECT_EQ(salvato("PlayerName"), "Mario Bianchi");
}

TEST_F(RegistrazioneTest, ARenameOfAnIdThisDeviceDoesNotOwnShowsTheNetworkWarning) {
    // Another installation registered the id first, with its own secret.
    ASSERT_EQ(client_
                  ->post("adduser.php",
                         {{"userid", "id-conteso"},
                          {"username", "Primo"},
                          {"age", "-"},
                          {"provincia", "-"},
                          {"paese", "-"}},
                         servertest::secret_for("primo"))
                  .status,
              200);
    // The device now uses the same id but has its own secret, so the server refuses the rename.
    ASSERT_TRUE(server_gioco::salva_id_giocatore("id-conteso"));
    nameplayerpanel_script& np = apri_profilo();
    np.inputField->set_text("Usurpatore");
    conferma();
    attendi();
    EXPECT_TRUE(np.warning->active());
    EXPECT_EQ(testo_warning(), platform::localisation().text("problemi_rete"));
    EXPECT_EQ(salvato("PlayerName"), "<absent>");
    // The server must still know the id under its first name: the refusal changed nothing there
    // either.
    EXPECT_NE(client_->get("getusers_v2020.php?name=Primo").body.find("id-conteso"),
              std::string::npos);
}

TEST_F(RegistrazioneTest, ANetworkErrorWarnsForTwoSecondsThenPutsTheStoredProfileBack) {
    // Stored before the panel opens, as the profile that must come back after the error.
    platform::settings().set_string("PlayerName", "Anna");
    platform::settings().set_string("PlayerAge", "40");
    // Stopped before the panel opens, so the registration finds no server to answer it.
    server_->kill_hard();
    nameplayerpanel_script& np = apri_profilo();
    np.inputField->set_text("Bruno");
    np.m_dropdownAges_np->set_value(posizione(*np.m_dropdownAges_np, "22"));
    conferma();
    attendi();
    EXPECT_TRUE(np.warning->active());
    EXPECT_EQ(testo_warning(), "Network problems.\nTry again later");
    EXPECT_FALSE(np.clessidra_panel->active());
    // The two checks enclose the two seconds: still shown after 1.9 s, gone after 2.1 s.
    engine.step_seconds(1.9);
    EXPECT_TRUE(np.warning->active());
    engine.step_seconds(0.2);
    EXPECT_FALSE(np.warning->active());
    EXPECT_TRUE(trova("NamePlayerPanel").active());
    // The typed Bruno and 22 are replaced by the stored Anna and 40, so the panel does not show a
    // profile that was never registered.
    EXPECT_EQ(np.inputField->text(), "Anna");
    EXPECT_EQ(np.m_dropdownAges_np->value_text(), "40");
    EXPECT_EQ(salvato("PlayerName"), "Anna");
    EXPECT_EQ(salvato("PlayerAge"), "40");
}

TEST_F(RegistrazioneTest, ASecondPressWhileTheReplyIsAwaitedSendsNothing) {
    nameplayerpanel_script& np = apri_profilo();
    np.inputField->set_text("Piero");
    conferma();
    // The photo's upload and the registration.
    const std::size_t in_volo = platform::http::in_flight();
    conferma();
    conferma();
    EXPECT_EQ(platform::http::in_flight(), in_volo);
    EXPECT_TRUE(np.registrazione_in_corso());
    EXPECT_TRUE(platform::log::contains("already waiting for its reply"));
    attendi();
    EXPECT_TRUE(lobby_aperta());
    EXPECT_FALSE(np.registrazione_in_corso());
    EXPECT_EQ(salvato("PlayerName"), "Piero");

    // Once the reply is in, a press registers again.
    trova("NamePlayerPanel").set_active(true);
    engine.step();
    np.inputField->set_text("Piera");
    conferma();
    // Checked before the wait: a request on its way proves that the block was lifted by the
    // earlier reply.
    EXPECT_GT(platform::http::in_flight(), 0u);
    attendi();
    EXPECT_EQ(salvato("PlayerName"), "Piera");
}

// Replies the real server never gives.
TEST_F(ProfiloTest, TheDatabaseIdIsStoredOnlyWhenTheRestOfTheReplyIsDigits) {
    struct Caso {
        const char* risposta;
        const char* id_salvato;
        bool profilo_salvato;
    };
    // A reply with "new_user" stores the profile, and what is left without that word is stored as
    // the id only if it is all digits: "new_user42" gives 42, "new_user7new_user" gives 7, while
    // "4a2", "../x" or nothing gives no id. An empty or unknown reply stores nothing.
    const Caso casi[] = {{"new_user42", "42", true},        {"new_user", "<absent>", true},
                         {"new_user4a2", "<absent>", true}, {"new_user../x", "<absent>", true},
                         {"new_user7new_user", "7", true},  {"", "<absent>", false},
                         {"boh", "<absent>", false}};
    server_finto server;
    setenv("BURRACO_SERVER_BASE", server.base().c_str(), 1);
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.risposta);
        server.risposta("adduser.php", c.risposta);
        // Removed in each pass, so that "<absent>" means this reply stored nothing, not that an
        // earlier value was kept.
        for (const char* k : {"Id_player", "PlayerName", "PlayerAge"})
            platform::settings().delete_key(k);
        nameplayerpanel_script& np = apri_profilo();
        np.inputField->set_text("Zeno");
        conferma();
        server_finto::attendi_risposte(engine);
        EXPECT_EQ(salvato("Id_player"), c.id_salvato);
        EXPECT_EQ(salvato("PlayerName"), c.profilo_salvato ? "Zeno" : "<absent>");
        EXPECT_EQ(salvato("PlayerAge"), c.profilo_salvato ? "-" : "<absent>");
        // The panel closes exactly when the profile was stored, even if no id came with it.
        EXPECT_EQ(trova("NamePlayerPanel").active(), !c.profilo_salvato);
    }
    EXPECT_TRUE(platform::log::contains("PostUser response residuo: boh"));
    const auto forms = server.richieste("adduser.php");
    // Fatal, because back() on an empty list is undefined.
    ASSERT_FALSE(forms.empty());
    EXPECT_EQ(forms.back().campo("username"), "Zeno");
    // The form must carry this device's own user id and secret, the pair by which the server knows
    // the owner of an id.
    EXPECT_EQ(forms.back().campo("userid"), *servizio_push::getuserID());
    EXPECT_EQ(forms.back().segreto, *server_gioco::segreto());
    // Done here because this test uses ProfiloTest directly, without the TearDown of the
    // registration fixture.
    unsetenv("BURRACO_SERVER_BASE");
}

}  // namespace
}  // namespace menu_test
