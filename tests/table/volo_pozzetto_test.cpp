// Plays tapped while cards are still flying into the local hand (a pot taken
// on the fly, a drawn card, a taken pile) or out of it (the meld that empties
// the hand, the discard itself): they wait for the cards to land, and then
// play as always.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/scene.h"
#include "tests/table/combinazioni_fixture.h"

namespace table_test {
namespace {

class VoloVersoLaMano : public CombinazioniTest {
  protected:
    // Each card in exactly one place (a hand card or a pile card, not riding
    // on another card), the hand model equal to the hand, and the hand
    // taking taps exactly while sud is to move.
    void mano_in_ordine(const std::vector<platform::ObjectHandle>& carte) {
        const GameManager& gm = *gm_;
        for (const platform::ObjectHandle& h : carte) {
            ASSERT_TRUE(h);
            EXPECT_TRUE(h->parent() == &gm.scena.carte_mano_giocatore_tavolo ||
                        h->parent() == &gm.scena.carte_in_terra_tavolo)
                << h->name() << " in " << h->parent()->name();
        }
        std::vector<std::string> modello = codici_di(gm.in_corso.ottobre22_carte_mano_giocatore);
        std::vector<std::string> mano = nomi(&gm.scena.carte_mano_giocatore_tavolo);
        std::sort(modello.begin(), modello.end());
        std::sort(mano.begin(), mano.end());
        EXPECT_EQ(modello, mano);
        const bool sud = GameManager::giocatore_attivo == 1;
        for (const auto& c : gm.scena.carte_mano_giocatore_tavolo.children())
            EXPECT_EQ(c->get_component<dragable>()->enabled(), sud) << c->name();
    }

