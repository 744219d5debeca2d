// Online matches end to end: headless game processes, each with its own data
// folder, player id and secret and a scripted player, against the real
// server on loopback behind a fault-injecting proxy; after every turn the
// devices must agree on the stock, the pile's top card, both sides' melds and
// the scores.
#include <gtest/gtest.h>

#include <algorithm>

#include "tests/e2e/casi_e2e.h"

namespace e2e {
namespace {

std::string nome_test() {
    std::string n = ::testing::UnitTest::GetInstance()->current_test_info()->name();
    return n;
}

int turni_di(const dispositivo& d) {
    return static_cast<int>(di_tipo(d, "turno").size());
}

class Partita : public ::testing::Test {
  protected:
    void SetUp() override { regia_ = std::make_unique<regia>(nome_test(), speedup); }
    // Two devices at a fresh 2-seat table.
    void due(const std::string& copione1, const std::string& copione2,
             const std::vector<std::string>& extra) {
        const std::string t = regia_->tavolo(2);
        uno_ = &regia_->avvia("p1", "Anna", t, 1, 2, copione1, extra);
        due_ = &regia_->avvia("p2", "Bruno", t, 2, 2, copione2, extra);
    }
    void concordi() { EXPECT_EQ(regia_->disaccordo(), ""); }
    std::unique_ptr<regia> regia_;
    dispositivo* uno_ = nullptr;
    dispositivo* due_ = nullptr;
};

TEST_F(Partita, TwoPlayersPlayAWholeHandAndAgreeAfterEveryTurn) {
    due("gioca", "gioca", {"--hands", "1"});
    ASSERT_TRUE(regia_->attendi_tutti(reali(900)));
    EXPECT_EQ(uno_->uscito, 0);
    EXPECT_EQ(due_->uscito, 0);
    concordi();
    EXPECT_GE(regia_->turni_comuni(), 20);
    ASSERT_EQ(di_tipo(*uno_, "fine_mano").size(), 1u);
    ASSERT_EQ(di_tipo(*due_, "fine_mano").size(), 1u);
    for (const dispositivo* d : {uno_, due_}) {
        EXPECT_EQ(d->nel_log("replica non seguibile"), 0) << d->id;
        EXPECT_EQ(d->nel_log("game over da notificare al server"), 0) << d->id;
    }
}

TEST_F(Partita, FourPlayersOpenAMatchAndPlayTwoFullRounds) {
    const std::string t = regia_->tavolo(4);
    ASSERT_FALSE(t.empty());
    const char* nomi[] = {"Anna", "Bruno", "Carla", "Dario"};
    for (int k = 1; k <= 4; ++k)
        regia_->avvia("p" + std::to_string(k), nomi[k - 1], t, k, 4, "gioca", {"--turns", "8"});
    ASSERT_TRUE(regia_->attendi_tutti(reali(200)));
    for (const auto& d : regia_->dispositivi()) {
        EXPECT_EQ(d->uscito, 0) << d->id;
        EXPECT_GE(turni_di(*d), 8) << d->id;
    }
    concordi();
    EXPECT_GE(regia_->turni_comuni(), 8);
    // Every table position moved in its turn.
    std::vector<std::string> mover;
    for (const riga& r : di_tipo(*regia_->dispositivi()[0], "turno"))
        mover.push_back(r.campo("mover"));
    ASSERT_GE(mover.size(), 8u);
    for (std::size_t i = 1; i < mover.size(); ++i)
        EXPECT_EQ(std::stoi(mover[i]), std::stoi(mover[i - 1]) % 4 + 1) << i;
}

TEST_F(Partita, ADiscardRefusedThreeTimesIsPostedFourTimesAndPassesTheTurnOnce) {
    // p1 moves first: its first discard is refused three times.
    regia_->proxy().aggiungi({"notifica_mossa_al_server.php",
                              [](const std::map<std::string, std::string>& f) {
                                  auto s = f.find("scarto_a_terra");
                                  return f.count("myid") && f.at("myid") == "p1" && s != f.end() &&
                                         s->second.size() >= 4;
                              },
                              3, std::string("problema"), nullptr});
    due("gioca", "gioca", {"--turns", "4"});
    ASSERT_TRUE(regia_->attendi_tutti(reali(120)));
    EXPECT_EQ(uno_->uscito, 0);
    EXPECT_EQ(due_->uscito, 0);
    std::vector<passaggio> scarti;
    for (const auto& p : regia_->proxy().passaggi("notifica_mossa_al_server.php"))
        if (p.campi.count("scarto_a_terra") && p.campi.at("myid") == "p1") scarti.push_back(p);
    ASSERT_GE(scarti.size(), 4u);
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(scarti[i].campi.at("scarto_a_terra"), scarti[0].campi.at("scarto_a_terra"));
        EXPECT_EQ(scarti[i].risposta, i < 3 ? "problema" : "ok");
    }
    // The first turn is p1's and passes once: both devices see p2 move next.
    concordi();
    const auto turni = di_tipo(*due_, "turno");
    ASSERT_GE(turni.size(), 2u);
    EXPECT_EQ(turni[0].campo("mover"), "2");
    EXPECT_EQ(turni[0].campo("cima"), scarti[0].campi.at("scarto_a_terra"));
    EXPECT_EQ(turni[1].campo("mover"), "1");
    EXPECT_TRUE(regia_->proxy().passaggi("mandare_email.php").empty());
}

TEST_F(Partita, TheServerKilledAndRestartedMidMatchLeavesTheMatchGoingOn) {
    due("gioca", "gioca", {"--turns", "14"});
    ASSERT_TRUE(regia_->attendi([&] { return turni_di(*uno_) >= 5; }, reali(120)));
    regia_->riavvia_server();
    ASSERT_TRUE(regia_->attendi_tutti(reali(300)));
    EXPECT_EQ(uno_->uscito, 0);
    EXPECT_EQ(due_->uscito, 0);
    concordi();
    EXPECT_GE(regia_->turni_comuni(), 14);
}

TEST_F(Partita, AnIdlePlayerIsMovedForAndNotTakenForGoneOnTheOtherDevice) {
    // p2 lets its first two turns run out: the table draws, then discards.
    due("gioca", "inerte:2", {"--turns", "8"});
    ASSERT_TRUE(regia_->attendi_tutti(reali(300)));
    EXPECT_EQ(uno_->uscito, 0);
    EXPECT_EQ(due_->uscito, 0);
    concordi();
    EXPECT_GE(regia_->turni_comuni(), 8);
    EXPECT_GE(due_->nel_log("pesca_carta_dal_mazzo automatico"), 2);
    EXPECT_GE(due_->nel_log("gestisci_scarto_carta_btn automatico"), 2);
    EXPECT_EQ(uno_->nel_log("game over da notificare al server"), 0);
    EXPECT_TRUE(di_tipo(*uno_, "uscita").empty());
}

TEST_F(Partita, APlayerWhoLeavesReportsItAndTheOtherDeviceLeavesWithItsMessage) {
    due("gioca", "abbandona:2", {"--hands", "1"});
    ASSERT_TRUE(regia_->attendi_tutti(reali(300)));
    // Both went back to the menu, on the score list.
    EXPECT_EQ(uno_->uscito, 3);
    EXPECT_EQ(due_->uscito, 3);
    const auto via1 = di_tipo(*uno_, "uscita");
    const auto via2 = di_tipo(*due_, "uscita");
    ASSERT_EQ(via1.size(), 1u);
    ASSERT_EQ(via2.size(), 1u);
    EXPECT_EQ(via2[0].campo("avviso"), "You_quit_the_game");
    EXPECT_EQ(via1[0].campo("avviso"), "The_opponent_has_left_the_game");
    EXPECT_EQ(via1[0].campo("pannello"), "1");
    EXPECT_EQ(via2[0].campo("pannello"), "1");
    std::vector<std::string> da_p2, da_p1;
    for (const auto& p : regia_->proxy().passaggi("generate_deck.php")) {
        if (p.campi.count("action") == 0 || p.campi.at("action") == "1") continue;
        // The reports name no player: the secret told them apart at the
        // server, the order here.
        (da_p2.size() < 2 ? da_p2 : da_p1).push_back(p.campi.at("action"));
    }
    std::sort(da_p2.begin(), da_p2.end());
    EXPECT_EQ(da_p2, (std::vector<std::string>{"2", "7"}));
    EXPECT_EQ(da_p1, (std::vector<std::string>{"2"}));
    bool letto = false;
    for (const auto& p : regia_->proxy().passaggi("controlla_gioco_avversario.php"))
        letto = letto || p.risposta == "abbandono";
    EXPECT_TRUE(letto);
    concordi();
}

TEST_F(Partita, AReplayedDiscardMissingFromTheHandIsWaitedOutAndTheMatchGoesOn) {
    // Two of p1's polls that carry p2's discard name a card of p1's own hand.
    regia_->proxy().aggiungi({"controlla_gioco_avversario.php",
                              [](const std::map<std::string, std::string>& f) {
                                  return f.count("myid") && f.at("myid") == "p1";
                              },
                              2, std::nullopt,
                              [this](const std::string& r) -> std::optional<std::string> {
                                  auto f = servertest::split(r, '#', true);
                                  if (f.size() != 5 || f[2].size() < 4 || f[2] == "1")
                                      return std::nullopt;
                                  const auto turni = di_tipo(*uno_, "turno");
                                  if (turni.empty()) return std::nullopt;
                                  f[2] =
                                      servertest::split(turni.back().campo("mia"), ',', false)[0];
                                  return f[0] + "#" + f[1] + "#" + f[2] + "#" + f[3] + "#" + f[4];
                              }});
    due("gioca", "gioca", {"--turns", "8"});
    ASSERT_TRUE(regia_->attendi_tutti(reali(300)));
    EXPECT_EQ(uno_->uscito, 0);
    EXPECT_EQ(due_->uscito, 0);
    // A rewritten reply that came while a meld was being rebuilt went unread.
    EXPECT_GE(uno_->nel_log("replica non seguibile"), 1);
    EXPECT_LE(uno_->nel_log("replica non seguibile"), 2);
    EXPECT_EQ(uno_->nel_log("partita fuori sincrono"), 0);
    concordi();
    EXPECT_GE(regia_->turni_comuni(), 8);
}

TEST_F(Partita, AChatLineWithAnEmojiReachesTheOtherDeviceOnceAndTheWordOfLeavingIsOnlyText) {
    due("chatta", "gioca", {"--turns", "8"});
    ASSERT_TRUE(regia_->attendi_tutti(reali(300)));
    EXPECT_EQ(uno_->uscito, 0);
    EXPECT_EQ(due_->uscito, 0);
    // The notices as the server took them: the line as typed, emoji tag and
    // all, from p1 and nobody else.
    std::vector<std::string> righe;
    for (const auto& p : regia_->proxy().passaggi("notifica_mossa_al_server.php")) {
        if (p.campi.count("message_control") == 0) continue;
        EXPECT_EQ(p.campi.at("myid"), "p1");
        EXPECT_EQ(p.risposta, "ok");
        righe.push_back(p.campi.at("message"));
    }
    EXPECT_EQ(righe, (std::vector<std::string>{"ciao a tutti <sprite=3>", "abbandonogioco"}));
    // Shown at once in p1's own bubble, and once each in nord's on p2.
    const std::string mia = "appare_messaggio_cour: 0.000000----ciao a tutti <sprite=3>------";
    EXPECT_EQ(uno_->nel_log(mia + "fumetto_giocatore_prefab_frame"), 1);
    EXPECT_EQ(due_->nel_log(mia + "fumetto_nord_prefab_frame"), 1);
    EXPECT_EQ(due_->nel_log("----abbandonogioco------fumetto_nord_prefab_frame"), 1);
    // The typed word ended nothing: the match went on to its last turn.
    EXPECT_TRUE(di_tipo(*uno_, "uscita").empty());
    EXPECT_TRUE(di_tipo(*due_, "uscita").empty());
    concordi();
    EXPECT_GE(regia_->turni_comuni(), 8);
}

}  // namespace
}  // namespace e2e
