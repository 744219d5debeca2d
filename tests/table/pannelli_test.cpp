// The table's panels and its way out as a player uses them: the leave button
// and its warning, the chat panel against the computer.
#include <gtest/gtest.h>

#include <string>

#include "menu/network_manager.h"
#include "platform/button.h"
#include "platform/input.h"
#include "platform/scene.h"
#include "platform/text.h"
#include "tests/table/messaggi_fixture.h"

namespace table_test {
namespace {

using platform::SceneObject;

class PannelliTest : public MessaggiTest {
  protected:
    void SetUp() override {
        MessaggiTest::SetUp();
        engine.register_scene("menu_scene", [](platform::Scene& s) { s.create("menu"); });
    }
    // A tap in the middle of an object, as a player's.
    void tocca(const SceneObject& o) {
        const auto angoli = o.rect().world_corners();
        engine.input().tap((angoli[0] + angoli[2]) * 0.5f);
        engine.step();
    }
    static std::string testo_di(const SceneObject& o) {
        return o.get_component<platform::Text>()->text();
    }
    bool nel_menu() { return engine.scene().name() == "menu_scene"; }
};

TEST_F(PannelliTest, LeaveButtonQuitsTheMatchWithTheSadFaceAndReturnsToTheMenu) {
    GameManager& gm = tavolo();
    // Locked while the first hand is dealt.
    engine.step_seconds(0.5);
    tocca(gm.scena.abbandona_btn);
    EXPECT_FALSE(gm.scena.panel_warning.active_self());
    engine.step_seconds(4);
    ASSERT_TRUE(GameManager::partita_puo_iniziare);

    NetworkManager::openscorepanel = 0;
    tocca(gm.scena.abbandona_btn);
    ASSERT_TRUE(gm.scena.panel_warning.active_self());
    EXPECT_EQ(testo_di(*gm.scena.panel_warning.child(0)), "You quit the game");
    EXPECT_TRUE(gm.scena.faccia_triste.active_self());
    engine.step_seconds(1.9);
    EXPECT_FALSE(nel_menu());
    engine.step_seconds(0.2);
    EXPECT_TRUE(nel_menu());
    EXPECT_EQ(NetworkManager::openscorepanel, 1);
}

}  // namespace
}  // namespace table_test
