// The entrance animations by object name: where each starts, where it is
// half-way and where it rests, its replay when shown again, the avatar
// composer's rules and the names that do not animate.
#include "menu/animazione_entrata.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "platform/engine.h"
#include "platform/group.h"
#include "platform/log.h"
#include "platform/object.h"
#include "platform/reset.h"
#include "platform/scene.h"
#include "platform/tween.h"

namespace {

using platform::SceneObject;
using platform::Vec2;

// What a case looks at; unset parts are not checked.
struct Stato {
    std::optional<Vec2> posizione;  // world position of the pivot
    std::optional<float> scala;
    std::optional<float> rotazione;
    std::optional<float> alfa;
};
Stato pos(float x, float y) {
    return {Vec2{x, y}, {}, {}, {}};
}
Stato sc(float v) {
    return {{}, v, {}, {}};
}
Stato rot(float v) {
    return {{}, {}, v, {}};
}
Stato alfa(float v) {
    return {{}, {}, {}, v};
}

// A 200 x 100 object in the middle of a 1080 x 1920 screen rests at
// (540, 960).
constexpr float cx = 540, cy = 960;
const Stato a_riposo = pos(cx, cy);

struct Caso {
    const char* nome;
    const char* genitore;  // null: the scene's root
    Stato inizio;
    double meta_secondi;  // 0: no half-way check
    Stato meta;
    double fine_secondi;  // from the start
    Stato fine;
    bool ancora_in_corso = false;  // a loop without end
};

class AnimazioneEntrata : public ::testing::Test {
  protected:
    void SetUp() override {
        platform::reset_process_state();
        platform::log::set_echo(false);
        menu::registra_animazioni_entrata();
        engine.register_scene("prova", [](platform::Scene&) {});
        engine.set_screen_size({1080, 1920});
        engine.load_scene("prova");
    }

    SceneObject& crea(const char* nome, const char* genitore) {
        SceneObject* sotto = &engine.scene().root();
        if (genitore != nullptr) {
            sotto = &sotto->create_child(genitore);
            sotto->rect().stretch_to_parent();
        }
        SceneObject& o = sotto->create_child(nome);
        o.rect().set_anchors({0.5f, 0.5f}, {0.5f, 0.5f});
        o.rect().size_delta = {200, 100};
        return o;
    }

    static void controlla(const SceneObject& o, const Stato& s, const std::string& quando) {
        SCOPED_TRACE(o.name() + " " + quando);
        if (s.posizione) {
            EXPECT_NEAR(o.rect().world_position().x, s.posizione->x, 1);
            EXPECT_NEAR(o.rect().world_position().y, s.posizione->y, 1);
        }
        if (s.scala) {
            EXPECT_NEAR(o.rect().local_scale.x, *s.scala, 0.01);
            EXPECT_NEAR(o.rect().local_scale.y, *s.scala, 0.01);
        }
        if (s.rotazione) {
            EXPECT_NEAR(o.rect().rotation, *s.rotazione, 0.1);
        }
        if (s.alfa) {
            const auto* g = o.get_component<platform::GroupTransparency>();
            ASSERT_NE(g, nullptr);
            EXPECT_NEAR(g->alpha, *s.alfa, 0.01);
        }
    }

