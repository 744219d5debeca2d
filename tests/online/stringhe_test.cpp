// The texts that travel between the devices: the meld string, the opponent
// poll reply and its chat lines, and a chat line as its bubble shows it.
#include <gtest/gtest.h>

#include "common/stringa_combinazioni.h"
#include "online/chat_fumetto.h"
#include "online/risposta_avversario.h"
#include "platform/text.h"

namespace {

using online::tipo_risposta;

// A comma follows every card and a semicolon every meld, the last ones included, so the text of
// one meld can be appended to another's as it stands.
TEST(StringaCombinazioni, WrittenAndReadBackMeldByMeld) {
    const std::vector<std::vector<std::string>> melds = {
        {"05_cuori_rosso", "04_cuori_rosso", "03_cuori_rosso"},
        {"09_fiori_blue", "09_picche_rosso", "15_jolly2_blue"}};
    const std::string s = common::scrivi_stringa_combinazioni(melds);
    EXPECT_EQ(s,
              "05_cuori_rosso,04_cuori_rosso,03_cuori_rosso,;09_fiori_blue,09_picche_rosso,"
              "15_jolly2_blue,;");
    EXPECT_EQ(common::scrivi_stringa_combinazioni({}), "");
    // The closing ";" ends the second meld and does not open an empty third one.
    EXPECT_EQ(common::dividi_combinazioni(s).size(), 2u);
    EXPECT_EQ(common::dividi_carte(common::dividi_combinazioni(s)[1]), melds[1]);
    const auto lette = common::leggi_stringa_combinazioni(s);
    ASSERT_TRUE(lette);
    // Reading goes further than splitting: "15_jolly2_blue" becomes the number 15, "jolly2" in the
    // suit's place, and the colour.
    EXPECT_EQ((*lette)[1][2], carta(15, "jolly2", "blue"));
    // An extra ";" adds no meld; a code that names no card spoils the text.
    EXPECT_EQ(common::leggi_stringa_combinazioni(s + ";")->size(), 2u);
    // One bad code refuses the whole text, even beside a good one: a colour left out, a number
    // past 15, an empty code, and extra characters after a valid colour.
    for (const char* guasta : {"05_cuori,04_cuori_rosso,;", "16_cuori_rosso,;", ",;",
                               "05_cuori_rosso,05_cuori_rosso<b>,;"})
        EXPECT_FALSE(common::leggi_stringa_combinazioni(guasta)) << guasta;
}

TEST(RispostaAvversario, TwoPlayersReadOnlyFiveFieldsWithAWholeTurnNumber) {
    struct Caso {
        const char* testo;
        tipo_risposta tipo;
    };
    // The count of "#" decides first: "####0" has four, so five fields, and passes although the
    // first four are empty. The last field must be a number to its very end, which is why "12 "
    // with a trailing space is refused.
    const Caso casi[] = {
        {"", tipo_risposta::vuota},
        {"abbandono", tipo_risposta::abbandono},
        {"05_cuori_rosso,;#3*ciao#07_fiori_blue#1#12", tipo_risposta::mosse},
        {"####0", tipo_risposta::mosse},
        {"#3*ciao#07_fiori_blue#1", tipo_risposta::malformata},         // 4 fields
        {"#3*ciao#07_fiori_blue#1#12#x", tipo_risposta::malformata},    // 6 fields
        {"#3*ciao#07_fiori_blue#1#dodici", tipo_risposta::malformata},  // no number
        {"#3*ciao#07_fiori_blue#1#12 ", tipo_risposta::malformata},
        {"<html>error</html>", tipo_risposta::malformata},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.testo);
        EXPECT_EQ(online::leggi_risposta_due_giocatori(c.testo).tipo, c.tipo);
    }
    const auto r =
        online::leggi_risposta_due_giocatori("05_cuori_rosso,;#3*ciao#07_fiori_blue#1#12");
    // The fields come back as raw text in the order sent; the chat still carries its "3*" prefix,
    // which riga_chat_due_giocatori takes off.
    EXPECT_EQ(r.combinazioni, "05_cuori_rosso,;");
    EXPECT_EQ(r.chat, "3*ciao");
    EXPECT_EQ(r.scarto, "07_fiori_blue");
    EXPECT_EQ(r.pesca, "1");

