/*
 * Checks the end-of-match decision, the seat that opens the next hand, the opponent name posted
 * with a score, and the text format of the local score history. The tests are tables of literal
 * inputs and expected results and share no state, so their order does not matter. The history test
 * goes both ways: names are escaped, joined into records, and the joined text is read back into
 * plain fields.
 */
#include "rules/fine_partita.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "rules/conteggio_smazzata.h"
#include "rules/storico_punteggi.h"

namespace {

using rules::esito_partita;
using Campi = std::vector<std::string>;

TEST(FinePartita, MatchEndRule) {
    // A win or a loss needs the leading side to be at or past the target. In the -30 and -20 row
    // both totals are still below a target of 0, so the match goes on.
    const struct {
        int sud, nord, obiettivo;
        esito_partita atteso;
    } casi[] = {
        {505, 480, 505, esito_partita::vinta},  // the target itself is enough
        {504, 480, 505, esito_partita::in_corso},
        {600, 600, 505, esito_partita::in_corso},  // equal totals never end it
        {480, 620, 505, esito_partita::persa},
        {-30, -20, 0, esito_partita::in_corso},
        {1200, 1300, 2005, esito_partita::in_corso},
    };
    for (const auto& c : casi)
        EXPECT_EQ(rules::verifica_se_partita_finita(c.sud, c.nord, c.obiettivo), c.atteso)
            << c.sud << " " << c.nord << " " << c.obiettivo;
}

TEST(FinePartita, FirstMoverOfTheNextHand) {
    // In the three two-player rows the result is the seat opposite the third argument: 1 gives 3
    // and 3 gives 1.
    EXPECT_EQ(rules::giocatore_attivo_prossima_smazzata(2, 1, 1), 3);
    EXPECT_EQ(rules::giocatore_attivo_prossima_smazzata(2, 2, 3), 1);
    EXPECT_EQ(rules::giocatore_attivo_prossima_smazzata(2, 0, 3), 1);
    // With four players the turn passes to the seat after posizione, wrapping from 4 to 1. The
    // third argument stays 3 throughout, so it has no say here.
    const int attesi[] = {2, 3, 4, 1};
    for (int posizione = 1; posizione <= 4; ++posizione)
        EXPECT_EQ(rules::giocatore_attivo_prossima_smazzata(4, posizione, 3),
                  attesi[posizione - 1]);
    // Position 0, or a table of three, gives back the third argument unchanged.
    EXPECT_EQ(rules::giocatore_attivo_prossima_smazzata(4, 0, 3), 3);
    EXPECT_EQ(rules::giocatore_attivo_prossima_smazzata(3, 1, 2), 2);
}

TEST(FinePartita, OpponentNameOfTheScorePost) {
    EXPECT_EQ(rules::nome_avversario_post(esito_partita::persa, ""), "4g");
    EXPECT_EQ(rules::nome_avversario_post(esito_partita::persa, "Rossi"), "Rossi");
    EXPECT_EQ(rules::nome_avversario_post(esito_partita::vinta, ""), "");
}

TEST(StoricoPunteggi, DatesAndFieldCodes) {
    const platform::LocalDateTime t{2026, 3, 7, 9, 5, 4, 6};
    EXPECT_EQ(rules::data_storico(t), "07/03/2026 09:05");
    EXPECT_EQ(rules::data_punteggio(t), "07/03/2026 09:05:04");

    EXPECT_EQ(rules::codifica_campo("Anna"), "Anna");
    // The comma splits fields and the semicolon starts a record, so both must be escaped; the
    // percent sign is escaped too, or decoding could not tell a typed one from an escape.
    EXPECT_EQ(rules::codifica_campo("a,b;c%d"), "a%2Cb%3Bc%25d");
    EXPECT_EQ(rules::decodifica_campo("a%2cb%3Bc%25d"), "a,b;c%d");
    // Anything but the three escapes is the old plain text and stays as it is.
    for (const char* vecchio : {"100%", "50%20", "%2", "%", "%zz", "Ã©"})
        EXPECT_EQ(rules::decodifica_campo(vecchio), vecchio);
    for (const char* nome : {"", "%", "%%2C", ",;,", "Mr. 100% ; ok, fine"})
        EXPECT_EQ(rules::decodifica_campo(rules::codifica_campo(nome)), nome);
}

TEST(StoricoPunteggi, RecordsReadBackWithTheirFields) {
    rules::nomi_al_tavolo nomi{"Anna", "Rossi, Mario;jr", "Bea", "Carlo", "Dino"};
    const auto due =
        rules::local_history_record(480, 620, "07/03/2026 09:05", rules::nomi_del_record(2, nomi));
    EXPECT_EQ(due, ";480,620,07/03/2026 09:05,Rossi%2C Mario%3Bjr");
    const auto quattro =
        rules::local_history_record(700, 505, "08/03/2026 21:40", rules::nomi_del_record(4, nomi));
    EXPECT_EQ(quattro, ";700,505,08/03/2026 21:40,Bea,Dino,Carlo");

    // A history written before names were encoded, behind the new records.
    const std::string vecchio = ";300,505,01/01/2025 10:00,Old 100%;510,20,02/01/2025 11:00,";
    // Records begin with their semicolon, so plain concatenation makes a valid history and the
    // leading one yields no empty record.
    const auto records = rules::leggi_storico(quattro + due + vecchio);
    ASSERT_EQ(records.size(), 4u);
    EXPECT_EQ(records[0], (Campi{"700", "505", "08/03/2026 21:40", "Bea", "Dino", "Carlo"}));
    EXPECT_EQ(records[1], (Campi{"480", "620", "07/03/2026 09:05", "Rossi, Mario;jr"}));
    EXPECT_EQ(records[2], (Campi{"300", "505", "01/01/2025 10:00", "Old 100%"}));
    // An opponent without a name keeps its empty field.
    EXPECT_EQ(records[3], (Campi{"510", "20", "02/01/2025 11:00", ""}));
    EXPECT_TRUE(rules::leggi_storico("").empty());
}

}  // namespace