    platform::Engine engine;
};

TEST_F(AnimazioneEntrata, EachNamedObjectStartsWhereItsRowSaysRestsAtItsEndAndReplaysWhenShown) {
    // out_sine half-way: sin(pi / 4) of the way.
    const float seno = 0.70710678f;
    const Caso casi[] = {
        {"InputFieldNamePlayerP", nullptr, sc(1), 0, {}, 1, sc(1.3f)},
        // The shake half-way: (1 - 0.5) * sin(2.5 pi) of 20 degrees.
        {"Image_avatar", nullptr, rot(0), 1, rot(10), 2, rot(0)},
        {"choose_image_type", nullptr, sc(0.1f), 0, {}, 0.2, sc(1)},
        {"btn_right_capelli", "avatar_creator", pos(cx + 200, cy), 0, {}, 1, a_riposo},
        {"btn_left_capelli", "avatar_creator", pos(cx - 200, cy), 0, {}, 1, a_riposo},
        {"Image_volto", "avatar_creator", pos(cx, cy - 200), 0, {}, 1, a_riposo},
        {"choose_image_type", "avatar_creator", sc(0.1f), 0, {}, 0.2, sc(1)},
        {"Singleplayer_btn", nullptr, pos(cx + 200, cy), 0.25, pos(cx + 200 * (1 - seno), cy), 0.5,
         a_riposo},
        {"rate_me", nullptr, pos(cx - 200, cy), 0.25, pos(cx - 200 * (1 - seno), cy), 0.5,
         a_riposo},
        {"shareme", nullptr, pos(cx + 200, cy), 0, {}, 0.5, a_riposo},
        {"highscore", nullptr, pos(cx + 200, cy), 0, {}, 0.5, a_riposo},
        {"SettingBtn", nullptr, pos(cx + 200, cy), 0, {}, 1, a_riposo},
        {"monete_text", nullptr, sc(0.1f), 0, {}, 0.2, sc(1)},
        {"punti_text", nullptr, sc(0.1f), 0, {}, 0.2, sc(1)},
        {"PanelSetting", nullptr, pos(cx, -1920), 0.25, pos(cx, -1920 + (1920 + cy) * seno), 0.5,
         a_riposo},
        {"PanelHS", nullptr, pos(cx, -1920), 0, {}, 0.5, a_riposo},
        // out_cubic half-way: 1 - 0.5^3 of the way.
        {"PanelRules", nullptr, pos(cx, -1920), 0.25, pos(cx, -1920 + (1920 + cy) * 0.875f), 0.5,
         a_riposo},
        {"PanelPrivacytext", nullptr, pos(cx, -1920), 0, {}, 0.5, a_riposo},
        {"Background_1", nullptr, alfa(0), 1, alfa(0.5f), 2, alfa(1)},
        {"Panel_tavoli_da_gioco", nullptr, pos(-960, cy), 0, {}, 0.5, a_riposo},
        {"label_punteggio_obiettivo", nullptr, pos(cx - 200, cy), 0, {}, 0.5, a_riposo},
        {"label_gioco_variante", nullptr, pos(cx + 200, cy), 0, {}, 0.5, a_riposo},
        {"score_single_label", nullptr, pos(cx, 1920), 0, {}, 0.5, a_riposo},
        // To and fro for ever: at the top after one leg, on the way still.
        {"headerText", nullptr, sc(1), 1, sc(1.1f), 2, sc(1.2f), true},
        {"Panel_warning", nullptr, pos(cx, 1920), 0, {}, 0.5, a_riposo},
        {"Panel_sicurodiabbandonare", nullptr, pos(cx, -1920), 0, {}, 0.5, a_riposo},
        {"ChatPanel", nullptr, pos(cx, -1920), 0, {}, 0.5, a_riposo},
        {"punti_obbiettivo", nullptr, pos(cx, -960), 0, {}, 0.5, a_riposo},
        {"Button_msg", nullptr, pos(1920, cy), 0, {}, 0.5, a_riposo},
        {"Panel_avversario_nord", nullptr, pos(1920, cy), 0, {}, 0.5, a_riposo},
        {"label_gioca_subito", nullptr, sc(1), 0, {}, 2, sc(1.1f), true},
        {"label_siediti_al_tavolo", nullptr, sc(1), 0, {}, 2, sc(1.1f), true},
        // in_cubic half-way: 0.5^3 of the way.
        {"Second_slide", nullptr, pos(cx - 1080, cy), 0.1, pos(cx - 1080 * 0.875f, cy), 0.2,
         a_riposo},
        {"Third_slide", nullptr, pos(cx - 1080, cy), 0, {}, 0.2, a_riposo},
        {"clessidra", nullptr, rot(0), 0, {}, 2, rot(180), true},
        // Two round trips of 0.4 s legs: at the top after one, back after four.
        {"SearchFriends_2_players", nullptr, sc(1), 0.4, sc(1.3f), 1.6, sc(1)},
        {"SearchFriends_4_players", nullptr, sc(1), 0, {}, 1.6, sc(1)},
    };
    for (const Caso& c : casi) {
        SceneObject& o = crea(c.nome, c.genitore);
        engine.step();  // shown: the entrance takes its first values
        ASSERT_NE(o.get_component<animazione_entrata>(), nullptr) << c.nome;
        controlla(o, c.inizio, "at the start");
        double fatto = 0;
        if (c.meta_secondi > 0) {
            engine.step_seconds(c.meta_secondi);
            fatto = c.meta_secondi;
            controlla(o, c.meta, "half-way");
        }
        // A loop is looked at exactly at its turn; the others just after their end.
        const double oltre = c.ancora_in_corso ? 0 : 0.001;
        engine.step_seconds(c.fine_secondi - fatto + oltre);
        controlla(o, c.fine, "at the end");
        EXPECT_EQ(platform::tween::running_count(o) > 0, c.ancora_in_corso) << c.nome;

        // Shown again: from the same first values, whatever it reached.
        SceneObject& mostrato = c.genitore != nullptr ? *o.parent() : o;
        mostrato.set_active(false);
        mostrato.set_active(true);
        engine.step();
        controlla(o, c.inizio, "when shown again");
        engine.step_seconds(c.fine_secondi + oltre);
        controlla(o, c.fine, "at the end again");
        platform::destroy(c.genitore != nullptr ? *o.parent() : o);
        engine.step();
    }
}

TEST_F(AnimazioneEntrata, TheDailyCoinsPopUpSlidesBackDownTwoSecondsAfterItsEntrance) {
    SceneObject& o = crea("Panel_popup_monete_giornaliere", nullptr);
    engine.step();
    controlla(o, pos(cx, -1920), "at the start");
    engine.step_seconds(0.501);
    controlla(o, a_riposo, "after its entrance");
    engine.step_seconds(1.5);
    controlla(o, a_riposo, "while it waits");
    engine.step_seconds(1);
    EXPECT_NEAR(o.rect().anchored_position.y, -1920, 1);
}

TEST_F(AnimazioneEntrata, UnnamedObjectsAndTheComposersOtherChildrenDoNotAnimate) {
    struct Fermo {
        const char* nome;
        const char* genitore;
    };
    const Fermo fermi[] = {
        // The composer's rule comes before the panel's own row.
        {"PanelSetting", "avatar_creator"},
        {"Imag", "avatar_creator"},
        {"btn_righ", "avatar_creator"},
        {"Singleplayer_btn", "avatar_creator"},
        // Names are compared exactly.
        {"panelsetting", nullptr},
        {"Rate_me", nullptr},
        {"Image", nullptr},
    };
    for (const Fermo& f : fermi) {
        SceneObject& o = crea(f.nome, f.genitore);
        engine.step_seconds(0.1);
        EXPECT_EQ(o.get_component<animazione_entrata>(), nullptr) << f.nome;
        controlla(o, a_riposo, "unmoved");
    }
}

TEST_F(AnimazioneEntrata, TheSlidesAndTheComposersPicturesWriteTheirLogLines) {
    crea("Third_slide", nullptr);
    crea("Image_corpo", "avatar_creator");
    engine.step();
    EXPECT_TRUE(platform::log::contains("Second_slide"));
    EXPECT_TRUE(platform::log::contains("move image"));
}

}  // namespace
