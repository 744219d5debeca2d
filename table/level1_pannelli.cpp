// The overlays (warning strip, warning panel, score panel, chat, settings)
// and the scene's sound sources.
#include <iterator>
#include <string>

#include "online/chat_fumetto.h"
#include "platform/audio.h"
#include "platform/button.h"
#include "platform/localisation.h"
#include "platform/text_entry.h"
#include "table/chatpanel_script.h"
#include "table/dropzone.h"
#include "table/level1_parti.h"
#include "table/servizi_menu.h"
#include "table/timer_game_script.h"

namespace level1 {
namespace {

using platform::TextAlign;

// Builds the overlays under the scene root, then the audio sources under a single "suoni" object,
// and answers the parts the controller works with. The overlays are complete but hidden when the
// build ends, so opening one takes no more than activating it. Later siblings draw over earlier
// ones, so the order of creation is also the stacking order. The clock made with the players is
// finished here in two steps: costruisci_pannelli gives it the controller, the warning panel and
// its clip, and costruisci_suoni gives it a source to play through. Both therefore need the
// players to be built already.
SceneObject& pannello_impostazioni(SceneObject& root, SceneObject& controllore) {
    SceneObject& p = riquadro(root, "panelsetting", {0.05f, 0.15f}, {0.95f, 0.85f});
    // Hidden before its components exist, so its routine starts when shown.
    p.set_active(false);
    // The panel's contents and behaviour are the menu's, shared with the
    // menu's own settings panel.
    menu_del_tavolo().pannello_impostazioni(p, controllore);
    return p;
}

// The chat panel: the entry, a row of emoji, "X" and the send button.
SceneObject& pannello_chat(SceneObject& root, SceneObject& controllore) {
    // Spans 0.38 to 0.62 of the root's height, a band across the middle; the boxes below are
    // fractions of this band, not of the screen.
    SceneObject& chat = riquadro(root, "ChatPanel", {0.05f, 0.38f}, {0.95f, 0.62f});
    chat.set_active(false);
    sfondo(chat, stile::verde_scuro);
    etichetta(chat, "titolo_chat", {0.04f, 0.82f}, {0.96f, 0.98f}, "tavolo_chat", 34,
              TextAlign::middle_left, stile::crema)
        .bold = true;
    auto& script = chat.add_component<chatpanel_script>();
    // The script gets the controller's object and not its GameManager, because that component is
    // added only after the panels are built.
    script.game = &controllore;

    SceneObject& campo = platform::make_text_entry(chat, "inputfield_tmp", {0, 0}, 38);
    // The entry is made with a size of its own. Anchoring it to a box and zeroing both the size
    // and the offset makes its rect equal to that box, as riquadro does for the other children.
    campo.rect().set_anchors({0.04f, 0.6f}, {0.96f, 0.8f});
    campo.rect().size_delta = {0, 0};
    campo.rect().anchored_position = {0, 0};
    auto& entry = *campo.get_component<platform::TextEntry>();
    // With markup on and the emoji sheet attached, a sprite tag in the typed text is drawn as a
    // picture.
    entry.rich_text = true;
    entry.max_length = chatpanel_script::lunghezza_massima;
    entry.sprites = online::foglio_emoji_chat();
    entry.set_placeholder(platform::localisation().text("tavolo_scrivi_messaggio"));
    // Submitting from the entry and tapping the send button both end in send_button, so a message
    // is sent by one path. The submitted string is ignored here. The script may be captured by
    // reference because it sits on the panel that contains the entry.
    entry.add_submit_listener([&script](const std::string&) { script.send_button(); });
    script.inputfield_tmp = &entry;

    // The emoji buttons, each adding its picture of the sheet.
    constexpr int emoji[] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 10, 11, 12};
    // Taken from the list, so adding or removing an emoji spaces the row again by itself.
    constexpr int n = static_cast<int>(std::size(emoji));
    for (int i = 0; i < n; ++i) {
        // Splits the width from 0.04 to 0.96 into n equal slots. With 12 emoji a slot is about
        // 0.077 wide: i = 0 starts at 0.04, and i = 11 starts at about 0.883 and ends at 0.96. The
        // product is a float before the division, so nothing is truncated.
        const float x = 0.04f + 0.92f * static_cast<float>(i) / n;
        SceneObject& b =
            riquadro(chat, "emoji_" + std::to_string(emoji[i]), {x, 0.33f}, {x + 0.92f / n, 0.56f});
        sfondo(b, {1, 1, 1, 0.06f});
        // The tag uses the sheet's number, not the position in the row: the list skips 9, so the
        // button at i = 9 shows sprite 10.
        auto& t = testo(b, "Text", {0, 0}, {1, 1}, "<sprite=" + std::to_string(emoji[i]) + ">", 46);
        t.rich_text = true;
        t.sprites = online::foglio_emoji_chat();
        // The number is copied into the listener because the loop variable is gone by the time of
        // the tap; the script lives as long as the panel and is held by reference.
        b.add_component<platform::Button>().add_listener(
            [&script, k = emoji[i]] { script.aggiungi_emojoi(k); });
    }
    // pulsante puts a Button on the object it answers, so the component is used without a null
    // check.
    pulsante(chat, "btn_chiudi_chat", {0.04f, 0.05f}, {0.3f, 0.27f}, "X")
        .get_component<platform::Button>()
        ->add_listener([&script] { script.chiudi(); });
    pulsante_frase(chat, "btn_invia_messaggio", {0.55f, 0.05f}, {0.96f, 0.27f}, "tavolo_invia")
        .get_component<platform::Button>()
        ->add_listener([&script] { script.send_button(); });
    // Called after the other children exist: the edges are plain children too, and would be
    // covered by siblings made later.
    bordo(chat, stile::oro, 4);
    return chat;
}

}  // namespace

