// The pot, the closing checks, the settlement of a hand and the match end on
// the table scene: a fixed deck is dealt, then the hands, melds and pots each
// case needs are laid out with card objects of their own.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <vector>

#include "common/carta.h"
#include "common/codice_carta.h"
#include "common/mazzo.h"
#include "menu/network_manager.h"
#include "platform/button.h"
#include "platform/clock.h"
#include "platform/input.h"
#include "platform/log.h"
#include "platform/push.h"
#include "platform/random.h"
#include "platform/review.h"
#include "platform/scene.h"
#include "platform/settings_store.h"
#include "platform/text.h"
#include "rules/pozzetto_chiusura.h"
#include "rules/storico_punteggi.h"
#include "table/dragable.h"
#include "table/dropzone_lista.h"
#include "table/selectable_vek.h"
#include "tests/table/mazzo_del_seme.h"
#include "tests/table/table_fixture.h"

namespace table_test {
namespace {

using platform::SceneObject;
using codici = std::vector<std::string>;

std::string testo(const platform::Text* t) {
    return t != nullptr ? t->text() : "<none>";
}

// Holds the loaded table in gm_. tavolo has to run first, since metti, posa, titolo and the
// warning readers go through that pointer.
class PozzettoPunteggio : public TableTest {
  protected:
    // A dealt table, the local player to move; `online` keeps the computer
    // out of the way of cases that pass the turn.
    GameManager& tavolo(bool online = false, int giocatori = 2) {
        // These fields are static and keep what an earlier case left in them, so they are written
        // before carica builds the table.
        GameManager::contro_computer = !online;
        GameManager::posizione_al_tavolo = 1;
        GameManager::giocatore_attivo = 1;
        GameManager::deck_string = common::unisci_deck_string(mazzo_del_seme(7));
        GameManager::password_game = online ? "tavolo_prova" : "sfida_bot";
        GameManager::playername = "Sud";
        GameManager::enemyname = "Nemo";
        GameManager::punteggio_finale_obbiettivo = 505;
        GameManager::UseHScore = false;
        gm_ = &carica({1080, 1920}, giocatori);
        // The four-player deal follows the dealer choice.
        for (int i = 0; i < 60 && gm_->scena.pozzetto1_tavolo.child_count() < 11; ++i)
            engine.step_seconds(0.5);
        // The loop above stops as soon as pot 1 has its 11 cards, or after 60 half seconds; this
        // last half second lets the end of the deal settle.
        engine.step_seconds(0.5);
        return *gm_;
    }

    // The loop ends because a destroyed child leaves its area at once. The hand model is a
    // separate list: emptying the local hand without modello would leave cards in the model that
    // have no object.
    void svuota(SceneObject* area, bool modello = false) {
        while (area->child_count() > 0) platform::destroy(*area->child(0));
        if (modello) gm_->in_corso.ottobre22_carte_mano_giocatore.clear();
    }

    // New card objects at the end of an area; they read their names in the
    // next frame.
    std::vector<SceneObject*> metti(SceneObject& area, const codici& carte) {
        std::vector<SceneObject*> fatte;
        for (const std::string& c : carte) {
            SceneObject& o = platform::instantiate(gm_->scena.cardPrefab, area);
            o.set_name(c);
            fatte.push_back(&o);
            // The local hand exists twice, as objects and as a model, so a card put there is
            // turned face up and also appended to the model. The code has to be a valid one,
            // because the parsed card is dereferenced without a check.
            if (&area == &gm_->scena.carte_mano_giocatore_tavolo) {
                o.get_component<selectable_vek>()->faceUp = true;
                gm_->in_corso.ottobre22_carte_mano_giocatore.push_back(*common::carta_da_codice(c));
            }
        }
        engine.step();
        return fatte;
    }

    // A meld panel of these cards in a meld area.
    void posa(SceneObject* area, const codici& carte, bool pulito = false) {
        SceneObject& lista = platform::instantiate(gm_->scena.Panel_lista, *area);
        // The panel does not pass through the laying code, so the case has to say itself whether
        // it is a clean burraco.
        lista.get_component<dropzone_lista>()->burraco_pulito = pulito;
        metti(lista, carte);
    }

    // The names come in child order, so comparing two of these lists checks the order of the cards
    // as well as which they are.
    static codici nomi(const SceneObject* area) {
        codici n;
        for (const auto& c : area->children()) n.push_back(c->name());
        return n;
    }

    // The title is the first child of the score panel. The settlement and the match end both write
    // it, so it tells which of them had the last word.
    std::string titolo() const {
        return testo(gm_->scena.panel_punteggio.child(0)->get_component<platform::Text>());
    }
    std::string warning() const { return testo(&gm_->scena.warning_info); }
    // The text may still hold the last message after its box is hidden, so visibility is read from
    // the parent object.
    bool warning_visibile() const {
        return gm_->scena.warning_info.object().parent()->active_self();
    }

    // Sets the raised flag without a tap; the discard method then finds the card by it.
    void alza(SceneObject& c) { c.get_component<dragable>()->cliccked = true; }