    // With everything landed the discard goes through as always: the card
    // to the pile, out of the model, the turn to nord and the hand off.
    void scarta_dopo_l_atterraggio(std::vector<platform::ObjectHandle> carte) {
        GameManager& gm = *gm_;
        ASSERT_EQ(GameManager::giocatore_attivo, 1);
        SceneObject* mano = &gm.scena.carte_mano_giocatore_tavolo;
        ASSERT_GT(mano->child_count(), 1u);
        for (const auto& c : mano->children()) c->get_component<dragable>()->cliccked = false;
        SceneObject* scartata = mano->child(mano->child_count() - 1);
        const std::size_t nel_modello = gm.in_corso.ottobre22_carte_mano_giocatore.size();
        alza({scartata});
        gm.gestisci_scarto_carta_btn();
        engine.step_seconds(0.5);
        EXPECT_EQ(scartata->parent(), &gm.scena.carte_in_terra_tavolo);
        EXPECT_EQ(gm.in_corso.ottobre22_carte_mano_giocatore.size(), nel_modello - 1);
        EXPECT_EQ(GameManager::giocatore_attivo, 3);
        carte.emplace_back(scartata);
        mano_in_ordine(carte);
    }
};

TEST_F(VoloVersoLaMano, DiscardWhileThePotTakenOnTheFlyComesInWaitsForItToLand) {
    struct caso {
        const char* nome;
        std::size_t arrivate;  // pot cards already in the hand at the tap
    };
    // At once: the meld's first card, still raised, is the one card left in
    // the hand on its way to the meld area. Then the pot's first card, which
    // still carries the others, and a pot half dealt.
    for (const caso& c : {caso{"at once", 0}, caso{"first pot card in", 1}, caso{"half in", 6}}) {
        SCOPED_TRACE(c.nome);
        SetUp();
        GameManager& gm = avvia();
        auto giocata = metti_mano({"09_cuori_rosso", "08_cuori_rosso", "07_cuori_rosso"});
        std::vector<platform::ObjectHandle> carte;
        for (const auto& p : gm.scena.pozzetto2_tavolo.children()) carte.emplace_back(p.get());
        alza(giocata);
        nuova_giocata();
        SceneObject* mano = &gm.scena.carte_mano_giocatore_tavolo;
        if (c.arrivate > 0) {
            for (int i = 0; i < 600 && (!gm.pozzetti.giocatore_sud_pozzetto_preso ||
                                        mano->child_count() < c.arrivate);
                 ++i)
                engine.step();
            ASSERT_EQ(mano->child_count(), c.arrivate);
            alza({mano->child(c.arrivate - 1)});
        }
        gm.gestisci_scarto_carta_btn();
        engine.step_seconds(1.5);

        EXPECT_TRUE(gm.pozzetti.giocatore_sud_pozzetto_preso);
        EXPECT_EQ(mano->child_count(), carte.size());
        mano_in_ordine(carte);
        scarta_dopo_l_atterraggio(carte);
        TearDown();
    }
}

TEST_F(VoloVersoLaMano, TheDiscardThatTakesThePotLeavesTheHandBeforeThePotComesIn) {
    // A meld leaves one card, which is discarded as soon as the hand takes
    // plays again, while the hand still closes up after the meld. The
    // discard stays a child of the hand until it lands, and the hand's
    // layout puts every child in its place whenever the hand changes: pot
    // cards dealt in meanwhile (and the sort after them) would hold the
    // discard in the hand frame after frame.
    for (const bool riordina : {false, true}) {
        SCOPED_TRACE(riordina ? "sorted" : "unsorted");
        SetUp();
        GameManager& gm = avvia();
        GameManager::autoreorder = riordina;
        SceneObject* mano = &gm.scena.carte_mano_giocatore_tavolo;
        SceneObject* pila = &gm.scena.carte_in_terra_tavolo;
        auto carte =
            metti_mano({"09_cuori_rosso", "08_cuori_rosso", "07_cuori_rosso", "13_picche_rosso"});
        const platform::ObjectHandle scartata(carte.back());
        std::vector<platform::ObjectHandle> pozzetto;
        for (const auto& p : gm.scena.pozzetto2_tavolo.children()) pozzetto.emplace_back(p.get());
        ASSERT_EQ(pozzetto.size(), 11u);
        alza({carte[0], carte[1], carte[2]});
        nuova_giocata();
        for (int i = 0;
             i < 300 && gm.perche_la_giocata_aspetta(GameManager::giocata_locale::scarto) !=
                            GameManager::attesa_giocata::nessuna;
             ++i)
            engine.step();
        ASSERT_EQ(mano->child_count(), 1u);
        const std::size_t nella_pila = pila->child_count();
        alza({scartata.get()});
        gm.gestisci_scarto_carta_btn();
        ASSERT_TRUE(gm.pozzetti.giocatore_sud_pozzetto_preso);

        // Until the whole pot is in the hand, well before nord moves.
        int frame = 0;
        for (; frame < 120 && mano->child_count() < 11 + (scartata->parent() == mano); ++frame) {
            engine.step();
            if (scartata->parent() != mano) continue;
            const auto arrivate = std::count_if(
                pozzetto.begin(), pozzetto.end(),
                [mano](const platform::ObjectHandle& h) { return h && h->parent() == mano; });
            ASSERT_EQ(arrivate, 0) << "frame " << frame << ": the discard is still in the hand";
        }
        ASSERT_LT(frame, 120);
        engine.step_seconds(0.3);
        EXPECT_EQ(pila->child_count(), nella_pila + 1);
        EXPECT_EQ(pila->child(pila->child_count() - 1), scartata.get());
        pozzetto.push_back(scartata);
        mano_in_ordine(pozzetto);
        TearDown();
    }
}

TEST_F(VoloVersoLaMano, DiscardWhileTheDrawnCardOrTheTakenPileComesInWaitsForIt) {
    for (const bool pila : {false, true}) {
        SCOPED_TRACE(pila ? "pile taken" : "stock drawn");
        SetUp();
        GameManager& gm = avvia();
        GameManager::giocatore_ha_pescato_o_raccolto = false;
        auto mano = metti_mano({"09_cuori_rosso", "04_fiori_rosso", "07_quadri_rosso"});
        std::vector<platform::ObjectHandle> carte(mano.begin(), mano.end());
        if (pila) {
            for (SceneObject* p : metti_carte(gm.scena.carte_in_terra_tavolo,
                                              {"05_picche_blue", "06_picche_blue"}, true))
                carte.emplace_back(p);
            gm.pesca_carta_da_scarti();
        } else {
            carte.emplace_back(gm.scena.deck_tavolo.child(gm.scena.deck_tavolo.child_count() - 1));
            gm.pesca_carta_dal_mazzo();
        }
        engine.step_frames(2);
        alza({mano[1]});
        gm.gestisci_scarto_carta_btn();
        engine.step_seconds(1.5);

        EXPECT_EQ(gm.scena.carte_mano_giocatore_tavolo.child_count(), pila ? 5u : 4u);
        mano_in_ordine(carte);
        scarta_dopo_l_atterraggio(carte);
        TearDown();
    }
}

TEST_F(VoloVersoLaMano, SecondMeldWhileTheFirstStillLeavesTheHandWaitsForIt) {
    GameManager& gm = avvia();
    auto mano = metti_mano({"09_cuori_rosso", "08_cuori_rosso", "07_cuori_rosso", "05_fiori_blue",
                            "04_fiori_blue", "03_fiori_blue", "13_picche_rosso"});
    auto giocata = [&mano](std::size_t da) {
        return std::vector<SceneObject*>(mano.begin() + static_cast<std::ptrdiff_t>(da),
                                         mano.begin() + static_cast<std::ptrdiff_t>(da + 3));
    };
    auto in_ordine = [](std::vector<std::string> v) {
        std::sort(v.begin(), v.end());
        return v;
    };
    alza(giocata(0));
    nuova_giocata();
    // The first meld's first card is still raised in the hand on its way.
    alza(giocata(3));
    nuova_giocata();
    engine.step_seconds(3);
    EXPECT_EQ(in_ordine(codici_di(gm.in_corso.ottobre22_carte_mano_giocatore)),
              in_ordine(nomi(&gm.scena.carte_mano_giocatore_tavolo)));

    // Tapped again once the hand is still, the second meld is laid.
    nuova_giocata();
    engine.step_seconds(3);
    ASSERT_EQ(gm.scena.giocate_sud_nord.child_count(), 2u);
    EXPECT_EQ(in_ordine(nomi(&pannello(0))),
              in_ordine({"09_cuori_rosso", "08_cuori_rosso", "07_cuori_rosso"}));
    EXPECT_EQ(in_ordine(nomi(&pannello(1))),
              in_ordine({"05_fiori_blue", "04_fiori_blue", "03_fiori_blue"}));
    EXPECT_EQ(nomi(&gm.scena.carte_mano_giocatore_tavolo),
              (std::vector<std::string>{"13_picche_rosso"}));
    EXPECT_EQ(codici_di(gm.in_corso.ottobre22_carte_mano_giocatore),
              (std::vector<std::string>{"13_picche_rosso"}));
}

TEST_F(VoloVersoLaMano, SecondTapOnThePileWhileTheDiscardFliesDiscardsNothing) {
    GameManager& gm = avvia();
    auto mano = metti_mano({"09_cuori_rosso", "04_fiori_rosso", "07_quadri_rosso"});
    std::vector<platform::ObjectHandle> carte(mano.begin(), mano.end());
    SceneObject* pila = &gm.scena.carte_in_terra_tavolo;
    ASSERT_GT(pila->child_count(), 0u);
    for (const auto& p : pila->children()) carte.emplace_back(p.get());
    const std::size_t nella_pila = pila->child_count();
    // The pile's own listener goes with the first discard; its top card,
    // where a tap on the pile lands, keeps the discard handler.
    auto tocca_pila = [pila] {
        pila->child(pila->child_count() - 1)->get_component<platform::Button>()->click();
    };
    alza({mano[1]});
    tocca_pila();
    engine.step_frames(2);
    ASSERT_EQ(mano[1]->parent(), &gm.scena.carte_mano_giocatore_tavolo) << "landed already";
    tocca_pila();
    engine.step_seconds(0.5);

    EXPECT_EQ(pila->child_count(), nella_pila + 1);
    EXPECT_EQ(pila->child(nella_pila), mano[1]);
    EXPECT_EQ(codici_di(gm.in_corso.ottobre22_carte_mano_giocatore),
              (std::vector<std::string>{"09_cuori_rosso", "07_quadri_rosso"}));
    EXPECT_EQ(GameManager::giocatore_attivo, 3);
    mano_in_ordine(carte);
}

}  // namespace
}  // namespace table_test
