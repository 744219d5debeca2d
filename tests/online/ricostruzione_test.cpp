// The rebuild of remote melds from a meld string: which cards fly, where
// they stand, the burraco class and marks, the counters, the poll block and
// the one call of the meld callback; the three sides it rebuilds for.
#include "common/stringa_combinazioni.h"
#include "platform/button.h"
#include "table/dropzone_lista.h"
#include "tests/online/tavolo_online.h"

namespace online_test {
namespace {

class Ricostruzione : public TavoloOnline {
  protected:
    // A table whose hands are still being dealt stays put: the rebuild is
    // tried on a table with play running and nobody polling.
    GameManager& tavolo(int giocatori = 2, int posizione = 1) {
        GameManager& g = avvia({.giocatori = giocatori, .posizione = posizione});
        fine_distribuzione();
        g.cancel("controlla_carte_avversario");
        g.cancel("controlla_carte_avversario4");
        return g;
    }
    static std::string testo(const std::vector<std::string>& codici) {
        std::string t;
        for (const auto& c : codici) t += c + ",";
        return t + ";";
    }
    // Runs a rebuild to its end; answers the panels the callback got, and
    // whether the poll block was already off when it did.
    struct esito {
        std::vector<SceneObject*> richiamate;
        bool bloccato_al_richiamo = true;
        bool bloccato_subito = false;
    };
    esito ricostruisci(GameManager::lato_ricostruzione lato, const std::string& nuovo,
                       const std::string& vecchio) {
        esito e;
        GameManager& g = gm();
        g.start_routine(g.ricostruisci_combinazioni(
            lato, common::dividi_combinazioni(nuovo), vecchio, [&e, &g](SceneObject& l) {
                e.richiamate.push_back(&l);
                e.bloccato_al_richiamo = g.in_corso.controlla_carte_avversario4_bloccato;
            }));
        e.bloccato_subito = g.in_corso.controlla_carte_avversario4_bloccato;
        avanza(3);
        return e;
    }
    static bool girata(const SceneObject& c) { return c.rect().rotation == 90; }
};

TEST_F(Ricostruzione, NewMeldsAreMadeInTextOrderAndChangedOnesGetTheirNewCardsInPlace) {
    GameManager& g = tavolo();
    SceneObject& nord = g.scena.carte_mano_nord_tavolo;
    const std::vector<std::string> corsa = {"13_cuori_rosso", "12_cuori_rosso", "11_cuori_rosso"};
    const std::vector<std::string> tris = {"09_fiori_blue", "09_picche_rosso", "09_quadri_blue"};
    for (const auto& c : corsa) porta(c, nord);
    for (const auto& c : tris) porta(c, nord);
    porta("01_cuori_rosso", nord);
    porta("15_jolly1_blue", nord);
    porta("10_cuori_rosso", nord);
    const std::size_t in_mano = nord.child_count();

    const std::string primo = testo(corsa) + testo(tris);
    esito e = ricostruisci(GameManager::lato_ricostruzione::nord_due_giocatori, primo, "");
    EXPECT_TRUE(e.bloccato_subito);
    ASSERT_EQ(g.scena.giocate_est_ovest.child_count(), 2u);
    EXPECT_EQ(nomi(*g.scena.giocate_est_ovest.child(0)), corsa);
    EXPECT_EQ(nomi(*g.scena.giocate_est_ovest.child(1)), tris);
    ASSERT_EQ(e.richiamate.size(), 1u);
    EXPECT_EQ(e.richiamate[0], g.scena.giocate_est_ovest.child(1));
    EXPECT_FALSE(e.bloccato_al_richiamo);
    EXPECT_FALSE(g.in_corso.controlla_carte_avversario4_bloccato);
    EXPECT_EQ(nord.child_count(), in_mano - 6);
    EXPECT_EQ(g.scena.nr_carte_avversario.text(), std::to_string(in_mano - 6));
    for (const auto& c : g.scena.giocate_est_ovest.child(0)->children())
        EXPECT_TRUE(c->get_component<selectable_vek>()->faceUp);

    // The run grows at its top (the ace) and a joker takes the 10's place
    // below the jack; the set is unchanged and is not touched.
    const std::vector<std::string> lunga = {"01_cuori_rosso", "13_cuori_rosso", "12_cuori_rosso",
                                            "11_cuori_rosso", "15_jolly1_blue"};
    SceneObject* tris_prima = g.scena.giocate_est_ovest.child(1);
    e = ricostruisci(GameManager::lato_ricostruzione::nord_due_giocatori,
                     testo(lunga) + testo(tris), primo);
    EXPECT_EQ(nomi(*g.scena.giocate_est_ovest.child(0)), lunga);
    ASSERT_EQ(e.richiamate.size(), 1u);
    EXPECT_EQ(e.richiamate[0], g.scena.giocate_est_ovest.child(0));
    EXPECT_EQ(g.scena.giocate_est_ovest.child(1), tris_prima);

    // A natural card takes the joker's place and the joker moves on.
    const std::vector<std::string> con_dieci = {"01_cuori_rosso", "13_cuori_rosso",
                                                "12_cuori_rosso", "11_cuori_rosso",
                                                "10_cuori_rosso", "15_jolly1_blue"};
    ricostruisci(GameManager::lato_ricostruzione::nord_due_giocatori,
                 testo(con_dieci) + testo(tris), testo(lunga) + testo(tris));
    EXPECT_EQ(nomi(*g.scena.giocate_est_ovest.child(0)), con_dieci);

    // An extra ";" changes no meld: nothing moves and no callback runs.
    e = ricostruisci(GameManager::lato_ricostruzione::nord_due_giocatori,
                     testo(con_dieci) + testo(tris) + ";", testo(con_dieci) + testo(tris));
    EXPECT_TRUE(e.richiamate.empty());
    EXPECT_FALSE(g.in_corso.controlla_carte_avversario4_bloccato);
}

TEST_F(Ricostruzione, AMeldOfSevenIsClassifiedAndMarked) {
    struct Caso {
        std::vector<std::string> carte;
        std::array<bool, 3> bandiere;  // pulito, semipulito, sporco
        std::vector<std::size_t> girate;
    };
    const Caso casi[] = {
        {{"09_picche_blue", "08_picche_blue", "07_picche_blue", "06_picche_blue", "05_picche_blue",
          "04_picche_blue", "03_picche_blue"},
         {true, false, false},
         {5, 6}},
        {{"09_picche_blue", "08_picche_blue", "07_picche_blue", "06_picche_blue", "05_picche_blue",
          "04_picche_blue", "15_jolly2_rosso"},
         {false, false, true},
         {6}},
        {{"09_picche_blue", "08_picche_blue", "07_picche_blue", "06_picche_blue", "05_picche_blue",
          "04_picche_blue"},
         {false, false, false},
         {}},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.carte.size());
        SetUp();
        GameManager& g = tavolo();
        for (const auto& k : c.carte) porta(k, g.scena.carte_mano_nord_tavolo);
        ricostruisci(GameManager::lato_ricostruzione::nord_due_giocatori, testo(c.carte), "");
        ASSERT_EQ(g.scena.giocate_est_ovest.child_count(), 1u);
        SceneObject& l = *g.scena.giocate_est_ovest.child(0);
        const auto* z = l.get_component<dropzone_lista>();
        EXPECT_EQ(
            (std::array<bool, 3>{z->burraco_pulito, z->burraco_semipulito, z->burraco_sporco}),
            c.bandiere);
        std::vector<std::size_t> girate;
        for (std::size_t i = 0; i < l.child_count(); ++i)
            if (girata(*l.child(i))) girate.push_back(i);
        EXPECT_EQ(girate, c.girate);
        // A remote meld never counts as the local side's burraco.
        EXPECT_FALSE(g.in_corso.burraco_sud_fatto);
        TearDown();
    }
}

TEST_F(Ricostruzione, FourPlayersThePartnersMeldsAreTheSidesAndTheOpponentsLandUpright) {
    GameManager& g = tavolo(4, 1);
    const std::vector<std::string> pulito = {"09_picche_blue", "08_picche_blue", "07_picche_blue",
                                             "06_picche_blue", "05_picche_blue", "04_picche_blue",
                                             "03_picche_blue"};
    for (const auto& k : pulito) porta(k, g.scena.carte_mano_nord_tavolo);
    GameManager::giocatore_attivo = 3;
    ricostruisci(GameManager::lato_ricostruzione::compagno, testo(pulito), "");
    ASSERT_EQ(g.scena.giocate_sud_nord.child_count(), 1u);
    // The partner's burraco lets this device's player close.
    EXPECT_TRUE(g.in_corso.burraco_sud_nord_fatto);
    // A tap on a card the rebuild laid acts as a tap on its meld.
    SceneObject& carta = *g.scena.giocate_sud_nord.child(0)->child(0);
    EXPECT_EQ(carta.get_component<platform::Button>()->listener_count(), 1u);

    // Ovest lays a set, then est a second one for the same side.
    const std::vector<std::string> di_ovest = {"11_fiori_rosso", "11_quadri_blue",
                                               "11_cuori_rosso"};
    const std::vector<std::string> di_est = {"12_fiori_rosso", "12_quadri_blue", "12_cuori_rosso"};
    for (int seat : {2, 4}) {
        SCOPED_TRACE(seat);
        SceneObject& mano = *g.area_di(seat);
        for (const auto& k : seat == 2 ? di_ovest : di_est) {
            SceneObject& c = porta(k, mano);
            c.rect().rotation = seat == 2 ? -90 : 90;
        }
        GameManager::giocatore_attivo = seat;
        if (seat == 2)
            ricostruisci(GameManager::lato_ricostruzione::avversario_quattro, testo(di_ovest), "");
        else
            ricostruisci(GameManager::lato_ricostruzione::avversario_quattro,
                         testo(di_ovest) + testo(di_est), testo(di_ovest));
        ASSERT_EQ(g.scena.giocate_est_ovest.child_count(), seat == 2 ? 1u : 2u);
        const SceneObject& ultimo =
            *g.scena.giocate_est_ovest.child(g.scena.giocate_est_ovest.child_count() - 1);
        EXPECT_EQ(nomi(ultimo), seat == 2 ? di_ovest : di_est);
        for (const auto& c : ultimo.children()) EXPECT_EQ(c->rect().rotation, 0) << c->name();
        // Every other seat's counter shows its hand.
        EXPECT_EQ(g.scena.nr_carte_avversario_ovest.text(),
                  std::to_string(g.scena.carte_mano_ovest_tavolo.child_count()));
        EXPECT_EQ(g.scena.nr_carte_avversario_est.text(),
                  std::to_string(g.scena.carte_mano_est_tavolo.child_count()));
        EXPECT_EQ(g.scena.nr_carte_avversario.text(),
                  std::to_string(g.scena.carte_mano_nord_tavolo.child_count()));
    }
    EXPECT_EQ(g.scena.giocate_sud_nord.child_count(), 1u);
}

}  // namespace
}  // namespace online_test
