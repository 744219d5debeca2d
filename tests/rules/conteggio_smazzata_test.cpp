/*
 * Checks the score sheet written at the end of a hand, both when a player closes and when the
 * stock runs out. Each test describes the two sides by table points, whether the pot was taken,
 * card values left in hand and the total so far, then compares titles, full text and new totals.
 * The texts come from the global localisation service and are read at the moment of the call, so a
 * test must choose its language before asking for the sheet. Setup resets the services first and
 * registers the phrases afterwards. Expected strings are exact, down to spaces and line breaks.
 */
#include "rules/conteggio_smazzata.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/localisation.h"
#include "platform/services_for_tests.h"

namespace {

using platform::Language;
using rules::foglio_punteggio;
using rules::lato_da_contare;
using rules::nomi_al_tavolo;

// The sheet's texts in the current language, as the table reads them.
rules::testi_punteggio testi_punteggio_correnti(const platform::Localisation& loc) {
    rules::testi_punteggio t;
    t.punti_in_terra = loc.text("punti_in_terra");
    t.mancato_pozzetto = loc.text("mancato_pozzetto");
    t.punti_mano_str = loc.text("punti_mano");
    t.totale_smazzata = loc.text("totale_smazzata");
    t.precedenti_smazzate = loc.text("precedenti_smazzate");
    t.totale_partita = loc.text("totale_partita");
    t.hai_chiuso_str = loc.text("hai_chiuso");
    t.ha_chiuso_str = loc.text("ha_chiuso");
    t.sud_nord_str = loc.text("sud_nord");
    t.est_ovest_str = loc.text("est_ovest");
    t.carte_nel_mazzo_esaurite_str = loc.text("carte_nel_mazzo_esaurite");
    // No expected text in these tests contains this phrase or the next one.
    t.hai_vinto_str = loc.text("hai_vinto");
    t.hai_perso_str = loc.text("hai_perso");
    return t;
}

// The table's phrases that the score sheet uses, as the table registers them.
void registra_frasi_punteggio() {
    auto& loc = platform::localisation();
    // The trailing space of the English text shows up in the sheet as "Cards on table : 300", so
    // trimming it would break the expected strings.
    loc.add_phrase("punti_in_terra",
                   {.it = "Punti in terra", .en = "Cards on table ", .es = "Mesa", .pt = "Mesa"});
    loc.add_phrase("precedenti_smazzate", {.it = "Precedenti smazzate",
                                           .en = "Previous games",
                                           .es = "Anteriores puntos",
                                           .pt = "Anteriores pontos"});
    loc.add_phrase(
        "totale_partita",
        {.it = "Totale partita", .en = "Total match", .es = "Total juego", .pt = "Total partida"});
    loc.add_phrase("totale_smazzata", {.it = "Totale smazzata",
                                       .en = "Total Game",
                                       .es = "Total parcial",
                                       .pt = "Total parcial"});
    loc.add_phrase("mancato_pozzetto",
                   {.it = "Mancato pozzetto", .en = "No Pot", .es = "Morto", .pt = "Morto"});
    loc.add_phrase("punti_mano", {.it = "Punti in mano",
                                  .en = "Players'hands points",
                                  .es = "Puntos en mano",
                                  .pt = "Cartas nas mãos"});
    loc.add_phrase("carte_nel_mazzo_esaurite", {.it = "Carte nel mazzo esaurite",
                                                .en = "No more cards in the deck",
                                                .es = "No más cartas en el mazo",
                                                .pt = "Não há mais cartas no baralho"});
    loc.add_phrase("sud_nord",
                   {.it = "Sud-Nord", .en = "South-North", .es = "Sur-Norte", .pt = "Sul-Norte"});
    loc.add_phrase(
        "est_ovest",
        {.it = "Est-Ovest", .en = "East-West", .es = "Este-Oeste ", .pt = "Leste-Oeste"});
    // Used alone as the title when seat 1 closes. The next phrase follows a name instead, as in
    // "Dino closed".
    loc.add_phrase("hai_chiuso",
                   {.it = "Hai chiuso", .en = "You closed", .es = "Batida", .pt = "Batida"});
    loc.add_phrase("ha_chiuso", {.it = "ha chiuso", .en = "closed", .es = "bate", .pt = "bateu"});
    loc.add_phrase("hai_vinto",
                   {.it = "Hai Vinto!", .en = "Won!", .es = "Has ganado!", .pt = "Ganhou!"});
    loc.add_phrase("hai_perso",
                   {.it = "Hai perso", .en = "Lost", .es = "Has perdido", .pt = "Perdeu"});
}

class ConteggioSmazzata : public ::testing::Test {
  protected:
    void SetUp() override {
        platform::reset_services_for_tests(
            ::testing::UnitTest::GetInstance()->current_test_info()->name());
        registra_frasi_punteggio();
        // With two players these two names head the sides of the sheet. With four the sides are
        // called by the pair phrases, and the avatar names appear only in the title.
        nomi.playername = "Anna";
        nomi.enemyname = "Rossi";
        nomi.nome_avatar_nord = "Bea";
        nomi.nome_avatar_ovest = "Carlo";
        nomi.nome_avatar_est = "Dino";
    }

