// The menu's small components on a headless engine: the spinning coin seen
// from the front, the coins that hide themselves, the scrolling background
// and its countdown, the news text's links and the platform variant texts.
#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>

#include "menu/animazione_entrata.h"
#include "menu/monete.h"
#include "menu/risorse_menu.h"
#include "menu/scroll.h"
#include "menu/testi_piattaforma.h"
#include "menu/testo_news_script.h"
#include "menu_fixture.h"
#include "platform/clip_rect.h"
#include "platform/engine.h"
#include "platform/group.h"
#include "platform/image.h"
#include "platform/localisation.h"
#include "platform/log.h"
#include "platform/object.h"
#include "platform/reset.h"
#include "platform/scene.h"
#include "platform/text.h"

namespace {

using platform::SceneObject;
using platform::Vec2;

class ComponentiMenu : public ::testing::Test {
  protected:
    void SetUp() override {
        platform::reset_process_state();
        platform::log::set_echo(false);
        engine.register_scene("prova", [](platform::Scene&) {});
        engine.set_screen_size({1080, 1920});
        engine.load_scene("prova");
    }

    SceneObject& crea(const char* nome, Vec2 min = {0.4f, 0.4f}, Vec2 max = {0.6f, 0.6f}) {
        SceneObject& o = engine.scene().root().create_child(nome);
        o.rect().set_anchors(min, max);
        o.rect().size_delta = {0, 0};
        return o;
    }

    platform::Engine engine;
};

// The turn seen from the front: about z a plain rotation, about x or y the
// face narrows by the cosine and shows mirrored past a quarter turn.
TEST_F(ComponentiMenu, TheCoinTurnsAboutEachAxisAsSeenFromTheFront) {
    struct Caso {
        float x, y, z;   // degrees per second
        double secondi;  // spun for
        float rotazione;
        Vec2 scala;
    };
    const Caso casi[] = {
        {0, 0, 60, 1.5, 90, {1, 1}}, {60, 0, 0, 1, 0, {1, 0.5f}}, {60, 0, 0, 3, 0, {1, -1}},
        {0, 60, 0, 1, 0, {0.5f, 1}}, {0, -45, 0, 4, 0, {-1, 1}},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(std::to_string(c.x) + " " + std::to_string(c.y) + " " + std::to_string(c.z));
        SceneObject& o = crea("moneta");
        auto& m = o.add_component<coin_script>();
        m.speedx = c.x;
        m.speedy = c.y;
        m.speedz = c.z;
        engine.step();  // started: spins from the next frame
        engine.step_seconds(c.secondi);
        // Compared as drawn: a half turn with a flip is the other flip.
        const platform::Affine atteso = platform::Affine::trs({0, 0}, c.rotazione, c.scala);
        const platform::Affine visto =
            platform::Affine::trs({0, 0}, o.rect().rotation, o.rect().local_scale);
        EXPECT_NEAR(visto.a, atteso.a, 0.02);
        EXPECT_NEAR(visto.b, atteso.b, 0.02);
        EXPECT_NEAR(visto.c, atteso.c, 0.02);
        EXPECT_NEAR(visto.d, atteso.d, 0.02);
        platform::destroy(o);
        engine.step();
    }
}

TEST_F(ComponentiMenu, TheCoinSpinsBySixtyAboutXAndZUnlessSetAndStaysARotation) {
    SceneObject& o = crea("moneta");
    o.rect().local_scale = {2, 2};
    auto& m = o.add_component<coin_script>();
    EXPECT_EQ(m.speedx, 60);
    EXPECT_EQ(m.speedy, 0);
    EXPECT_EQ(m.speedz, 60);
    engine.step();
    engine.step_seconds(600);  // ten minutes of frames
    const auto& r = m.orientamento();
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) {
            float d = 0;
            for (int k = 0; k < 3; ++k) d += r[k][i] * r[k][j];
            EXPECT_NEAR(d, i == j ? 1 : 0, 1e-4) << i << "," << j;
        }
    // The face's own scale is kept under the turn.
    EXPECT_LE(std::fabs(o.rect().local_scale.x), 2.001f);
    EXPECT_NEAR(std::hypot(r[0][0], r[1][0]) * 2, std::fabs(o.rect().local_scale.x), 0.01);
}