    GameManager* gm_ = nullptr;
};

// ---- Settlement of a closed hand and of an exhausted stock ----

TEST_F(PozzettoPunteggio, HandClosedBySudShowsBothBlocksAndTotals) {
    struct caso {
        const char* nome;
        bool nord_pozzetto;
        const char* blocco_nord_extra;  // the missed-pot line, when nord never took it
        // Nord has 150 on the table less 45 in hand, which is 105; the missed pot takes off
        // another 100 and leaves 5. With nothing from earlier hands the match total is the same
        // number.
        int mano_nord, totale_nord;
    };
    const caso casi[] = {
        {"nord holds its pot", true, "", 105, 105},
        {"nord without its pot", false, "\n{mancato} -100", 5, 5},
    };
    for (const caso& c : casi) {
        SCOPED_TRACE(c.nome);
        // The stored hand count checked at the end is 1 in both cases, which needs the settings to
        // start over for each.
        SetUp();
        GameManager& gm = tavolo();
        svuota(&gm.scena.carte_mano_giocatore_tavolo, true);
        svuota(&gm.scena.carte_mano_nord_tavolo);
        // The run is worth 60 for the 8 to the king, 15 for the ace and 200 as a clean burraco;
        // with the 25 of the five 5s that makes 300.
        posa(&gm.scena.giocate_sud_nord,
             {"08_cuori_rosso", "09_cuori_rosso", "10_cuori_rosso", "11_cuori_rosso",
              "12_cuori_rosso", "13_cuori_rosso", "01_cuori_rosso"},
             true);
        posa(&gm.scena.giocate_sud_nord, {"05_fiori_rosso", "05_quadri_rosso", "05_cuori_blue",
                                          "05_picche_blue", "05_fiori_blue"});
        // Nord: 150 on the table; a king, a 5 and a joker in hand (45).
        posa(&gm.scena.giocate_est_ovest, {"10_fiori_blue", "10_quadri_blue", "10_picche_rosso",
                                           "10_cuori_blue", "10_fiori_rosso"});
        posa(&gm.scena.giocate_est_ovest, {"10_fiori_blue", "10_quadri_blue", "10_picche_rosso",
                                           "10_cuori_blue", "10_fiori_rosso"});
        // Ten 5s give 50, which with the two panels of 50 above makes 150, card points alone.
        posa(&gm.scena.giocate_est_ovest,
             {"05_fiori_blue", "05_quadri_blue", "05_picche_rosso", "05_cuori_blue",
              "05_fiori_rosso", "05_fiori_blue", "05_quadri_blue", "05_picche_rosso",
              "05_cuori_blue", "05_fiori_rosso"});
        // The king counts 10, the 5 counts 5 and the joker 30: 45 points against nord.
        metti(gm.scena.carte_mano_nord_tavolo,
              {"13_fiori_blue", "05_quadri_blue", "15_jolly1_rosso"});
        // The table points are checked before the settlement, so a wrong layout is not taken for a
        // wrong settlement.
        ASSERT_EQ(gm.calcola_punteggio_tutte_le_liste(), 300);
        ASSERT_EQ(gm.calcola_punteggio_tutte_le_liste_nord(), 150);
        gm.pozzetti.giocatore_sud_pozzetto_preso = true;
        gm.pozzetti.giocatore_nord_pozzetto_preso = c.nord_pozzetto;

        // The argument is the seat that closed. Seat 1 gets the closing 100 on top of its 300, and
        // its sheet has no line for cards in hand because the hand is empty.
        gm.calcolo_punteggi(1);

        auto blu = [](const std::string& n) { return "<color=#0000ffff><b>" + n + "</b></color>"; };
        std::string nord_extra = c.blocco_nord_extra;
        // The label's text belongs to the loaded table, so the case list only marks that the line
        // is expected and the real one is put together here.
        if (!nord_extra.empty()) nord_extra = "\n" + gm.mancato_pozzetto + " -100";
        // The whole sheet is compared, blank lines included; the space after "punti" is part of
        // the expected text.
        const std::string atteso =
            blu("Sud") + "\n\n" + gm.punti_in_terra + ": 300" + "\nChiusura: 100 punti " + "\n" +
            gm.totale_smazzata + ": 400" + "\n" + gm.precedenti_smazzate + ": 0" + "\n" +
            gm.totale_partita + ": 400" + "\n\n" + blu("Nemo") + "\n\n" + gm.punti_in_terra +
            ": 150" + nord_extra + "\n" + gm.punti_mano_str + ": 45" + "\n" + gm.totale_smazzata +
            ": " + std::to_string(c.mano_nord) + "\n" + gm.precedenti_smazzate + ": 0" + "\n" +
            gm.totale_partita + ": " + std::to_string(c.totale_nord);
        EXPECT_EQ(gm.scena.punteggi_parziali_giocatore.text(), atteso);
        EXPECT_EQ(titolo(), gm.hai_chiuso_str);
        EXPECT_TRUE(gm.scena.panel_punteggio.active_self());
        // The players' panels and the message button give way to the score panel.
        EXPECT_FALSE(gm.scena.panel_giocatore.active_self());
        EXPECT_FALSE(gm.scena.panel_giocatore_nord.active_self());
        EXPECT_FALSE(gm.scena.button_msg.active_self());
        EXPECT_EQ(gm.punti_giocatore_sud, 400);
        // The new total is also stored as the previous one, ready for the next hand to add to: 0 +
        // 400 here.
        EXPECT_EQ(gm.punti_giocatore_sud_precedenti_smazzate, 400);
        EXPECT_EQ(gm.punti_giocatore_nord, c.totale_nord);
        EXPECT_EQ(gm.punti_giocatore_nord_precedenti_smazzate, c.totale_nord);
        EXPECT_EQ(testo(&gm.scena.punti_giocatore), "Sud: 400");
        EXPECT_EQ(testo(gm.scena.panel_giocatore_nord.child(2)->get_component<platform::Text>()),
                  std::to_string(c.totale_nord));
        EXPECT_EQ(platform::settings().get_int("numero_partite_giocato"), 1);
        TearDown();
    }
}

TEST_F(PozzettoPunteggio, HandClosedByNordCanGoNegativeAndAddsToThePreviousTotal) {
    GameManager& gm = tavolo();
    svuota(&gm.scena.carte_mano_giocatore_tavolo, true);
    svuota(&gm.scena.carte_mano_nord_tavolo);
    // Sud: 40 on the table, no pot, 60 in hand (a joker and three 10s).
    posa(&gm.scena.giocate_sud_nord,
         {"10_fiori_blue", "10_quadri_blue", "10_picche_rosso", "10_cuori_blue"});
    // The joker counts 30 and the three 10s 30, so sud is left with 60 in hand.
    metti(gm.scena.carte_mano_giocatore_tavolo,
          {"15_jolly1_rosso", "10_fiori_rosso", "10_quadri_rosso", "10_cuori_rosso"});
    gm.pozzetti.giocatore_nord_pozzetto_preso = true;
    // Sud's hand is 40 - 100 - 60 = -120, and 200 - 120 leaves 80. Nord has nothing on the table
    // and gets the closing 100 on top of its 50, which makes 150.
    gm.punti_giocatore_sud_precedenti_smazzate = 200;
    gm.punti_giocatore_nord_precedenti_smazzate = 50;

    gm.calcolo_punteggi(3);

    EXPECT_EQ(titolo(), "Nemo " + gm.ha_chiuso_str);
    const std::string& foglio = gm.scena.punteggi_parziali_giocatore.text();
    // This part of the sheet is searched as one piece, so the lines have to follow one another in
    // this order.
    EXPECT_NE(foglio.find(gm.mancato_pozzetto + " -100\n" + gm.punti_mano_str + ": 60\n" +
                          gm.totale_smazzata + ": -120\n" + gm.precedenti_smazzate + ": 200\n" +
                          gm.totale_partita + ": 80"),
              std::string::npos)
        << foglio;
    EXPECT_EQ(gm.punti_giocatore_sud, 80);
    EXPECT_EQ(gm.punti_giocatore_nord, 150);
    EXPECT_EQ(testo(&gm.scena.punti_giocatore), "Sud: 80");
}

TEST_F(PozzettoPunteggio, ExhaustedStockScoresTableAndMissedPotsOnlyAndPreparesTheNextHand) {
    GameManager& gm = tavolo();
    // Sud: no pot, 80 on the table; nord: its pot, 120; cards in both hands
    // count for nothing.
    posa(&gm.scena.giocate_sud_nord,
         {"10_fiori_blue", "10_quadri_blue", "10_picche_rosso", "10_cuori_blue", "10_fiori_rosso",
          "10_quadri_rosso", "10_cuori_rosso", "10_picche_blue"});
    // Twelve queens and kings count 120, and with its pot taken nord loses nothing.
    posa(&gm.scena.giocate_est_ovest,
         {"12_fiori_blue", "12_quadri_blue", "12_picche_rosso", "12_cuori_blue", "12_fiori_rosso",
          "12_quadri_rosso", "12_cuori_rosso", "12_picche_blue", "13_fiori_blue", "13_quadri_blue",
          "13_picche_rosso", "13_cuori_blue"});
    gm.pozzetti.giocatore_nord_pozzetto_preso = true;
    // The request count may not start at zero, so it is compared with its value before the
    // settlement.
    const int recensioni = platform::review::requests();

    // Nobody closed, so this takes no seat and neither side gets the closing 100.
    gm.calcolo_punteggi_fine_carte();

    auto blu = [](const std::string& n) { return "<color=#0000ffff><b>" + n + "</b></color>"; };
    const std::string atteso = blu("Sud") + "\n" + gm.punti_in_terra + ": 80" + "\n" +
                               gm.mancato_pozzetto + " -100" + "\n" + gm.totale_smazzata + ": -20" +
                               "\n" + gm.precedenti_smazzate + ": 0" + "\n" + gm.totale_partita +
                               ": -20" + "\n\n" + blu("Nemo") + "\n" + gm.punti_in_terra + ": 120" +
                               "\n" + gm.totale_smazzata + ": 120" + "\n" + gm.precedenti_smazzate +
                               ": 0" + "\n" + gm.totale_partita + ": 120";
    EXPECT_EQ(gm.scena.punteggi_parziali_giocatore.text(), atteso);
    EXPECT_EQ(titolo(), gm.carte_nel_mazzo_esaurite_str);
    EXPECT_EQ(gm.punti_giocatore_sud, -20);
    EXPECT_EQ(gm.punti_giocatore_nord_precedenti_smazzate, 120);
    EXPECT_EQ(testo(&gm.scena.punti_giocatore), "Sud: -20");
    // Not a close: the review counter stays as it was.
    EXPECT_FALSE(platform::settings().has_key("numero_partite_giocato"));
    EXPECT_EQ(platform::review::requests(), recensioni);
    // The match goes on: the next hand is on its way, nord opens it.
    EXPECT_TRUE(gm.in_corso.controlla_carte_avversario4_bloccato);
    // This flag marks the hand as settled until the next one is prepared.
    EXPECT_TRUE(gm.in_corso.smazzata_terminata);
    EXPECT_FALSE(GameManager::is_gameover);
    EXPECT_TRUE(gm.scena.Button_continua_panel_punteggio.active_self());
    EXPECT_EQ(GameManager::giocatore_attivo, 3);
    EXPECT_TRUE(platform::log::contains("partita_finita con fine carte: False"));
}

// A discard that reaches a hand already over, the local one on a card of the
// pile or nord's landing late, settles nothing a second time.
TEST_F(PozzettoPunteggio, DiscardOntoAHandAlreadyOverSettlesNothingAgain) {
    GameManager& gm = tavolo();
    // With two cards left in the stock the next discard ends the hand through the exhausted-stock
    // settlement, as the flag asserted below shows.
    while (gm.scena.deck_tavolo.child_count() > 2)
        platform::destroy(*gm.scena.deck_tavolo.child(0));
    SceneObject& mano = gm.scena.carte_mano_giocatore_tavolo;
    alza(*mano.child(0));
    gm.gestisci_scarto_carta_btn();
    ASSERT_TRUE(gm.in_corso.smazzata_terminata);
    // Scores, sheet and seat to move are copied after the first settlement, so that a second one
    // would show up as a difference.
    const int sud = gm.punti_giocatore_sud, nord = gm.punti_giocatore_nord;
    const std::string foglio = gm.scena.punteggi_parziali_giocatore.text();
    const int giocatore = GameManager::giocatore_attivo;
    // The first discard gets time to land, so the next two meet a hand that is over and not one
    // still in motion.
    engine.step_seconds(1);

    alza(*mano.child(0));
    gm.gestisci_scarto_carta_btn();
    // Nord's discard runs as a routine and reports through its callback, a different way into the
    // end of a turn from the local button, so both are tried.
    gm.start_routine(gm.scarta_carta_da_nord(gm.scena.carte_mano_nord_tavolo.child(0),
                                             [&gm] { gm.callback_nord_ha_scartato_funct(); }));
    engine.step_seconds(1);

    EXPECT_EQ(gm.punti_giocatore_sud, sud);
    EXPECT_EQ(gm.punti_giocatore_nord, nord);
    EXPECT_EQ(gm.scena.punteggi_parziali_giocatore.text(), foglio);
    // The seat to move must stay too: a late discard may not pass the turn of a finished hand.
    EXPECT_EQ(GameManager::giocatore_attivo, giocatore);
}

TEST_F(PozzettoPunteggio, ReviewIsAskedOnItsScheduleOfSettledHands) {
    GameManager& gm = tavolo();
    std::vector<int> chieste;
    for (int n = 1; n <= 23; ++n) {
        // The count is read before each settlement, and a rise marks the hand at which a review
        // was asked for.
        const int prima = platform::review::requests();
        gm.calcolo_punteggi(2);  // a seat a 2-player table has not: only the count runs
        if (platform::review::requests() > prima) chieste.push_back(n);
    }
    // The gaps between the requests are uneven, so the list is spelled out. The loop runs on to 23
    // to show that hands 22 and 23 ask for nothing.
    EXPECT_EQ(chieste, (std::vector<int>{2, 3, 5, 8, 10, 12, 14, 17, 21}));
    EXPECT_EQ(platform::settings().get_int("numero_partite_giocato"), 23);
    // The score is still 0 after 23 calls, so seat 2 settled nothing here.
    EXPECT_EQ(gm.punti_giocatore_sud, 0);
}

// ---- Match end ----

TEST_F(PozzettoPunteggio, MatchEndRuleStatisticsAndHistory) {
    struct caso {
        const char* nome;
        int sud, nord;
        bool finita, vinta;
        // A win adds 10 to the ranking points and a loss takes 10 off, even below zero: 5 becomes
        // -5. A match that goes on changes nothing.
        int classifica_prima, classifica_dopo;
    };
    const caso casi[] = {
        {"505 to 480 at target 505 wins", 505, 480, true, true, 0, 10},
        {"600 to 600 goes on", 600, 600, false, false, 0, 0},
        {"480 to 620 is lost", 480, 620, true, false, 5, -5},
    };
    for (const caso& c : casi) {
        SCOPED_TRACE(c.nome);
        SetUp();
        platform::date_clock::set_utc_offset_minutes(0);
        // The clock is set 3723 seconds past midnight, which is 1 hour, 2 minutes and 3 seconds:
        // the history entry shows 01:02 and drops the seconds. The zero offset above keeps the
        // machine's time zone out of it.
        platform::date_clock::set_now(std::chrono::system_clock::from_time_t(1767225600 + 3723));
        GameManager& gm = tavolo();
        // A name with the history's separators in it.
        GameManager::enemyname = "Ne,mo;50%";
        platform::settings().set_int("punti_classifica", c.classifica_prima);
        // An older entry is there from the start, so an unfinished match leaves 1 entry and a
        // finished one 2.
        platform::settings().set_string("Scores", ";1,2,01/12/2025 10:00,Prima");
        // The totals are written directly and no hand is settled, so only the match-end rule is at
        // work.
        gm.punti_giocatore_sud = c.sud;
        gm.punti_giocatore_nord = c.nord;

        // Reaching the target exactly is enough, as 505 shows. At 600 to 600 both sides are past
        // it, but with no leader the match goes on.
        EXPECT_EQ(gm.verifica_se_partita_finita(), c.finita);

        EXPECT_EQ(GameManager::is_gameover, c.finita);
        EXPECT_EQ(platform::settings().get_int("punti_classifica"), c.classifica_dopo);
        EXPECT_EQ(platform::settings().get_int("partite_vinte"), c.finita && c.vinta ? 1 : 0);
        EXPECT_EQ(platform::settings().get_int("partite_perse"), c.finita && !c.vinta ? 1 : 0);
        const auto storico = rules::leggi_storico(platform::settings().get_string("Scores"));
        if (!c.finita) {
            EXPECT_EQ(storico.size(), 1u);
            EXPECT_TRUE(gm.scena.abbandona_btn.active_self());
            // The continue skips the TearDown at the end of the loop, so this branch runs its own.
            TearDown();
            continue;
        }
        ASSERT_EQ(storico.size(), 2u);
        // The new entry stands in front of the old one, and the name comes back whole although it
        // contains the separators.
        EXPECT_EQ(storico[0], (codici{std::to_string(c.sud), std::to_string(c.nord),
                                      "01/01/2026 01:02", "Ne,mo;50%"}));
        EXPECT_EQ(storico[1], (codici{"1", "2", "01/12/2025 10:00", "Prima"}));
        EXPECT_EQ(titolo(), c.vinta ? gm.hai_vinto_str : gm.hai_perso_str);
        EXPECT_FALSE(gm.scena.Button_continua_panel_punteggio.active_self());
        EXPECT_FALSE(gm.scena.abbandona_btn.active_self());
        // The share button and the coins belong to a win; the rematch button stays hidden after
        // either result against the computer.
        EXPECT_EQ(gm.scena.native_share_btn.active_self(), c.vinta);
        EXPECT_EQ(gm.scena.monete_image.active_self(), c.vinta);
        EXPECT_FALSE(gm.scena.button_rivincita.active_self());
        TearDown();
    }
}

TEST_F(PozzettoPunteggio, LostMatchPostsFourGForAMissingNameButKeepsItEmptyInTheHistory) {
    GameManager& gm = tavolo();
    GameManager::enemyname = "";
    // Turns on the posting of the score, whose log line is checked below.
    GameManager::UseHScore = true;
    gm.punti_giocatore_sud = 100;
    gm.punti_giocatore_nord = 700;

    ASSERT_TRUE(gm.verifica_se_partita_finita());

    // The static name becomes "4g" while the history entry keeps the empty one, so the entry has
    // to be made from the name as it was before this change.
    EXPECT_EQ(GameManager::enemyname, "4g");
    EXPECT_TRUE(platform::log::contains("posting score: Sud partite vinte: -10"));
    const auto storico = rules::leggi_storico(platform::settings().get_string("Scores"));
    ASSERT_EQ(storico.size(), 1u);
    // An empty name still has to fill its place: without the trailing empty field the entry would
    // have 3 fields, not 4.
    ASSERT_EQ(storico[0].size(), 4u);
    EXPECT_EQ(storico[0][3], "");
}

TEST_F(PozzettoPunteggio, ClosingByTheLastDiscardSettlesAndCanEndTheMatch) {
    GameManager& gm = tavolo();
    svuota(&gm.scena.carte_mano_giocatore_tavolo, true);
    SceneObject& ultima = *metti(gm.scena.carte_mano_giocatore_tavolo, {"07_quadri_rosso"}).front();
    // Closing needs the pot taken, a burraco made and a last card that is not wild; the 7 of
    // diamonds and these two flags provide that.
    gm.pozzetti.giocatore_sud_pozzetto_preso = true;
    gm.in_corso.burraco_sud_fatto = true;
    GameManager::giocatore_ha_pescato_o_raccolto = true;
    // 500 is just below the target of 505, so the closing bonus of 100 is what ends the match.
    gm.punti_giocatore_sud_precedenti_smazzate = 500;
    alza(ultima);

    gm.gestisci_scarto_carta_btn();

    // No frame has been stepped since the discard: the close, the settlement and the match end all
    // happen inside that one call.
    EXPECT_TRUE(gm.in_corso.ottobre22_carte_mano_giocatore.empty());
    EXPECT_EQ(titolo(), gm.hai_vinto_str);
    EXPECT_EQ(gm.punti_giocatore_sud, 600);  // no melds: the closing bonus alone
    EXPECT_TRUE(GameManager::is_gameover);
    EXPECT_EQ(platform::settings().get_int("partite_vinte"), 1);
}

// ---- The score panel's ways out ----

TEST_F(PozzettoPunteggio, ScorePanelExitAndBackReturnToTheScoreList) {
    for (const bool esci : {true, false}) {
        SCOPED_TRACE(esci ? "exit" : "back");
        SetUp();
        // Leaving the table loads the scene of this name, so an empty one is registered for it to
        // open.
        engine.register_scene("menu_scene", [](platform::Scene&) {});
        GameManager& gm = tavolo();
        // Without melds or a pot sud loses 100, and 700 - 100 = 600 is still past 505. The
        // exhausted-stock settlement therefore ends the match.
        gm.punti_giocatore_sud_precedenti_smazzate = 700;
        gm.calcolo_punteggi_fine_carte();
        ASSERT_TRUE(GameManager::is_gameover);
        // Starts from a value other than the expected 1, so the check below passes only if leaving
        // the panel writes it.
        NetworkManager::openscorepanel = 3;
        SceneObject* b = gm.scena.panel_punteggio.find_child(esci ? "esci_punteggio_btn"
                                                                  : "indietro_punteggio_btn");
        ASSERT_NE(b, nullptr);
        // The tap goes through the input layer at the button's position, so the button also has to
        // be visible and reachable on the panel.
        engine.input().tap(b->rect().world_position());
        engine.step();

        EXPECT_EQ(engine.scene().name(), "menu_scene");
        EXPECT_EQ(NetworkManager::openscorepanel, 1);
        // Leaving the table must let the in-app messages run again.
        EXPECT_FALSE(platform::push::in_app_messages_paused());
        // The exit forfeits: against the computer that posts the computer's win.
        EXPECT_EQ(platform::log::contains("partite vinte: 1000000"), esci);
        TearDown();
    }
}

// ---- Closing refusals at the table ----

TEST_F(PozzettoPunteggio, MeldClosingChecksRefuseWithTheirWarning) {
    GameManager& gm = tavolo();
    svuota(&gm.scena.carte_mano_giocatore_tavolo, true);
    // Before the pot every meld passes.
    EXPECT_TRUE(gm.ottobre22_verifica_chiusura_al_volo_ultima_mano(false));
    gm.pozzetti.giocatore_sud_pozzetto_preso = true;

    // The hand model is empty and the pot is taken: the meld would leave no card for the closing
    // discard.
    EXPECT_FALSE(gm.ottobre22_verifica_chiusura_al_volo_ultima_mano(false));
    EXPECT_EQ(warning(), gm.non_puoi_chiudere_volo);
    EXPECT_TRUE(warning_visibile());
    // The warning hides by itself within this time.
    engine.step_seconds(2.5);
    EXPECT_FALSE(warning_visibile());

    // The model is replaced directly, since this check looks at the cards that would be left after
    // the meld. A lone joker is refused because the last discard may not be wild.
    gm.in_corso.ottobre22_carte_mano_giocatore = {carta(15, "jolly1", "rosso")};
    EXPECT_FALSE(gm.ottobre22_verifica_chiusura_al_volo_ultima_mano(false));
    EXPECT_EQ(warning(), gm.non_puoi_chiudere_matta);

    // A plain 9 passes this check, but the separate burraco check still refuses it until the
    // side's flag is set.
    gm.in_corso.ottobre22_carte_mano_giocatore = {carta(9, "picche", "blue")};
    EXPECT_TRUE(gm.ottobre22_verifica_chiusura_al_volo_ultima_mano(false));
    EXPECT_FALSE(gm.ottobre22_verifica_presenza_burraco_ultima_mano("", false));
    gm.in_corso.burraco_sud_fatto = true;
    EXPECT_TRUE(gm.ottobre22_verifica_presenza_burraco_ultima_mano("", false));
}

TEST_F(PozzettoPunteggio, LastDiscardWithThePotIsRefusedUnlessItCloses) {
    struct caso {
        const char* nome;
        const char* ultima;
        bool burraco;
        bool rifiutato;
    };
    // The cases break one closing condition at a time: first no burraco with a plain card, then a
    // wild last card with the burraco made. The last case meets them all.
    const caso casi[] = {
        {"no burraco", "07_quadri_rosso", false, true},
        {"a 2 as the last card", "02_fiori_blue", true, true},
        {"a joker as the last card", "15_jolly2_blue", true, true},
        {"burraco and a plain card closes", "07_quadri_rosso", true, false},
    };
    for (const caso& c : casi) {
        SCOPED_TRACE(c.nome);
        SetUp();
        GameManager& gm = tavolo();
        svuota(&gm.scena.carte_mano_giocatore_tavolo, true);
        SceneObject& ultima = *metti(gm.scena.carte_mano_giocatore_tavolo, {c.ultima}).front();
        gm.pozzetti.giocatore_sud_pozzetto_preso = true;
        gm.in_corso.burraco_sud_fatto = c.burraco;
        // The pile already has cards from the deal, so it is compared with its size before the
        // discard.
        const std::size_t pila = gm.scena.carte_in_terra_tavolo.child_count();
        alza(ultima);

        gm.gestisci_scarto_carta_btn();
        engine.step_seconds(1);

        if (c.rifiutato) {
            EXPECT_EQ(gm.scena.carte_mano_giocatore_tavolo.child_count(), 1u);
            // A refusal has to leave both the object and the model entry in the hand, or the two
            // would disagree from then on.
            EXPECT_EQ(gm.in_corso.ottobre22_carte_mano_giocatore.size(), 1u);
            EXPECT_EQ(gm.scena.carte_in_terra_tavolo.child_count(), pila);
            // Where the burraco is made, the wild card is the reason left for the refusal, so the
            // flag is enough to tell which warning is due.
            EXPECT_EQ(warning(),
                      c.burraco ? gm.non_puoi_chiudere_matta : gm.non_puoi_chiudere_burraco);
            EXPECT_FALSE(gm.scena.panel_punteggio.active_self());
            EXPECT_EQ(GameManager::giocatore_attivo, 1);
            // The player can still discard another card after drawing one.
            EXPECT_EQ(ultima.parent(), &gm.scena.carte_mano_giocatore_tavolo);
        } else {
            EXPECT_EQ(gm.scena.carte_mano_giocatore_tavolo.child_count(), 0u);
            // On a close the last card still goes onto the pile.
            EXPECT_EQ(gm.scena.carte_in_terra_tavolo.child_count(), pila + 1);
            EXPECT_TRUE(gm.scena.panel_punteggio.active_self());
            EXPECT_EQ(titolo(), gm.hai_chiuso_str);
        }
        TearDown();
    }
}

// ---- Pots taken after a discard and on the fly ----

TEST_F(PozzettoPunteggio, SudTakesPotTwoAfterDiscardingItsLastCard) {
    GameManager& gm = tavolo(/*online=*/true);
    // With sorting off the pot keeps its own order in the hand, so the names can be compared one
    // by one.
    GameManager::autoreorder = false;
    svuota(&gm.scena.carte_mano_giocatore_tavolo, true);
    SceneObject& ultima = *metti(gm.scena.carte_mano_giocatore_tavolo, {"07_quadri_rosso"}).front();
    // The names are read now because the pot is empty once it has been taken.
    const codici pozzetto = nomi(&gm.scena.pozzetto2_tavolo);
    ASSERT_EQ(pozzetto.size(), 11u);
    alza(ultima);

    gm.gestisci_scarto_carta_btn();
    EXPECT_TRUE(gm.pozzetti.giocatore_sud_pozzetto_preso);
    EXPECT_TRUE(gm.pozzetti.pozzetto_numero_2_preso);
    EXPECT_FALSE(gm.pozzetti.pozzetto_in_movimento);  // sud's pick-up holds nothing up
    EXPECT_TRUE(gm.scena.pozzetto_preso_spia.active_self());
    // No frame has passed yet: the flags and the model already count the 11 pot cards while the
    // objects are still to fly.
    EXPECT_EQ(gm.in_corso.ottobre22_carte_mano_giocatore.size(), 11u);
    engine.step_seconds(1.5);

    EXPECT_EQ(gm.scena.pozzetto2_tavolo.child_count(), 0u);
    EXPECT_EQ(gm.scena.pozzetto1_tavolo.child_count(), 11u);
    EXPECT_EQ(nomi(&gm.scena.carte_mano_giocatore_tavolo), pozzetto);
    for (const auto& c : gm.scena.carte_mano_giocatore_tavolo.children()) {
        EXPECT_TRUE(c->get_component<selectable_vek>()->faceUp);
        // The discard has ended sud's turn, so the pot cards cannot be dragged yet. After a pot
        // taken on the fly they can.
        EXPECT_FALSE(c->get_component<dragable>()->enabled());
        EXPECT_FALSE(c->get_component<dragable>()->cliccked);
        EXPECT_EQ(c->rect().rotation, 0);
        EXPECT_EQ(c->rect().size(), gm.dimensione_carta_mano_giocatore);
    }
    EXPECT_TRUE(platform::log::contains("ottobre22_giocatore n: 1 ha_preso_pozzetto"));
    // Online the turn waits for the server's acceptance of the discard.
    EXPECT_TRUE(gm.in_corso.scarto_in_attesa_del_server);

    // Sud holds its pot and pot 2 is empty: asking again moves nothing, and
    // nord gets no pot flag from an empty pot.
    gm.prende_pozzetto(2, 1, false);
    gm.prende_pozzetto(1, 1, false);
    gm.prende_pozzetto(2, 3, false);
    EXPECT_FALSE(gm.pozzetti.giocatore_nord_pozzetto_preso);
    EXPECT_FALSE(gm.pozzetti.pozzetto_in_movimento);
    engine.step_seconds(1.5);
    EXPECT_EQ(gm.scena.pozzetto1_tavolo.child_count(), 11u);
    EXPECT_EQ(gm.scena.carte_mano_giocatore_tavolo.child_count(), 11u);
    EXPECT_TRUE(gm.pozzetti.pozzetto_numero_2_preso);
}

TEST_F(PozzettoPunteggio, SudTakesItsPotOnTheFlyAndKeepsPlaying) {
    GameManager& gm = tavolo();
    svuota(&gm.scena.carte_mano_giocatore_tavolo, true);
    engine.step();
    // With true as its first argument the method is asked about a meld and not a discard, and an
    // empty hand then means a pot on the fly.
    ASSERT_EQ(gm.ottobre22_controlla_pozzetto(true, 1), "pozzetto_al_volo");
    const codici pozzetto = nomi(&gm.scena.pozzetto2_tavolo);

    gm.prende_pozzetto(2, 1, true);
    engine.step_seconds(1.5);

    EXPECT_EQ(nomi(&gm.scena.carte_mano_giocatore_tavolo), pozzetto);
    // The turn goes on after a pot on the fly, so its cards can be dragged at once.
    for (const auto& c : gm.scena.carte_mano_giocatore_tavolo.children())
        EXPECT_TRUE(c->get_component<dragable>()->enabled());
    // This message goes with a pot taken after a discard, not with one taken on the fly.
    EXPECT_FALSE(platform::log::contains("ha_preso_pozzetto"));
    EXPECT_EQ(GameManager::giocatore_attivo, 1);
    // The hand now holds the pot and has no burraco: nothing to do.
    EXPECT_EQ(gm.ottobre22_controlla_pozzetto(false, 1), "");
}

// With automatic sorting on, the pot joins the hand in the sort's order.
TEST_F(PozzettoPunteggio, WithAutomaticSortingThePotIsSortedInTheHand) {
    GameManager& gm = tavolo();
    GameManager::autoreorder = true;
    svuota(&gm.scena.carte_mano_giocatore_tavolo, true);
    engine.step();
    codici ordinato = nomi(&gm.scena.pozzetto2_tavolo);
    const codici pozzetto = ordinato;
    // The expected order is worked out here on its own, by suit and then by value. The stable sort
    // keeps equal cards in pot order, so twins with different backs have one expected place.
    std::stable_sort(
        ordinato.begin(), ordinato.end(), [](const std::string& a, const std::string& b) {
            const carta x = *common::carta_da_codice(a), y = *common::carta_da_codice(b);
            return x.seme != y.seme ? x.seme < y.seme : x.valore < y.valore;
        });
    // A pot dealt in sorted order would let the test pass without any sorting.
    ASSERT_NE(ordinato, pozzetto);

    gm.prende_pozzetto(2, 1, true);
    engine.step_seconds(1.5);
    EXPECT_EQ(nomi(&gm.scena.carte_mano_giocatore_tavolo), ordinato);
}

TEST_F(PozzettoPunteggio, NordTakesTheFirstPotAfterItsDiscardAndSudTheSecond) {
    GameManager& gm = tavolo();
    svuota(&gm.scena.carte_mano_nord_tavolo);
    // This is nord's one card, so discarding it empties the hand and calls for the pot.
    SceneObject& ultima = *metti(gm.scena.carte_mano_nord_tavolo, {"09_picche_blue"}).front();
    const codici pozzetto2 = nomi(&gm.scena.pozzetto2_tavolo);
    const codici pozzetto1 = nomi(&gm.scena.pozzetto1_tavolo);
    GameManager::giocatore_attivo = 3;

    gm.start_routine(
        gm.scarta_carta_da_nord(&ultima, [&gm] { gm.callback_nord_ha_scartato_funct(); }));
    // Nord's hand is empty while its pot flies: that is no close.
    for (int i = 0; i < 120 && !gm.pozzetti.pozzetto_in_movimento; ++i) engine.step();
    // The loop above stops in the frame in which the pot starts to move, so the checks that follow
    // see the short time when nord holds no card but already has its pot flag.
    ASSERT_TRUE(gm.pozzetti.pozzetto_in_movimento);
    EXPECT_TRUE(gm.pozzetti.giocatore_nord_pozzetto_preso);
    EXPECT_TRUE(gm.pozzetti.pozzetto_numero_2_preso);
    ASSERT_EQ(gm.scena.carte_mano_nord_tavolo.child_count(), 0u);
    // An empty hand with the pot taken looks like a close; the pot in flight is what tells the two
    // apart, and the answer is the plain seat.
    EXPECT_EQ(gm.ottobre22_controlla_pozzetto(false, 3), "giocatore_3");
    engine.step_seconds(1);

    EXPECT_FALSE(gm.pozzetti.pozzetto_in_movimento);
    EXPECT_EQ(nomi(&gm.scena.carte_mano_nord_tavolo), pozzetto2);
    for (const auto& c : gm.scena.carte_mano_nord_tavolo.children()) {
        // Nord's cards stay face down for the local player, unlike the same pot in sud's hand.
        EXPECT_FALSE(c->get_component<selectable_vek>()->faceUp);
        EXPECT_EQ(c->rect().rotation, 0);
    }
    EXPECT_EQ(testo(&gm.scena.nr_carte_avversario), "11");
    // The turn has moved on to sud by the time the pot has landed.
    EXPECT_EQ(GameManager::giocatore_attivo, 1);

    // Sud empties its hand next: it gets pot 1.
    svuota(&gm.scena.carte_mano_giocatore_tavolo, true);
    engine.step();
    ASSERT_EQ(gm.ottobre22_controlla_pozzetto(true, 1), "pozzetto_al_volo");
    // Pot 2 has gone to nord, so the rule has to pick pot 1 here.
    gm.prende_pozzetto(rules::pozzetto_da_prendere(gm.pozzetti), 1, true);
    // Taking pot 1 puts this flag back to false: it tells which pot the latest pick-up used, not
    // whether pot 2 is still on the table.
    EXPECT_FALSE(gm.pozzetti.pozzetto_numero_2_preso);
    engine.step_seconds(1.5);
    EXPECT_EQ(nomi(&gm.scena.carte_mano_giocatore_tavolo), pozzetto1);
    EXPECT_EQ(gm.scena.pozzetto1_tavolo.child_count(), 0u);
}

TEST_F(PozzettoPunteggio, ComputerTakesItsPotOnTheFlyAndMeldsAgain) {
    GameManager& gm = tavolo();
    svuota(&gm.scena.carte_mano_nord_tavolo);
    engine.step();
    GameManager::giocatore_attivo = 3;
    ASSERT_EQ(gm.ottobre22_controlla_pozzetto(true, 3), "pozzetto_al_volo");
    const codici pozzetto = nomi(&gm.scena.pozzetto2_tavolo);
    // The log is cleared so that the analysis message found below comes from the pass after the
    // pot.
    platform::log::reset();

    gm.prende_pozzetto(2, 3, true);
    // Unlike sud's pick-up, nord's raises the in-flight flag until the cards have landed.
    EXPECT_TRUE(gm.pozzetti.pozzetto_in_movimento);
    // The lamp stands for the local side's pot, so it stays off for nord.
    EXPECT_FALSE(gm.scena.pozzetto_preso_spia.active_self());
    // The limit of 120 frames makes a flight that does not end fail at the next check instead of
    // looping forever.
    for (int i = 0; i < 120 && gm.pozzetti.pozzetto_in_movimento; ++i) engine.step();

    EXPECT_FALSE(gm.pozzetti.pozzetto_in_movimento);
    EXPECT_EQ(nomi(&gm.scena.carte_mano_nord_tavolo), pozzetto);
    EXPECT_EQ(testo(&gm.scena.nr_carte_avversario), "11");
    engine.step_seconds(2.1);  // the melding pass opens with a pause
    EXPECT_TRUE(platform::log::contains("computer_analizza_carte: 11 carte in mano"));
}

// ---- Four players ----

TEST_F(PozzettoPunteggio, FourPlayersPotsTurnToTheirSeatAndPairsShareTheirFlags) {
    GameManager& gm = tavolo(/*online=*/true, 4);
    ASSERT_EQ(gm.scena.pozzetto2_tavolo.child_count(), 11u);
    svuota(&gm.scena.carte_mano_est_tavolo);
    svuota(&gm.scena.carte_mano_nord_tavolo);
    engine.step();
    // With false as its first argument the empty hand comes from a discard, and the answer is the
    // pot that is not on the fly.
    ASSERT_EQ(gm.ottobre22_controlla_pozzetto(false, 4), "pozzetto_non_al_volo");
    const codici pozzetto2 = nomi(&gm.scena.pozzetto2_tavolo);

    gm.prende_pozzetto(2, 4, false);
    // With four players the flag belongs to the pair, so est's pick-up counts for ovest too.
    EXPECT_TRUE(gm.pozzetti.giocatore_est_ovest_pozzetto_preso);
    EXPECT_FALSE(gm.scena.pozzetto_preso_spia.active_self());
    // Est's flight waits a second before it leaves.
    engine.step_seconds(0.9);
    // The flag is up during the wait as well, before a card has left the pot.
    EXPECT_TRUE(gm.pozzetti.pozzetto_in_movimento);
    // As with nord in a two-player game, the empty hand is not a close while the pot is on its
    // way.
    EXPECT_EQ(gm.ottobre22_controlla_pozzetto(false, 4), "giocatore_4");
    engine.step_seconds(1.5);
    EXPECT_FALSE(gm.pozzetti.pozzetto_in_movimento);
    EXPECT_EQ(nomi(&gm.scena.carte_mano_est_tavolo), pozzetto2);
    for (const auto& c : gm.scena.carte_mano_est_tavolo.children()) {
        EXPECT_FALSE(c->get_component<selectable_vek>()->faceUp);
        EXPECT_EQ(c->rect().rotation, 90);
    }
    EXPECT_EQ(testo(&gm.scena.nr_carte_avversario_est), "11");
    // Ovest's side already holds its pot.
    gm.prende_pozzetto(1, 2, false);
    EXPECT_EQ(gm.scena.pozzetto1_tavolo.child_count(), 11u);

    // Sud's partner melds out: pot 1, no wait, and the poll resumes once
    // it has landed.
    const codici pozzetto1 = nomi(&gm.scena.pozzetto1_tavolo);
    // The poll is stopped here so that finding it scheduled at the end proves that the landing
    // started it again.
    gm.cancel("controlla_carte_avversario4");
    ASSERT_EQ(gm.ottobre22_controlla_pozzetto(true, 3), "pozzetto_al_volo");
    gm.prende_pozzetto(1, 3, true);
    EXPECT_TRUE(gm.pozzetti.giocatore_sud_nord_pozzetto_preso);
    // Nord is sud's partner at this table, so its pot lights the local side's lamp.
    EXPECT_TRUE(gm.scena.pozzetto_preso_spia.active_self());
    EXPECT_FALSE(gm.pozzetti.pozzetto_numero_2_preso);
    // These 0.9 seconds are enough for the partner's pot to land, while est's had not even left in
    // the same time.
    engine.step_seconds(0.9);
    EXPECT_FALSE(gm.pozzetti.pozzetto_in_movimento);
    EXPECT_EQ(nomi(&gm.scena.carte_mano_nord_tavolo), pozzetto1);
    EXPECT_TRUE(gm.is_scheduled("controlla_carte_avversario4"));
}

// A pot taken by ovest or est lies turned as their hands do: ovest -90, est 90.
TEST_F(PozzettoPunteggio, FourPlayersPotCardsTurnAsTheSeatsHand) {
    struct Caso {
        int seat;
        float rotazione;
    };
    for (const Caso c : {Caso{2, -90}, Caso{4, 90}}) {
        SCOPED_TRACE(c.seat);
        GameManager& gm = tavolo(/*online=*/true, 4);
        // Stops the poll of the remote seats, so nothing but the pot moves during the steps below.
        gm.cancel("controlla_carte_avversario4");
        SceneObject& area = *gm.area_di(c.seat);
        svuota(&area);
        engine.step();
        const codici pozzetto = nomi(&gm.scena.pozzetto2_tavolo);
        gm.prende_pozzetto(2, c.seat, false);
        // The time covers the one-second wait of a side seat as well as the flight.
        engine.step_seconds(2.5);
        ASSERT_FALSE(gm.pozzetti.pozzetto_in_movimento);
        EXPECT_EQ(nomi(&area), pozzetto);
        for (const auto& carta : area.children()) {
            EXPECT_FALSE(carta->get_component<selectable_vek>()->faceUp);
            EXPECT_EQ(carta->rect().rotation, c.rotazione);
        }
    }
}

TEST_F(PozzettoPunteggio, FourPlayersEstClosesAndThePairsHandsCountTogether) {
    GameManager& gm = tavolo(/*online=*/true, 4);
    // The poll could go on with the remote seats' turns while the hands are being laid out, so it
    // is stopped first.
    gm.cancel("controlla_carte_avversario4");
    // The avatar labels are where the names in the title and the history entry come from.
    gm.scena.nome_avatar_nord.set_text("Tre");
    gm.scena.nome_avatar_est.set_text("Quattro");
    gm.scena.nome_avatar_ovest.set_text("Due");
    for (SceneObject* a : {&gm.scena.carte_mano_giocatore_tavolo, &gm.scena.carte_mano_nord_tavolo,
                           &gm.scena.carte_mano_est_tavolo, &gm.scena.carte_mano_ovest_tavolo})
        svuota(a, a == &gm.scena.carte_mano_giocatore_tavolo);
    // The king counts 10 and nord's 2 and 5 count 20 and 5. Sud-nord has its pot and nothing on
    // the table, so the hand is worth -35.
    metti(gm.scena.carte_mano_giocatore_tavolo, {"13_fiori_blue"});
    metti(gm.scena.carte_mano_nord_tavolo, {"02_fiori_blue", "05_quadri_rosso"});
    // The three 10s give 30; with the closing 100 and the earlier 480 est-ovest reaches 610.
    posa(&gm.scena.giocate_est_ovest, {"10_fiori_blue", "10_quadri_blue", "10_picche_rosso"});
    gm.pozzetti.giocatore_est_ovest_pozzetto_preso = true;
    gm.pozzetti.giocatore_sud_nord_pozzetto_preso = true;
    gm.punti_giocatore_nord_precedenti_smazzate = 480;
    GameManager::punteggio_finale_obbiettivo = 505;

    gm.calcolo_punteggi(4);

    // The total of 610 is past the target of 505, yet the title still names the closer:
    // calcolo_punteggi settles the hand and leaves the match end to verifica_se_partita_finita,
    // called below.
    EXPECT_EQ(titolo(), "Quattro " + gm.ha_chiuso_str);
    const std::string& foglio = gm.scena.punteggi_parziali_giocatore.text();
    // Searching backwards from position 0 can match only at the start, so the sheet has to open
    // with the sud-nord block.
    EXPECT_EQ(foglio.rfind("<color=#0000ffff><b>" + gm.sud_nord_str + "</b></color>", 0), 0u);
    EXPECT_NE(foglio.find(gm.punti_mano_str + ": 35\n" + gm.totale_smazzata + ": -35"),
              std::string::npos)
        << foglio;
    // The search starts at the est-ovest heading, so it shows that the pair with empty hands gets
    // no line for cards in hand.
    EXPECT_EQ(foglio.find(gm.punti_mano_str, foglio.find(gm.est_ovest_str)), std::string::npos);
    EXPECT_EQ(testo(&gm.scena.punti_avversario), gm.est_ovest_str + ": 610");
    EXPECT_EQ(testo(&gm.scena.punti_giocatore), gm.sud_nord_str + ": -35");

    // The history is emptied so that the one entry found below is this match's.
    platform::settings().delete_key("Scores");
    ASSERT_TRUE(gm.verifica_se_partita_finita());
    const auto storico = rules::leggi_storico(platform::settings().get_string("Scores"));
    ASSERT_EQ(storico.size(), 1u);
    // A four-player entry has six fields: two scores, the date and the three other players' names,
    // against one name with two players.
    ASSERT_EQ(storico[0].size(), 6u);
    // Field 2, the date, is left out because this test does not set the clock.
    EXPECT_EQ((codici{storico[0][0], storico[0][1], storico[0][3], storico[0][4], storico[0][5]}),
              (codici{"-35", "610", "Tre", "Quattro", "Due"}));
}

}  // namespace
}  // namespace table_test
