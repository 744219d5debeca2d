// Burraco marks and flags of a meld panel, and the table points with the
// running score lines, on panels laid out directly.
#include <gtest/gtest.h>

#include "platform/text.h"
#include "tests/table/combinazioni_fixture.h"

namespace table_test {
namespace {

// Codes of a run of `n` cards of cuori from `alto` down.
std::vector<std::string> scala(int alto, int n, const std::string& seme = "cuori") {
    std::vector<std::string> c;
    // The upper end is included and the lower one is not: scala(13, 7) runs while v > 6 and gives
    // the codes 13 down to 07, highest first, so child 0 of the meld is its top card.
    for (int v = alto; v > alto - n; --v) {
        const std::string vv = (v < 10 ? "0" : "") + std::to_string(v == 14 ? 1 : v);
        c.push_back(vv + "_" + seme + "_rosso");
    }
    return c;
}

// Builds a meld under an area and reads back what marking did to it. The tests class and turn the
// meld themselves in between, so each step can be checked against a known list of cards.
class SegniTest : public CombinazioniTest {
  protected:
    // Reads gm_, so avvia() has to run first. The meld becomes a child of the area, and the
    // reference returned stays usable only while that object lives.
    SceneObject& lista(SceneObject& area, const std::vector<std::string>& codici) {
        SceneObject& l = platform::instantiate(gm_->scena.Panel_lista, area);
        metti_carte(l, codici, true);
        return l;
    }
    // Positions (top = 0) of the cards lying sideways on their centres.
    // Once a meld is marked, every other card stands upright on the middle
    // of its top edge.
    static std::vector<std::size_t> di_traverso(const SceneObject& l, bool segnata) {
        std::vector<std::size_t> p;
        for (std::size_t i = 0; i < l.child_count(); ++i) {
            const auto& r = l.child(i)->rect();
            // Both rotation and pivot must match. A card turned about another point is not
            // counted, and in a marked meld it also fails the upright check below, which reports
            // its index and lets the scan go on.
            if (r.rotation == 90 && r.pivot == platform::Vec2{0.5f, 0.5f}) {
                p.push_back(i);
            } else if (segnata) {
                EXPECT_TRUE(r.rotation == 0 && r.pivot == (platform::Vec2{0.5f, 1})) << i;
            }
        }
        return p;
    }
    // Order is clean, semi-clean, dirty, the same as in the expected arrays. The component is used
    // without a null check, so the object passed must be a meld panel.
    static std::array<bool, 3> bandiere(const SceneObject& l) {
        const auto* z = l.get_component<dropzone_lista>();
        return {z->burraco_pulito, z->burraco_semipulito, z->burraco_sporco};
    }
};

TEST_F(SegniTest, EachClassSetsItsFlagAndTurnsItsBottomCards) {
    struct Caso {
        const char* tipo;
        int carte;
        std::array<bool, 3> bandiere;
        std::vector<std::size_t> di_traverso;
    };
    // Indexes count from the top. Clean turns two cards, 5 and 6 of seven; the others turn only
    // index 6, which in the eight-card meld is the last but one, since the bottom card is index 7.
    const Caso casi[] = {
        {"burraco_pulito", 7, {true, false, false}, {5, 6}},
        {"burraco_semipulito", 8, {false, true, false}, {6}},
        {"burraco_sporco", 7, {false, false, true}, {6}},
        {"", 7, {false, false, false}, {}},
    };
    GameManager& gm = avvia();
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.tipo);
        SceneObject& l = lista(gm.scena.giocate_sud_nord, scala(13, c.carte));
        gm.assegno_burraco_alla_lista(l, c.tipo);
        gm.ottobre22_ruota_carte_per_burraco(l, c.tipo);
        EXPECT_EQ(bandiere(l), c.bandiere);
        // The upright check applies only when a class is given; for an empty one the result just
        // has to list no turned card.
        EXPECT_EQ(di_traverso(l, *c.tipo != 0), c.di_traverso);
    }
}

TEST_F(SegniTest, NewClassReplacesTheOldMarksAndAnEmptyClassKeepsThem) {
    GameManager& gm = avvia();
    SceneObject& l = lista(gm.scena.giocate_sud_nord, scala(13, 7));
    gm.assegno_burraco_alla_lista(l, "burraco_sporco");
    gm.ottobre22_ruota_carte_per_burraco(l, "burraco_sporco");
    // A natural card added on top: eight cards, now semi-clean.
    SceneObject& nuova = platform::instantiate(gm.scena.cardPrefab, l);
    nuova.set_name("01_cuori_rosso");
    // Going in at the top shifts the others down by one: the card turned as dirty at index 6 is
    // now index 7. The result {6} below therefore needs that card stood upright again and its
    // neighbour turned instead.
    nuova.set_as_first_sibling();
    engine.step();
    gm.assegno_burraco_alla_lista(l, "burraco_semipulito");
    gm.ottobre22_ruota_carte_per_burraco(l, "burraco_semipulito");
    EXPECT_EQ(bandiere(l), (std::array<bool, 3>{false, true, false}));
    EXPECT_EQ(di_traverso(l, true), (std::vector<std::size_t>{6}));
    // On a meld already marked, the empty class clears neither the flag nor the turned card.
    gm.assegno_burraco_alla_lista(l, "");
    gm.ottobre22_ruota_carte_per_burraco(l, "");
    EXPECT_EQ(bandiere(l), (std::array<bool, 3>{false, true, false}));
    EXPECT_EQ(di_traverso(l, true), (std::vector<std::size_t>{6}));
}

