// The menu's settings: the first run and the restore of the switches, the
// language, the table backgrounds and the notification warning.
#include <gtest/gtest.h>

#include "assets/plain_backgrounds.h"
#include "platform/audio.h"
#include "platform/dropdown.h"
#include "platform/image.h"
#include "platform/localisation.h"
#include "platform/push.h"
#include "platform/text.h"
#include "platform/toggle.h"
#include "table/game_manager.h"
#include "tests/menu/menu_fixture.h"

namespace menu_test {
namespace {

// Holds the common start for these tests. Whatever a test wants restored has to be in the settings
// before `menu_pronto` is called, because the menu has read them by the time it returns.
class Impostazioni : public MenuTest {
  protected:
    // The menu as the player finds it half a second after it started.
    NetworkManager& menu_pronto() {
        introduzione_vista();
        NetworkManager& m = carica_menu();
        // 0.6 s passes the half second after which the switches are restored.
        engine.step_seconds(0.6);
        return m;
    }
};

// The introduction is left unseen on purpose, so its key can be checked as absent too. Switches
// that were never stored come up on, and turning them on at start must not write them: a stored
// value then means that the player made a choice.
TEST_F(Impostazioni, FirstStartTurnsTheMatchSettingsOnAndStoresOnlyTheBackground) {
    NetworkManager& m = carica_menu();
    engine.step_seconds(0.6);
    EXPECT_TRUE(m.autoreorder_Toggle->is_on());
    EXPECT_TRUE(m.score_Toggle->is_on());
    EXPECT_TRUE(m.voices_Toggle->is_on());
    EXPECT_TRUE(m.music_Toggle->is_on());
    EXPECT_TRUE(m.notification_Toggle->is_on());
    EXPECT_TRUE(GameManager::autoreorder);
    EXPECT_TRUE(GameManager::UseHScore);
    EXPECT_TRUE(GameManager::UseVoices);
    EXPECT_TRUE(m.audio->is_playing());
    EXPECT_FALSE(m.audio->muted());
    EXPECT_EQ(platform::settings().get_int("sfondo_lastSelected", -1), 0);
    for (const char* k : {"ToggleValueNotification", "ToggleValueautoreorder", "ToggleValueMusic",
                          "ToggleValueVoices", "ToggleValueScore", "acceptedRules",
                          "anteprima_gia_vista", "playerid_salvato"})
        EXPECT_FALSE(platform::settings().has_key(k)) << k;
}

// Restoring has to do more than move the switches: the checks look at the music, the match
// settings and the pushes behind them. Music that is off still plays, but muted, so turning it on
// has only to lift the mute.
TEST_F(Impostazioni, StoredSwitchesAreRestoredThroughTheirHandlers) {
    platform::settings().set_int("ToggleValueMusic", 0);
    platform::settings().set_int("ToggleValueautoreorder", 0);
    platform::settings().set_int("ToggleValueVoices", 0);
    platform::settings().set_int("ToggleValueScore", 5);  // any value but 0 is on
    platform::settings().set_int("ToggleValueNotification", 0);
    NetworkManager& m = menu_pronto();
    EXPECT_FALSE(m.music_Toggle->is_on());
    EXPECT_TRUE(m.audio->is_playing());
    EXPECT_TRUE(m.audio->muted());
    EXPECT_FALSE(m.autoreorder_Toggle->is_on());
    EXPECT_FALSE(GameManager::autoreorder);
    // Still 0: the restore does not write its own default over the stored choice.
    EXPECT_EQ(platform::settings().get_int("ToggleValueautoreorder", -1), 0);
    EXPECT_FALSE(GameManager::UseVoices);
    EXPECT_TRUE(m.score_Toggle->is_on());
    EXPECT_TRUE(GameManager::UseHScore);
    EXPECT_FALSE(m.notification_Toggle->is_on());
    EXPECT_FALSE(platform::push::push_enabled());

    // A tap on a switch's row flips it and keeps the choice.
    tocca("impostazioni_btn");
    // The settings panel is opened first, since the tap has to land on a row that is showing.
    tocca("music_Toggle");
    EXPECT_TRUE(m.music_Toggle->is_on());
    EXPECT_FALSE(m.audio->muted());
    EXPECT_EQ(platform::settings().get_int("ToggleValueMusic", -1), 1);
}

TEST_F(Impostazioni, TheMenusSwitchesReachTheNextMatchAtOnce) {
    NetworkManager& m = menu_pronto();
    m.score_Toggle->set_on(false);
    m.autoreorder_Toggle->set_on(false);
    m.voices_Toggle->set_on(false);
    // Flipping the score switch leaves the match's value as it was at the menu's start;
    // `singlePlayer` brings it up to date. The checks after that call come without an engine step,
    // so the values are in place when it returns.
    EXPECT_TRUE(GameManager::UseHScore);
    m.singlePlayer("");
    EXPECT_FALSE(GameManager::UseHScore);
    EXPECT_FALSE(GameManager::autoreorder);
    EXPECT_FALSE(GameManager::UseVoices);
}

// Positions in the list are 0 Italian, 1 Portuguese, 2 Spanish and 3 English. In the first case
// the stored Spanish beats an English system; French is not on offer and falls back to Italian, as
// does a system without a locale.
TEST_F(Impostazioni, TheLanguageIsTheStoredOneElseTheSystemsElseItalian) {
    struct Caso {
        const char* memorizzata;  // null: none stored
        const char* sistema;
        int posizione;
        platform::Language lingua;
    };
    const Caso casi[] = {
        {"Spanish", "en_GB.UTF-8", 2, platform::Language::spanish},
        {nullptr, "pt_BR.UTF-8", 1, platform::Language::portuguese},
        {nullptr, "en_US.UTF-8", 3, platform::Language::english},
        {nullptr, "fr_FR.UTF-8", 0, platform::Language::italian},
        {nullptr, nullptr, 0, platform::Language::italian},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.sistema != nullptr ? c.sistema : "(no locale)");
        // Run again for each case, as the Spanish stored by the first would otherwise win over the
        // system language in those after it.
        SetUp();
        if (c.sistema != nullptr) setenv("LANG", c.sistema, 1);
        // Stored before the menu starts, which is when the list takes its position.
        if (c.memorizzata != nullptr) platform::localisation().set_language_by_name(c.memorizzata);
        NetworkManager& m = menu_pronto();
        EXPECT_EQ(m.drop_language->value(), c.posizione);
        EXPECT_EQ(platform::localisation().language(), c.lingua);
    }
}

TEST_F(Impostazioni, ChoosingALanguageChangesTheMenusTextsAndIsKept) {
    platform::localisation().set_language_by_name("Italian");
    introduzione_vista();
    NetworkManager& m = carica_menu();
    // From the first frame every label shows its phrase.
    const platform::Text& gioca =
        *trova("Single_player_btn").find_child("Text")->get_component<platform::Text>();
    EXPECT_EQ(gioca.text(), "Gioca contro il computer");
    // Lets the delayed restore finish first, so that it cannot come after the choice made below.
    engine.step_seconds(0.6);
    // Position 3 is English. `gioca` is the same label as before: its text changes in place, with
    // no reload and no engine step.
    m.drop_language->set_value(3);
    EXPECT_EQ(platform::localisation().language(), platform::Language::english);
    EXPECT_EQ(gioca.text(), "Play against the computer");
    EXPECT_EQ(platform::localisation().stored_language_name(), "English");
}

// There are fifteen backgrounds, 0 to 14. The first four are plain colours shown without a
// picture; from 4 on, the picture is `sfondi_legnosi` at the index less 4, so 14 shows the
// eleventh wood. The arrows wrap at both ends, and each tap stores the new index at once.
TEST_F(Impostazioni, BackgroundArrowsWrapAndPreviewColoursAndWood) {
    NetworkManager& m = menu_pronto();
    const platform::Image& anteprima = *m.anteprima_sfondo;
    struct Caso {
        int da;
        const char* freccia;
        int a;
    };
    for (const Caso c : {Caso{14, "select_right_sfondo", 0}, Caso{0, "select_left_sfondo", 14},
                         Caso{3, "select_right_sfondo", 4}, Caso{5, "select_left_sfondo", 4},
                         Caso{1, "select_right_sfondo", 2}}) {
        SCOPED_TRACE(std::to_string(c.da) + " " + c.freccia);
        NetworkManager::sfondo_index = c.da;
        // Opened directly, without the way through the settings, so that the arrow can be tapped.
        m.panelsetting->set_active(true);
        tocca(c.freccia);
        EXPECT_EQ(NetworkManager::sfondo_index, c.a);
        EXPECT_EQ(platform::settings().get_int("sfondo_lastSelected", -1), c.a);
        if (c.a <= 3) {
            EXPECT_EQ(anteprima.picture, nullptr);
            EXPECT_FLOAT_EQ(anteprima.color.r,
                            assets::plain_background_colours[static_cast<std::size_t>(c.a)].r);
        } else {
            EXPECT_EQ(anteprima.picture, m.sfondi_legnosi[static_cast<std::size_t>(c.a - 4)]);
            // The preview is one image for both kinds: a wood needs full colour again, or the tint
            // of a plain background would stay on it.
            EXPECT_FLOAT_EQ(anteprima.color.r, 1);
        }
    }
    // "OK" closes the panel.
    tocca("chiudi_panelsetting");
    EXPECT_FALSE(m.panelsetting->active_self());

    // The next start shows the stored choice; an index out of range previews
    // nothing and stays stored.
    platform::settings().set_int("sfondo_lastSelected", 9);
    NetworkManager& m2 = carica_menu();
    engine.step();
    // Stored 9 less the four plain colours gives wood 5.
    EXPECT_EQ(m2.anteprima_sfondo->picture, m2.sfondi_legnosi[5]);
    m2.set_sfondo(20);
    EXPECT_EQ(m2.anteprima_sfondo->picture, m2.sfondi_legnosi[5]);
    EXPECT_EQ(platform::settings().get_int("sfondo_lastSelected", -1), 20);
}

// The warning comes with a short delay after the profile is opened: not yet at 0.05 s, but there
// by 0.15 s. Declining stores 0 and turns off both the switch and the pushes, so that the three
// agree.
TEST_F(Impostazioni, DecliningTheWarningTurnsThePushesOffAndItNeverReturns) {
    NetworkManager& m = menu_pronto();
    ASSERT_TRUE(platform::push::push_enabled());
    tocca("profilo_btn");
    engine.step_seconds(0.05);
    EXPECT_FALSE(m.warning_notifications->active_self());
    engine.step_seconds(0.1);
    ASSERT_TRUE(m.warning_notifications->active_self());

    tocca("rifiuta_notifiche");
    EXPECT_FALSE(m.warning_notifications->active_self());
    EXPECT_EQ(platform::settings().get_int("ToggleValueNotification", -1), 0);
    EXPECT_FALSE(platform::push::push_enabled());
    EXPECT_FALSE(m.notification_Toggle->is_on());

    // The name panel is closed so that the profile can be opened a second time. The 0.3 s then
    // allow twice the time in which the warning came up before.
    m.NamePlayerPanel->set_active(false);
    tocca("profilo_btn");
    engine.step_seconds(0.3);
    EXPECT_FALSE(m.warning_notifications->active_self());
}

// Allowing must end in the same state whichever way the switch stood. With the switch already on,
// setting it on again is no change, so the pushes must not depend on the switch changing.
TEST_F(Impostazioni, AllowingTheWarningTurnsThePushesOnAndItNeverReturns) {
    for (const bool interruttore_acceso : {true, false}) {
        SCOPED_TRACE(interruttore_acceso ? "switch on" : "switch off");
        SetUp();
        NetworkManager& m = menu_pronto();
        m.notification_Toggle->set_on_silently(interruttore_acceso);
        // Turned off after the switch is set, which gives the first case a switch that says on
        // while the pushes are off.
        platform::push::set_push_enabled(false);
        m.privacy_control_notification_permission();
        engine.step_seconds(0.2);
        ASSERT_TRUE(m.warning_notifications->active_self());

        tocca("consenti_notifiche");
        EXPECT_FALSE(m.warning_notifications->active_self());
        // The consent is kept as the text "1", not as a number, so it has to be read with
        // `get_string`.
        EXPECT_EQ(platform::settings().get_string("acceptedRules"), "1");
        EXPECT_EQ(platform::settings().get_int("ToggleValueNotification", -1), 1);
        EXPECT_TRUE(platform::push::push_enabled());
        EXPECT_TRUE(m.notification_Toggle->is_on());

        // Asked again with the same 0.2 s that were enough for the warning before; the stored
        // consent now keeps it away.
        m.privacy_control_notification_permission();
        engine.step_seconds(0.2);
        EXPECT_FALSE(m.warning_notifications->active_self());
    }
}

}  // namespace
}  // namespace menu_test
