// The menu's advertising: the banner asked for 3 s after each menu start,
// its height rule, the panels fitted under it, a banner that finishes
// loading during a match, and the one ad initialiser of the process.
#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <utility>
#include <vector>

#include "menu/pubblicita.h"
#include "menu_fixture.h"
#include "platform/ads.h"
#include "platform/headless_backend.h"
#include "platform/log.h"

namespace menu_test {
namespace {

// The tests step a headless engine through simulated time, so the waits for a banner cost no real
// seconds. The screen density is set before the menu loads, then the clock is moved past the
// request and the load, and the outcome is read from the log, from platform::ads and from the
// corners of the menu's panels. The ad state and the log belong to the process, not to an engine.
class Pubblicita : public MenuTest {
  protected:
    // The cast is to a reference, so a backend of another type throws std::bad_cast here instead
    // of giving a null pointer.
    void con_punti_per_pollice(float dpi) {
        dynamic_cast<platform::HeadlessBackend&>(engine.backend()).set_dots_per_inch(dpi);
    }
    NetworkManager& menu(float dpi) {
        con_punti_per_pollice(dpi);
        introduzione_vista();
        return carica_menu();
    }
    // Takes the manager as an argument because the first test builds its own engine and menu. The
    // order is fixed, so index i names the same panel in two separate calls.
    static std::vector<SceneObject*> sedici(const NetworkManager& m) {
        return {
            m.MainMenupanel,   m.scorepanel,        m.MultiPlayerPanel,   m.HSpanel,
            m.NamePlayerPanel, m.FindFriendPanel,   m.FindFriend_4_Panel, m.NotificationPanel,
            m.panelsetting,    m.panelrules,        m.confirmplay_panel,  m.Message_panel,
            m.Chat_panel,      m.Lista_amici_panel, m.Privacy_panel,      m.warning_notifications};
    }
    // The corners of an object's rect in its parent (the full-screen root),
    // lower-left and upper-right, as its layout places them: panels shown
    // and hidden by their scale are fitted all the same.
    static std::pair<Vec2, Vec2> bordi(const SceneObject& o) {
        const platform::Rect r = o.rect().local_rect();
        // Subtracting the parent's lower-left corner puts the origin there: a panel that fills a
        // 1080x1920 root has its upper edge at y 1920.
        const Vec2 p = o.rect().local_position() - o.parent()->rect().local_rect().min;
        return {p + r.min, p + r.max};
    }
};

TEST_F(Pubblicita, TheBannerAfterThreeSecondsIsDpiOver160TimesFiftyAndThePanelsFitUnderIt) {
    struct Caso {
        float dpi;
        float altezza;  // 0: no banner height, nothing fitted
    };
    // The heights are 160 / 160 * 50 = 50 and 320 / 160 * 50 = 100; a density of 0 gives 0.
    for (const Caso c : {Caso{160, 50}, Caso{320, 100}, Caso{0, 0}}) {
        SCOPED_TRACE(c.dpi);
        // Each case needs a fresh process state: the check below that no banner event is logged
        // yet would fail on the event of the case before.
        platform::reset_process_state();
        introduzione_vista();
        auto schermo = std::make_unique<platform::HeadlessBackend>(Vec2{1080, 1920});
        schermo->set_dots_per_inch(c.dpi);
        platform::Engine e(std::move(schermo));
        level1::registra_scena(e);
        menu::registra_scena(e);
        e.load_scene(menu::nome_scena);
        NetworkManager& m = *NetworkManager::instance;
        std::vector<std::pair<Vec2, Vec2>> prima;
        for (SceneObject* p : sedici(m)) {
            ASSERT_NE(p, nullptr);
            prima.push_back(bordi(*p));
        }
        // Three seconds only bring the request. The load then takes load_seconds more, and the
        // extra 0.05 s leaves room for the frame in which it ends.
        e.step_seconds(3);
        EXPECT_FALSE(platform::log::contains("BannerAdLoadedEvent"));
        e.step_seconds(platform::ads::load_seconds + 0.05);
        std::ostringstream riga;
        riga << "BannerAdLoadedEvent ok height: " << c.altezza;
        EXPECT_TRUE(platform::log::contains(riga.str()));
        EXPECT_TRUE(platform::ads::banner_shown());
        EXPECT_FLOAT_EQ(platform::ads::banner_height(), c.altezza);
        const std::vector<SceneObject*> pannelli = sedici(m);
        for (std::size_t i = 0; i < pannelli.size(); ++i) {
            SCOPED_TRACE(pannelli[i]->name());
            const auto [basso, alto] = bordi(*pannelli[i]);
            // Only the upper edge comes down: at 320 dpi an edge at 1920 ends at 1820, while the
            // other three sides stay where they were.
            EXPECT_NEAR(alto.y, prima[i].second.y - c.altezza, 0.01);
            EXPECT_NEAR(alto.x, prima[i].second.x, 0.01);
            EXPECT_NEAR(basso.x, prima[i].first.x, 0.01);
            EXPECT_NEAR(basso.y, prima[i].first.y, 0.01);
        }
    }
}

TEST_F(Pubblicita, TheFitSetsOneEdgeAndMovesNothingForNoHeightOrAnotherSide) {
    // With a density of 0 the menu's own banner has no height, so only the calls below can move an
    // edge.
    NetworkManager& m = menu(0);
    SceneObject& p = *m.panelrules;
    const auto prima = bordi(p);

    m.adatta_al_banner(80, 0);
    m.adatta_al_banner(80, 0);  // set, not added
    EXPECT_NEAR(bordi(p).first.y, prima.first.y + 80, 0.01);
    EXPECT_NEAR(bordi(p).second.y, prima.second.y, 0.01);
    // The second argument picks the edge, 0 the lower and 1 the upper. Fitting the upper one keeps
    // the 80 already set below.
    m.adatta_al_banner(80, 1);
    EXPECT_NEAR(bordi(p).second.y, prima.second.y - 80, 0.01);
    EXPECT_NEAR(bordi(p).first.y, prima.first.y + 80, 0.01);

    const auto dopo = bordi(p);
    m.adatta_al_banner(0, 1);
    m.adatta_al_banner(50, 2);
    // Compared exactly, without a tolerance: a height of 0 or a side other than 0 and 1 must leave
    // the corners untouched, though both calls are logged.
    EXPECT_EQ(bordi(p), dopo);
    EXPECT_TRUE(platform::log::contains("banner fit: height 0, top 1"));
    EXPECT_TRUE(platform::log::contains("banner fit: height 50, top 2"));
}

TEST_F(Pubblicita, ABannerStillLoadingWhenAMatchStartsIsNotDrawnOverTheTable) {
    NetworkManager& m = menu(320);
    engine.step_seconds(3.1);  // asked for, still loading
    m.singlePlayer("");
    engine.step();
    ASSERT_EQ(engine.scene().name(), "level1");
    EXPECT_TRUE(platform::log::contains("Banner hide"));
    // Long enough for the load to end during the match. The banner is then loaded but must stay
    // hidden, because the hide came first.
    engine.step_seconds(2);
    EXPECT_TRUE(platform::log::contains("ads: banner loaded"));
    EXPECT_FALSE(platform::ads::banner_shown());

    // Back in the menu it is asked for again and shown.
    carica_menu();
    engine.step_seconds(3 + platform::ads::load_seconds + 0.05);
    EXPECT_TRUE(platform::ads::banner_shown());
    EXPECT_NEAR(bordi(*NetworkManager::instance->MainMenupanel).second.y, 1920 - 100, 0.01);
}

TEST_F(Pubblicita, TheServiceIsInitialisedOnceWithItsKeyAndThePauseReachesIt) {
    // Set before the first menu load, since the service is initialised once and later loads cannot
    // give it another key.
    setenv("BURRACO_ADS_APP_KEY", "1a2b3c4d", 1);
    menu(0);
    carica_menu();
    engine.step();
    carica_menu();
    engine.step();
    unsetenv("BURRACO_ADS_APP_KEY");
    EXPECT_EQ(platform::ads::initializations(), 1);
    EXPECT_TRUE(platform::log::contains("application key of 8 characters"));
    // Three menu loads have run by now, and one initialiser must be left in the scene.
    EXPECT_EQ(engine.scene().find_components<inizializza_pubblicita>(true).size(), 1u);

    engine.set_paused(true);
    EXPECT_TRUE(platform::ads::paused());
    engine.set_paused(false);
    EXPECT_FALSE(platform::ads::paused());
}

}  // namespace
}  // namespace menu_test
