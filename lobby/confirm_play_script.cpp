/*
 * Opens the confirmation of a challenge and sends its push. apri_sfida puts the friend and the
 * kind of table in statics, and sendmessage decides from them and from the room whether anything
 * is sent. Sendmessage_2_playersAsync then posts what invitation_push builds, turns the button
 * into a letter and starts avvisa_messaggio_inviato, which shows the label, restores the button
 * and closes the panel. The friend's statics are read again after the reply, so they have to keep
 * their values until the label is written.
 */
#include "lobby/confirm_play_script.h"

#include "lobby/multiplayerPanel_script.h"
#include "menu/network_manager.h"
#include "platform/engine.h"
#include "platform/image.h"
#include "platform/localisation.h"
#include "platform/log.h"
#include "platform/object.h"
#include "platform/reset.h"
#include "platform/scene.h"
#include "platform/text.h"
#include "table/game_manager.h"

std::string confirm_play_script::friendtoinvite_id;
std::string confirm_play_script::friendtoinvite_name;
std::string confirm_play_script::age;
std::string confirm_play_script::provincia;
std::string confirm_play_script::paese;
bool confirm_play_script::players_4_tag = false;

namespace {

// Seconds the label stays up before the panel closes.
constexpr double durata_conferma = 3;

[[maybe_unused]] const bool statici_iniziali = [] {
    platform::register_reset_hook("confirm_play_script", [] {
        confirm_play_script::friendtoinvite_id.clear();
        confirm_play_script::friendtoinvite_name.clear();
        confirm_play_script::age.clear();
        confirm_play_script::provincia.clear();
        confirm_play_script::paese.clear();
        confirm_play_script::players_4_tag = false;
    });
    return true;
}();

// A missing child, or one without a text, is passed over, so a panel with fewer fields still
// opens.
void scrivi_figlio(platform::SceneObject& o, std::size_t i, const std::string& testo) {
    if (o.child_count() <= i) return;
    if (auto* t = o.child(i)->get_component<platform::Text>()) t->set_text(testo);
}

}  // namespace

void confirm_play_script::apri_sfida(const std::string& id, const std::string& nome, bool quattro) {
    NetworkManager::attiva_panel_confirm.call();
    friendtoinvite_id = id;
    friendtoinvite_name = nome;
    players_4_tag = quattro;
    platform::Engine* e = platform::Engine::current();
    platform::Scene* s = e != nullptr ? &e->scene() : nullptr;
    if (platform::SceneObject* p = s != nullptr ? s->find_with_tag("confirmplayer") : nullptr) {
        scrivi_figlio(*p, 3, nome);
        // This entry point gets only an id and a name, so age, province and country show a dash,
        // which also covers what an earlier friend left there.
        for (std::size_t i = 4; i <= 6; ++i) scrivi_figlio(*p, i, "-");
    }
}

// Rooms count from 0 in the code and from 1 in the sentence: stanza 4 ends all four texts with "
// Room: 5". That ending stays in English in every language, while the rest of the sentence depends
// on the language and on the size of the table.
platform::push::Notification confirm_play_script::invitation_push(const std::string& inviter,
                                                                  int stanza,
                                                                  const std::string& destinatario) {
    const bool quattro = multiplayerPanel_script::stanza_da_4(stanza);
    // The room as the lobby's dropdowns name it: 1 to 3, then 4 to 6.
    const std::string n = " Room: " + std::to_string(stanza + 1);
    platform::push::Notification p;
    p.headings = {{"it", "Carmalto"}, {"en", "Karmalto"}, {"pt", "Karmalto"}, {"es", "Karmalto"}};
    if (quattro) {
        p.contents = {{"it", inviter + " ti ha invitato in un tavolo da 4 giocatori" + n},
                      {"en", inviter + " invited you to a 4-player table" + n},
                      {"pt", inviter + " convidou você para uma mesa de 4 jogadores" + n},
                      {"es", inviter + " te invitó a una mesa de 4 jugadores" + n}};
    } else {
        p.contents = {{"it", inviter + " ti ha invitato in un tavolo da 2 giocatori" + n},
                      {"en", inviter + " invited you to a 2-player table" + n},
                      {"pt", inviter + " convidou você para uma mesa de 2 jogadores" + n},
                      {"es", inviter + " te invitó a una mesa de 2 jugadores" + n}};
    }
    p.include_player_ids = {destinatario};
    return p;
}

