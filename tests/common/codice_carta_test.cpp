/*
 * Checks the conversion between card codes such as 07_cuori_blue and card records in both
 * directions. leggi_nome_carta splits a name into its parts and says whether it is a valid code,
 * carta_da_codice returns a record only for a valid one, and codice_carta writes the record back.
 * Valid names make the whole round trip, so reading and writing are held to one format.
 */
#include "common/codice_carta.h"

#include <gtest/gtest.h>

namespace {

using common::carta_da_codice;
using common::codice_carta;
using common::leggi_nome_carta;

TEST(NomeCarta, ParsesCardCodes) {
    struct Caso {
        const char* name;
        int value;
        const char* suit;
        const char* colore;
        const char* code;  // written back from the record
    };
    const Caso casi[] = {
        {"07_cuori_blue", 7, "cuori", "blue", "07_cuori_blue"},
        {"01_fiori_rosso", 1, "fiori", "rosso", "01_fiori_rosso"},
        {"13_picche_blue", 13, "picche", "blue", "13_picche_blue"},
        {"15_jolly2_rosso", 15, "jolly2", "rosso", "15_jolly2_rosso"},
        {"10_quadri_rosso \t\n", 10, "quadri", "rosso", "10_quadri_rosso"},  // trailing blanks
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.name);
        const auto n = leggi_nome_carta(c.name);
        EXPECT_TRUE(n.codice_valido);
        EXPECT_EQ(n.value, c.value);
        EXPECT_EQ(n.suit, c.suit);
        EXPECT_EQ(n.colore, c.colore);
        // The text keeps its leading zero: 07_cuori_blue has valueString 07 and value 7.
        EXPECT_EQ(n.valueString, std::string(c.name).substr(0, 2));
        const auto record = carta_da_codice(c.name);
        // Fatal, because the lines below dereference the optional.
        ASSERT_TRUE(record.has_value());
        EXPECT_EQ(*record, carta(c.value, c.suit, c.colore));
        EXPECT_EQ(codice_carta(*record), c.code);
    }
}

// Names that are not codes get the component's defined result and never a
// record: the value only when the first two characters are a known value.
TEST(NomeCarta, NamesThatAreNotCodes) {
    struct Caso {
        const char* name;
        int value;
        const char* suit;
        const char* colore;
    };
    // The parts are filled in even when the code is refused: 14_cuori_blue gives value 0, as 14 is
    // not a value a code may carry, but its suit and colour are still read. A name without a
    // separator lands whole in suit. In 07_cuori_blue_x the first three parts are right and the
    // fourth alone makes it invalid.
    const Caso casi[] = {
        {"", 0, "", ""},
        {"7", 0, "7", ""},
        {"card(Clone)", 0, "card(Clone)", ""},
        {"07_cuori", 7, "cuori", ""},  // one separator: no colour part
        {"14_cuori_blue", 0, "cuori", "blue"},
        {"00_cuori_blue", 0, "cuori", "blue"},
        {"7_cuori_blue", 0, "cuori", "blue"},
        {"07_coppe_blue", 7, "coppe", "blue"},
        {"07_cuori_verde", 7, "cuori", "verde"},
        {"07_jolly1_blue", 7, "jolly1", "blue"},
        {"15_cuori_blue", 15, "cuori", "blue"},
        {"07_cuori_blue_x", 7, "cuori", "blue"},
        {"07__", 7, "", ""},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.name);
        const auto n = leggi_nome_carta(c.name);
        EXPECT_FALSE(n.codice_valido);
        EXPECT_EQ(n.value, c.value);
        EXPECT_EQ(n.suit, c.suit);
        EXPECT_EQ(n.colore, c.colore);
        EXPECT_FALSE(carta_da_codice(c.name).has_value());
    }
}

TEST(CodiceCarta, WritesTwoDigitValues) {
    EXPECT_EQ(codice_carta({3, "fiori", "rosso"}), "03_fiori_rosso");
    EXPECT_EQ(codice_carta({12, "picche", "blue"}), "12_picche_blue");
    EXPECT_EQ(codice_carta({15, "jolly1", "blue"}), "15_jolly1_blue");
    // An ace lying above the king is still the card "01_...".
    EXPECT_EQ(codice_carta({14, "cuori", "rosso"}), "01_cuori_rosso");
    EXPECT_EQ(codice_carta({0, "", ""}), "");
    // Value 15 belongs to the jokers, so with an ordinary suit there is no card to write.
    EXPECT_EQ(codice_carta({15, "cuori", "blue"}), "");
    EXPECT_EQ(codice_carta({5, "cuori", ""}), "");
}

}  // namespace
