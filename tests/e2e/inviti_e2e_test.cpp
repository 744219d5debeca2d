// Invitations between two game processes against the real server: a random
// request taken from the other device's invitations panel, and a challenge
// whose push brings the friend to the inviter's table.
#include <gtest/gtest.h>

#include "tests/e2e/casi_e2e.h"

namespace e2e {
namespace {

class InvitiE2E : public ::testing::Test {
  protected:
    void SetUp() override {
        regia_ = std::make_unique<regia>(
            ::testing::UnitTest::GetInstance()->current_test_info()->name(), speedup);
    }
    dispositivo& avvia(const std::string& id, const std::string& nome, const std::string& piano,
                       std::vector<std::string> extra) {
        extra.insert(extra.begin(), {"--lobby", piano});
        return regia_->avvia(id, nome, "-", 1, 2, "gioca", extra);
    }
    // Both devices launched one match and played its first turns alike.
    void stessa_partita(const dispositivo& a, const dispositivo& b) {
        const auto ma = di_tipo(a, "mano"), mb = di_tipo(b, "mano");
        ASSERT_FALSE(ma.empty());
        ASSERT_FALSE(mb.empty());
        EXPECT_EQ(ma[0].campo("mazzo"), mb[0].campo("mazzo"));
        EXPECT_EQ(regia_->disaccordo(), "");
        EXPECT_GE(regia_->turni_comuni(), 2);
    }
    std::unique_ptr<regia> regia_;
};

TEST_F(InvitiE2E, ARandomRequestAcceptedFromTheOtherDevicesPanelStartsOneMatchOnBoth) {
    // Bruno watches his invitations first, so Anna's request is taken before
    // it turns into a match against the computer.
    dispositivo& b = avvia("p2", "Bruno", "accetta", {"--turns", "2"});
    dispositivo& a = avvia("p1", "Anna", "caso", {"--turns", "2"});
    ASSERT_TRUE(regia_->attendi_tutti(reali(300)));
    EXPECT_EQ(a.uscito, 0);
    EXPECT_EQ(b.uscito, 0);
    const riga la = lancio(a), lb = lancio(b);
    EXPECT_EQ(la.campo("tavolo"), lb.campo("tavolo"));
    EXPECT_EQ(lb.campo("posizione"), "1");
    EXPECT_EQ(la.campo("posizione"), "2");
    // Each side knows the other's id, the inviting side included.
    EXPECT_EQ(lb.campo("avversario"), "p1");
    EXPECT_EQ(la.campo("avversario"), "p2");
    EXPECT_EQ(la.campo("carte"), "108");
    stessa_partita(a, b);
    // The row launched once: one download of the deck by Anna.
    int scaricati = 0;
    for (const auto& p : regia_->proxy().passaggi("scarica_mazzo.php"))
        scaricati += p.risposta.empty() ? 0 : 1;
    EXPECT_EQ(scaricati, 1);
}

TEST_F(InvitiE2E, AChallengesPushBringsTheFriendToTheInvitersTable) {
    const std::string t = regia_->tavolo(2);
    dispositivo& b = avvia("p2", "Bruno", "invito:2", {"--turns", "2"});
    dispositivo& a = avvia("p1", "Anna", "siedi:" + t + ":1,sfida:p2", {"--turns", "2"});
    ASSERT_TRUE(regia_->attendi_tutti(reali(300)));
    EXPECT_EQ(a.uscito, 0);
    EXPECT_EQ(b.uscito, 0);
    EXPECT_EQ(lancio(a).campo("tavolo"), t);
    EXPECT_EQ(lancio(b).campo("tavolo"), t);
    EXPECT_EQ(lancio(b).campo("avversario"), "p1");
    stessa_partita(a, b);
    // The push went through the server's push script under Anna's id.
    bool inviata = false;
    for (const auto& p : regia_->proxy().passaggi("push_desktop.php"))
        inviata = inviata || (p.campi.count("action") && p.campi.at("action") == "send" &&
                              p.campi.at("myid") == "p1" && p.campi.at("to") == "p2");
    EXPECT_TRUE(inviata);
}

}  // namespace
}  // namespace e2e
