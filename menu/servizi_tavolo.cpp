#include "menu/servizi_tavolo.h"

#include <string>

#include "menu/avatar_creator_script.h"
#include "menu/canvas_extensions.h"
#include "menu/network_manager.h"
#include "menu/panelsetting_script.h"
#include "platform/object.h"
#include "platform/settings_store.h"
#include "platform/toggle.h"
#include "table/risorse_tavolo.h"
#include "table/servizi_menu.h"

namespace menu {
namespace {

platform::Toggle* interruttore(const platform::SceneObject& pannello, const char* nome) {
    platform::SceneObject* o = pannello.find_descendant(nome);
    return o != nullptr ? o->get_component<platform::Toggle>() : nullptr;
}

void prepara_pannello_impostazioni(platform::SceneObject& pannello,
                                   platform::SceneObject& controllore) {
    auto& s = pannello.add_component<panelsetting_script>();
    s.autoreorder_Toggle = interruttore(pannello, "autoreorder_Toggle");
    s.music_Toggle = interruttore(pannello, "music_Toggle");
    s.voices_Toggle = interruttore(pannello, "voices_Toggle");
    s.score_Toggle = interruttore(pannello, "score_Toggle");
    s.notification_Toggle = interruttore(pannello, "notification_Toggle");
    s.sfondi_legnosi = carica_risorse_tavolo().sfondi_legnosi;
    s.game_manager_obj = &controllore;
    s.collega_interruttori();
}

}  // namespace

void collega_tavolo() {
    servizi_menu& t = menu_del_tavolo();
    t.array_bot = [] {
        return NetworkManager::instance != nullptr ? NetworkManager::instance->array_bot
                                                   : std::vector<std::string>{};
    };
    t.openscorepanel = [](int pannello) { NetworkManager::openscorepanel = pannello; };
    t.getuserID = []() -> std::optional<std::string> {
        platform::SettingsStore& s = platform::settings();
        if (!s.has_key("playerid_salvato")) return std::nullopt;
        return s.get_string("playerid_salvato");
    };
    t.pannello_impostazioni = &prepara_pannello_impostazioni;
    t.restituisci_avatar_a_caso = &avatar_creator_script::restituisci_avatar_a_caso;
    t.SizeToParent = [](platform::Image& immagine, float margine) {
        return CanvasExtensions::SizeToParent(immagine, margine);
    };
}

}  // namespace menu
