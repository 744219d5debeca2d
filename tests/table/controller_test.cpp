// The table controller's start-up: card sizes, layout by players, the
// background and music settings, and its phrases.
#include <gtest/gtest.h>

#include "assets/plain_backgrounds.h"
#include "common/mazzo.h"
#include "menu/network_manager.h"
#include "menu/panelsetting_script.h"
#include "platform/layout.h"
#include "platform/localisation.h"
#include "platform/push.h"
#include "platform/settings_store.h"
#include "platform/toggle.h"
#include "table/servizi_menu.h"
#include "tests/table/mazzo_del_seme.h"
#include "tests/table/table_fixture.h"

namespace table_test {
namespace {

using platform::Vec2;

// A screen size with the card_width, card_height and small-screen flag the controller must derive
// from it.
struct CasoSchermo {
    Vec2 schermo;
    float larghezza, altezza;
    bool piccolo;
};

TEST_F(TableTest, CardSizeFollowsTheScreen) {
    // The shorter side divided by five sets one dimension, and 1.452 gives the other. On 1080x1920
    // the width is 216 and the height about 313.6; on 1920x1080 the height is 216 and the width
    // about 148.8. On 600x560 the height is 112, which would give a width of about 77, so the
    // minimum of 125 applies.
    const CasoSchermo casi[] = {
        {{480, 800}, 70, 60, true},  // width under 500
        {{1080, 1920}, 216, 216 * 1.452f, false},
        {{1920, 1080}, 216 / 1.452f, 216, false},
        {{600, 560}, 125, 112, false},  // raised to 125: wider than high
    };
    for (const CasoSchermo& c : casi) {
        SCOPED_TRACE(testing::Message() << c.schermo.x << "x" << c.schermo.y);
        GameManager& gm = carica(c.schermo);
        EXPECT_FLOAT_EQ(gm.card_width, c.larghezza);
        EXPECT_FLOAT_EQ(gm.card_height, c.altezza);
        EXPECT_EQ(gm.schermo_piccolo, c.piccolo);
        auto* colonna = gm.scena.Panel_lista.get_component<platform::ColumnLayout>();
        auto* scarti = gm.scena.carte_in_terra_tavolo.get_component<platform::RowLayout>();
        if (c.piccolo) {
            // On a small screen the template is 70x120 although card_height is 60, so the field
            // must not be taken for the height of the card object there.
            EXPECT_EQ(gm.scena.cardPrefab.rect().size(), (Vec2{70, 120}));
            EXPECT_EQ(gm.scena.Panel_lista.rect().size(), (Vec2{70, 100}));
            EXPECT_FLOAT_EQ(colonna->spacing, -93);
            EXPECT_FLOAT_EQ(gm.spazio_orizzontale_carte_giocatore, -20);
            EXPECT_EQ(scarti->child_alignment, platform::ChildAlignment::middle_left);
            auto* mano = gm.scena.carte_mano_giocatore_tavolo.get_component<platform::RowLayout>();
            EXPECT_FLOAT_EQ(mano->padding.top, -100);
            EXPECT_FLOAT_EQ(mano->spacing, -20);
        } else {
            EXPECT_EQ(gm.scena.cardPrefab.rect().size(), (Vec2{c.larghezza, c.altezza}));
            EXPECT_EQ(gm.scena.Panel_lista.rect().size(), (Vec2{c.larghezza, c.altezza}));
            // The negative spacing makes the cards of a column overlap by 78 percent of their
            // height. At a height of about 313.6 that leaves some 69 units of each covered card
            // visible.
            EXPECT_FLOAT_EQ(colonna->spacing, c.altezza * -0.78f);
            EXPECT_FLOAT_EQ(gm.spazio_orizzontale_carte_giocatore, -40);
            EXPECT_EQ(scarti->child_alignment, platform::ChildAlignment::upper_left);
        }
        EXPECT_FLOAT_EQ(gm.spazio_orizzontale_nullo, 0);
    }
}

TEST_F(TableTest, StockButtonGrowsLeftByThirtyKeepingItsUpperRight) {
    GameManager& gm = carica();
    // Corner 0 is the lower left and corner 2 the upper right. The left edge moves by 30 while the
    // other three edges stay, so the button widens without shifting over its neighbour on the
    // right.
    const auto pulsante = gm.scena.btn_deck_tavolo.rect().world_corners();
    const auto mazzo = gm.scena.deck_tavolo.rect().world_corners();
    EXPECT_FLOAT_EQ(pulsante[0].x, mazzo[0].x - 30);
    EXPECT_FLOAT_EQ(pulsante[0].y, mazzo[0].y);
    EXPECT_FLOAT_EQ(pulsante[2].x, mazzo[2].x);
    EXPECT_FLOAT_EQ(pulsante[2].y, mazzo[2].y);
}

TEST_F(TableTest, LayoutByNumberOfPlayers) {
    GameManager& gm2 = carica({1080, 1920}, 2);
    // Called directly because no frame has been stepped since the table was loaded.
    gm2.prepara_campo();
    EXPECT_FALSE(gm2.scena.carte_mano_ovest_tavolo.active_self());
    EXPECT_FALSE(gm2.scena.carte_mano_est_tavolo.active_self());
    EXPECT_FALSE(gm2.scena.panel_giocatore_ovest.active_self());
    EXPECT_FALSE(gm2.scena.panel_giocatore_est.active_self());
    EXPECT_FALSE(gm2.scena.fumetto_est_prefab_frame.active_self());
    EXPECT_FALSE(gm2.scena.fumetto_ovest_prefab_frame.active_self());
    // With two players the meld areas share the full width and meet at 0.5. With four, each gives
    // up 0.03 at its outer edge, so they run from 0.03 to 0.97.
    EXPECT_EQ(gm2.scena.giocate_sud_nord.rect().anchor_min, (Vec2{0, 0.37f}));
    EXPECT_EQ(gm2.scena.giocate_sud_nord.rect().anchor_max, (Vec2{0.5f, 0.9f}));
    EXPECT_EQ(gm2.scena.giocate_est_ovest.rect().anchor_min, (Vec2{0.5f, 0.37f}));
    EXPECT_EQ(gm2.scena.giocate_est_ovest.rect().anchor_max, (Vec2{1, 0.9f}));
    // The other side's score is on nord's panel; its block is hidden.
    EXPECT_TRUE(gm2.scena.panel_giocatore_nord.child(2)->active_self());
    EXPECT_FALSE(gm2.scena.punti_avversario.object().parent()->parent()->active_self());

    GameManager& gm4 = carica({1080, 1920}, 4);
    gm4.prepara_campo();
    EXPECT_TRUE(gm4.scena.carte_mano_ovest_tavolo.active_self());
    EXPECT_TRUE(gm4.scena.carte_mano_est_tavolo.active_self());
    EXPECT_TRUE(gm4.scena.panel_giocatore_ovest.active_self());
    EXPECT_TRUE(gm4.scena.panel_giocatore_est.active_self());
    EXPECT_TRUE(gm4.scena.fumetto_est_prefab_frame.active_self());
    // The two bubbles are not treated alike: with four players est's frame is shown while ovest's
    // stays hidden.
    EXPECT_FALSE(gm4.scena.fumetto_ovest_prefab_frame.active_self());
    EXPECT_EQ(gm4.scena.giocate_sud_nord.rect().anchor_min, (Vec2{0.03f, 0.37f}));
    EXPECT_EQ(gm4.scena.giocate_sud_nord.rect().anchor_max, (Vec2{0.5f, 0.9f}));
    EXPECT_EQ(gm4.scena.giocate_est_ovest.rect().anchor_min, (Vec2{0.5f, 0.37f}));
    EXPECT_EQ(gm4.scena.giocate_est_ovest.rect().anchor_max, (Vec2{0.97f, 0.9f}));
    // The reverse of the two-player case: the score on nord's panel goes and the separate block
    // returns. One of the two is shown in either layout, never both.
    EXPECT_FALSE(gm4.scena.panel_giocatore_nord.child(2)->active_self());
    EXPECT_TRUE(gm4.scena.punti_avversario.object().parent()->parent()->active_self());

    // Another count changes nothing.
    GameManager::numero_di_giocatori_totali = 3;
    // Anchors that neither layout uses, so a call that laid the table out again would be noticed.
    gm4.scena.giocate_sud_nord.rect().set_anchors({0.1f, 0.1f}, {0.2f, 0.2f});
    gm4.prepara_campo();
    EXPECT_EQ(gm4.scena.giocate_sud_nord.rect().anchor_min, (Vec2{0.1f, 0.1f}));
    EXPECT_TRUE(gm4.scena.carte_mano_est_tavolo.active_self());
}

TEST_F(TableTest, BackgroundFromTheStoredChoice) {
    // The scene's own background, for the choices that leave it.
    GameManager& gm = carica();
    platform::Image* tavolo = gm.scena.tavolo_verde.get_component<platform::Image>();
    ASSERT_NE(tavolo, nullptr);
    // Copied now, as the choices below overwrite the colour. The last table, loaded without a
    // stored choice, has to show it again.
    const platform::Color proprio = tavolo->color;

    // Low choices are plain colours, and the wood pictures begin at 4: choice 7 is sfondo_legnoso3
    // and 14 is sfondo_legnoso10, four less each time.
    platform::settings().set_int("sfondo_lastSelected", 2);
    gm.imposta_sfondo();
    EXPECT_EQ(tavolo->picture, nullptr);
    EXPECT_EQ(tavolo->color, (platform::Color{0.1975f, 0.1975f, 0.3773f, 1}));
    EXPECT_EQ(gm.colore_sfondo, tavolo->color);

    platform::settings().set_int("sfondo_lastSelected", 7);
    gm.imposta_sfondo();
    ASSERT_NE(gm.sfondo_legnoso3, nullptr);
    EXPECT_EQ(tavolo->picture, gm.sfondo_legnoso3);
    // The colour goes back to white, so the dark tone of choice 2 does not linger under the wood
    // picture. colore_sfondo becomes fully transparent, since no plain colour is in use.
    EXPECT_EQ(tavolo->color, (platform::Color{1, 1, 1, 1}));
    EXPECT_EQ(gm.colore_sfondo, (platform::Color{0, 0, 0, 0}));

    // One past the last choice: nothing is applied, and the picture from choice 7 stays.
    platform::settings().set_int("sfondo_lastSelected", 15);
    gm.imposta_sfondo();
    EXPECT_EQ(tavolo->picture, gm.sfondo_legnoso3);

    // Applied when the controller becomes active, and the last wood picture.
    platform::settings().set_int("sfondo_lastSelected", 14);
    // imposta_sfondo is not called for this table, so the picture proves that loading applies the
    // stored choice by itself.
    GameManager& nuovo = carica();
    EXPECT_EQ(nuovo.scena.tavolo_verde.get_component<platform::Image>()->picture,
              nuovo.sfondo_legnoso10);

    platform::settings().delete_key("sfondo_lastSelected");
    GameManager& senza = carica();
    EXPECT_EQ(senza.scena.tavolo_verde.get_component<platform::Image>()->color, proprio);
    EXPECT_EQ(senza.scena.tavolo_verde.get_component<platform::Image>()->picture, nullptr);
}

TEST_F(TableTest, PhrasesInEveryLanguage) {
    using platform::Language;
    carica();
    const platform::Localisation& t = platform::localisation();
    struct Caso {
        const char* frase;
        Language lingua;
        const char* testo;
    };
    // The texts are compared exactly, so the space that ends "Cards on table " and the one that
    // opens " saiu do jogo" are part of the phrase and must survive any edit of it.
    const Caso casi[] = {
        {"punti_in_terra", Language::english, "Cards on table "},
        {"est_ovest", Language::spanish, "Este-Oeste "},
        {"ha_abbandonato", Language::portuguese, " saiu do jogo"},
        {"momentaneamente_disconnesso", Language::italian, "Altro utente è disconnesso"},
        {"devi_prima_pescare_raccogliere", Language::spanish,
         "Robar una carta del mazo o las cartas en el montón de descarte"},
        {"punti_mano", Language::english, "Players'hands points"},
        {"non_puoi_chiudere_burraco", Language::portuguese, "Só pode bater com canastra!"},
        {"hai_vinto", Language::italian, "Hai Vinto!"},
    };
    // The language is passed in, so the current language has no part in the result.
    for (const Caso& c : casi) EXPECT_EQ(t.text(c.frase, c.lingua), c.testo) << c.frase;
    for (const char* f : {"carta_appena_raccolta", "avversario_abbandonato_gioco", "sud_nord",
                          "nord_ha_chiuso", "punti_chiusura", "precedenti_smazzate"})
        EXPECT_TRUE(t.has_phrase(f)) << f;
}

TEST_F(TableTest, CachedTextsAreReadInTheCurrentLanguageBeforeTheFirstFrame) {
    // Set before the table is loaded, because the controller copies the texts into its own fields
    // at the start step.
    platform::localisation().set_language(platform::Language::spanish);
    GameManager& gm = carica();
    EXPECT_TRUE(gm.est_ovest_str.empty());  // read at the start step
    engine.step();
    EXPECT_EQ(gm.est_ovest_str, "Este-Oeste ");
    EXPECT_EQ(gm.punti_mano_str, "Puntos en mano");
    EXPECT_EQ(gm.carta_appena_raccolta, "Prohibido");
    EXPECT_EQ(gm.hai_abbandonato_gioco_str, "Dejaste el juego");
}

TEST_F(TableTest, StartStepsBeforeTheFirstHand) {
    // Static, and set before loading; the start step writes it to the table's label as "1005",
    // checked below.
    GameManager::punteggio_finale_obbiettivo = 1005;
    // A deck to deal: without one the table would leave at once.
    GameManager::deck_string = common::unisci_deck_string(mazzo_del_seme(3));
    GameManager& gm = carica();
    EXPECT_TRUE(gm.voce_attivata);
    // Still zero here. The start step brings it to 500, so both checks are needed to show when it
    // is set.
    EXPECT_FLOAT_EQ(gm.step_value, 0);
    engine.step();
    EXPECT_TRUE(platform::log::contains("start game"));
    EXPECT_TRUE(platform::log::contains("burraco classico start"));
    EXPECT_TRUE(platform::log::contains("Banner hide"));
    EXPECT_TRUE(platform::log::contains("inizio_prima_smazzata"));
    EXPECT_TRUE(platform::push::in_app_messages_paused());
    EXPECT_FALSE(gm.scena.native_share_btn.active_self());
    EXPECT_FLOAT_EQ(gm.step_value, 500);
    EXPECT_EQ(gm.scena.punti_fine.text(), "1005");
    // With no music setting stored, the default is to play and to be heard.
    EXPECT_TRUE(gm.scena.audio_music.is_playing());
    EXPECT_FALSE(gm.scena.audio_music.muted());
}

// Without a menu to fill in its services the table still starts and deals:
// every service answers as a table alone would.
TEST_F(TableTest, WithoutAMenuTheTableStartsAndDeals) {
    // Replaced before the table is loaded, so that the controller finds these services from its
    // first call on.
    menu_del_tavolo() = servizi_senza_menu();
    GameManager::giocatore_attivo = 1;
    GameManager::deck_string = common::unisci_deck_string(mazzo_del_seme(7));
    GameManager& gm = carica();
    const platform::PictureRef nord = gm.scena.avatar_nord.picture;
    // Six seconds leave time for the deal to finish; the count of 11 cards below depends on it.
    engine.step_seconds(6);
    EXPECT_TRUE(platform::log::contains("Banner hide"));
    EXPECT_TRUE(platform::push::in_app_messages_paused());
    EXPECT_EQ(gm.scena.carte_mano_giocatore_tavolo.child_count(), 11u);
    EXPECT_TRUE(GameManager::partita_puo_iniziare);
    // No handles and no composer: nord keeps the seat's own picture.
    EXPECT_EQ(gm.scena.avatar_nord.picture, nord);
    // The panel has no script here, yet apri_setting must still show it.
    EXPECT_EQ(gm.scena.panelsetting.get_component<panelsetting_script>(), nullptr);
    gm.apri_setting();
    engine.step_seconds(1);
    EXPECT_TRUE(gm.scena.panelsetting.active_self());
    // An exception that is caught and logged would not fail the test by itself, so its trace in
    // the log is looked for.
    EXPECT_FALSE(platform::log::contains("ended by an exception"));
}

TEST_F(TableTest, StoredMusicSettingMutesTheMusicAndSetsTheSwitch) {
    platform::settings().set_int("ToggleValueMusic", 0);
    GameManager& gm = carica();
    engine.step();
    // A stored 0 mutes the music but does not stop it. The source keeps playing silently, so the
    // switch has nothing to start again and just unmutes it.
    EXPECT_TRUE(gm.scena.audio_music.is_playing());
    EXPECT_TRUE(gm.scena.audio_music.muted());
    auto* interruttore =
        gm.scena.panelsetting.find_descendant("music_Toggle")->get_component<platform::Toggle>();
    EXPECT_FALSE(interruttore->is_on());

    // The switch unmutes it and keeps the choice.
    interruttore->set_on(true);
    EXPECT_FALSE(gm.scena.audio_music.muted());
    // The fallback of -1 differs from both stored values, so a missing key cannot pass for a
    // choice.
    EXPECT_EQ(platform::settings().get_int("ToggleValueMusic", -1), 1);
}

TEST_F(TableTest, SettingsPanelIsUsedByTapsAndOkClosesIt) {
    // Stored as off before the table is loaded, so the panel has something other than the default
    // to pick up later.
    platform::settings().set_int("ToggleValueVoices", 0);
    // The menu's choice when the match began.
    NetworkManager::sfondo_index = 4;
    GameManager& gm = carica();
    platform::SceneObject& p = gm.scena.panelsetting;
    // Taps at the object's place on the screen, so the touch has to reach the control the way a
    // player's would, and steps one frame to handle it. A failed ASSERT_NE leaves just this
    // lambda, which therefore returns nothing; the test itself goes on.
    auto tocca = [&](const char* nome) {
        platform::SceneObject* o = p.find_descendant(nome);
        ASSERT_NE(o, nullptr) << nome;
        engine.input().tap(o->rect().world_position());
        engine.step();
    };
    auto immagine = [](const platform::SceneObject& o) {
        return o.get_component<platform::Image>();
    };
    const platform::Image& tavolo = *immagine(gm.scena.tavolo_verde);
    const platform::Image& anteprima = *immagine(*p.find_descendant("anteprima_sfondo"));

    // The table's settings button shows it.
    engine.input().tap(trova("button_setting")->rect().world_position());
    engine.step();
    ASSERT_TRUE(p.active());
    // Index 4 is the first wood picture, and the preview shows it before any arrow is tapped.
    EXPECT_EQ(anteprima.picture, gm.sfondo_legnoso);

    tocca("select_right_sfondo");
    EXPECT_EQ(platform::settings().get_int("sfondo_lastSelected", -1), 5);
    EXPECT_EQ(tavolo.picture, gm.sfondo_legnoso1);
    EXPECT_EQ(anteprima.picture, gm.sfondo_legnoso1);
    // From 5 back through 4 to 3, which crosses from the wood pictures to the plain colours: the
    // picture must be cleared and the colour used instead.
    tocca("select_left_sfondo");
    tocca("select_left_sfondo");
    EXPECT_EQ(platform::settings().get_int("sfondo_lastSelected", -1), 3);
    EXPECT_EQ(tavolo.picture, nullptr);
    EXPECT_FLOAT_EQ(tavolo.color.g, assets::plain_background_colours[3].g);
    // Four taps from 3 go 2, 1, 0 and then wrap round to 14, the last choice.
    for (int i = 0; i < 4; ++i) tocca("select_left_sfondo");
    EXPECT_EQ(platform::settings().get_int("sfondo_lastSelected", -1), 14);
    EXPECT_EQ(tavolo.picture, gm.sfondo_legnoso10);

    // Half a second after it showed, the stored switches; each shows its state.
    engine.step_seconds(0.6);
    EXPECT_FALSE(GameManager::UseVoices);
    const platform::Image& voci =
        *immagine(*p.find_descendant("voices_Toggle")->find_child("binario"));
    const platform::Image& riordino =
        *immagine(*p.find_descendant("autoreorder_Toggle")->find_child("binario"));
    // Voices are off and reordering is on, so the two tracks differ in colour. After the tap both
    // are on and the colours must agree, which tests the display without naming a colour.
    EXPECT_NE(voci.color.g, riordino.color.g);
    tocca("voices_Toggle");
    EXPECT_TRUE(GameManager::UseVoices);
    EXPECT_EQ(platform::settings().get_int("ToggleValueVoices", -1), 1);
    EXPECT_EQ(voci.color.g, riordino.color.g);
    // Nothing was stored for this switch, so it started on; the tap turns it off and writes 0.
    tocca("autoreorder_Toggle");
    EXPECT_FALSE(GameManager::autoreorder);
    EXPECT_EQ(platform::settings().get_int("ToggleValueautoreorder", -1), 0);

    tocca("chiudi_panelsetting");
    EXPECT_FALSE(p.active());
}

}  // namespace
}  // namespace table_test