TEST_F(SegniTest, TablePointsAddCardsAndOneBonusPerMeld) {
    struct Caso {
        const char* nome;
        bool reale;
        std::vector<std::string> carte;
        const char* tipo;
        int punti;
    };
    std::vector<std::string> da_asso_ad_asso = scala(14, 14);  // 14 down to ace
    std::vector<std::string> tredici = scala(13, 13);          // king down to ace
    // The class is imposed by the test, so the same run, 9 to 3, is counted under different
    // bonuses. Its cards make 2 x 10 + 5 x 5 = 45; classic adds 200, 150 or 100. In reale
    // semi-clean adds nothing, thirteen clean cards add 500 to their 120, and ace to ace adds 1000
    // to 135.
    const Caso casi[] = {
        {"clean run 3 to 9, classic", false, scala(9, 7), "burraco_pulito", 245},
        {"semi-clean, classic", false, scala(9, 7), "burraco_semipulito", 45 + 150},
        {"dirty, classic", false, scala(9, 7), "burraco_sporco", 45 + 100},
        {"ace to ace, reale", true, da_asso_ad_asso, "burraco_pulito", 1135},
        {"thirteen clean cards, reale", true, tredici, "burraco_pulito", 500 + 120},
        {"semi-clean, reale", true, scala(9, 7), "burraco_semipulito", 45},
        {"dirty, reale", true, scala(9, 7), "burraco_sporco", 45 + 100},
        {"a joker and a 2", false, {"05_fiori_rosso", "15_jolly1_rosso", "02_fiori_blue"}, "", 55},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        GameManager& gm = avvia({.reale = c.reale});
        metti_carte(gm.scena.giocate_sud_nord, {}, true);
        SceneObject& l = lista(gm.scena.giocate_sud_nord, c.carte);
        // Only the fourteen-card run needs this: its top ace must count as 14, above the king, and
        // be set before the meld is classed and counted.
        if (c.carte.size() == 14) l.child(0)->get_component<selectable_vek>()->value = 14;
        gm.assegno_burraco_alla_lista(l, c.tipo);
        EXPECT_EQ(gm.calcola_punteggio_tutte_le_liste(), c.punti);
        // The meld lies in the south-north area, so the other side's total must not pick it up.
        EXPECT_EQ(gm.calcola_punteggio_tutte_le_liste_nord(), 0);
    }
}

TEST_F(SegniTest, RunningScoreLinesInTheFirstAndLaterHands) {
    struct Caso {
        const char* nome;
        int giocatori;
        int smazzata;
        // Expected texts of the three labels. The four-player ones start at the colon because the
        // pair's phrase is put in front when comparing.
        std::string sud, avversario, pannello_nord;
    };
    // Own side 120 (a run of twelve tens and figures), other side 25.
    const Caso casi[] = {
        {"2 players, first hand", 2, 1, "Uno: 120", "Nemo: 25", "25"},
        {"2 players, second hand", 2, 2, "Uno: 120/460", "", "25/225"},
        {"4 players, first hand", 4, 1, ": 120", ": 25", ""},
        {"4 players, second hand", 4, 2, ": 120/460", ": 25/225", ""},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        GameManager& gm = avvia({.giocatori = c.giocatori, .contro_computer = c.giocatori == 2});
        metti_carte(gm.scena.giocate_sud_nord, {}, true);
        metti_carte(gm.scena.giocate_est_ovest, {}, true);
        // The labels are reset so that the texts compared at the end come from the update calls
        // and not from the start of the match.
        gm.scena.punti_giocatore.set_text("");
        gm.scena.punti_avversario.set_text("");
        platform::Text* nord =
            gm.scena.panel_giocatore_nord.child(2)->get_component<platform::Text>();
        nord->set_text("");
        gm.smazzata = c.smazzata;
        // Set in the first hand too, where they must not show. From the second hand the line reads
        // hand points, slash, running total: 120 + 340 = 460 and 25 + 200 = 225.
        gm.punti_giocatore_sud_precedenti_smazzate = 340;
        gm.punti_giocatore_nord_precedenti_smazzate = 200;
        // Four melds of three cards worth 10 each make the 120; the five cards from 7 to 3 on the
        // other side, at 5 each, make the 25. None carries a class, so no bonus enters.
        lista(gm.scena.giocate_sud_nord, {"13_picche_rosso", "12_picche_rosso", "11_picche_rosso"});
        lista(gm.scena.giocate_sud_nord, {"10_fiori_rosso", "09_fiori_rosso", "08_fiori_rosso"});
        lista(gm.scena.giocate_sud_nord, {"13_quadri_rosso", "12_quadri_rosso", "11_quadri_rosso"});
        lista(gm.scena.giocate_sud_nord, {"10_quadri_blue", "09_quadri_blue", "08_quadri_blue"});
        SceneObject& loro = lista(
            gm.scena.giocate_est_ovest,
            {"07_cuori_blue", "06_cuori_blue", "05_cuori_blue", "04_cuori_blue", "03_cuori_blue"});
        gm.ottobre22_aggiorna_punteggi_nord();
        // With two players the texts are checked after both calls, the arrival callback running
        // last; with four the first call alone must fill the lines.
        if (c.giocatori == 2) gm.callback_carte_arrivate_su_giochi(pannello(3));
        // With 4 players the labels are the pairs' phrases.
        const bool coppie = c.giocatori == 4;
        EXPECT_EQ(gm.scena.punti_giocatore.text(), (coppie ? gm.sud_nord_str : "") + c.sud);
        EXPECT_EQ(gm.scena.punti_avversario.text(),
                  (coppie ? gm.est_ovest_str : "") + c.avversario);
        EXPECT_EQ(nord->text(), c.pannello_nord);
        (void)loro;
    }
}

}  // namespace
}  // namespace table_test
