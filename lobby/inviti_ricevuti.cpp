/*
 * Polls for the challenges sent to this player, shows one row for each, and on acceptance prepares
 * the match and has the server deal its deck. The list calls aggiorna_righe when a reply differs
 * from the last one; a row then works alone until a tap. ClickedButtonFriend stops the list's
 * poll, accetta_notifica claims the invitation and fills GameManager, and generate_deck fetches
 * the deck and loads the table. A failure at either request, or a refused deck, goes through
 * fallita, which shows a notice and starts the poll again.
 */
#include "lobby/inviti_ricevuti.h"

#include "lobby/avvio_invito.h"
#include "lobby/testo_server.h"
#include "menu/network_manager.h"
#include "online/server_gioco.h"
#include "platform/button.h"
#include "platform/localisation.h"
#include "platform/log.h"
#include "platform/object.h"
#include "platform/settings_store.h"
#include "platform/text.h"
#include "table/game_manager.h"
#include "table/timer_game_script.h"

namespace {

constexpr double periodo_poll = 3;
constexpr double durata_avviso = 3;
// Total requests, not repeats: the first goes out at once and the other two each follow a wait of
// 1 s.
constexpr int tentativi_mazzo = 3;

platform::Text* testo_figlio(platform::SceneObject& o, std::size_t i) {
    return o.child_count() > i ? o.child(i)->get_component<platform::Text>() : nullptr;
}

platform::Button* bottone_figlio(platform::SceneObject& o, std::size_t i) {
    return o.child_count() > i ? o.child(i)->get_component<platform::Button>() : nullptr;
}

}  // namespace

void content_notification_script::on_enabled() {
    schedule("getnotification", 0, periodo_poll, [this] { getnotification(); });
    if (AddMatchBtn != nullptr) {
        platform::SettingsStore& s = platform::settings();
        // The button works only when a player name that isn't empty is stored. This is read each
        // time the list is enabled, so a name entered while it is showing takes effect at the next
        // enabling.
        AddMatchBtn->interactable =
            s.has_key(playerNamePrefKey) && !s.get_string(playerNamePrefKey).empty();
    }
}

void content_notification_script::on_disabled() {
    stop_repeat_funct();
}

void content_notification_script::stop_repeat_funct() {
    cancel("getnotification");
}

// Undoes stop_repeat_funct after a failed acceptance. A hidden list is left alone, since
// on_enabled schedules the same poll when it is shown again.
void content_notification_script::riprendi() {
    if (is_active_and_enabled())
        schedule("getnotification", 0, periodo_poll, [this] { getnotification(); });
}

void content_notification_script::getnotification() {
    start_routine(GetallNotification());
}

platform::Routine content_notification_script::GetallNotification() {
    // One request at a time: a slow reply is never overtaken by a newer one.
    if (in_corso_) co_return;
    in_corso_ = true;
    const std::string id = server_gioco::id_giocatore().value_or("");
    platform::log::write("getallnotification posting useid: " + id + " invitation 0 ");
    const platform::Pending<platform::HttpReply> richiesta =
        server_gioco::posta_modulo("getallnotification.php", {{"userid", id}, {"invitation", "0"}});
    const platform::HttpReply risposta = co_await richiesta;
    // Cleared before the reply is judged, so a failed request doesn't block the polls that follow.
    in_corso_ = false;
    if (!risposta.ok()) {
        platform::log::write("getallnotification: " + risposta.message);
        co_return;
    }
    aggiorna_righe(risposta.text());
}