    // Seat 1 is sud and 3 is nord; with four players 2 is ovest and 4 is est. The second side
    // stands for nord in a game of two and for est and ovest together in a game of four.
    foglio_punteggio chiusa(int seat, int giocatori, const lato_da_contare& sud,
                            const lato_da_contare& nord) {
        return rules::calcolo_punteggi(seat, giocatori, sud, nord, nomi,
                                       testi_punteggio_correnti(platform::localisation()));
    }

    nomi_al_tavolo nomi;
};

TEST_F(ConteggioSmazzata, SudClosesWith300OnTheTable) {
    // Nord holds its pot and a king, a 5 and a joker.
    const lato_da_contare sud{300, true, {4, 9}, 0};
    // The three cards count 45 together, which leaves 150 - 45 = 105 points.
    const lato_da_contare nord{150, true, {13, 5, 15}, 0};
    const auto f = chiusa(1, 2, sud, nord);

    EXPECT_TRUE(f.conteggiata);
    EXPECT_EQ(f.titolo, "You closed");
    EXPECT_EQ(f.testo,
              "<color=#0000ffff><b>Anna</b></color>"
              "\n\nCards on table : 300"
              "\nChiusura: 100 punti "
              "\nTotal Game: 400"
              "\nPrevious games: 0"
              "\nTotal match: 400"
              "\n\n<color=#0000ffff><b>Rossi</b></color>"
              "\n\nCards on table : 150"
              "\nPlayers'hands points: 45"
              "\nTotal Game: 105"
              "\nPrevious games: 0"
              "\nTotal match: 105");
    EXPECT_EQ(f.nord.punti_mano, 45);
    EXPECT_FALSE(f.sud.punti_mano.has_value());
    EXPECT_EQ(f.punti_giocatore_sud, 400);
    EXPECT_EQ(f.punti_giocatore_nord, 105);
    EXPECT_EQ(f.riga_punti_giocatore, "Anna: 400");
    EXPECT_EQ(f.riga_punti_avversario, "105");
}

TEST_F(ConteggioSmazzata, OtherSideWithoutItsPotAndNegativeScores) {
    const lato_da_contare sud{300, true, {}, 0};
    const lato_da_contare nord{150, false, {13, 5, 15}, 0};
    auto f = chiusa(1, 2, sud, nord);
    // The untaken pot costs 100: 150 - 100 - 45 = 5.
    EXPECT_EQ(f.nord.totale_smazzata, 5);
    EXPECT_NE(f.testo.find("<b>Rossi</b></color>\n\nCards on table : 150\nNo Pot -100\n"
                           "Players'hands points: 45\nTotal Game: 5\n"),
              std::string::npos)
        << f.testo;

    // Nord closes; sud has 40 on the table, no pot and 60 in hand.
    const lato_da_contare sud_povero{40, false, {13, 12, 11, 10, 9, 8}, 200};
    const lato_da_contare nord_chiude{500, true, {}, 310};
    // In a game of two the opponent sits at seat 3.
    f = chiusa(3, 2, sud_povero, nord_chiude);
    EXPECT_EQ(f.titolo, "Rossi closed");
    EXPECT_EQ(f.sud.totale_smazzata, -120);
    EXPECT_EQ(f.punti_giocatore_sud, 80);
    // 500 on the table and 100 for closing, added to the earlier 310.
    EXPECT_EQ(f.punti_giocatore_nord, 910);
    EXPECT_EQ(f.testo,
              "<color=#0000ffff><b>Anna</b></color>"
              "\n\nCards on table : 40"
              "\nNo Pot -100"
              "\nPlayers'hands points: 60"
              "\nTotal Game: -120"
              "\nPrevious games: 200"
              "\nTotal match: 80"
              "\n\n<color=#0000ffff><b>Rossi</b></color>"
              "\n\nCards on table : 500"
              "\nChiusura: 100 punti "
              "\nTotal Game: 600"
              "\nPrevious games: 310"
              "\nTotal match: 910");
}

TEST_F(ConteggioSmazzata, FourPlayersTitlesAndOneLineForBothHandsOfAPair) {
    // Sud and nord are left with a joker and an ace between them.
    const lato_da_contare sud_nord{120, true, {15, 1}, 50};
    const lato_da_contare est_ovest{260, true, {}, 90};
    const auto f = chiusa(4, 4, sud_nord, est_ovest);
    EXPECT_EQ(f.titolo, "Dino closed");
    EXPECT_EQ(f.testo,
              "<color=#0000ffff><b>South-North</b></color>"
              "\n\nCards on table : 120"
              "\nPlayers'hands points: 45"
              "\nTotal Game: 75"
              "\nPrevious games: 50"
              "\nTotal match: 125"
              "\n\n<color=#0000ffff><b>East-West</b></color>"
              "\n\nCards on table : 260"
              "\nChiusura: 100 punti "
              "\nTotal Game: 360"
              "\nPrevious games: 90"
              "\nTotal match: 450");
    EXPECT_EQ(f.riga_punti_giocatore, "South-North: 125");
    // With four players the second line carries the pair's name; in a game of two it holds only
    // the number.
    EXPECT_EQ(f.riga_punti_avversario, "East-West: 450");

    EXPECT_EQ(chiusa(1, 4, sud_nord, est_ovest).titolo, "You closed");
    EXPECT_EQ(chiusa(2, 4, sud_nord, est_ovest).titolo, "Carlo closed");
    // When the partner closes, the whole pair gets the bonus and the cards listed for it are no
    // longer charged: 120 + 100 = 220 on top of 50.
    const auto partner = chiusa(3, 4, sud_nord, est_ovest);
    EXPECT_EQ(partner.titolo, "Bea closed");
    EXPECT_TRUE(partner.sud.chiusura);
    EXPECT_EQ(partner.punti_giocatore_sud, 50 + 220);
}

TEST_F(ConteggioSmazzata, ClosingLineStaysItalianInEveryLanguage) {
    // Must come before chiusa, which reads the texts at the time of the call.
    platform::localisation().set_language(Language::spanish);
    const lato_da_contare sud{300, true, {}, 0};
    const lato_da_contare nord{150, true, {13}, 0};
    const auto f = chiusa(1, 2, sud, nord);
    // This Spanish phrase is the title for seat 1, so no player name appears in it.
    EXPECT_EQ(f.titolo, "Batida");
    EXPECT_NE(f.testo.find("\n\nMesa: 300\nChiusura: 100 punti \nTotal parcial: 400\n"),
              std::string::npos)
        << f.testo;
}

TEST_F(ConteggioSmazzata, SeatOrPlayerCountOffTheTableChangesNothing) {
    const lato_da_contare sud{300, true, {}, 70};
    const lato_da_contare nord{150, true, {13}, 40};
    // Two players occupy only seats 1 and 3, four players use 1 to 4, and three players are not a
    // valid table. Naming the pair type in the first element lets the other braces take the same
    // type.
    for (const auto& [seat, giocatori] : {std::pair{2, 2}, {4, 2}, {0, 4}, {5, 4}, {1, 3}}) {
        const auto f = chiusa(seat, giocatori, sud, nord);
        // The flag tells a caller that nothing was counted, while the totals still return the
        // earlier 70 and 40 instead of zero.
        EXPECT_FALSE(f.conteggiata);
        EXPECT_EQ(f.titolo, "");
        EXPECT_EQ(f.testo, "");
        EXPECT_EQ(f.punti_giocatore_sud, 70);
        EXPECT_EQ(f.punti_giocatore_nord, 40);
    }
}

TEST_F(ConteggioSmazzata, ExhaustedStockTwoPlayers) {
    // Cards left in hand cost nothing when no one closed.
    const lato_da_contare sud{80, false, {15, 15}, 0};
    const lato_da_contare nord{120, true, {1}, 0};
    const auto f = rules::calcolo_punteggi_fine_carte(
        2, sud, nord, nomi, testi_punteggio_correnti(platform::localisation()));
    EXPECT_EQ(f.titolo, "No more cards in the deck");
    // This sheet has a single line break after each name, where the closing sheet has two, and
    // carries neither a closing line nor a hand line.
    EXPECT_EQ(f.testo,
              "<color=#0000ffff><b>Anna</b></color>"
              "\nCards on table : 80"
              "\nNo Pot -100"
              "\nTotal Game: -20"
              "\nPrevious games: 0"
              "\nTotal match: -20"
              "\n\n<color=#0000ffff><b>Rossi</b></color>"
              "\nCards on table : 120"
              "\nTotal Game: 120"
              "\nPrevious games: 0"
              "\nTotal match: 120");
    EXPECT_EQ(f.punti_giocatore_sud, -20);
    EXPECT_EQ(f.punti_giocatore_nord, 120);
    EXPECT_EQ(f.riga_punti_giocatore, "Anna: -20");
    EXPECT_EQ(f.riga_punti_avversario, "120");
}

TEST_F(ConteggioSmazzata, ExhaustedStockFourPlayers) {
    platform::localisation().set_language(Language::italian);
    const lato_da_contare sud_nord{210, true, {}, 300};
    const lato_da_contare est_ovest{90, false, {}, 400};
    const auto f = rules::calcolo_punteggi_fine_carte(
        4, sud_nord, est_ovest, nomi, testi_punteggio_correnti(platform::localisation()));
    EXPECT_EQ(f.titolo, "Carte nel mazzo esaurite");
    // 90 - 100 = -10 for the hand, and -10 + 400 = 390 for the match. The penalty line has a colon
    // here, while the sheet for two players expects "No Pot -100" without one.
    EXPECT_EQ(f.testo,
              "<color=#0000ffff><b>Sud-Nord</b></color>"
              "\nPunti in terra: 210"
              "\nTotale smazzata: 210"
              "\nPrecedenti smazzate: 300"
              "\nTotale partita: 510"
              "\n\n<color=#0000ffff><b>Est-Ovest</b></color>"
              "\nPunti in terra: 90"
              "\nMancato pozzetto: -100"
              "\nTotale smazzata: -10"
              "\nPrecedenti smazzate: 400"
              "\nTotale partita: 390");
    // No space follows the colon in this case, unlike "Anna: -20" for two players and
    // "South-North: 125" after a closing.
    EXPECT_EQ(f.riga_punti_giocatore, "Sud-Nord:510");
    EXPECT_EQ(f.riga_punti_avversario, "Est-Ovest:390");
    EXPECT_EQ(f.punti_giocatore_sud, 510);
    EXPECT_EQ(f.punti_giocatore_nord, 390);
}

}  // namespace
