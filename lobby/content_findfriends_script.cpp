/*
 * Fills the player list from the game server, for invitations or for messages. Each request goes
 * through cerca, which removes the rows, raises richieste_ and starts GetPlayers; the routine
 * compares its own number with the counter once the reply is there. Showing the panel always sets
 * invite mode and asks for "all", so on_click_messages_or_searchFriend has to be called after the
 * panel shows. It sends no request of its own: GetPlayers looks at using_messages only after the
 * reply and so follows the new mode.
 */
#include "lobby/content_findfriends_script.h"

#include "lobby/Image_friend_item_script.h"
#include "lobby/amici.h"
#include "lobby/conversazioni.h"
#include "lobby/righe.h"
#include "lobby/testi_social.h"
#include "menu/elementi_menu.h"
#include "online/server_gioco.h"
#include "platform/http.h"
#include "platform/log.h"
#include "platform/object.h"
#include "platform/random.h"
#include "platform/reset.h"
#include "platform/settings_store.h"
#include "platform/text_entry.h"

bool content_findfriends_script::using_chat = false;
bool content_findfriends_script::using_messages = false;

namespace {

[[maybe_unused]] const bool statici_iniziali = [] {
    platform::register_reset_hook("content_findfriends_script", [] {
        content_findfriends_script::using_chat = false;
        content_findfriends_script::using_messages = false;
    });
    return true;
}();

void mostra(platform::SceneObject* o, bool si) {
    if (o != nullptr) o->set_active(si);
}

// The records a list of "all" shows: `n` picks at random positions 1 to
// size - 2 (the first and the last record are never picked, a record may be
// picked twice); with fewer than 3 records, all of them.
std::vector<std::vector<std::string>> a_caso(const std::vector<std::vector<std::string>>& tutti,
                                             int n) {
    if (tutti.size() < 3) return tutti;
    std::vector<std::vector<std::string>> scelti;
    for (int i = 0; i < n; ++i) {
        // The upper bound is left out: 10 records give range(1, 9), positions 1 to 8. With 3
        // records only position 1 is possible, and with 2 the range would be empty, hence the
        // check above.
        const int k = platform::random::range(1, static_cast<int>(tutti.size()) - 1);
        scelti.push_back(tutti[static_cast<std::size_t>(k)]);
    }
    return scelti;
}

}  // namespace

void content_findfriends_script::on_enabled() {
    using_messages = false;
    using_chat = false;
    // Cleared at each showing, so whoever opens the list from elsewhere must set it after the
    // panel shows.
    ritorno = nullptr;
    mostra(Button_lista_friends, true);
    if (titolo != nullptr) {
        titolo->chiave = "titolo_cerca_amici";
        titolo->aggiorna();
    }
    cerca("all");
    if (inputfield_search_friend != nullptr) inputfield_search_friend->set_text_silently("");
    check_warning_message();
}

void content_findfriends_script::getplayer() {
    cerca("all");
}

// The counter has to rise before the routine starts, because GetPlayers copies it as its own
// number. The old rows go at once, without waiting for the reply.
void content_findfriends_script::cerca(std::string value) {
    social::distruggi_righe(object());
    ++richieste_;
    start_routine(GetPlayers(std::move(value)));
}

void content_findfriends_script::GetNameUsers(const std::string& value) {
    // These two have 4 and 6 characters and would otherwise pass the length test below.
    if (value == "uten" || value == "utente") return;
    // The length in characters, blanks around it not counted.
    const std::string corto = social::senza_spazi(value);
    std::size_t caratteri = 0;
    // UTF-8 continuation bytes (10xxxxxx) are skipped, so an accented letter counts once: "José"
    // is 5 bytes but 4 characters and is searched.
    for (const char c : corto) caratteri += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    // Asking only at 4, 6 and 8 characters spares the server a request for each key: "Marco" asks
    // nothing, "Marcos" does.
    if (caratteri != 4 && caratteri != 6 && caratteri != 8) return;
    cerca(value);
}

