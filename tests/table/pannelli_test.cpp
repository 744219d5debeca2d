// The table's panels and its way out as a player uses them: the leave button
// and its warning, the chat panel against the computer and where it lies.
#include <gtest/gtest.h>

#include <string>

#include "menu/network_manager.h"
#include "platform/button.h"
#include "platform/input.h"
#include "platform/keyboard.h"
#include "platform/scene.h"
#include "platform/text.h"
#include "platform/text_entry.h"
#include "table/chatpanel_script.h"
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
    // The text a player reads: the runs of its markup, a sprite as its tag.
    static std::string testo_mostrato(const SceneObject& o) {
        const platform::Text& t = *o.get_component<platform::Text>();
        if (!t.rich_text) return t.text();
        std::string s;
        for (const platform::TextRun& r : platform::parse_rich_text(t.text()))
            s += r.sprite >= 0 ? "<sprite=" + std::to_string(r.sprite) + ">" : r.text;
        return s;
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

// The chat against the computer: the panel opens empty with the typing in
// its entry; a blank line sends nothing; a line shows, trimmed, in the local
// player's bubble two seconds after the send, which closes the panel; "X"
// closes it too, and Enter sends as the button does.
TEST_F(PannelliTest, ChatAgainstTheComputerShowsTheTrimmedLineInTheLocalBubble) {
    GameManager& gm = tavolo();
    engine.step_seconds(4);
    SceneObject& chat = gm.scena.chat_panel;
    auto* script = chat.get_component<chatpanel_script>();
    ASSERT_NE(script, nullptr);
    platform::TextEntry& entry = *script->inputfield_tmp;
    SceneObject& bolle = gm.scena.fumetto_giocatore_prefab_frame;
    auto bolla = [&]() -> std::string {
        if (bolle.child_count() == 0) return "";
        return testo_mostrato(*bolle.child(bolle.child_count() - 1)->child(0));
    };

    tocca(gm.scena.button_msg);
    ASSERT_TRUE(chat.active_self());
    EXPECT_TRUE(entry.focused());
    engine.keyboard().type("   ");
    engine.step();
    tocca(*chat.find_descendant("btn_invia_messaggio"));
    EXPECT_TRUE(chat.active_self());
    engine.step_seconds(3);
    EXPECT_EQ(bolla(), "");

    engine.keyboard().type("  Ciao a tutti ");
    engine.step();
    tocca(*chat.find_descendant("btn_chiudi_chat"));
    EXPECT_FALSE(chat.active_self());
    tocca(gm.scena.button_msg);
    EXPECT_EQ(entry.text(), "") << "every showing starts empty";
    engine.keyboard().type("  Ciao a tutti ");
    engine.step();
    tocca(*chat.find_descendant("emoji_1"));
    tocca(*chat.find_descendant("btn_invia_messaggio"));
    EXPECT_FALSE(chat.active_self());
    engine.step_seconds(1.9);
    EXPECT_EQ(bolla(), "");
    engine.step_seconds(0.2);
    EXPECT_EQ(bolla(), "Ciao a tutti <sprite=1>");
    const platform::Text& t =
        *bolle.child(bolle.child_count() - 1)->child(0)->get_component<platform::Text>();
    const auto pezzi = platform::parse_rich_text(t.text());
    ASSERT_FALSE(pezzi.empty());
    EXPECT_EQ(pezzi.back().sprite, 1) << "the emoji shows as its picture";

    // Enter sends too.
    tocca(gm.scena.button_msg);
    engine.keyboard().type("Brava");
    engine.keyboard().press(platform::Key::enter);
    engine.step();
    EXPECT_FALSE(chat.active_self());
    engine.step_seconds(2.1);
    EXPECT_EQ(bolla(), "Brava");
}

// An emoji goes in while the entry holds at most 90 characters, the tags'
// own characters counted.
TEST_F(PannelliTest, AnEmojiGoesInUpToNinetyCharacters) {
    GameManager& gm = tavolo();
    auto& script = *gm.scena.chat_panel.get_component<chatpanel_script>();
    gm.write_button_clicked();
    for (const std::size_t lunghezza : {std::size_t{90}, std::size_t{91}}) {
        SCOPED_TRACE(lunghezza);
        script.inputfield_tmp->set_text(std::string(lunghezza - 10, 'a') + "<sprite=3>");
        script.aggiungi_emojoi(5);
        const bool aggiunta = script.inputfield_tmp->text().ends_with("<sprite=5>");
        EXPECT_EQ(aggiunta, lunghezza == 90);
    }
}

// The chat panel lies under the warnings and the score panel: while they
// show, they take the taps and the eye where they cover it.
TEST_F(PannelliTest, TheChatPanelLiesUnderTheWarningsAndTheScorePanel) {
    GameManager& gm = tavolo();
    engine.step_seconds(4);
    gm.write_button_clicked();
    const auto c = gm.scena.chat_panel.rect().world_corners();
    const platform::Vec2 centro = (c[0] + c[2]) * 0.5f;
    for (SceneObject* sopra : {gm.scena.warning_info.object().parent(), &gm.scena.panel_warning,
                               &gm.scena.panel_punteggio}) {
        SCOPED_TRACE(sopra->name());
        sopra->set_active(true);
        const SceneObject* h = platform::Input::hit_test(engine.scene(), centro);
        ASSERT_NE(h, nullptr);
        EXPECT_TRUE(h == sopra || h->is_descendant_of(*sopra)) << h->name();
        sopra->set_active(false);
    }
}

}  // namespace
}  // namespace table_test