    // Four players need four fields at least and read "abbandono" as nothing.
    EXPECT_EQ(online::leggi_risposta_quattro_giocatori("timeout#***#1#2#9").tipo,
              tipo_risposta::mosse);
    // Two separators make three fields, one short of the minimum.
    EXPECT_EQ(online::leggi_risposta_quattro_giocatori("a#b#c").tipo, tipo_risposta::malformata);
    EXPECT_EQ(online::leggi_risposta_quattro_giocatori("abbandono").tipo,
              tipo_risposta::malformata);
}

TEST(RispostaAvversario, ChatLinesComeAfterTheFirstStarOrByPosition) {
    EXPECT_EQ(online::riga_chat_due_giocatori("4*ciao a te"), "ciao a te");
    EXPECT_EQ(online::riga_chat_due_giocatori("4*ciao*resto"), "ciao");
    // An empty line after the star is still a line, unlike a text with no star, which gives no
    // value at all.
    EXPECT_EQ(online::riga_chat_due_giocatori("4*"), "");
    EXPECT_FALSE(online::riga_chat_due_giocatori("senza stella"));
    // Three stars make four positions, and silent ones stay as empty strings so that "tre" keeps
    // the third place. With two stars the positions would be uncertain, and nothing is returned.
    const auto righe = online::righe_chat_quattro_giocatori("uno**tre*");
    ASSERT_TRUE(righe);
    EXPECT_EQ(*righe, (std::array<std::string, 4>{"uno", "", "tre", ""}));
    EXPECT_FALSE(online::righe_chat_quattro_giocatori("a*b*c"));
}

TEST(FumettoChat, ALineShowsAsTypedButForTheChatsEmoji) {
    struct Caso {
        const char* riga;
        std::vector<platform::TextRun> attese;
    };
    auto testo = [](const char* t) {
        platform::TextRun r;
        r.text = t;
        return r;
    };
    auto emoji = [](int n) {
        platform::TextRun r;
        r.sprite = n;
        return r;
    };
    // Tags other than a valid sprite must come out as the characters typed, so a player cannot
    // style the bubble. In the nested case only the inner tag is complete: it becomes emoji 1, and
    // the outer "<sprite=" and ">" stay text.
    const Caso casi[] = {
        {"ciao <sprite=3>!", {testo("ciao "), emoji(3), testo("!")}},
        {"<b>io</b> <color=#FF0000FF>x</color>", {testo("<b>io</b> <color=#FF0000FF>x</color>")}},
        // Past the sheet, or not a number: literal.
        {"<sprite=16> <sprite=x> <sprite=>", {testo("<sprite=16> <sprite=x> <sprite=>")}},
        {"<sprite=<sprite=1>>", {testo("<sprite="), emoji(1), testo(">")}},
        {"a <lt> b", {testo("a <lt> b")}},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.riga);
        // The prepared line goes through the platform's own parser, so the check is on what would
        // be displayed, not on how the text was escaped. With 16 as the limit, index 16 is already
        // out.
        std::vector<platform::TextRun> runs =
            platform::parse_rich_text(online::testo_fumetto_chat(c.riga, 16));
        // Neighbouring plain runs read as one text.
        std::vector<platform::TextRun> uniti;
        for (auto& r : runs) {
            // Only unstyled text is joined. A "<b>" taken as a tag would leave a bold run standing
            // apart and fail the comparison, and an emoji keeps the text before and after it
            // separate, as in "ciao ", 3, "!".
            if (!uniti.empty() && r.sprite < 0 && uniti.back().sprite < 0 && !r.bold &&
                !r.has_color && !uniti.back().bold && !uniti.back().has_color)
                uniti.back().text += r.text;
            else
                uniti.push_back(r);
        }
        EXPECT_EQ(uniti, c.attese);
    }
}

}  // namespace