// Only the three details are emptied. The id, the name and players_4_tag must survive the showing,
// because sendmessage and its routines read them afterwards.
void confirm_play_script::on_enabled() {
    age.clear();
    provincia.clear();
    paese.clear();
}

// The lobby's own room comes first; the static is the fallback when the lobby panel is not set or
// carries no multiplayerPanel_script.
int confirm_play_script::stanza_dell_invito() const {
    if (multiplayer_panel != nullptr)
        if (auto* mp = multiplayer_panel->get_component<multiplayerPanel_script>())
            return mp->stanza_in_uso;
    return stanza_da_gioco;
}

void confirm_play_script::sendmessage() {
    if (players_4_tag) return;
    // Stopping here also keeps the marker out of the push when stanza_dell_invito falls back to
    // the static: 1000 would be written as " Room: 1001".
    if (stanza_da_gioco == 1000) {
        // The lobby has not been shown: no room to name yet.
        if (notification_panel != nullptr) notification_panel->set_active(true);
        if (multiplayer_panel != nullptr && continue_button != nullptr)
            if (auto* mp = multiplayer_panel->get_component<multiplayerPanel_script>())
                mp->alza_dal_tavolo_se_seduto(*continue_button);
        platform::log::write("ipotesi 1 false stanza " + std::to_string(stanza_da_gioco));
        return;
    }
    // One push per confirmation, however often the button is tapped.
    if (invio_in_corso_) return;
    start_routine(Sendmessage_2_playersAsync());
    if (multiplayer_panel != nullptr) multiplayer_panel->set_active(true);
    platform::log::write("ipotesi 2 false stanza " + std::to_string(stanza_da_gioco));
}

void confirm_play_script::mostra_etichetta_bottone(bool si) {
    if (continue_button == nullptr) return;
    // Child 0 of the button is its label, hidden while the letter picture takes its place.
    if (continue_button->child_count() > 0) continue_button->child(0)->set_active(si);
}

platform::Routine confirm_play_script::Sendmessage_2_playersAsync() {
    // Set before the first wait and cleared straight after the reply, whether it came or not, so a
    // failed push does not block the next one. A return added between the two would leave the
    // button without effect from then on.
    invio_in_corso_ = true;
    // Kept in a member because avvisa_messaggio_inviato joins it to the friend's name later.
    ricevera_una_notifica_con_il_tuo_invito =
        platform::localisation().text("ricevera_una_notifica_con_il_tuo_invito");
    const int stanza = stanza_dell_invito();
    platform::log::write("stanza_da_gioco_reale_2_giocatori: " + std::to_string(stanza + 1));
    const platform::Pending<std::optional<std::string>> invio = platform::push::post_notification(
        invitation_push(GameManager::playername, stanza, friendtoinvite_id));
    const std::optional<std::string> risposta = co_await invio;
    invio_in_corso_ = false;
    platform::log::write(risposta ? "success" : "error");
    mostra_etichetta_bottone(false);
    if (continue_button != nullptr)
        if (auto* img = continue_button->get_component<platform::Image>()) {
            img->picture = lettera;
            img->keep_aspect = true;
        }
    start_routine(avvisa_messaggio_inviato());
}

// Second half of a send: after the wait it undoes what Sendmessage_2_playersAsync did to the
// button, bringing the label back and taking the letter away.
platform::Routine confirm_play_script::avvisa_messaggio_inviato() {
    if (notification_label != nullptr) {
        if (auto* t = notification_label->get_component_in_children<platform::Text>(true))
            t->set_text(friendtoinvite_name + "\n" + ricevera_una_notifica_con_il_tuo_invito);
        notification_label->set_active(true);
    }
    co_await platform::wait_seconds(durata_conferma);
    if (notification_label != nullptr) notification_label->set_active(false);
    mostra_etichetta_bottone(true);
    if (continue_button != nullptr)
        if (auto* img = continue_button->get_component<platform::Image>()) img->picture = nullptr;
    // Closing comes last, so the next showing finds the label hidden and the button in its normal
    // look.
    object().set_active(false);
}
