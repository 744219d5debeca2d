/*
 * Opens the profile panel from the main menu and gives tests its form, its warning text and the
 * stored settings. Settings and language must be in place before apri_profilo, which loads the
 * menu and fills the panel as it shows.
 */
#pragma once
// The menu with its profile panel open.
#include <string>

#include "menu/nameplayerpanel_script.h"
#include "platform/button.h"
#include "platform/image.h"
#include "platform/dropdown.h"
#include "platform/http.h"
#include "platform/text.h"
#include "platform/text_entry.h"
#include "tests/menu/menu_fixture.h"

namespace menu_test {

class ProfiloTest : public MenuTest {
  protected:
    // Loads the menu and shows the profile as its button does.
    nameplayerpanel_script& apri_profilo() {
        // Polled as a service of the engine, so requests advance while a test steps frames.
        engine.add_service_tick("http", [] { platform::http::poll(); });
        introduzione_vista();
        carica_menu();
        engine.step();
        trova("profilo_btn").get_component<platform::Button>()->click();
        engine.step_frames(3);
        return pannello();
    }
    nameplayerpanel_script& pannello() {
        return *trova("NamePlayerPanel").get_component<nameplayerpanel_script>();
    }
    void conferma() { pannello().continue_btn->click(); }
    std::string testo_warning() {
        return pannello().warning->child(0)->get_component<platform::Text>()->text();
    }
    // Gives the index that set_value takes, or -1 when no option has exactly this text, leading
    // blank included.
    static int posizione(const platform::Dropdown& d, const std::string& testo) {
        const auto& o = d.options();
        for (std::size_t i = 0; i < o.size(); ++i)
            if (o[i] == testo) return static_cast<int>(i);
        return -1;
    }
    // The marker tells a missing key from one stored as an empty string.
    static std::string salvato(const char* chiave) {
        return platform::settings().has_key(chiave) ? platform::settings().get_string(chiave)
                                                    : "<absent>";
    }
};

}  // namespace menu_test
