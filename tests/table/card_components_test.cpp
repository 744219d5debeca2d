// The card object components: the name parsed one frame late, the pictures
// chosen from it, and turning over by the faceUp flag.
#include <gtest/gtest.h>

#include "platform/image.h"
#include "table/selectable_vek.h"
#include "table/updateSprite_vek.h"
#include "tests/table/table_fixture.h"

namespace table_test {
namespace {

class CardTest : public TableTest {
  protected:
    // No hand is dealt in these tests, so the classic faces are assigned by hand; the components
    // look their face up in carte_scelte.
    GameManager& tavolo() {
        GameManager& gm = carica();
        // The first hand hands the faces to the cards.
        gm.carte_scelte = gm.carte_burraco;
        return gm;
    }
    // The name is set after the object is made but before the next step, which is when its
    // components read it.
    platform::SceneObject& carta(GameManager& gm, const std::string& nome) {
        platform::SceneObject& c = platform::instantiate(gm.scena.cardPrefab, gm.scena.deck_tavolo);
        c.set_name(nome);
        return c;
    }
};

// One name and what must be read from it; faccia is the index of the face in carte_scelte.
struct CasoCarta {
    const char* nome;
    bool reale;
    int valore;
    const char* seme;
    const char* colore;
    bool retro_blu;
    int faccia;
};

TEST_F(CardTest, NameGivesValueSuitColourBackAndFace) {
    const CasoCarta casi[] = {
        {"07_cuori_blue", false, 7, "cuori", "blue", true, 26},
        {"07_cuori_blue", true, 7, "cuori", "blue", true, 26},
        {"15_jolly2_rosso", false, 15, "jolly2", "rosso", false, 53},
        {"01_fiori_rosso", true, 1, "fiori", "rosso", false, 0},
    };
    for (const CasoCarta& c : casi) {
        SCOPED_TRACE(testing::Message() << c.nome << (c.reale ? " reale" : " classico"));
        GameManager::burracoreale = c.reale;
        GameManager& gm = tavolo();
        platform::SceneObject& o = carta(gm, c.nome);
        engine.step();
        const auto* s = o.get_component<selectable_vek>();
        const auto* u = o.get_component<updateSprite_vek>();
        EXPECT_EQ(s->value, c.valore);
        EXPECT_EQ(s->suit, c.seme);
        EXPECT_EQ(s->colore, c.colore);
        // The text keeps the leading zero, "07", where the number is 7.
        EXPECT_EQ(s->valueString, std::string(c.nome).substr(0, 2));
        // The back for names ending in "blue" is held in the field called cardBack_black.
        EXPECT_EQ(u->cardBack, c.retro_blu ? u->cardBack_black : u->cardBack_red);
        // Without this check a missing face would equal a missing cardFace and the comparison
        // below would pass.
        ASSERT_NE(gm.carte_scelte[static_cast<std::size_t>(c.faccia)], nullptr);
        EXPECT_EQ(u->cardFace, gm.carte_scelte[static_cast<std::size_t>(c.faccia)]);
        EXPECT_EQ(u->gamem, &gm);
    }
    // Checks the table of cases itself: it has to cover both backs.
    EXPECT_NE(casi[0].retro_blu, casi[2].retro_blu);
}

TEST_F(CardTest, NameThatIsNoCodeOfTheVariantKeepsTheTemplatePictures) {
    GameManager::burracoreale = true;  // no jokers in this deck
    GameManager& gm = tavolo();
    // The template's own pictures are the yardstick: a card whose name finds nothing must still
    // show exactly these.
    const auto* modello = gm.scena.cardPrefab.get_component<updateSprite_vek>();
    // In turn: no code at all, a joker this deck lacks, a value without its leading zero, and an
    // unknown colour.
    for (const char* nome : {"nulla", "15_jolly1_blue", "7_cuori_blue", "07_cuori_verde"}) {
        SCOPED_TRACE(nome);
        platform::SceneObject& o = carta(gm, nome);
        engine.step();
        const auto* u = o.get_component<updateSprite_vek>();
        EXPECT_EQ(u->cardFace, modello->cardFace);
        EXPECT_EQ(u->cardBack, modello->cardBack);
    }
    // A joker's name still parses; only its pictures are missing from the deck.
    platform::SceneObject& jolly = carta(gm, "15_jolly1_blue");
    engine.step();
    EXPECT_EQ(jolly.get_component<selectable_vek>()->value, 15);
}

TEST_F(CardTest, StartsOneFrameAfterItIsMade) {
    GameManager& gm = tavolo();
    platform::SceneObject& o = carta(gm, "12_picche_blue");
    const auto* s = o.get_component<selectable_vek>();
    const auto* u = o.get_component<updateSprite_vek>();
    // Making and naming the card parses nothing yet, so the fields still hold their initial
    // values. The same pointers are read again after the step.
    EXPECT_EQ(s->value, 0);
    EXPECT_TRUE(s->suit.empty());
    EXPECT_TRUE(s->colore.empty());
    EXPECT_EQ(u->cardFace, gm.scena.cardPrefab.get_component<updateSprite_vek>()->cardFace);
    engine.step();
    EXPECT_EQ(s->value, 12);
    EXPECT_EQ(u->cardFace, gm.carte_scelte[47]);
}

TEST_F(CardTest, TurningOverIsAFlagWriteSeenTheNextFrame) {
    GameManager& gm = tavolo();
    platform::SceneObject& o = carta(gm, "05_quadri_rosso");
    engine.step();
    auto* s = o.get_component<selectable_vek>();
    const auto* u = o.get_component<updateSprite_vek>();
    const auto* img = o.get_component<platform::Image>();
    EXPECT_FALSE(s->faceUp);
    EXPECT_EQ(img->picture, u->cardBack);

    s->faceUp = true;
    // Writing the flag leaves the picture alone; the component compares and swaps it during the
    // next step.
    EXPECT_EQ(img->picture, u->cardBack);
    engine.step();
    EXPECT_EQ(img->picture, u->cardFace);
    // If face and back were the same picture, the checks around this one would pass without any
    // turning.
    EXPECT_NE(u->cardFace, u->cardBack);

    s->faceUp = false;
    engine.step();
    EXPECT_EQ(img->picture, u->cardBack);
}

}  // namespace
}  // namespace table_test
