// The table's messages: speech bubbles, the warning strip, the spoken
// prompts, the info panels, the clock and the chat and settings buttons.
#include <gtest/gtest.h>

#include <chrono>
#include <string>

#include "platform/button.h"
#include "platform/clock.h"
#include "platform/image.h"
#include "platform/layout.h"
#include "platform/localisation.h"
#include "platform/log.h"
#include "platform/text.h"
#include "table/animazione_fumetto.h"
#include "tests/table/messaggi_fixture.h"

namespace table_test {
namespace {

using platform::SceneObject;

// Drives the table's messages through the GameManager from tavolo() and watches what appears, for
// how long and in which words. Delays run on the engine's time, which the tests advance in steps,
// often stopping 0.05 s before a deadline and then crossing it, so that both sides are seen. The
// time of day is separate and is set by hand through platform::date_clock. Bubbles are counted as
// children of their seat's frame, so one in a hidden frame still counts. Static settings such as
// the opponent kind are set before tavolo(), which builds the table from them.
std::vector<SceneObject*> fumetti(const SceneObject* cornice) {
    std::vector<SceneObject*> out;
    for (const auto& c : cornice->children()) out.push_back(c.get());
    return out;
}

// The text is on the bubble's first child, the place that the scene test checks on the templates.
std::string testo_fumetto(const SceneObject& fumetto) {
    return fumetto.child(0)->get_component<platform::Text>()->text();
}

struct CasoFumetto {
    const char* seat;
    // A function and not a reference, because the cases are written before any table exists and
    // each pass of the loop builds a new one.
    SceneObject& (*cornice)(GameManager&);
    const char* stato;
    const char* modello;
};

// The bubble waits for the delay passed in and then stays four seconds: with a delay of 2 it
// appears at 2.0 and is gone at 6.0. The player and est share one template, while nord and ovest
// have their own.
TEST_F(MessaggiTest, BubbleAppearsAfterItsDelayAtItsSeatForFourSeconds) {
    const CasoFumetto casi[] = {
        {"giocatore",
         [](GameManager& g) -> SceneObject& { return g.scena.fumetto_giocatore_prefab_frame; },
         "fumetto", "fumetto_prefab(Clone)"},
        {"nord", [](GameManager& g) -> SceneObject& { return g.scena.fumetto_nord_prefab_frame; },
         "fumetto_nord", "fumetto_prefab_dx_alto(Clone)"},
        {"ovest", [](GameManager& g) -> SceneObject& { return g.scena.fumetto_ovest_prefab_frame; },
         "fumetto_ovest", "fumetto_prefab_sx(Clone)"},
        {"est", [](GameManager& g) -> SceneObject& { return g.scena.fumetto_est_prefab_frame; },
         "fumetto_est", "fumetto_prefab(Clone)"},
    };
    for (const CasoFumetto& c : casi) {
        SCOPED_TRACE(c.seat);
        GameManager& gm = tavolo();
        SceneObject* cornice = &c.cornice(gm);
        auto* animazione = cornice->get_component<animazione_fumetto>();
        gm.appare_messaggio(2, "ciao a tutti", c.seat);
        // The frame's animation starts with the call itself, before the delay has passed and while
        // there is no bubble yet.
        EXPECT_EQ(animazione->stato(), c.stato);
        EXPECT_EQ(animazione->volte(), 1);

        // 1.95 is just short of the delay of 2, and the next 0.05 completes it.
        engine.step_seconds(1.95);
        EXPECT_TRUE(fumetti(cornice).empty());
        engine.step_seconds(0.05);
        ASSERT_EQ(fumetti(cornice).size(), 1u);
        SceneObject& f = *fumetti(cornice)[0];
        EXPECT_EQ(f.name(), c.modello);
        EXPECT_EQ(testo_fumetto(f), "ciao a tutti");
        // A cell as large as the frame makes a single bubble fill it.
        EXPECT_EQ(cornice->get_component<platform::GridLayout>()->cell_size,
                  cornice->rect().size());

        // Now at 5.95 from the call, and the following step reaches 6.0, where the bubble is
        // removed.
        engine.step_seconds(3.95);
        EXPECT_EQ(fumetti(cornice).size(), 1u);
        engine.step_seconds(0.05);
        EXPECT_TRUE(fumetti(cornice).empty());
    }
}

// The frame hides 3.5 s after a bubble appears and the bubble goes at 4 s. The second bubble
// starts at 2, so at 3.5 the frame is already hidden for both, and at 4 only the second is left.
TEST_F(MessaggiTest, OvestFrameShowsForABubbleAndHidesHalfASecondBeforeIt) {
    GameManager& gm = tavolo();
    SceneObject* cornice = &gm.scena.fumetto_ovest_prefab_frame;
    // Switched off first, so that the check below proves that the call turns the frame on.
    cornice->set_active(false);
    gm.appare_messaggio(0, "primo", "ovest");
    EXPECT_TRUE(cornice->active_self());
    engine.step_seconds(2);
    gm.appare_messaggio(0, "secondo", "ovest");
    engine.step_frames(1);
    EXPECT_EQ(fumetti(cornice).size(), 2u);  // both stand in the grid

    // The first bubble's timer hides the frame while the second still shows.
    engine.step_seconds(1.5);
    EXPECT_FALSE(cornice->active_self());
    // Hiding the frame does not remove its children, and their own timers run on.
    EXPECT_EQ(fumetti(cornice).size(), 2u);
    engine.step_seconds(0.5);
    EXPECT_EQ(fumetti(cornice).size(), 1u);
    EXPECT_EQ(testo_fumetto(*fumetti(cornice)[0]), "secondo");
}

TEST_F(MessaggiTest, BubbleForAnUnknownSeatShowsNothing) {
    GameManager& gm = tavolo();
    // "sud" is not a seat name here: the local player's seat is called "giocatore". The call must
    // leave all four frames empty and their animations unplayed.
    gm.appare_messaggio(0, "ciao", "sud");
    engine.step_seconds(1);
    for (SceneObject* c :
         {&gm.scena.fumetto_giocatore_prefab_frame, &gm.scena.fumetto_nord_prefab_frame,
          &gm.scena.fumetto_ovest_prefab_frame, &gm.scena.fumetto_est_prefab_frame}) {
        EXPECT_TRUE(fumetti(c).empty());
        EXPECT_EQ(c->get_component<animazione_fumetto>()->volte(), 0);
    }
    EXPECT_FALSE(platform::log::contains("appare_messaggio_cour"));
}

TEST_F(MessaggiTest, ChatLineInABubbleIsPlainTextNotMarkup) {
    GameManager& gm = tavolo();
    const std::string riga = "<b>vinco io</b> <color=#FF0000FF>rosso</color>";
    gm.appare_messaggio(0, riga, "nord");
    engine.step_frames(1);
    ASSERT_EQ(fumetti(&gm.scena.fumetto_nord_prefab_frame).size(), 1u);
    const auto* t =
        fumetti(&gm.scena.fumetto_nord_prefab_frame)[0]->child(0)->get_component<platform::Text>();
    // Interpreted markup would split the line into bold, plain and coloured runs. A single run
    // holding the whole string, tags included, shows that what a player types cannot style the
    // bubble.
    ASSERT_EQ(t->runs().size(), 1u);
    EXPECT_EQ(t->runs()[0].text, riga);
    EXPECT_FALSE(t->runs()[0].bold);
    EXPECT_FALSE(t->runs()[0].has_color);
}

// A later warning replaces the text but does not prolong the strip: the first comes at 0, the
// second at 1, and the strip hides at 1 + 0.95 + 0.05 = 2.
TEST_F(MessaggiTest, WarningStripShowsTwoSecondsFromTheFirstWarning) {
    GameManager& gm = tavolo();
    SceneObject* striscia = gm.scena.warning_info.object().parent();
    gm.notifica_warning_info_funct("devi prima pescare");
    EXPECT_TRUE(striscia->active_self());
    EXPECT_EQ(gm.scena.warning_info.text(), "devi prima pescare");
    engine.step_seconds(1);
    gm.notifica_warning_info_funct("Computer");
    EXPECT_EQ(gm.scena.warning_info.text(), "Computer");
    engine.step_seconds(0.95);
    EXPECT_TRUE(striscia->active_self());
    engine.step_seconds(0.05);
    EXPECT_FALSE(striscia->active_self());
    // The second warning's end hides a strip that is already hidden.
    engine.step_seconds(1.5);
    EXPECT_FALSE(striscia->active_self());
}

struct CasoVoce {
    platform::Language lingua;
    const char* frase;
    const char* clip;  // empty: nothing plays
};

// A clip plays only when voices are on and the phrase is known. Of the 14 cases, 12 play with
// voices on and none with voices off.
TEST_F(MessaggiTest, VoiceByPhraseAndLanguageOnlyWithVoicesOn) {
    using L = platform::Language;
    const CasoVoce casi[] = {
        {L::italian, "tuo_turno", "tuo_turno_voice"},
        {L::portuguese, "tuo_turno", "è_sua_vez"},
        {L::english, "tuo_turno", "your_turn"},
        {L::spanish, "tuo_turno", "es_tu_turno"},
        {L::italian, "hai_vinto", "hai_vinto_it"},
        {L::portuguese, "hai_vinto", "hai_vinto_pt"},
        {L::english, "hai_vinto", "hai_vinto_en"},
        {L::spanish, "hai_vinto", "hai_vinto_es"},
        {L::italian, "hai_perso", "hai_perso_it"},
        {L::portuguese, "hai_perso", "hai_perso_pt"},
        {L::english, "hai_perso", "hai_perso_en"},
        {L::spanish, "hai_perso", "hai_perso_es"},
        {L::english, "buongiorno", ""},
        {L::italian, "", ""},
    };
    // One table serves all the cases, so the language and the voice setting must be read at each
    // call and not once at the start.
    GameManager& gm = tavolo();
    for (bool voci : {true, false}) {
        GameManager::UseVoices = voci;
        for (const CasoVoce& c : casi) {
            SCOPED_TRACE(testing::Message() << c.frase << " " << platform::language_name(c.lingua)
                                            << " voices " << voci);
            platform::localisation().set_language(c.lingua);
            // Empties the record of played sounds, so that a size of 1 below counts this call
            // alone.
            audio().clear();
            gm.pronuncia_frase(c.frase);
            if (voci && *c.clip != '\0') {
                ASSERT_EQ(audio().played().size(), 1u);
                EXPECT_EQ(audio().played()[0].clip, c.clip);
            } else {
                EXPECT_TRUE(audio().played().empty());
            }
        }
    }
}

TEST_F(MessaggiTest, ClockShowsTwoDigitHoursAndMinutesEveryFifteenSeconds) {
    using namespace std::chrono;
    // The offset and the time are set before the table exists, because the first reading is taken
    // as the hand starts.
    platform::date_clock::set_utc_offset_minutes(60);
    // 08:05:50 UTC is 09:05:50 local.
    platform::date_clock::set_now(sys_days{year{2026} / 3 / 14} + 8h + 5min + 50s);
    GameManager& gm = tavolo();
    // The first hand arms the clock at its start step; it first runs in the
    // frame after.
    engine.step_frames(2);
    EXPECT_EQ(gm.scena.data_centro_info.text(), "09:05");

    // The minute turns, the clock follows at its next call.
    platform::date_clock::advance(20s);
    // After the 20 s jump local time is 09:06:10, yet the text stays at 09:05 until the clock's
    // next call, 15 s after its first.
    engine.step_seconds(14.5);
    EXPECT_EQ(gm.scena.data_centro_info.text(), "09:05");
    engine.step_seconds(0.6);
    EXPECT_EQ(gm.scena.data_centro_info.text(), "09:06");

    // 22:59 UTC is 23:59 local. Updatetime() is called directly here, so there is no wait for the
    // next call, and one minute later the text must wrap to 00:00.
    platform::date_clock::set_now(sys_days{year{2026} / 3 / 14} + 22h + 59min);
    gm.Updatetime();
    EXPECT_EQ(gm.scena.data_centro_info.text(), "23:59");
    platform::date_clock::advance(1min);
    gm.Updatetime();
    EXPECT_EQ(gm.scena.data_centro_info.text(), "00:00");
}

// The avatar's picture need not carry the Button itself, so the search goes up through its
// parents.
void tocca(SceneObject* o) {
    o->get_component_in_parent<platform::Button>()->click();
}

TEST_F(MessaggiTest, InfoPanelsShowTwoSecondsAndEstOvestOnlyOnline) {
    for (bool computer : {true, false}) {
        SCOPED_TRACE(computer ? "against the computer" : "online");
        // Must come before tavolo(), which otherwise sets a table for two to play against the
        // computer.
        contro_computer(computer);
        GameManager& gm = tavolo();
        tocca(&gm.scena.avatar_est.object());
        tocca(&gm.scena.avatar_ovest.object());
        tocca(&gm.scena.avatar_nord.object());
        EXPECT_TRUE(gm.scena.panel_info_player_nord.active_self());
        EXPECT_EQ(gm.scena.panel_info_player_est.active_self(), !computer);
        EXPECT_EQ(gm.scena.panel_info_player_ovest.active_self(), !computer);

        // A second tap does not make the display longer.
        engine.step_seconds(1);
        tocca(&gm.scena.avatar_nord.object());
        // Two seconds after the first tap. Had the tap at 1 s restarted the count, nord's panel
        // would still be showing.
        engine.step_seconds(1);
        EXPECT_FALSE(gm.scena.panel_info_player_nord.active_self());
        EXPECT_FALSE(gm.scena.panel_info_player_est.active_self());
        EXPECT_FALSE(gm.scena.panel_info_player_ovest.active_self());
        engine.step_seconds(1);
    }
}

TEST_F(MessaggiTest, InfoPanelShowsTheBadgePictureOfTheRankingPoints) {
    // The seat, name and points are static and are set before the table is built. The points are a
    // string, not a number.
    GameManager::giocatore_attivo = 1;
    GameManager::enemyname = "Marco_77";
    GameManager::player2_punti_classifica = "250";
    GameManager& gm = tavolo();
    engine.step_frames(1);
    gm.player_nord_info_on();
    const auto* badge = gm.scena.panel_info_player_nord.child(2)->get_component<platform::Image>();
    ASSERT_NE(badge->picture, nullptr);
    EXPECT_EQ(badge->picture->name, "animali/scarafaggio");
    EXPECT_GT(badge->picture->width, 0);
    // Four bytes for each pixel: a picture of 64 by 64 needs 16384. This shows that the pixels
    // were really loaded and not just the name.
    EXPECT_EQ(badge->picture->rgba.size(),
              static_cast<std::size_t>(badge->picture->width * badge->picture->height * 4));
}

TEST_F(MessaggiTest, ChatAndSettingsButtonsOpenTheirPanels) {
    GameManager& gm = tavolo();
    gm.scena.button_msg.get_component<platform::Button>()->click();
    EXPECT_TRUE(gm.scena.chat_panel.active_self());
    // The settings button is looked up by name, while the chat button is reached through its field
    // in gm.scena.
    trova("button_setting")->get_component<platform::Button>()->click();
    EXPECT_TRUE(gm.scena.panelsetting.active_self());
}

}  // namespace
}  // namespace table_test