TEST_F(ComponentiMenu, TheCoinsHideTwoSecondsAfterTheyStartAndOnlyThen) {
    SceneObject& o = crea("monete");
    o.add_component<monete_script>();
    engine.step();
    engine.step_seconds(1.9);
    EXPECT_TRUE(o.active_self());
    engine.step_seconds(0.15);
    EXPECT_FALSE(o.active_self());
    // Shown again it stays: a component starts once.
    o.set_active(true);
    engine.step_seconds(3);
    EXPECT_TRUE(o.active_self());
}

TEST_F(ComponentiMenu, TheBackgroundScrollsDownByTheClockAndWrapsRound) {
    SceneObject& o = crea("sfondo", {0, 0}, {1, 1});
    auto& img = o.add_component<platform::Image>();
    img.color = {1, 0, 0, 0.5f};
    auto& s = o.add_component<scroll>();
    s.speed = 1;  // set again at start
    engine.step();
    EXPECT_FLOAT_EQ(s.speed, 0.02f);
    EXPECT_NE(o.get_component<platform::ClipRect>(), nullptr);
    EXPECT_FALSE(img.enabled());  // drawn by its two copies instead
    SceneObject& prima = *o.find_child("scroll_0");
    SceneObject& seconda = *o.find_child("scroll_1");

    engine.step_seconds(10 - engine.clock().time());
    EXPECT_NEAR(s.offset().y, 0.2f, 0.002);
    // The picture's point 0.2 at the bottom edge: the first copy down by a
    // fifth of the height, the second right above it.
    EXPECT_NEAR(prima.rect().world_corners()[0].y, -0.2f * 1920, 4);
    EXPECT_NEAR(seconda.rect().world_corners()[0].y, 0.8f * 1920, 4);
    EXPECT_EQ(prima.get_component<platform::Image>()->color.r, 1);
    EXPECT_EQ(seconda.get_component<platform::Image>()->color.a, 0.5f);

    engine.step_seconds(55 - engine.clock().time());  // past a whole turn at 50 s
    EXPECT_NEAR(s.offset().y, 0.1f, 0.002);
    EXPECT_NEAR(prima.rect().world_corners()[0].y, -0.1f * 1920, 4);
}

TEST_F(ComponentiMenu, TheCountdownStartsAgainAtZeroAndIsLoggedOnceASecond) {
    SceneObject& o = crea("sfondo", {0, 0}, {1, 1});
    o.add_component<platform::Image>();
    auto& s = o.add_component<scroll>();
    engine.step();
    const float inizio = s.endTime;
    EXPECT_NEAR(inizio - s.startTime, 5, 1e-4);
    engine.step_seconds(2);
    EXPECT_EQ(scroll::timeLeft, 3);
    engine.step_seconds(3.8);
    EXPECT_NEAR(s.endTime, inizio + 5, 0.05);
    EXPECT_EQ(scroll::timeLeft, 4);

    // 348 frames: a line for each second's value, not one a frame.
    int righe = 0;
    for (const std::string& r : platform::log::lines())
        if (r.rfind("scroll: ", 0) == 0) ++righe;
    EXPECT_GE(righe, 6);
    EXPECT_LE(righe, 9);
}

class NotizieTest : public ComponentiMenu {
  protected:
    void SetUp() override {
        ComponentiMenu::SetUp();
        // The news and its list in one holder, 1080 x 192.
        notizie = &crea("notizie", {0, 0.5f}, {1, 0.6f});
        SceneObject& o = notizie->create_child("testo_new");
        o.rect().stretch_to_parent();
        testo = &o.add_component<platform::Text>();
        testo->font_size = 40;
        testo->alignment = platform::TextAlign::middle_center;
        elenco = &notizie->create_child("testo_elenco");
        news = &notizie->add_component<testo_news_script>();
        news->testo_new = testo;
        news->testo_elenco = elenco;
        elenco->set_active(false);
        // Headless, a letter is half the font size wide: 20 units.
        news->imposta_notizie("New:\nplay <link=\"varianti\">Burraco reale</link> now");
        engine.step();
    }
    // A point on the second line, `lettera` letters from its left end (the
    // line is 22 letters, centred: it starts at 540 - 220).
    static Vec2 sulla_seconda_riga(float lettera) {
        const float riga = 40 * 1.164f;
        return {540 - 220 + 20 * lettera, 1056 - riga / 2};
    }

