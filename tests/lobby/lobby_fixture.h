#pragma once
// The menu scene headless with the lobby open for the player "p1" (named
// Anna), against the scripted server of server_lobby.h.
#include <string>

#include "lobby/multiplayerPanel_script.h"
#include "lobby/tavolo_script.h"
#include "online/server_gioco.h"
#include "platform/button.h"
#include "platform/dropdown.h"
#include "platform/image.h"
#include "platform/settings_store.h"
#include "platform/text.h"
#include "table/game_manager.h"
#include "tests/lobby/server_lobby.h"
#include "tests/menu/menu_fixture.h"

namespace lobby_test {

using platform::SceneObject;

// A 2-seat table record of the server's list.
inline std::string r2(const std::string& nome, const std::string& s1, const std::string& s2,
                      const std::string& stato = "0", const std::string& obiettivo = "505",
                      const std::string& variante = "1") {
    const std::string n1 = s1 == "sedia1" ? "" : "Nome_" + s1;
    const std::string n2 = s2 == "sedia2" ? "" : "Nome_" + s2;
    const std::string p1 = s1 == "sedia1" ? "" : "120";
    const std::string p2 = s2 == "sedia2" ? "" : "45";
    return "0," + nome + "," + s1 + "," + s2 + "," + n1 + "," + n2 + "," + p1 + "," + p2 + "," +
           stato + ",1700000000," + obiettivo + "," + variante + "#";
}

// A 4-seat table record.
inline std::string r4(const std::string& nome, const std::string s[4],
                      const std::string& stato = "0", const std::string& obiettivo = "505",
                      const std::string& variante = "1") {
    std::string r = "3," + nome;
    for (int k = 0; k < 4; ++k) r += "," + s[k];
    for (int k = 0; k < 4; ++k) r += "," + (s[k].rfind("sedia", 0) == 0 ? "" : "Nome_" + s[k]);
    for (int k = 0; k < 4; ++k) r += "," + std::to_string(10 * (k + 1));
    return r + "," + stato + ",1700000000," + obiettivo + "," + variante + "#";
}

class LobbyTest : public menu_test::MenuTest {
  protected:
    void SetUp() override {
        menu_test::MenuTest::SetUp();
        engine.add_service_tick("http", platform::http::poll);
        platform::settings().set_string("server_path", server.base());
        platform::settings().set_string("PlayerName", "Anna");
        server_gioco::salva_id_giocatore("p1");
        introduzione_vista();
        server.risposta("getallnotifications4.php", "");
        server.risposta("getallnotifications4players.php", "");
        server.risposta("seduta_al_tavolo_notifications4.php", "seated");
        server.risposta("seduta_al_tavolo_notifications4players.php", "seated");
    }

    // The menu, and the lobby shown with its first list drawn.
    multiplayerPanel_script& apri_lobby() {
        carica_menu();
        engine.step_seconds(0.6);
        SceneObject& p = trova("MultiPlayerPanel");
        p.set_active(true);
        engine.step();
        server_lobby::attendi_risposte(engine);
        return *p.get_component<multiplayerPanel_script>();
    }

    // The list of the room in use answers `risposta` from now on, and one
    // refresh has drawn it.
    void lista(const std::string& risposta, bool quattro = false) {
        const std::string script =
            quattro ? "getallnotifications4players.php" : "getallnotifications4.php";
        server.risposta(script, risposta);
        lobby().aggiorna_tavoli();
        server_lobby::attendi_risposte(engine);
    }

    multiplayerPanel_script& lobby() {
        return *trova("MultiPlayerPanel").get_component<multiplayerPanel_script>();
    }
    SceneObject& contenuto() { return *lobby().panel_tavoli_da_gioco_content; }
    SceneObject& tavolo(std::size_t i) { return *contenuto().child(i); }
    // Taps the seat button of seat k (1 to 4) of the i-th table.
    void tocca_sedia(std::size_t i, int k) {
        tavolo(i)
            .child(static_cast<std::size_t>(k - 1))
            ->get_component<platform::Button>()
            ->click();
    }
    static std::string testo(SceneObject& o, std::size_t figlio) {
        return o.child(figlio)->get_component<platform::Text>()->text();
    }
    // Lets game time pass with the transfers moving on.
    void passa(double secondi) {
        const std::int64_t fino = engine.clock().first_frame_at(engine.clock().time() + secondi);
        while (engine.clock().frame() < fino) engine.step();
        server_lobby::attendi_risposte(engine);
    }

    server_lobby server;
};

}  // namespace lobby_test