platform::Routine content_findfriends_script::GetPlayers(std::string value) {
    const unsigned questa = richieste_;
    const std::string script = "getusers_v2020.php?name=" + platform::http::percent_encode(value);
    mostra(warning_wait, true);
    const platform::Pending<platform::HttpReply> richiesta = server_gioco::scarica(script);
    const platform::HttpReply risposta = co_await richiesta;
    // A later request is under way or done: this reply is old news.
    if (questa != richieste_) co_return;
    // Left to the latest request: an older reply has returned above, so it cannot hide the notice
    // while a newer request still waits.
    mostra(warning_wait, false);
    // Only these three end the routine; with another kind of error the text of the reply is still
    // read as records.
    if (risposta.error == platform::HttpError::network ||
        risposta.error == platform::HttpError::timeout ||
        risposta.error == platform::HttpError::too_large) {
        platform::log::write("Error: " + risposta.message);
        co_return;
    }
    if (contentPanel == nullptr || prefab == nullptr) co_return;
    const std::string io = server_gioco::id_giocatore().value_or("");
    const std::vector<std::vector<std::string>> tutti =
        social::record_della_ricerca(risposta.text());
    std::vector<std::vector<std::string>> scelti;
    // A search by name shows all it found; "all" is cut to a random sample. In messages mode a
    // sample of 30 could miss the player who wrote, so one unread message from anybody else is
    // enough to go through the whole list.
    if (value != "all") {
        scelti = tutti;
    } else if (!using_messages) {
        scelti = a_caso(tutti, 60);
    } else {
        const std::string segni = social::segni_da_leggere();
        bool da_leggere = false;
        for (const std::vector<std::string>& campi : tutti)
            if (campi.size() > 2 && campi[1] != io && social::da_leggere_di(segni, campi[2]) > 0)
                da_leggere = true;
        scelti = da_leggere ? tutti : a_caso(tutti, 30);
    }
    const std::string segni = social::segni_da_leggere();
    int posizione = 0;
    for (const std::vector<std::string>& campi : scelti) {
        // Counted before the filter below: if the second record is skipped, the third still gets
        // position 3.
        ++posizione;
        const std::optional<social::friend_row_record> r = social::leggi_record_amico(campi);
        // Drops records that cannot be read and the player's own.
        if (!r || r->id_giocatore == io) continue;
        const int da_leggere = social::da_leggere_di(segni, r->id_database);
        mostra(Button_lista_friends, !using_messages);
        platform::SceneObject& riga = platform::instantiate(*prefab, *contentPanel);
        if (auto* f = riga.get_component<Image_friend_item_script>())
            f->Setup(r->nome, r->id_giocatore, posizione, da_leggere, r->id_database, r->punti,
                     r->eta, r->provincia, r->paese);
        // In messages mode the list ends with the first player who has unread messages: unread
        // counts of 0, 0, 2, 1 make three rows.
        if (using_messages && da_leggere > 0) break;
    }
}

void content_findfriends_script::on_click_messages_or_searchFriend() {
    using_messages = true;
    mostra(Button_lista_friends, false);
    if (titolo != nullptr) {
        titolo->chiave = "titolo_messaggi";
        titolo->aggiorna();
    }
    check_warning_message();
}

void content_findfriends_script::on_exit_button_clicked() {
    SceneObject* verso = using_messages       ? mainMenuPanel
                         : ritorno != nullptr ? ritorno
                                              : MultiplayerPanel;
    // The panel that holds the list closes with it.
    SceneObject* p = &object();
    while (p->parent() != nullptr && p->parent()->parent() != nullptr) p = p->parent();
    // The climb stops one level below the root: with root, panel, scroll area and list nested in
    // that order, it is the panel that closes.
    p->set_active(false);
    mostra(verso, true);
}

void content_findfriends_script::check_warning_message() {
    // With no saved choice the notice stays as it is; a saved 0 shows it, any other value hides
    // it.
    if (!platform::settings().has_key("ToggleValueNotification")) return;
    mostra(warning_notifica, platform::settings().get_int("ToggleValueNotification", 1) == 0);
}

int content_findfriends_script::chek_nr_message_to_read(const std::string& user_id) {
    return social::da_leggere_di(social::segni_da_leggere(), user_id);
}