    SceneObject* notizie = nullptr;
    platform::Text* testo = nullptr;
    SceneObject* elenco = nullptr;
    testo_news_script* news = nullptr;
};

TEST_F(NotizieTest, TheNewsShowsItsLinksWordsInTheLinkColourAndKnowsWhereTheyLie) {
    EXPECT_EQ(testo->text(), "New:\nplay <color=#7FD4FF>Burraco reale</color> now");
    ASSERT_EQ(news->links().size(), 1u);
    EXPECT_EQ(news->links()[0].id, "varianti");
    EXPECT_EQ(news->links()[0].riga, 1);
    // "play " is five letters: the link from the fifth to the eighteenth.
    EXPECT_NE(news->link_in(sulla_seconda_riga(5.5f)), nullptr);
    EXPECT_NE(news->link_in(sulla_seconda_riga(17.5f)), nullptr);
    EXPECT_EQ(news->link_in(sulla_seconda_riga(3)), nullptr);
    EXPECT_EQ(news->link_in(sulla_seconda_riga(20)), nullptr);
    // The first line, above it, has none.
    EXPECT_EQ(news->link_in(sulla_seconda_riga(10) + Vec2{0, 40 * 1.164f}), nullptr);
}

TEST_F(NotizieTest, ATapOnTheLinkShowsTheListInTheNewsPlaceAndATapBesideItNothing) {
    engine.input().tap(sulla_seconda_riga(2));
    engine.step();
    EXPECT_TRUE(platform::log::contains("response new:"));
    EXPECT_TRUE(testo->object().active_self());
    EXPECT_FALSE(elenco->active_self());

    engine.input().tap(sulla_seconda_riga(10));
    engine.step();
    EXPECT_TRUE(platform::log::contains("Open link varianti"));
    EXPECT_TRUE(platform::log::contains("selectedLink text Burraco reale"));
    EXPECT_FALSE(testo->object().active_self());
    EXPECT_TRUE(elenco->active_self());
}

TEST_F(NotizieTest, ALinkWithoutAnIdOpensNothingAndBrokenMarkupShowsAsWritten) {
    news->imposta_notizie("New:\nplay <link=\"\">Burraco reale</link> now");
    engine.input().tap(sulla_seconda_riga(10));
    engine.step();
    EXPECT_TRUE(testo->object().active_self());
    EXPECT_FALSE(platform::log::contains("Open link"));

    news->imposta_notizie("a <link=\"x\">never closed");
    EXPECT_TRUE(news->links().empty());
    EXPECT_EQ(testo->text(), "a <link=\"x\">never closed");
}

TEST_F(NotizieTest, ANewsPhraseFollowsTheLanguageAndTheNewsComesBackWhenShownAgain) {
    platform::localisation().add_phrase("notizie_prova", {.it = "<link=\"a\">Nuove</link>",
                                                          .en = "Fresh <link=\"b\">news</link>",
                                                          .es = "x",
                                                          .pt = "y"});
    platform::localisation().set_language(platform::Language::italian);
    news->chiave = "notizie_prova";
    notizie->set_active(false);
    notizie->set_active(true);
    ASSERT_EQ(news->links().size(), 1u);
    EXPECT_EQ(news->links()[0].id, "a");
    platform::localisation().set_language(platform::Language::english);
    ASSERT_EQ(news->links().size(), 1u);
    EXPECT_EQ(news->links()[0].id, "b");
    EXPECT_EQ(news->links()[0].prima, "Fresh ");

    testo->object().set_active(false);
    elenco->set_active(true);
    notizie->set_active(false);
    notizie->set_active(true);
    EXPECT_TRUE(testo->object().active_self());
    EXPECT_FALSE(elenco->active_self());
}

