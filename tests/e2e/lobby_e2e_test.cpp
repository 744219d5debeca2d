// Online matches launched through the real lobby: each device runs the menu
// scene, takes its seat by tapping it, and the lobby starts the match when
// the table fills; the random opponent; seats left and changed; a profile
// photo uploaded by one device and shown from another's picture cache.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>

#include "platform/png.h"
#include "tests/e2e/casi_e2e.h"

namespace e2e {
namespace {

std::vector<std::uint8_t> file_di(const dispositivo& d, const std::string& relativo) {
    std::ifstream in(d.cartella / "data" / relativo, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

class LobbyE2E : public ::testing::Test {
  protected:
    void SetUp() override {
        regia_ = std::make_unique<regia>(
            ::testing::UnitTest::GetInstance()->current_test_info()->name(), speedup);
    }
    dispositivo& avvia(const std::string& id, const std::string& nome, int posti,
                       const std::string& piano, std::vector<std::string> extra) {
        extra.insert(extra.begin(), {"--lobby", piano});
        return regia_->avvia(id, nome, "-", 1, posti, "gioca", extra);
    }
    std::unique_ptr<regia> regia_;
};

TEST_F(LobbyE2E, TwoDevicesTakeTheSeatsOfATableAndTheMatchStartsOnBothWithOneDeck) {
    const std::string t = regia_->tavolo(2);
    dispositivo& a =
        avvia("p1", "Anna", 2, "siedi:" + t + ":1", {"--photo", "120", "--turns", "2"});
    ASSERT_TRUE(
        regia_->attendi([&] { return !file_di(a, "profilo/AvatarPhoto.png").empty(); }, reali(60)));
    // Bruno sits once he sees Anna's picture on her seat.
    dispositivo& b =
        avvia("p2", "Bruno", 2, "vedi:" + t + ":1,siedi:" + t + ":2", {"--turns", "2"});
    ASSERT_TRUE(regia_->attendi_tutti(reali(300)));
    EXPECT_EQ(a.uscito, 0);
    EXPECT_EQ(b.uscito, 0);
    const riga la = lancio(a), lb = lancio(b);
    EXPECT_EQ(la.campo("tavolo"), t);
    EXPECT_EQ(lb.campo("tavolo"), t);
    EXPECT_EQ(la.campo("posizione"), "1");
    EXPECT_EQ(lb.campo("posizione"), "2");
    EXPECT_EQ(la.campo("avversario"), "p2");
    EXPECT_EQ(lb.campo("avversario"), "p1");
    EXPECT_EQ(la.campo("carte"), "108");
    // The same first hand on both, and the first turns agree.
    const auto ma = di_tipo(a, "mano"), mb = di_tipo(b, "mano");
    ASSERT_FALSE(ma.empty());
    ASSERT_FALSE(mb.empty());
    EXPECT_EQ(ma[0].campo("mazzo"), mb[0].campo("mazzo"));
    EXPECT_EQ(regia_->disaccordo(), "");
    EXPECT_GE(regia_->turni_comuni(), 2);

    // Anna's photo, uploaded from her device, is in Bruno's picture cache and
    // was shown on her seat there.
    const auto foto_a = platform::png::decode(file_di(a, "profilo/AvatarPhoto.png"));
    const auto in_b = platform::png::decode(file_di(b, "avatar_giocatori/p1.png"));
    ASSERT_TRUE(foto_a.ok());
    ASSERT_TRUE(in_b.ok());
    EXPECT_EQ(in_b.picture->rgba, foto_a.picture->rgba);
    EXPECT_EQ(foto_a.picture->width, 120);
    EXPECT_EQ(foto_a.picture->height, 60);
    EXPECT_NE(lb.campo("sedie").find("p1:120x60"), std::string::npos) << lb.campo("sedie");
    // Bruno has no photo: his seat never shows a picture of his on Anna's.
    EXPECT_NE(la.campo("sedie").find("p2:"), std::string::npos) << la.campo("sedie");
    EXPECT_EQ(la.campo("sedie").find("p2:1"), std::string::npos) << la.campo("sedie");
}

TEST_F(LobbyE2E, FourDevicesFillAFourSeatTableAndAllStartTheSameMatch) {
    const std::string t = regia_->tavolo(4);
    ASSERT_FALSE(t.empty());
    const char* nomi[] = {"Anna", "Bruno", "Carla", "Dario"};
    for (int k = 1; k <= 4; ++k)
        avvia("p" + std::to_string(k), nomi[k - 1], 4, "siedi:" + t + ":" + std::to_string(k),
              {"--turns", "4"});
    ASSERT_TRUE(regia_->attendi_tutti(reali(300)));
    std::string mazzo;
    for (const auto& d : regia_->dispositivi()) {
        EXPECT_EQ(d->uscito, 0) << d->id;
        const riga l = lancio(*d);
        EXPECT_EQ(l.campo("tavolo"), t) << d->id;
        EXPECT_EQ(l.campo("posizione"), d->id.substr(1)) << d->id;
        const auto m = di_tipo(*d, "mano");
        ASSERT_FALSE(m.empty()) << d->id;
        if (mazzo.empty()) mazzo = m[0].campo("mazzo");
        EXPECT_EQ(m[0].campo("mazzo"), mazzo) << d->id;
    }
    EXPECT_EQ(regia_->disaccordo(), "");
    EXPECT_GE(regia_->turni_comuni(), 4);
}

TEST_F(LobbyE2E, ARandomRequestIsPairedWithAWaitingOneForTheSameGame) {
    dispositivo& a = avvia("p1", "Anna", 2, "caso", {"--choices", "1005:2", "--lobby-only"});
    ASSERT_TRUE(regia_->attendi([&] { return !di_tipo(a, "attesa").empty(); }, reali(60)));
    // Another game waits apart.
    dispositivo& c = avvia("p3", "Carla", 2, "caso", {"--lobby-only"});
    ASSERT_TRUE(regia_->attendi([&] { return !di_tipo(c, "attesa").empty(); }, reali(60)));
    dispositivo& b = avvia("p2", "Bruno", 2, "caso", {"--choices", "1005:2", "--lobby-only"});
    ASSERT_TRUE(regia_->attendi_tutti(reali(120)));
    EXPECT_EQ(b.uscito, 0);
    const riga lb = lancio(b);
    EXPECT_EQ(lb.campo("avversario"), "p1");
    EXPECT_EQ(lb.campo("posizione"), "1");
    EXPECT_EQ(lb.campo("obiettivo"), "1005");
    EXPECT_EQ(lb.campo("variante"), "2");
    EXPECT_EQ(lb.campo("carte"), "104");
    // Bruno's request found Anna's; Carla's, for another game, still waits.
    bool presa = false;
    for (const auto& p : regia_->proxy().passaggi("createnotification.php"))
        presa =
            presa || (p.campi.count("author") && p.campi.at("author") == "p2" && p.risposta != "0");
    EXPECT_TRUE(presa);
    EXPECT_TRUE(lancio(c).campi.empty());
}

TEST_F(LobbyE2E, APlayerWhoStandsUpAndChangesTablesPlaysAtTheNewTable) {
    const std::string t1 = regia_->tavolo(2);
    const std::string t2 = regia_->tavolo(2);
    dispositivo& a = avvia(
        "p1", "Anna", 2, "siedi:" + t1 + ":1,alza:" + t1 + ",siedi:" + t1 + ":2,siedi:" + t2 + ":1",
        {"--turns", "2"});
    // Bruno comes once Anna has moved to the second table.
    ASSERT_TRUE(regia_->attendi(
        [&] {
            for (const auto& p : regia_->proxy().passaggi("seduta_al_tavolo_notifications4.php"))
                if (p.campi.count("tavolo") && p.campi.at("tavolo") == t2) return true;
            return false;
        },
        reali(120)));
    dispositivo& b = avvia("p2", "Bruno", 2, "siedi:" + t2 + ":2", {"--turns", "2"});
    ASSERT_TRUE(regia_->attendi_tutti(reali(300)));
    EXPECT_EQ(a.uscito, 0);
    EXPECT_EQ(b.uscito, 0);
    EXPECT_EQ(lancio(a).campo("tavolo"), t2);
    EXPECT_EQ(lancio(b).campo("tavolo"), t2);
    EXPECT_EQ(regia_->disaccordo(), "");
    // Anna's seat requests: sit, stand up, sit again, then the change's leave
    // of the old seat and sit at the new one, sent together.
    std::vector<std::string> passi;
    for (const auto& p : regia_->proxy().passaggi("seduta_al_tavolo_notifications4.php")) {
        if (!p.campi.count("author") || p.campi.at("author") != "p1") continue;
        passi.push_back(p.campi.at("tavolo") + "/" + p.campi.at("sedia") + "/" +
                        (p.campi.count("rimuovi") ? p.campi.at("rimuovi") : "-"));
        if (passi.size() <= 3) passi.back() += "=" + p.risposta;
    }
    ASSERT_EQ(passi.size(), 5u);
    std::sort(passi.begin() + 3, passi.end());
    EXPECT_EQ(passi, (std::vector<std::string>{t1 + "/sedia1/-=seated", t1 + "/p1/1=removed",
                                               t1 + "/sedia2/-=seated", t1 + "/sedia1/2",
                                               t2 + "/sedia1/-"}));
    // The first table is empty again.
    servertest::Client client(static_cast<unsigned short>(regia_->proxy().porta()));
    for (const std::string& rec : servertest::split(
             client.post("getallnotifications4.php", {{"author", "regia"}, {"stanza", "0"}}).body,
             '#', false)) {
        const auto f = servertest::split(rec, ',', true);
        if (f.size() >= 4 && f[1] == t1) {
            EXPECT_EQ(f[2], "sedia1");
            EXPECT_EQ(f[3], "sedia2");
        }
    }
}

}  // namespace
}  // namespace e2e