// Replaces the rows only when the records differ from the last reply, so an unchanged list keeps
// the state of its rows. An empty or short reply that differs also replaces the stored copy.
void content_notification_script::aggiorna_righe(const std::string& risposta) {
    const std::vector<std::string> record = lobby::dividi(risposta, ';', false);
    if (record == previous) return;
    previous = record;
    for (const auto& figlio : object().children()) platform::destroy(*figlio);
    platform::log::write("cancellato tutto");
    platform::log::write("response getallnotification invititation 0: ");
    if (modello_riga == nullptr) return;
    for (const std::string& r : record) {
        const std::vector<std::string> f = lobby::dividi(r, ',', false);
        platform::SceneObject& riga = platform::instantiate(*modello_riga, object());
        auto* item = riga.get_component<Image_notification_item_script>();
        if (item == nullptr) continue;
        auto campo = [&f](std::size_t i) { return i < f.size() ? f[i] : std::string(); };
        // These records have four fields, user, password, target and variant; the sent list's
        // records carry an accepted field before the target, so the indexes of the two lists don't
        // match.
        item->Setup(campo(0), campo(1), campo(2), campo(3));
    }
}

// Takes a phrase key, not the text itself, and hides the notice again after 3 s.
void content_notification_script::mostra_avviso(const std::string& chiave) {
    if (avviso == nullptr) return;
    avviso->set_text(platform::localisation().text(chiave));
    avviso->object().set_active(true);
    platform::Text* a = avviso;
    call_after("avviso", durata_avviso, [a] { a->object().set_active(false); });
}

void Image_notification_item_script::on_created() {
    collega();
}

// Called from on_created and from Setup. The flag lets the wiring happen once; a second listener
// on a button would run its handler twice for one tap.
void Image_notification_item_script::collega() {
    // Set-up may come before the row's first frame in the scene.
    if (collegato_) return;
    collegato_ = true;
    platform::SceneObject& o = object();
    if (_user_from == nullptr) _user_from = testo_figlio(o, 0);
    if (accept_button == nullptr) accept_button = bottone_figlio(o, 1);
    if (punteggio_obbiettivo_txt == nullptr) punteggio_obbiettivo_txt = testo_figlio(o, 3);
    if (accept_button != nullptr) accept_button->add_listener([this] { ClickedButtonFriend(); });
    // Expected children: 0 the name, 1 accept, 2 decline, 3 the target. Both labels are set
    // together, so a template with only two children gets neither.
    if (o.child_count() > 2) {
        lobby::etichetta_riga(*o.child(1), "invito_accetta");
        lobby::etichetta_riga(*o.child(2), "invito_rifiuta");
    }
    if (platform::Button* b = bottone_figlio(o, 2))
        b->add_listener([this] { ClickedButtonDecline(); });
}

// Fills the row and decides whether it can be accepted. A target of "21" enables the button, while
// "0" or "abc" disables it and leaves the name text as the template had it.
void Image_notification_item_script::Setup(const std::string& user, const std::string& password,
                                           const std::string& punteggio_obbiettivo,
                                           const std::string& variante) {
    collega();
    _punteggio_obbiettivo = punteggio_obbiettivo;
    if (punteggio_obbiettivo_txt != nullptr)
        punteggio_obbiettivo_txt->set_text(punteggio_obbiettivo);
    int obiettivo = 0;
    // A target that is no whole number above 0 cannot be played either.
    const bool valido = lobby::intero(punteggio_obbiettivo, obiettivo) && obiettivo > 0;
    if (valido) {
        if (_user_from != nullptr) _user_from->set_text(user);
        if (accept_button != nullptr) accept_button->interactable = true;
    } else {
        platform::log::write("punteggio_obbiettivo non valido");
        if (accept_button != nullptr) accept_button->interactable = false;
    }
    enemyname = user;
    // Stored for an invalid target too, because ClickedButtonDecline needs the password to cancel
    // the invitation.
    _password = password;
    _variante = variante;
}

content_notification_script* Image_notification_item_script::lista() const {
    platform::SceneObject* p = object().parent();
    return p != nullptr ? p->get_component<content_notification_script>() : nullptr;
}

// Starts the acceptance. The flag stays set on success and is cleared only by fallita, so further
// taps do nothing while the match is being prepared.
void Image_notification_item_script::ClickedButtonFriend() {
    // A second tap while the first acceptance runs would accept twice.
    if (in_corso_) return;
    in_corso_ = true;
    // No new poll may start now: once the invitation is taken the list can change, and a rebuild
    // would destroy the row that is running the acceptance.
    if (content_notification_script* l = lista()) l->stop_repeat_funct();
    timer_game_script::max_time = lobby::tempo_turno_menu();
    if (NetworkManager::instance != nullptr)
        NetworkManager::instance->back_button_pressed_from_notification_panel();
    start_routine(accetta_notifica());
}