TEST_F(ComponentiMenu, ThePlatformTextsShowTheAndroidAndPhoneVariants) {
    SceneObject& a = crea("text_privacy_android");
    SceneObject& i = crea("text_privacy_apple");
    SceneObject& w = crea("istruzioni_webgl");
    SceneObject& m = crea("istruzioni_android_ios");
    a.set_active(false);
    m.set_active(false);
    SceneObject& scelte = crea("scelte");
    auto& p = scelte.add_component<scelta_android_appleprivacy>();
    p.text_privacy_android = &a;
    p.text_privacy_apple = &i;
    auto& c = scelte.add_component<content_scegli_mobile_webgl>();
    c.istruzioni_webgl = &w;
    c.istruzioni_android_ios = &m;
    engine.step();
    EXPECT_TRUE(a.active_self());
    EXPECT_FALSE(i.active_self());
    EXPECT_FALSE(w.active_self());
    EXPECT_TRUE(m.active_self());
}

}  // namespace

namespace menu_test {
namespace {

// The menu's felt carries the suits that fade in and scroll, drawn from
// their own picture (not a plain rectangle) behind the main menu.
TEST_F(MenuTest, TheMenusSuitsFadeInOverTheFeltAndScrollWithTheirPicture) {
    introduzione_vista();
    carica_menu();
    engine.step();
    SceneObject& semi = trova("Background_1");
    EXPECT_EQ(semi.sibling_index(), trova("background1").sibling_index() + 1);
    auto* trasparenza = semi.get_component<platform::GroupTransparency>();
    ASSERT_NE(trasparenza, nullptr);
    EXPECT_LT(trasparenza->alpha, 0.05f);
    engine.step_seconds(2.1);
    EXPECT_NEAR(trasparenza->alpha, 1, 1e-3);
    for (const char* copia : {"scroll_0", "scroll_1"}) {
        const auto* img = semi.find_child(copia)->get_component<platform::Image>();
        EXPECT_NE(img->picture, nullptr) << copia;
        EXPECT_EQ(img->picture, carica_risorse_menu().immagine("semi_verticale"));
    }
    EXPECT_GT(semi.get_component<scroll>()->offset().y, 0.03f);
}

// The rules panel's news in the menu: its link drawn in colour, and a tap on
// it shows the list of the variants in its place.
TEST_F(MenuTest, TheRulesPanelsNewsLinkShowsTheVariantsList) {
    introduzione_vista();
    carica_menu();
    tocca("regole_btn");
    engine.step_seconds(0.6);
    auto* news = trova("notizie").get_component<testo_news_script>();
    ASSERT_NE(news, nullptr);
    ASSERT_EQ(news->links().size(), 1u);
    bool colorato = false;
    for (const platform::TextRun& r : news->testo_new->runs()) colorato |= r.has_color;
    EXPECT_TRUE(colorato);
    // A point on the link's words, found along the rows of the news.
    const auto angoli = news->testo_new->object().rect().world_corners();
    std::optional<Vec2> sul_link;
    for (float y = angoli[0].y; y < angoli[1].y && !sul_link; y += 4)
        for (float x = angoli[0].x; x < angoli[2].x && !sul_link; x += 4)
            if (news->link_in({x, y}) != nullptr) sul_link = Vec2{x + 8, y + 8};
    ASSERT_TRUE(sul_link.has_value());
    engine.input().tap(*sul_link);
    engine.step();
    EXPECT_TRUE(platform::log::contains("response new:"));
    EXPECT_FALSE(trova("testo_new").active_self());
    EXPECT_TRUE(trova("testo_elenco").active_self());
    EXPECT_TRUE(platform::log::contains("Open link varianti"));
}

// The entrances bound by name reach the table scene's objects too: a panel
// named for one slides in there with the engine's tweens.
TEST_F(MenuTest, AnObjectOfTheTableNamedForAnEntrancePlaysItInTheTableScene) {
    introduzione_vista();
    carica_menu().singlePlayer("");
    engine.step();
    ASSERT_EQ(engine.scene().name(), "level1");
    SceneObject& pannello = engine.scene().root().create_child("Panel_sicurodiabbandonare");
    pannello.rect().stretch_to_parent();
    engine.step();
    ASSERT_NE(pannello.get_component<animazione_entrata>(), nullptr);
    EXPECT_NEAR(pannello.rect().world_position().y, -1920, 1);
    engine.step_seconds(0.51);
    EXPECT_NEAR(pannello.rect().anchored_position.y, 0, 0.5);
    EXPECT_NEAR(pannello.rect().world_position().y, 960, 1);
}

}  // namespace
}  // namespace menu_test