pannelli_tavolo costruisci_pannelli(SceneObject& root, SceneObject& controllore,
                                    const giocatori_tavolo& g, const risorse_tavolo& r) {
    // Made first, so drawn under the warnings and the score panel.
    SceneObject& chat = pannello_chat(root, controllore);

    SceneObject& striscia = riquadro(root, "striscia_warning_info", {0, 0.47f}, {1, 0.53f});
    sfondo(striscia, {0.6f, 0.1f, 0.05f, 0.95f});
    // notifica_warning_info finds the strip as the parent of this text, so the text must stay a
    // direct child of it.
    platform::Text& warning_info = testo(striscia, "warning_info", {0.02f, 0}, {0.98f, 1}, "", 34,
                                         TextAlign::middle_center, stile::crema);
    warning_info.bold = true;
    striscia.set_active(false);

    // The warning panel sits in a holder whose lower corner the landscape
    // layout moves.
    SceneObject& contenitore = riquadro(root, "contenitore_panel_warning", {0, 0.35f}, {1, 0.65f});
    // Fills the holder's full height through its anchors, so it follows when the holder's corner
    // moves and needs no layout of its own.
    SceneObject& warning = riquadro(contenitore, "Panel_warning", {0.05f, 0}, {0.95f, 1});
    // Opaque: the meld names under it would read as part of the message.
    sfondo(warning, {stile::verde_scuro.r, stile::verde_scuro.g, stile::verde_scuro.b, 1});
    testo(warning, "testo_warning", {0.05f, 0.55f}, {0.95f, 0.95f}, "", 40,
          TextAlign::middle_center, stile::crema)
        .wrap = true;
    SceneObject& triste = riquadro(warning, "faccia_triste", {0.35f, 0.06f}, {0.65f, 0.52f});
    auto& faccia = testo(triste, "faccia", {0, 0}, {1, 1}, "<sprite=4>", 200);
    // testo leaves markup off; without this the label would show the tag's characters instead of
    // the face.
    faccia.rich_text = true;
    faccia.sprites = online::foglio_emoji_chat();
    // The face has its own active flag, so showing the warning panel alone gives the message
    // without it.
    triste.set_active(false);
    bordo(warning, stile::oro, 4);
    warning.set_active(false);

    // The score sheet on paper: nothing of the table shows through, and the
    // sheet's blue names stand out on it.
    SceneObject& punteggio = riquadro(root, "panel_punteggio", {0.05f, 0.1f}, {0.95f, 0.9f});
    sfondo(punteggio, stile::crema);
    testo(punteggio, "titolo_punteggio", {0.04f, 0.9f}, {0.84f, 0.99f}, "", 46,
          TextAlign::middle_center, stile::inchiostro)
        .bold = true;
    auto& foglio = testo(punteggio, "punteggi_parziali_giocatore", {0.07f, 0.17f}, {0.93f, 0.88f},
                         "", 32, TextAlign::upper_left, stile::inchiostro);
    foglio.rich_text = true;
    foglio.wrap = true;
    SceneObject& continua = pulsante(punteggio, "Button_continua_panel_punteggio", {0.36f, 0.03f},
                                     {0.64f, 0.12f}, "OK");
    SceneObject& rivincita = pulsante_frase(punteggio, "button_rivincita", {0.68f, 0.03f},
                                            {0.95f, 0.12f}, "tavolo_rivincita");
    // Off separately from the panel, as is the coin image below: opening the score panel does not
    // bring them up until each is activated.
    rivincita.set_active(false);
    SceneObject& monete = riquadro(punteggio, "monete_image", {0.4f, 0.13f}, {0.6f, 0.2f});
    sfondo(monete, {0.95f, 0.78f, 0.15f, 1});
    monete.set_active(false);
    pulsante_frase(punteggio, "esci_punteggio_btn", {0.05f, 0.03f}, {0.32f, 0.12f}, "tavolo_esci");
    // costruisci_scena looks this button up by name under the panel and passes it to the menu's
    // sharing code, so the name must match there.
    pulsante_frase(punteggio, "indietro_punteggio_btn", {0.84f, 0.92f}, {0.98f, 0.99f},
                   "tavolo_indietro");
    bordo(punteggio, stile::oro, 6);
    punteggio.set_active(false);

    SceneObject& panelsetting = pannello_impostazioni(root, controllore);

    // The players' builder must have put this component on the timer, as the pointer is used
    // unchecked. The link is made here because the warning panel did not exist when the timer was
    // built.
    auto& orologio = *g.timer.get_component<timer_game_script>();
    orologio.gameController = &controllore;
    orologio.panel_warning = &warning;
    orologio.tik_clock = r.suono("tik_clock");

    // Designated initialisers must follow the order in which pannelli_tavolo declares its members.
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
    // One string both names the child object and picks the clip, so renaming a source also changes
    // the sound it asks for.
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
    // The drop sound and the clock's tick go straight to the components that use them, so neither
    // is among the sources answered below.
    c.giocate_sud_nord.get_component<dropzone>()->sound = &suono_drop;
    // Spoken prompts play through their own source.
    platform::AudioSource& voci = suoni.create_child("voci").add_component<platform::AudioSource>();
    g.timer.get_component<timer_game_script>()->audiosource = &sorgente("tik_clock");
    // Matched to the members by position, and the values share one type: two swapped entries would
    // still compile and play the wrong sounds.
    return {audio_music, sound, sound2, suono_rimbalzo, burraco_sound, voci};
}

}  // namespace level1
