// The table scene built headless: every object the game looks up, the
// controller's scene-set fields and the structure the game code counts on.
#include <gtest/gtest.h>

#include <algorithm>

#include "common/mazzo.h"
#include "platform/button.h"
#include "platform/image.h"
#include "platform/layout.h"
#include "platform/random.h"
#include "platform/settings_store.h"
#include "platform/text.h"
#include "table/selectable_vek.h"
#include "table/tavolo_verde_script.h"
#include "table/timer_game_script.h"
#include "table/updateSprite_vek.h"
#include "tests/table/table_fixture.h"

namespace table_test {
namespace {

// Builds the table through carica() and reads the resulting object tree without playing a hand.
// Each test calls carica() first, since the GameManager it returns and the scene held by the
// engine exist only from then on. The tests then cross-check two routes to the same objects:
// lookup by name or tag, and the references kept in gm.scena. Identity is compared by address, so
// a second object with the same name does not satisfy a check. Later tests cover what lookup
// cannot show, namely templates kept outside the scene, child positions, start visibility and
// screen regions.
TEST_F(TableTest, EveryNamedObjectIsInTheScene) {
    carica();
    for (const char* nome : {"GameController",
                             "tavolo_verde",
                             "giocate_sud_nord",
                             "giocate_est_ovest",
                             "carte_mano_giocatore_tavolo",
                             "carte_mano_nord_tavolo",
                             "carte_mano_est_tavolo",
                             "carte_mano_ovest_tavolo",
                             "deck_tavolo",
                             "btn_deck_tavolo",
                             "carte_in_terra_tavolo",
                             "btn_presa_scarti_terra",
                             "pozzetto1_tavolo",
                             "pozzetto2_tavolo",
                             "pozzetto_preso_spia",
                             "quadretto_centrale_scelta_mazziere",
                             "abbandona_btn",
                             "Button_msg",
                             "native_share_btn",
                             "panel_punteggio",
                             "punteggi_parziali_giocatore",
                             "Button_continua_panel_punteggio",
                             "button_rivincita",
                             "monete_image",
                             "Panel_warning",
                             "faccia_triste",
                             "ChatPanel",
                             "panelsetting",
                             "music_Toggle",
                             "Panel_avversario_nord",
                             "panel_info_player_ovest",
                             "panel_info_player_est",
                             "panel_giocatore",
                             "panel_giocatore_nord",
                             "panel_giocatore_est",
                             "panel_giocatore_ovest",
                             "punti_giocatore",
                             "punti_avversario",
                             "punti_fine",
                             "numero_di_carte_mazzo",
                             "nr_carte_avversario",
                             "nr_carte_avversario_est",
                             "nr_carte_avversario_ovest",
                             "nome_avatar_nord",
                             "nome_avatar_est",
                             "nome_avatar_ovest",
                             "data_centro_info",
                             "warning_info",
                             "timer",
                             "avatar_nord",
                             "avatar_giocatore",
                             "avatar_ovest",
                             "avatar_est",
                             "fumetto_giocatore_prefab_frame",
                             "fumetto_nord_prefab_frame",
                             "fumetto_ovest_prefab_frame",
                             "fumetto_est_prefab_frame",
                             "debug_text"})
        EXPECT_NE(trova(nome), nullptr) << nome;
}

// Proves that the controller's references lead to the objects of the live scene and not to copies
// or templates. A name being present is not enough for that, so addresses and scene() are
// compared.
TEST_F(TableTest, ControllerFieldsPointIntoTheScene) {
    GameManager& gm = carica();
    platform::Scene& scena = engine.scene();
    EXPECT_EQ(&gm.object(), scena.find_with_tag("GameController"));
    // Tag and name differ here: the object is named carte_mano_giocatore_tavolo but tagged
    // carte_mano_giocatore. Renaming one does not change the other, and both lookups have to keep
    // working.
    EXPECT_EQ(&gm.scena.carte_mano_giocatore_tavolo, scena.find_with_tag("carte_mano_giocatore"));
    EXPECT_EQ(&gm.scena.tavolo_verde, trova("tavolo_verde"));
    // The meld area sits exactly two levels below tavolo_verde, and the object between them
    // carries tavolo_verde_script. Putting another container in between breaks this line, and
    // moving the script to another level breaks the next one.
    EXPECT_EQ(gm.scena.giocate_sud_nord.parent()->parent(), &gm.scena.tavolo_verde);
    EXPECT_NE(gm.scena.giocate_sud_nord.parent()->get_component<tavolo_verde_script>(), nullptr);
    // Compared by address, because there must be one localisation object: a language set through
    // platform::localisation() then reaches the table too.
    EXPECT_EQ(&gm.scena.loc, &platform::localisation());

    // Most entries take the address of a reference, but quadretto_centrale_scelta_mazziere is a
    // handle read with get(), so it can really be empty.
    for (platform::SceneObject* o : {&gm.scena.deck_tavolo,
                                     &gm.scena.carte_in_terra_tavolo,
                                     &gm.scena.pozzetto1_tavolo,
                                     &gm.scena.pozzetto2_tavolo,
                                     &gm.scena.btn_deck_tavolo,
                                     &gm.scena.btn_presa_scarti_terra,
                                     &gm.scena.carte_mano_nord_tavolo,
                                     &gm.scena.carte_mano_est_tavolo,
                                     &gm.scena.carte_mano_ovest_tavolo,
                                     &gm.scena.giocate_est_ovest,
                                     &gm.scena.panelsetting,
                                     &gm.scena.native_share_btn,
                                     gm.scena.quadretto_centrale_scelta_mazziere.get(),
                                     &gm.scena.timer,
                                     &gm.scena.panel_info_player_nord,
                                     &gm.scena.panel_info_player_ovest,
                                     &gm.scena.panel_info_player_est,
                                     &gm.scena.fumetto_nord_prefab_frame,
                                     &gm.scena.fumetto_giocatore_prefab_frame,
                                     &gm.scena.fumetto_ovest_prefab_frame,
                                     &gm.scena.fumetto_est_prefab_frame,
                                     &gm.scena.panel_warning,
                                     &gm.scena.button_msg,
                                     &gm.scena.chat_panel,
                                     &gm.scena.panel_punteggio,
                                     &gm.scena.Button_continua_panel_punteggio,
                                     &gm.scena.monete_image,
                                     &gm.scena.button_rivincita,
                                     &gm.scena.panel_giocatore,
                                     &gm.scena.panel_giocatore_nord,
                                     &gm.scena.panel_giocatore_est,
                                     &gm.scena.panel_giocatore_ovest,
                                     &gm.scena.abbandona_btn,
                                     &gm.scena.faccia_triste,
                                     &gm.scena.pozzetto_preso_spia}) {
        // ASSERT rather than EXPECT, because the next line dereferences the pointer and a null
        // would crash the run instead of failing the test.
        ASSERT_NE(o, nullptr);
        // Belonging to this scene is what separates a placed object from a template, whose scene()
        // is null.
        EXPECT_EQ(o->scene(), &scena) << o->name();
    }
    for (platform::Text* t :
         {&gm.scena.punti_fine, &gm.scena.numero_di_carte_mazzo, &gm.scena.nome_avatar_nord,
          &gm.scena.nome_avatar_est, &gm.scena.nome_avatar_ovest, &gm.scena.nr_carte_avversario,
          &gm.scena.nr_carte_avversario_est, &gm.scena.nr_carte_avversario_ovest,
          &gm.scena.debug_text, &gm.scena.warning_info, &gm.scena.data_centro_info,
          &gm.scena.punti_giocatore, &gm.scena.punti_avversario,
          &gm.scena.punteggi_parziali_giocatore})
        ASSERT_NE(t, nullptr);
    // Every seat shows a picture before any player's own arrives.
    for (platform::Image* i : {&gm.scena.avatar_nord, &gm.scena.avatar_giocatore,
                               &gm.scena.avatar_ovest, &gm.scena.avatar_est}) {
        ASSERT_NE(i, nullptr);
        // Checks the picture as well as the component: an Image with no picture would pass the
        // null check above and still draw an empty seat.
        EXPECT_NE(i->picture, nullptr);
    }
    for (platform::AudioSource* a : {&gm.scena.audio_music, &gm.scena.sound, &gm.scena.sound2,
                                     &gm.scena.suono_rimbalzo, &gm.scena.burraco_sound}) {
        ASSERT_NE(a, nullptr);
        // A source without a clip exists but has nothing to play. The owner's name is printed
        // because the loop alone would not tell which of the five sources failed.
        EXPECT_NE(a->clip, nullptr) << a->object().name();
    }
    // These clips are fields of the controller itself, not of gm.scena, so the loops above do not
    // reach them.
    EXPECT_NE(gm.your_turn, nullptr);
    EXPECT_NE(gm.è_sua_vez, nullptr);
    EXPECT_NE(gm.hai_perso_pt, nullptr);

    // Pictures: 54 faces, 11 wood backgrounds, two backs on the template.
    ASSERT_EQ(gm.carte_burraco.size(), 54u);
    // The size is asserted first because this loop checks nothing on an empty list and would pass.
    for (const auto& p : gm.carte_burraco) EXPECT_NE(p, nullptr);
    EXPECT_NE(gm.sfondo_legnoso, nullptr);
    EXPECT_NE(gm.sfondo_legnoso10, nullptr);
    const auto* sprite = gm.scena.cardPrefab.get_component<updateSprite_vek>();
    EXPECT_NE(sprite->cardBack_red, nullptr);
    EXPECT_NE(sprite->cardBack_black, nullptr);
    // Two non-null pointers could still share one picture, and then the red and black decks would
    // look alike.
    EXPECT_NE(sprite->cardBack_red, sprite->cardBack_black);
}

// Templates are the models that instantiate() copies. They must stay outside the scene and already
// carry the components and children that the copies are expected to have.
TEST_F(TableTest, TemplatesAreDetachedAndShapedAsTheGameExpects) {
    GameManager& gm = carica();
    for (platform::SceneObject* m :
         {&gm.scena.cardPrefab, &gm.scena.Panel_lista, &gm.scena.fumetto_prefab,
          &gm.scena.fumetto_prefab_sx, &gm.scena.fumetto_prefab_dx_alto}) {
        ASSERT_NE(m, nullptr);
        // The opposite of the check on the placed objects: null means that the template belongs to
        // no scene.
        EXPECT_EQ(m->scene(), nullptr) << m->name();
    }
    EXPECT_EQ(gm.scena.cardPrefab.tag(), "Card");
    EXPECT_NE(gm.scena.cardPrefab.get_component<platform::Button>(), nullptr);
    EXPECT_NE(gm.scena.cardPrefab.get_component<platform::AudioSource>(), nullptr);
    // selectable_vek holds a card's suit and value, so a copy made from a template without it
    // would be a card with no identity.
    EXPECT_NE(gm.scena.cardPrefab.get_component<selectable_vek>(), nullptr);
    // The copy goes under the given parent and takes the template object's own name plus
    // "(Clone)". That name is panel_lista in lower case, although the field is called Panel_lista.
    platform::SceneObject& lista =
        platform::instantiate(gm.scena.Panel_lista, gm.scena.giocate_sud_nord);
    EXPECT_EQ(lista.name(), "panel_lista(Clone)");
    // Each meld is one list of this kind, with its cards as children. The column layout arranges
    // the cards within a meld, while the row layout on giocate_sud_nord sets the melds side by
    // side.
    EXPECT_NE(lista.get_component<platform::ColumnLayout>(), nullptr);
    for (platform::SceneObject* f :
         {&gm.scena.fumetto_prefab, &gm.scena.fumetto_prefab_sx, &gm.scena.fumetto_prefab_dx_alto})
        EXPECT_NE(f->child(0)->get_component<platform::Text>(), nullptr);
    // The layout must be on the very object that receives the lists, because it is that object's
    // children that are arranged.
    EXPECT_NE(gm.scena.giocate_sud_nord.get_component<platform::RowLayout>(), nullptr);
    EXPECT_NE(gm.scena.carte_in_terra_tavolo.get_component<platform::RowLayout>(), nullptr);
    // The discard row both arranges its cards and takes taps, so the two components have to be on
    // the same object.
    EXPECT_NE(gm.scena.carte_in_terra_tavolo.get_component<platform::Button>(), nullptr);
    // The frame's grid is what sizes a bubble, through its cell_size, so a frame without this
    // component could not fit one.
    EXPECT_NE(gm.scena.fumetto_nord_prefab_frame.get_component<platform::GridLayout>(), nullptr);
}

// Children are reached by index and not by name. Inserting one ahead of the others shifts the
// later ones, and child(n) then returns an object without the expected component.
TEST_F(TableTest, ChildOrderTheGameCountsOn) {
    GameManager& gm = carica();
    for (platform::SceneObject* p :
         {&gm.scena.panel_info_player_nord, &gm.scena.panel_info_player_ovest,
          &gm.scena.panel_info_player_est}) {
        EXPECT_FALSE(p->active_self());
        EXPECT_NE(p->child(0)->get_component<platform::Text>(), nullptr);
        EXPECT_NE(p->child(1)->get_component<platform::Text>(), nullptr);
        // The third child is the badge picture that player_nord_info_on() fills, after the two
        // texts at 0 and 1.
        EXPECT_NE(p->child(2)->get_component<platform::Image>(), nullptr);
    }
    EXPECT_NE(gm.scena.panel_warning.child(0)->get_component<platform::Text>(), nullptr);
    EXPECT_NE(gm.scena.panel_punteggio.child(0)->get_component<platform::Text>(), nullptr);
    // Index 2 means that two other children come first. They are not checked here, but removing
    // one would move the text out of its place.
    EXPECT_NE(gm.scena.panel_giocatore_nord.child(2)->get_component<platform::Text>(), nullptr);
    // The stock and the discard row hold nothing but cards.
    EXPECT_EQ(gm.scena.deck_tavolo.child_count(), 0u);
    EXPECT_EQ(gm.scena.carte_in_terra_tavolo.child_count(), 0u);
    // The number of children is read as the number of cards in the hand, so one decorative child
    // would count as a card. For the same reason the stock's button, btn_deck_tavolo, is a
    // separate object.
    EXPECT_EQ(gm.scena.carte_mano_giocatore_tavolo.child_count(), 0u);
    // Hidden until used.
    EXPECT_FALSE(gm.scena.warning_info.object().parent()->active_self());
    EXPECT_FALSE(gm.scena.panel_warning.active_self());
    EXPECT_FALSE(gm.scena.panel_punteggio.active_self());
    EXPECT_FALSE(gm.scena.chat_panel.active_self());
    EXPECT_FALSE(gm.scena.panelsetting.active_self());
    // The clock script keeps its own pointers to the text, the controller and the warning panel.
    // They are compared with the objects the controller uses, since a pointer to some other panel
    // would be non-null and still wrong.
    const auto* orologio = gm.scena.timer.get_component<timer_game_script>();
    ASSERT_NE(orologio, nullptr);
    EXPECT_EQ(orologio->textMesh, gm.scena.timer.get_component<platform::Text>());
    EXPECT_EQ(orologio->gameController, &gm.object());
    EXPECT_EQ(orologio->panel_warning, &gm.scena.panel_warning);
}

TEST_F(TableTest, RegionsStartInThePortraitLayout) {
    using platform::Vec2;
    GameManager& gm = carica();
    // One expected region: the object and the two opposite corners of its anchors, each as x and y
    // fractions from 0 to 1.
    struct Regione {
        platform::SceneObject* o;
        Vec2 min, max;
    };
    // The regions meet without overlapping: the two meld areas split the width at 0.5 and fill
    // 0.37 to 0.9, nord's hand begins at 0.9, and the stock ends at 0.33, below the melds.
    const Regione regioni[] = {
        {&gm.scena.carte_mano_nord_tavolo, {0.15f, 0.9f}, {0.85f, 1}},
        {&gm.scena.giocate_sud_nord, {0, 0.37f}, {0.5f, 0.9f}},
        {&gm.scena.giocate_est_ovest, {0.5f, 0.37f}, {1, 0.9f}},
        {&gm.scena.deck_tavolo, {0, 0.15f}, {0.15f, 0.33f}},
    };
    for (const Regione& r : regioni) {
        EXPECT_EQ(r.o->rect().anchor_min, r.min) << r.o->name();
        EXPECT_EQ(r.o->rect().anchor_max, r.max) << r.o->name();
        // The regions' parent covers the screen, so fractions are the screen's.
        EXPECT_EQ(r.o->parent()->rect().size(), engine.screen_size());
    }
    // The player's hand lies inside a container, so it is the parent that carries the screen
    // fractions. Reading the hand's own anchors would measure it against that container.
    EXPECT_EQ(gm.scena.carte_mano_giocatore_tavolo.parent()->rect().anchor_max, (Vec2{1, 0.12f}));
    EXPECT_EQ(gm.scena.carte_in_terra_tavolo.rect().anchor_max, (Vec2{0.85f, 0.33f}));
    // The button that takes the discards shares its upper corner with the discard row, so if one
    // is moved the other has to follow. Their top, 0.33, is also the top of the stock.
    EXPECT_EQ(gm.scena.btn_presa_scarti_terra.rect().anchor_max, (Vec2{0.85f, 0.33f}));
}

}  // namespace
}  // namespace table_test
