// The opponent poll of a 4-player match: it replays only for the seat still
// to move, and shows each table position's chat line at that position's
// seat; the partner's burraco lets this device close.
#include "rules/pozzetto_chiusura.h"
#include "tests/online/tavolo_online.h"

namespace online_test {
namespace {

constexpr const char* poll = "controlla_gioco_avversario.php";

class PollQuattro : public TavoloOnline {
  protected:
    // The local player at table position 2: table position 1 (est here)
    // moves first.
    GameManager& est_di_mano() {
        server.rispondi_sempre(poll, "");
        GameManager& g = avvia({.giocatori = 4, .posizione = 2});
        fine_distribuzione();
        EXPECT_EQ(GameManager::giocatore_attivo, 4);
        return g;
    }
    std::vector<std::string> nei_fumetti(const SceneObject& cornice) {
        std::vector<std::string> t;
        for (const auto& f : cornice.children())
            for (const auto& r : f->child(0)->get_component<platform::Text>()->runs())
                t.push_back(r.text);
        return t;
    }
};

TEST_F(PollQuattro, AReplyForASeatNoLongerToMoveIsNotReplayed) {
    GameManager& g = est_di_mano();
    server.trattieni(poll, true);
    ASSERT_TRUE(fino_a([&] { return server.in_attesa() == 1; }, 6));
    const auto chiesta = server.posts(poll).back();
    EXPECT_EQ(chiesta.nomi(), (std::vector<std::string>{"password_game", "myid",
                                                        "giocatore_di_mano", "numero_giocatori"}));
    EXPECT_EQ(chiesta.campo("giocatore_di_mano"), "1");
    // Est's discard has been replayed meanwhile: the turn is the local one.
    g.cambia_turno_giocatore();
    ASSERT_EQ(GameManager::giocatore_attivo, 1);
    const std::size_t est = g.scena.carte_mano_est_tavolo.child_count();
    const std::size_t stock = g.scena.deck_tavolo.child_count();
    server.rispondi(poll, {"#***##1#3"});
    server.trattieni(poll, false);
    avanza(2);
    EXPECT_EQ(g.scena.carte_mano_est_tavolo.child_count(), est);
    EXPECT_EQ(g.scena.deck_tavolo.child_count(), stock);
    EXPECT_FALSE(g.in_corso.pescato_carta_generico);
    EXPECT_TRUE(platform::log::contains("risposta per un giocatore non piu' di mano"));
}

TEST_F(PollQuattro, EachPositionsChatLineShowsAtItsSeat) {
    GameManager& g = est_di_mano();
    // Position 2 sits at sud: 1 at est, 3 at ovest, 4 at nord.
    server.rispondi_sempre(poll, "#uno*due*tre*quattro##");
    ASSERT_TRUE(fino_a([&] { return !g.scena.fumetto_est_prefab_frame.children().empty(); }, 7));
    avanza(0.1);
    EXPECT_EQ(nei_fumetti(g.scena.fumetto_est_prefab_frame), std::vector<std::string>{"uno"});
    EXPECT_EQ(nei_fumetti(g.scena.fumetto_ovest_prefab_frame), std::vector<std::string>{"tre"});
    EXPECT_EQ(nei_fumetti(g.scena.fumetto_nord_prefab_frame), std::vector<std::string>{"quattro"});
    EXPECT_TRUE(g.scena.fumetto_giocatore_prefab_frame.children().empty());
    // The same field in later replies shows nothing more.
    avanza(10);
    EXPECT_EQ(righe_log("appare_messaggio_cour"), 3);
}

TEST_F(PollQuattro, ThePartnersBurracoLetsThisDeviceCloseTheHand) {
    GameManager& g = avvia({.giocatori = 4, .posizione = 1});
    fine_distribuzione();
    const std::vector<std::string> pulito = {"09_picche_blue", "08_picche_blue", "07_picche_blue",
                                             "06_picche_blue", "05_picche_blue", "04_picche_blue",
                                             "03_picche_blue"};
    for (const auto& k : pulito) porta(k, g.scena.carte_mano_nord_tavolo);
    std::string testo;
    for (const auto& k : pulito) testo += k + ",";
    GameManager::giocatore_attivo = 3;
    g.start_routine(g.ottobre22_integriamo_o_instanziamo_lista_sud_nord_4_giocatori(
        {testo}, "", [](SceneObject&) {}));
    avanza(3);
    ASSERT_TRUE(g.in_corso.burraco_sud_nord_fatto);

    // The side holds its pot; the local player discards the last card.
    GameManager::giocatore_attivo = 1;
    GameManager::giocatore_ha_pescato_o_raccolto = true;
    g.pozzetti.giocatore_sud_nord_pozzetto_preso = true;
    SceneObject& mano = g.scena.carte_mano_giocatore_tavolo;
    while (mano.child_count() > 1) mano.child(0)->set_parent(g.scena.deck_tavolo, false);
    g.in_corso.ottobre22_carte_mano_giocatore = {GameManager::carta_di(*mano.child(0))};
    ASSERT_FALSE(common::e_matta(g.in_corso.ottobre22_carte_mano_giocatore[0]));
    scarta(0);
    EXPECT_TRUE(g.in_corso.smazzata_terminata);
}

}  // namespace
}  // namespace online_test
