#pragma once
// A headless engine with the menu and the table scenes registered, fresh
// process state, a data folder of the test's own and no server address or
// language from the environment.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "menu/network_manager.h"
#include "menu/scena_menu.h"
#include "platform/engine.h"
#include "platform/log.h"
#include "platform/object.h"
#include "platform/reset.h"
#include "platform/services_for_tests.h"
#include "platform/settings_store.h"
#include "table/level1_scene.h"

namespace menu_test {

using platform::SceneObject;
using platform::Vec2;

class MenuTest : public ::testing::Test {
  protected:
    void SetUp() override {
        platform::reset_process_state();
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        platform::reset_services_for_tests(std::string(info->test_suite_name()) + "." +
                                           info->name());
        platform::log::set_echo(false);
        for (const char* v : {"BURRACO_SERVER_BASE", "LC_ALL", "LC_MESSAGES", "LANG"}) unsetenv(v);
        level1::registra_scena(engine);
        menu::registra_scena(engine);
        engine.set_screen_size({1080, 1920});
    }

    // The introduction seen, so the main menu shows at the start.
    static void introduzione_vista() { platform::settings().set_int("anteprima_gia_vista", 1); }

    // Loads the menu (between frames: at once) and answers its manager.
    NetworkManager& carica_menu() {
        engine.load_scene(menu::nome_scena);
        EXPECT_NE(NetworkManager::instance, nullptr);
        return *NetworkManager::instance;
    }

    SceneObject& trova(std::string_view nome) {
        SceneObject* o = engine.scene().find(nome, /*include_inactive=*/true);
        EXPECT_NE(o, nullptr) << nome;
        return *o;
    }

    // A tap in the middle of the object, as a player's.
    void tocca(std::string_view nome) {
        engine.input().tap(trova(nome).rect().world_position());
        engine.step();
    }

    platform::Engine engine;
};

}  // namespace menu_test
