// Speech bubbles at the seats, the warning strip and the chat and settings
// buttons of the table.
#include <string>
#include <utility>

#include "assets/asset_names.h"
#include "online/chat_fumetto.h"
#include "platform/layout.h"
#include "platform/log.h"
#include "platform/scene.h"
#include "platform/text.h"
#include "platform/text_entry.h"
#include "table/animazione_fumetto.h"
#include "table/chatpanel_script.h"
#include "table/game_manager.h"

namespace {

// Shows short-lived messages at the table and opens the chat and settings panels. A message for a
// seat goes from the seat's name to its frame, whose animation starts at once; a routine then
// waits, clones a bubble into the frame and destroys it after four seconds. Warnings use a similar
// timed routine on a strip that is built once and only shown and hidden. Objects that may vanish
// during a wait are held by handle and looked up again afterwards.
void suona_fumetto(platform::SceneObject& cornice, const char* stato) {
    // A frame without the component still gets its bubble, just with no animation.
    if (auto* a = cornice.get_component<animazione_fumetto>()) a->play(stato);
}

}  // namespace

void GameManager::appare_messaggio(float ritardo, const std::string& messaggio,
                                   const std::string& player_frame) {
    SceneObject* cornice = nullptr;
    if (player_frame == "giocatore") {
        cornice = &scena.fumetto_giocatore_prefab_frame;
        suona_fumetto(*cornice, "fumetto");
    } else if (player_frame == "nord") {
        cornice = &scena.fumetto_nord_prefab_frame;
        suona_fumetto(*cornice, "fumetto_nord");
    } else if (player_frame == "ovest") {
        cornice = &scena.fumetto_ovest_prefab_frame;
        // Ovest's frame is hidden between messages.
        cornice->set_active(true);
        suona_fumetto(*cornice, "fumetto_ovest");
    } else if (player_frame == "est") {
        cornice = &scena.fumetto_est_prefab_frame;
        suona_fumetto(*cornice, "fumetto_est");
    } else {
        // Any name other than the four seats drops the message silently.
        return;
    }
    start_routine(appare_messaggio_cour(ritardo, messaggio, cornice));
}

// The text and the handle are taken by value: the routine goes on after the caller has returned,
// when a reference to the caller's string could be dangling.
platform::Routine GameManager::appare_messaggio_cour(float ritardo, std::string messaggio,
                                                     platform::ObjectHandle player_frame) {
    if (const SceneObject* c = player_frame.get())
        platform::log::write("appare_messaggio_cour: " + std::to_string(ritardo) + "----" +
                             messaggio + "------" + c->name());
    co_await platform::wait_seconds(ritardo);
    // The frame may have been destroyed during the delay, so the handle is read again and an empty
    // one ends the routine.
    SceneObject* cornice = player_frame.get();
    if (cornice == nullptr) co_return;

    const bool ovest = cornice == &scena.fumetto_ovest_prefab_frame;
    // Ovest and nord have templates of their own; the player and est share the plain one.
    SceneObject& modello = ovest ? scena.fumetto_prefab_sx
                           : cornice == &scena.fumetto_nord_prefab_frame
                               ? scena.fumetto_prefab_dx_alto
                               : scena.fumetto_prefab;
    SceneObject& fumetto = platform::instantiate(modello, *cornice);
    // One bubble fills the frame; several stand one below the other.
    if (auto* griglia = cornice->get_component<platform::GridLayout>())
        griglia->cell_size = cornice->rect().size();
    fumetto.rect().set_local_position({0, 0});
    // The text is the template's first child, since its background is a component on the bubble
    // itself. A child added before it would leave the message unset.
    if (fumetto.child_count() > 0) {
        if (auto* t = fumetto.child(0)->get_component<Text>()) {
            // Chat lines come from other players: shown as typed, never as
            // markup, but for the chat's emoji.
            t->rich_text = true;
            t->sprites = online::foglio_emoji_chat();
            t->set_text(online::testo_fumetto_chat(messaggio, assets::emoji_count));
        }
    }
    const platform::ObjectHandle fumetto_h(&fumetto);
    if (ovest) start_routine(disattiva_fumetto_ovest());

    co_await platform::wait_seconds(4);
    if (SceneObject* f = fumetto_h.get()) platform::destroy(*f);
}

platform::Routine GameManager::disattiva_fumetto_ovest() {
    // Counted from the bubble's appearance, not from the request: with a delay of 1 second the
    // frame hides at 4.5 and the bubble is destroyed at 5, already out of sight.
    co_await platform::wait_seconds(3.5);
    scena.fumetto_ovest_prefab_frame.set_active(false);
}

platform::Routine GameManager::notifica_warning_info(std::string text) {
    SceneObject& striscia = *scena.warning_info.object().parent();
    striscia.set_active(true);
    scena.warning_info.set_text(std::move(text));
    co_await platform::wait_seconds(2);
    striscia.set_active(false);
}

void GameManager::notifica_warning_info_funct(const std::string& msg) {
    // The routine's parameter is its own copy, so `msg` need not outlive this call.
    start_routine(notifica_warning_info(msg));
}

void GameManager::write_button_clicked() {
    // The panel is shown first because the entry to be focused is inside it.
    scena.chat_panel.set_active(true);
    // The typing goes straight to the entry (on a phone, the keyboard opens).
    if (auto* chat = scena.chat_panel.get_component<chatpanel_script>())
        if (chat->inputfield_tmp != nullptr) chat->inputfield_tmp->focus();
}

void GameManager::apri_setting() {
    scena.panelsetting.set_active(true);
}
