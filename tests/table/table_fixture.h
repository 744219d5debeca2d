#pragma once
// A headless engine with the table scene registered, fresh process state and
// a data folder of the test's own.
#include <gtest/gtest.h>

#include "menu/servizi_tavolo.h"
#include "platform/engine.h"
#include "platform/headless_backend.h"
#include "platform/image.h"
#include "platform/localisation.h"
#include "platform/log.h"
#include "platform/reset.h"
#include "platform/services_for_tests.h"
#include "platform/text.h"
#include "table/game_manager.h"
#include "table/level1_scene.h"

namespace table_test {

class TableTest : public ::testing::Test {
  protected:
    TableTest() = default;
    // A clock of `passo` seconds a frame, as on a device that stalls.
    explicit TableTest(double passo) : engine(nullptr, passo) {}

    void SetUp() override {
        platform::reset_process_state();
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        platform::reset_services_for_tests(std::string(info->test_suite_name()) + "." +
                                           info->name());
        platform::log::set_echo(false);
        // The table as the app runs it, with the menu's services in place.
        menu::collega_tavolo();
        level1::registra_scena(engine);
    }

    // Loads the table (between frames: at once) and returns its controller.
    GameManager& carica(platform::Vec2 schermo = {1080, 1920}, int giocatori = 2) {
        GameManager::numero_di_giocatori_totali = giocatori;
        engine.set_screen_size(schermo);
        engine.load_scene("level1");
        platform::SceneObject* o = engine.scene().find_with_tag("GameController");
        EXPECT_NE(o, nullptr);
        return *o->get_component<GameManager>();
    }

    platform::SceneObject* trova(std::string_view nome) {
        return engine.scene().find(nome, /*include_inactive=*/true);
    }

    platform::RecordingAudioOutput& audio() {
        return static_cast<platform::HeadlessBackend&>(engine.backend()).audio();
    }

    platform::Engine engine;
};

}  // namespace table_test
