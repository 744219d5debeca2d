// The overlays (warning strip, warning panel, score panel, chat, settings)
// and the scene's sound sources.
#include "platform/audio.h"
#include "table/dropzone.h"
#include "table/level1_parti.h"
#include "table/servizi_menu.h"
#include "table/timer_game_script.h"

namespace level1 {
namespace {

using platform::TextAlign;
const Color scuro{0.04f, 0.08f, 0.06f, 0.92f};

SceneObject& pannello_impostazioni(SceneObject& root, SceneObject& controllore) {
    SceneObject& p = riquadro(root, "panelsetting", {0.05f, 0.15f}, {0.95f, 0.85f});
    // Hidden before its components exist, so its routine starts when shown.
    p.set_active(false);
    // The panel's contents and behaviour are the menu's, shared with the
    // menu's own settings panel.
    menu_del_tavolo().pannello_impostazioni(p, controllore);
    return p;
}

}  // namespace

pannelli_tavolo costruisci_pannelli(SceneObject& root, SceneObject& controllore,
                                    const giocatori_tavolo& g, const risorse_tavolo& r) {
    SceneObject& striscia = riquadro(root, "striscia_warning_info", {0, 0.47f}, {1, 0.53f});
    sfondo(striscia, {0.6f, 0.1f, 0.05f, 0.9f});
    platform::Text& warning_info = testo(striscia, "warning_info", {0.02f, 0}, {0.98f, 1}, "", 34);
    striscia.set_active(false);

    // The warning panel sits in a holder whose lower corner the landscape
    // layout moves.
    SceneObject& contenitore = riquadro(root, "contenitore_panel_warning", {0, 0.35f}, {1, 0.65f});
    SceneObject& warning = riquadro(contenitore, "panel_warning", {0.05f, 0}, {0.95f, 1});
    sfondo(warning, scuro);
    testo(warning, "testo_warning", {0.05f, 0.55f}, {0.95f, 0.95f}, "", 38);
    SceneObject& triste = riquadro(warning, "faccia_triste", {0.4f, 0.08f}, {0.6f, 0.5f});
    testo(triste, "faccia", {0, 0}, {1, 1}, ":(", 90);
    triste.set_active(false);
    warning.set_active(false);

    SceneObject& punteggio = riquadro(root, "panel_punteggio", {0.05f, 0.1f}, {0.95f, 0.9f});
    sfondo(punteggio, scuro);
    testo(punteggio, "titolo_punteggio", {0, 0.9f}, {1, 1}, "", 44);
    auto& foglio = testo(punteggio, "punteggi_parziali_giocatore", {0.05f, 0.2f}, {0.95f, 0.88f},
                         "", 30, TextAlign::upper_left);
    foglio.rich_text = true;
    SceneObject& continua = pulsante(punteggio, "Button_continua_panel_punteggio", {0.35f, 0.04f},
                                     {0.65f, 0.14f}, "OK");
    SceneObject& rivincita =
        pulsante(punteggio, "button_rivincita", {0.68f, 0.04f}, {0.95f, 0.14f}, "Rivincita");
    rivincita.set_active(false);
    SceneObject& monete = riquadro(punteggio, "monete_image", {0.4f, 0.15f}, {0.6f, 0.25f});
    sfondo(monete, {0.95f, 0.78f, 0.15f, 1});
    monete.set_active(false);
    pulsante(punteggio, "esci_punteggio_btn", {0.05f, 0.04f}, {0.32f, 0.14f}, "Esci");
    pulsante(punteggio, "indietro_punteggio_btn", {0.85f, 0.92f}, {0.98f, 0.99f}, "<");
    punteggio.set_active(false);

    SceneObject& chat = riquadro(root, "chat_panel", {0.05f, 0.4f}, {0.95f, 0.6f});
    sfondo(chat, scuro);
    SceneObject& riga = riquadro(chat, "campo_messaggio", {0.05f, 0.4f}, {0.95f, 0.85f});
    sfondo(riga, {1, 1, 1, 0.9f});
    testo(riga, "Text", {0.02f, 0}, {0.98f, 1}, "", 32, TextAlign::middle_left, {0, 0, 0, 1});
    pulsante(chat, "btn_invia_messaggio", {0.55f, 0.05f}, {0.95f, 0.33f}, "Invia");
    pulsante(chat, "btn_chiudi_chat", {0.05f, 0.05f}, {0.45f, 0.33f}, "X");
    chat.set_active(false);

    SceneObject& panelsetting = pannello_impostazioni(root, controllore);

    auto& orologio = *g.timer.get_component<timer_game_script>();
    orologio.gameController = &controllore;
    orologio.panel_warning = &warning;
    orologio.tik_clock = r.suono("tik_clock");

    return {.warning_info = warning_info,
            .panel_warning = warning,
            .faccia_triste = triste,
            .panel_punteggio = punteggio,
            .punteggi_parziali_giocatore = foglio,
            .Button_continua_panel_punteggio = continua,
            .button_rivincita = rivincita,
            .monete_image = monete,
            .chat_panel = chat,
            .panelsetting = panelsetting};
}

suoni_tavolo costruisci_suoni(const campo_tavolo& c, const giocatori_tavolo& g, SceneObject& root,
                              const risorse_tavolo& r) {
    SceneObject& suoni = root.create_child("suoni");
    auto sorgente = [&](const char* name, bool loop = false) -> platform::AudioSource& {
        auto& s = suoni.create_child(name).add_component<platform::AudioSource>();
        s.clip = r.suono(name);
        s.loop = loop;
        return s;
    };
    platform::AudioSource& audio_music = sorgente("audio_music", true);
    platform::AudioSource& sound = sorgente("sound");
    platform::AudioSource& sound2 = sorgente("sound2");
    platform::AudioSource& suono_rimbalzo = sorgente("suono_rimbalzo");
    platform::AudioSource& burraco_sound = sorgente("burraco_sound");
    platform::AudioSource& suono_drop = sorgente("dropzone_sound");
    c.giocate_sud_nord.get_component<dropzone>()->sound = &suono_drop;
    // Spoken prompts play through their own source.
    platform::AudioSource& voci = suoni.create_child("voci").add_component<platform::AudioSource>();
    g.timer.get_component<timer_game_script>()->audiosource = &sorgente("tik_clock");
    return {audio_music, sound, sound2, suono_rimbalzo, burraco_sound, voci};
}

}  // namespace level1