// The common end of the failures: the row can be tapped again, the player sees why, and polling
// resumes. If the next reply equals the last one, this same row stays in place.
void Image_notification_item_script::fallita(const std::string& chiave) {
    in_corso_ = false;
    if (content_notification_script* l = lista()) {
        l->mostra_avviso(chiave);
        // An invitation that is gone leaves the list at the next reply.
        l->riprendi();
    }
}

// Claims the invitation before the deck is requested. GameManager is filled only after a good
// reply, so a failed claim leaves the previous match's values untouched.
platform::Routine Image_notification_item_script::accetta_notifica() {
    const std::string id = server_gioco::id_giocatore().value_or("");
    platform::log::write("passing:" + enemyname + "--" + id);
    const platform::Pending<platform::HttpReply> richiesta = server_gioco::posta_modulo(
        "acceptnotification.php",
        {{"enemyname", enemyname}, {"author", id}, {"password_game", _password}});
    const platform::HttpReply risposta = co_await richiesta;
    if (!risposta.ok()) {
        platform::log::write("accetta_notifica: " + risposta.message);
        fallita("invito_non_disponibile");
        co_return;
    }
    platform::log::write("response accetta_notifica:" + risposta.text());
    GameManager::enemyname = enemyname;
    GameManager::password_game = _password;
    GameManager::contro_computer = false;
    // The body of the acceptance reply is taken whole as the opponent's id.
    GameManager::enemy_user_id = risposta.text();
    GameManager::numero_di_giocatori_totali = 2;
    // This device takes position 1, and the inviting device sets 2 for itself.
    GameManager::posizione_al_tavolo = 1;
    int obiettivo = 0;
    lobby::intero(_punteggio_obbiettivo, obiettivo);
    GameManager::punteggio_finale_obbiettivo = obiettivo;
    // The server deals the invitation's own variant.
    lobby::variante_invito(_variante);
    start_routine(generate_deck(_password));
    timer_game_script::max_time = lobby::tempo_turno_menu();
}

// Asks the server to deal, then checks the deck and loads the table. The inviting device meanwhile
// asks for the same password's deck in scarica_mazzo1.
platform::Routine Image_notification_item_script::generate_deck(std::string password) {
    platform::log::write("generating deck...");
    // The invitation is already taken for this player: a lost reply is asked
    // again (the server deals one deck per match), a few times.
    platform::HttpReply risposta;
    for (int tentativo = 1; tentativo <= tentativi_mazzo; ++tentativo) {
        if (tentativo > 1) co_await platform::wait_seconds(1);
        const platform::Pending<platform::HttpReply> richiesta = server_gioco::posta_modulo(
            "generate_deck.php", {{"password_game", password}, {"action", "1"}});
        risposta = co_await richiesta;
        // Any good reply ends the retries, even with a deck that fails the check below: only lost
        // replies are asked for again.
        if (risposta.ok()) break;
        platform::log::write("errore nella generazione del mazzo: " + risposta.message);
    }
    // The loop runs at least once, so this tests the reply of the last request made.
    if (!risposta.ok()) {
        fallita("mazzo_non_arrivato");
        co_return;
    }
    platform::log::write("creato mazzo");
    platform::log::write("mazzo:" + risposta.text());
    if (!lobby::mazzo_accettato(risposta.text())) {
        fallita("mazzo_non_valido");
        co_return;
    }
    // Set only once the deck has been accepted, just before the table loads; the inviting device
    // sets 3 here.
    GameManager::giocatore_attivo = 1;
    lobby::carica_tavolo();
}

// Removes the row at once without waiting for the server's answer; the password tells
// cancella_invito which invitation to cancel.
void Image_notification_item_script::ClickedButtonDecline() {
    platform::destroy(object());
    lobby::cancella_invito(_password);
}
