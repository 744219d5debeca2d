// The "menu_scene" scene: the manager's object first (kept inactive while the
// tree is built), then the background, the main menu, the introduction and
// the panels, and last the manager's references and bindings.
#include "menu/scena_menu.h"

#include <cstdlib>
#include <functional>

#include "lobby/confirm_play_script.h"
#include "lobby/content_findfriends_script.h"
#include "lobby/inviti_inviati.h"
#include "lobby/multiplayerPanel_script.h"
#include "lobby/scena_inviti.h"
#include "lobby/scena_lobby.h"
#include "lobby/scena_social.h"
#include "menu/nameplayerpanel_script.h"
#include "menu/network_manager.h"
#include "menu/pannello_impostazioni.h"
#include "menu/pannello_regole.h"
#include "menu/risorse_menu.h"
#include "menu/scena_menu_parti.h"
#include "menu/servizi_piattaforma.h"
#include "menu/servizio_push.h"
#include "platform/audio.h"
#include "platform/button.h"
#include "platform/localisation.h"
#include "platform/settings_store.h"
#include "table/risorse_tavolo.h"

namespace menu {
namespace {

using ui::TextAlign;

// Used when neither the environment nor the stored settings give a non-empty address.
constexpr const char* server_predefinito = "http://127.0.0.1:8080";

// `o` must already carry a Button, since the result of the lookup is used directly. The listener
// is added to those the button has, not put in their place.
void al_tocco(SceneObject& o, std::function<void()> fn) {
    o.get_component<platform::Button>()->add_listener(std::move(fn));
}

// Where the main menu's round buttons sit: four columns, two rows.
void posto_in_griglia(SceneObject& o, int colonna, int riga) {
    // Each cell is a little smaller than its step, which leaves the gaps: 0.22 in a step of 0.24
    // across in the `v` layout, 0.1125 in 0.1225 in the `o` one. Rows count downwards while y
    // grows upwards, hence the minus. Column 3, row 1 starts at (0.75, 0.2) and ends at (0.97,
    // 0.33) in `v`, and runs from (0.8625, 0.22) to (0.975, 0.5) in `o`.
    const float cv = static_cast<float>(colonna), rv = static_cast<float>(riga);
    const Vec2 min_v{0.03f + 0.24f * cv, 0.345f - 0.145f * rv};
    const Vec2 min_o{0.495f + 0.1225f * cv, 0.55f - 0.33f * rv};
    adatta(o, min_v, {min_v.x + 0.22f, min_v.y + 0.13f}, min_o,
           {min_o.x + 0.1125f, min_o.y + 0.28f});
}

}  // namespace

std::string percorso_server() {
    std::string base;
    if (const char* env = std::getenv("BURRACO_SERVER_BASE"); env != nullptr && *env != '\0') {
        // An empty variable counts as unset and lets the stored setting through.
        base = env;
    } else if (platform::settings().has_key("server_path")) {
        base = platform::settings().get_string("server_path");
    }
    // Catches a stored setting that exists but is empty.
    if (base.empty()) base = server_predefinito;
    while (!base.empty() && base.back() == '/') base.pop_back();
    return base;
}

// Builds the menu's objects without binding any button; costruisci_scena finds the buttons by the
// names given here, so a name changed here must change there too. The full-size anchors passed at
// creation are placeholders, replaced by adatta or posto_in_griglia with one rectangle for each
// layout. The result holds references into the scene tree, not copies.
menu_principale costruisci_menu_principale(SceneObject& root) {
    const risorse_menu& r = carica_risorse_menu();
    SceneObject& m = ui::riquadro(root, "MainMenupanel", {0, 0}, {1, 1});

    SceneObject& logo = ui::figura(m, "logo", {0, 0}, {1, 1}, r.immagine("logo")).object();
    // The logo is only a picture, so it must not catch touches.
    logo.get_component<platform::Image>()->raycast_target = false;
    adatta(logo, {0.06f, 0.73f}, {0.94f, 0.96f}, {0.03f, 0.56f}, {0.45f, 0.96f});

    SceneObject& gioca = ui::pulsante(m, "Single_player_btn", {0, 0}, {1, 1}, "menu_gioca", true);
    adatta(gioca, {0.08f, 0.6f}, {0.92f, 0.685f}, {0.03f, 0.39f}, {0.46f, 0.52f});
    SceneObject& online = ui::pulsante(m, "online_btn", {0, 0}, {1, 1}, "menu_online", false);
    adatta(online, {0.08f, 0.505f}, {0.92f, 0.59f}, {0.03f, 0.245f}, {0.46f, 0.375f});

    // The object's name, the icon's name in the resources and the key of the phrase; the bottom
    // row uses the same type.
    struct Voce {
        const char* nome;
        const char* icona;
        const char* chiave;
    };
    const Voce voci[] = {
        {"profilo_btn", "profilo", "menu_profilo"},
        {"sfide_btn", "sfide", "menu_sfide"},
        {"amici_btn", "amici", "menu_amici"},
        {"messaggi_btn", "messaggi", "menu_messaggi"},
        {"punteggi_btn", "punteggi", "menu_punteggi"},
        {"record_btn", "record", "menu_record"},
        {"regole_btn", "regole", "menu_regole"},
        {"impostazioni_btn", "impostazioni", "menu_impostazioni"},
    };
    SceneObject* sfide = nullptr;
    // The count must match the entries of `voci`. They fill the grid row by row: i = 5, the record
    // button, goes to column 1 of row 1.
    for (int i = 0; i < 8; ++i) {
        SceneObject& b =
            ui::pulsante_icona(m, voci[i].nome, {0, 0}, {1, 1}, voci[i].icona, voci[i].chiave);
        posto_in_griglia(b, i % 4, i / 4);
        // Remembers the challenges' button, second in the list, as the badge's parent. Reordering
        // `voci` means changing this index, or the badge lands on another icon.
        if (i == 1) sfide = &b;
    }

    // The count of pending invitations on the challenges' icon.
    SceneObject& badge = ui::figura(*sfide, "notifications_badge", {0.62f, 0.72f}, {0.92f, 1.02f},
                                    r.immagine("badge"))
                             .object();
    // The badge covers a corner of the button; with touches off, a tap there is left to the button
    // beneath.
    badge.get_component<platform::Image>()->raycast_target = false;
    platform::Text& numero = ui::testo(badge, "notifications_number_text", {0, 0}, {1, 1}, "0", 30);
    numero.bold = true;
    // Hidden from the start, so the initial "0" does not show. The manager receives both the badge
    // and its number from costruisci_scena.
    badge.set_active(false);

    // The bottom row: privacy, the store page, sharing, leave.
    const Voce in_basso[] = {
        {"privacy_btn", "privacy", "menu_privacy"},
        {"rate_me", "valuta", "menu_valuta"},
        {"shareme", "condividi", "menu_condividi"},
        {"esci_btn", "esci", "menu_esci"},
    };
    for (int i = 0; i < 4; ++i) {
        SceneObject& b = ui::pulsante_icona(m, in_basso[i].nome, {0, 0}, {1, 1}, in_basso[i].icona,
                                            in_basso[i].chiave, 26);
        // The step is wider than the button in both layouts: i = 3 spans 0.755 to 0.945 in `v` and
        // 0.36 to 0.45 in `o`.
        const float xv = 0.05f + 0.235f * static_cast<float>(i);
        const float xo = 0.03f + 0.11f * static_cast<float>(i);
        adatta(b, {xv, 0.055f}, {xv + 0.19f, 0.17f}, {xo, 0.03f}, {xo + 0.09f, 0.21f});
    }

    // Created empty; the manager gets this text through `nm.version`.
    platform::Text& versione =
        ui::testo(m, "version", {0, 0}, {1, 1}, "", 24, TextAlign::middle_center, {1, 1, 1, 0.6f});
    adatta(versione.object(), {0.3f, 0.005f}, {0.7f, 0.035f}, {0.75f, 0.005f}, {0.99f, 0.05f});
    return {m, badge, numero, versione};
}

// Builds the whole tree first and connects it afterwards, because the panels refer to one another
// and to the manager. The listeners outlive this function: what they capture by reference are
// names for scene objects, not locals, while local pointers such as `principale`, `p` and
// `ricerca` are captured by value. A new listener must keep to this, or it would read a dead stack
// variable.
void costruisci_scena(platform::Scene& scene) {
    const risorse_menu& r = carica_risorse_menu();
    SceneObject& root = scene.root();
    // The labels read their phrases as they are built.
    NetworkManager::registra_frasi_menu(platform::localisation());
    prepara_servizi_piattaforma(platform::localisation());

    // Inactive until every reference is set, last.
    SceneObject& oggetto = scene.create("NetworkManager");
    oggetto.set_active(false);
    NetworkManager& nm = oggetto.add_component<NetworkManager>();
    auto& musica = oggetto.add_component<platform::AudioSource>();
    musica.clip = r.musica;
    musica.loop = true;
    auto& push = oggetto.add_component<servizio_push>();
    // An empty variable is treated like a missing one, and both give the fallback id.
    const char* app_id = std::getenv("BURRACO_PUSH_APP_ID");
    push.app_id = app_id != nullptr && *app_id != '\0' ? app_id : "burraco-desktop";

    SceneObject& fondo = ui::riquadro(root, "background1", {0, 0}, {1, 1});
    nm.background1 = &fondo.add_component<platform::Image>();
    nm.background1->raycast_target = false;
    nm.background1_portr = r.immagine("sfondo_verticale");
    nm.background1_land = r.immagine("sfondo_orizzontale");
    // With no upright picture the background gets a plain dark green instead. The test looks at
    // that picture alone, not at the other one.
    if (nm.background1_portr == nullptr) nm.background1->color = {0.05f, 0.35f, 0.18f, 1};

    const menu_principale mp = costruisci_menu_principale(root);
    mp.pannello.add_component<mainmenupanel_script>();
    SceneObject& presentazione = costruisci_presentazione(root);

    // The lobby comes before the profile and the invitation notice, whose builders take it as an
    // argument; the record panel precedes the score panel for the same reason.
    multiplayerPanel_script& lp = lobby::costruisci_lobby(root);
    SceneObject& lobby = lp.object();

    SceneObject& profilo = costruisci_profilo(root, lobby);
    const lobby::pannello_inviti pannello_inviti = lobby::costruisci_inviti(root);
    SceneObject& inviti = pannello_inviti.pannello;
    SceneObject& righe_inviate = pannello_inviti.inviati.object();
    SceneObject& record = social::costruisci_record(root);
    SceneObject& punteggi = social::costruisci_punteggi(root, record);
    // The high scores lie over the score panel, which opens them.
    record.set_as_last_sibling();
    const social::pannelli_amici pa = social::costruisci_amici(root);
    SceneObject& amici = pa.lista_amici;
    SceneObject& cerca = pa.cerca;
    SceneObject& cerca4 = pa.cerca_4;
    // Tagged "confirmplayer": the friend rows find the confirmation by it.
    confirm_play_script& cp = lobby::costruisci_conferma(root);
    SceneObject& conferma = cp.object();
    const social::pannelli_messaggi pm = social::costruisci_messaggi(root);
    SceneObject& messaggi = pm.conversazione;
    SceneObject& chat = pm.scrivi;
    SceneObject& regole = costruisci_regole(root);
    SceneObject& privacy = costruisci_privacy(root);

    SceneObject& impostazioni = pannello_a_tutto_schermo(
        root, "panelsetting", {0.05f, 0.1f}, {0.95f, 0.9f}, {0.22f, 0.03f}, {0.78f, 0.97f});
    // The controls go into the inner box, but "OK" has to hide the full-screen object around it,
    // so both are passed. `true` asks for the language dropdown, which the menu's panel has.
    const pannello_impostazioni pi =
        costruisci_pannello_impostazioni(riquadro_di(impostazioni), impostazioni, true);
    SceneObject& avviso = costruisci_avviso_notifiche(root);
    lobby::costruisci_avviso_invito(root, lobby);

    // ---- The manager's references ----
    nm.MainMenupanel = &mp.pannello;
    nm.Slides_presentazione = &presentazione;
    nm.scorepanel = &punteggi;
    nm.NotificationPanel = &inviti;
    nm.HSpanel = &record;
    nm.confirmplay_panel = &conferma;
    nm.notifications_badge = &mp.notifications_badge;
    nm.notifications_number_text = &mp.notifications_number_text;
    nm.contentPanel_notification = &righe_inviate;
    nm.version = &mp.version;
    nm.loc = &platform::localisation();
    nm.server_path = percorso_server();
    // Taken from the manager's value rather than worked out again, so both components start with
    // the same server; it must follow the assignment above.
    push.server_path = nm.server_path;
    nm.MultiPlayerPanel = &lobby;
    lp.NamePlayerPanel = &profilo;
    lp.notification_panel = &inviti;
    cp.notification_panel = &inviti;
    cp.multiplayer_panel = &lobby;
    // The invitations' way back withdraws the player's own invitations.
    SceneObject* principale = &mp.pannello;
    // The manager's call comes first, then the switch of panels. `principale` is a local pointer
    // and is therefore copied into the listener.
    al_tocco(pannello_inviti.indietro, [&nm, &inviti, principale] {
        nm.back_button_pressed_from_notification_panel();
        inviti.set_active(false);
        principale->set_active(true);
    });
    al_tocco(pannello_inviti.nuova_partita, [&inviti, &lobby] {
        inviti.set_active(false);
        lobby.set_active(true);
    });
    nm.tavolo_prfab = lp.tavolo_prefab;
    nm.panel_tavoli_da_gioco_content = lp.panel_tavoli_da_gioco_content;
    // The lobby's two searches open separate panels, one for a table of two and one for a table of
    // four; the first is the panel that the friends' and messages' buttons also use.
    al_tocco(*lp.search_btn_2_players, [&cerca] { cerca.set_active(true); });
    al_tocco(*lp.search_btn_4_players, [&cerca4] { cerca4.set_active(true); });
    nm.NamePlayerPanel = &profilo;
    nm.FindFriendPanel = &cerca;
    nm.FindFriend_4_Panel = &cerca4;
    nm.panelsetting = &impostazioni;
    nm.panelrules = &regole;
    nm.Message_panel = &messaggi;
    nm.Chat_panel = &chat;
    nm.Lista_amici_panel = &amici;
    nm.Privacy_panel = &privacy;
    nm.warning_notifications = &avviso;
    nm.notification_Toggle = &pi.notification_Toggle;
    nm.autoreorder_Toggle = &pi.autoreorder_Toggle;
    nm.music_Toggle = &pi.music_Toggle;
    nm.voices_Toggle = &pi.voices_Toggle;
    nm.score_Toggle = &pi.score_Toggle;
    nm.drop_language = pi.drop_language;
    nm.anteprima_sfondo = &pi.anteprima_sfondo;
    // The wood pictures come from the table's own resources, so the preview in the menu draws on
    // the same set as the table.
    nm.sfondi_legnosi = carica_risorse_tavolo().sfondi_legnosi;
    // Binds the settings controls, so it has to stay below the assignments of the switches, the
    // dropdown, the preview and the pictures.
    nm.collega_impostazioni();

    // ---- The main menu's buttons ----
    SceneObject& m = mp.pannello;
    // The empty name counts as blank in singlePlayer, which then draws a name for the computer
    // opponent.
    al_tocco(*m.find_child("Single_player_btn"), [&nm] { nm.singlePlayer(""); });
    // Online play names the player by the player id: one is fixed first if
    // none is stored yet, as the profile's confirm does.
    al_tocco(*m.find_child("online_btn"), [&lobby] {
        if (!servizio_push::getuserID()) servizio_push::get_create_userID();
        lobby.set_active(true);
    });
    // Buttons that do nothing but show a panel. Each name must be one that
    // costruisci_menu_principale created, because the result of find_child is dereferenced
    // unchecked.
    const std::pair<const char*, SceneObject*> aperture[] = {
        {"profilo_btn", &profilo}, {"sfide_btn", &inviti},  {"punteggi_btn", &punteggi},
        {"record_btn", &record},   {"regole_btn", &regole}, {"impostazioni_btn", &impostazioni},
        {"privacy_btn", &privacy},
    };
    for (const auto& [nome, pannello] : aperture) {
        // A copy for the listener to hold: `pannello` names an element of the local array, which
        // is gone by the time the button is pressed, and C++17 does not let a lambda capture a
        // structured binding.
        SceneObject* p = pannello;
        al_tocco(*m.find_child(nome), [p] { p->set_active(true); });
    }
    // The searches: the friends to challenge, and the players to write to.
    for (SceneObject* c : {&cerca, &cerca4}) {
        // Both searches lead on to the same lobby and the same main menu, so each script gets the
        // same two references.
        auto* ff = c->get_component_in_children<content_findfriends_script>(true);
        ff->MultiplayerPanel = &lobby;
        ff->mainMenuPanel = &m;
    }
    // One search panel serves the friends' and the messages' buttons. Each opens it and then sets
    // its own purpose on this script: the friends' button makes the main menu the place to return
    // to, the messages' one calls on_click_messages_or_searchFriend.
    auto* ricerca = cerca.get_component_in_children<content_findfriends_script>(true);
    al_tocco(*m.find_child("amici_btn"), [&cerca, ricerca, &m] {
        cerca.set_active(true);
        ricerca->ritorno = &m;
    });
    SceneObject& pulsante_messaggi = *m.find_child("messaggi_btn");
    social::collega_pulsante_messaggi(pulsante_messaggi);
    al_tocco(pulsante_messaggi, [&cerca, ricerca] {
        cerca.set_active(true);
        ricerca->on_click_messages_or_searchFriend();
    });
    al_tocco(*m.find_child("esci_btn"), [&nm] { nm.quit_application(); });
    // The introduction's closing button is found by name in the tree that costruisci_presentazione
    // returned, so the two must agree on "fine_presentazione".
    al_tocco(*presentazione.find_child("fine_presentazione"), [&nm] { nm.finita_presentazione(); });
    collega_servizi_piattaforma(scene, nm);

    // Any reference or binding the manager needs when it wakes belongs above this line.
    oggetto.set_active(true);
}

// Hands over the builder's address under the scene's name; the tree is not built here but when the
// engine calls the builder.
void registra_scena(platform::Engine& engine) {
    engine.register_scene(nome_scena, &costruisci_scena);
}

}  // namespace menu
