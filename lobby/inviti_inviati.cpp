/*
 * Polls the server for the invitations this player sent, rebuilds their rows when the reply
 * changes, and turns a taken invitation into a match. The list's replies go through
 * GetallNotification to aggiorna_righe, which creates each row and calls Setup; from then on the
 * row polls for itself and leggi_accettazione decides what an answer means. On acceptance the row
 * fills GameManager and hands the deck download back to the list. The flag lanciato_ ties the two
 * together: it stops a second launch and keeps the row through a rebuild until the download ends.
 */
#include "lobby/inviti_inviati.h"

#include "lobby/avvio_invito.h"
#include "lobby/testo_server.h"
#include "menu/network_manager.h"
#include "online/server_gioco.h"
#include "platform/audio.h"
#include "platform/button.h"
#include "platform/localisation.h"
#include "platform/log.h"
#include "platform/object.h"
#include "platform/random.h"
#include "platform/scene.h"
#include "platform/text.h"
#include "table/game_manager.h"
#include "table/timer_game_script.h"

namespace {

constexpr double periodo_lista = 5;
constexpr double periodo_accettazione = 3;
// Waited before each of the five attempts, the first included, so a download that gives up has
// spent at least 5 s waiting besides the requests themselves.
constexpr double attesa_mazzo = 1;
constexpr int tentativi_mazzo = 5;
// The waiting answers after which an open request becomes a computer match.
constexpr int attese_prima_del_computer = 3;

// The index is checked before the child is read, so a template with fewer children gives null, and
// callers test for that.
platform::Text* testo_figlio(platform::SceneObject& o, std::size_t i) {
    return o.child_count() > i ? o.child(i)->get_component<platform::Text>() : nullptr;
}

}  // namespace

// ---- The list ----

void content_notification_multip_script::on_enabled() {
    // Scheduled under a name so that stop_repeat_funct can cancel this poll alone, while
    // on_disabled cancels whatever the component has scheduled.
    schedule("getnotification_invited", 0, periodo_lista, [this] { getnotification_invited(); });
}

void content_notification_multip_script::on_disabled() {
    cancel_all_scheduled();
}

void content_notification_multip_script::stop_repeat_funct() {
    platform::log::write("stop_repeat_function");
    cancel("getnotification_invited");
}

void content_notification_multip_script::getnotification_invited() {
    start_routine(GetallNotification());
}

// A poll that finds the previous request still open does nothing, so replies are applied in the
// order asked.
platform::Routine content_notification_multip_script::GetallNotification() {
    if (in_corso_) co_return;
    in_corso_ = true;
    const std::string id = server_gioco::id_giocatore().value_or("");
    platform::log::write("getallnotification posting useid: " + id + " invitation 1 ");
    const platform::Pending<platform::HttpReply> richiesta =
        server_gioco::posta_modulo("getallnotification.php", {{"userid", id}, {"invitation", "1"}});
    const platform::HttpReply risposta = co_await richiesta;
    // Cleared before the reply is judged: if a failed request left it set, each later poll would
    // return at the top and the list would stop updating.
    in_corso_ = false;
    if (!risposta.ok()) {
        platform::log::write("getallnotification 1: " + risposta.message);
        co_return;
    }
    aggiorna_righe(risposta.text());
}

// Takes records separated by ';' with fields separated by ','. For example "anna,k7,0,21,x" gives
// a row for anna with password k7, accepted 0, target 21 and variant x.
void content_notification_multip_script::aggiorna_righe(const std::string& risposta) {
    platform::log::write("response1 GetallNotification:");
    const std::vector<std::string> record = lobby::dividi(risposta, ';', false);
    // An unchanged reply leaves the rows alone, which keeps their counters and open requests.
    // Since previous starts as the single word "null", the first real reply counts as a change.
    if (record == previous) return;
    previous = record;
    // A row that launched its match stays until the scene changes: its
    // download is under way.
    for (const auto& figlio : object().children()) {
        auto* r = figlio->get_component<Image_notification_item_multip_script>();
        if (r == nullptr || !r->lanciato()) platform::destroy(*figlio);
    }
    platform::log::write("distruzione");
    if (modello_riga == nullptr) return;
    for (const std::string& r : record) {
        const std::vector<std::string> f = lobby::dividi(r, ',', false);
        if (wait != nullptr) wait->set_active(false);
        platform::SceneObject& riga = platform::instantiate(*modello_riga, object());
        auto* item = riga.get_component<Image_notification_item_multip_script>();
        if (item == nullptr) continue;
        // A short record yields empty strings for its missing fields instead of reading past the
        // end: with three fields, target and variant are empty.
        auto campo = [&f](std::size_t i) { return i < f.size() ? f[i] : std::string(); };
        item->Setup(campo(0), campo(1), campo(2), campo(3), campo(4));
    }
}

void content_notification_multip_script::scaricamazzo(Image_notification_item_multip_script& riga,
                                                      const std::string& password) {
    start_routine(scarica_mazzo1(&riga, password));
}

// Waits for the deck that the accepting device has dealt. A failed request or an empty reply is
// tried again, up to five times; success loads the table and returns, so the code after the loop
// runs only on failure.
platform::Routine content_notification_multip_script::scarica_mazzo1(
    Image_notification_item_multip_script* riga, std::string password_game) {
    // The row may go while the download runs: it is looked for again.
    const platform::ObjectHandle oggetto_riga(&riga->object());
    platform::log::write("scarica_mazzo1 per l'invito accettato");
    for (int tentativo = 1; tentativo <= tentativi_mazzo; ++tentativo) {
        // The wait comes first because the deal is requested by the other device after it has
        // accepted, so the deck may not exist yet.
        co_await platform::wait_seconds(attesa_mazzo);
        platform::log::write(" num giocatori: 2 server_path: " + GameManager::server_path);
        const platform::Pending<platform::HttpReply> richiesta = server_gioco::posta_modulo(
            "scarica_mazzo.php", {{"password_game", password_game}, {"numero_giocatori", "2"}});
        const platform::HttpReply risposta = co_await richiesta;
        if (!risposta.ok()) {
            platform::log::write("errore nel scarica_mazzo " + risposta.message);
            continue;
        }
        platform::log::write("results scarica_mazzo:" + risposta.text());
        if (risposta.text().empty()) continue;  // the deal has not come yet
        // A refused deck ends the loop at once, unlike an empty reply. The row then gets
        // lancio_fallito, and a later acceptance answer can start a fresh download.
        if (!lobby::mazzo_accettato(risposta.text())) break;
        // The accepting device sets 1 at the same point in its generate_deck; a change to one
        // value has to be weighed against the other.
        GameManager::giocatore_attivo = 3;
        lobby::carica_tavolo();
        co_return;
    }
    // Reached only without a deck. If the row has gone meanwhile, there is no flag left to reset.
    if (platform::SceneObject* o = oggetto_riga.get())
        if (auto* r = o->get_component<Image_notification_item_multip_script>())
            r->lancio_fallito();
}

// ---- A row ----

void Image_notification_item_multip_script::on_created() {
    platform::log::write("start image notification multi");
    collega();
}

// Called from both on_created and Setup, whichever comes first. The flag makes the second call a
// no-op; otherwise the withdraw button would get two listeners and one tap would run
// ClickedButtonDecline twice.
void Image_notification_item_multip_script::collega() {
    // Set-up may come before the row's first frame in the scene.
    if (collegato_) return;
    collegato_ = true;
    platform::SceneObject& o = object();
    // A pointer that is already set is kept; the child's position is only the fallback.
    if (_user_from == nullptr) _user_from = testo_figlio(o, 0);
    if (punteggio_obbiettivo_txt == nullptr) punteggio_obbiettivo_txt = testo_figlio(o, 2);
    if (effect_accept == nullptr) effect_accept = o.get_component<platform::AudioSource>();
    if (o.child_count() > 1) lobby::etichetta_riga(*o.child(1), "invito_ritira");
    if (o.child_count() > 1)
        if (auto* b = o.child(1)->get_component<platform::Button>())
            b->add_listener([this] { ClickedButtonDecline(); });
}

void Image_notification_item_multip_script::on_enabled() {
    schedule("Check_if_accepted_funct", 0, periodo_accettazione,
             [this] { Check_if_accepted_funct(); });
}

void Image_notification_item_multip_script::on_disabled() {
    cancel_all_scheduled();
}

// Fills a new row from one record. It calls collega first, because the text pointers used below
// may still be null on a fresh copy.
void Image_notification_item_multip_script::Setup(const std::string& user,
                                                  const std::string& password,
                                                  const std::string& accepted,
                                                  const std::string& punteggio_obbiettivo,
                                                  const std::string& variante) {
    collega();
    stato("In attesa di " + user);
    _password = password;
    _accepted = accepted;
    // Kept as text for display; ClickedButtonAccept turns it into a number when the match starts.
    _punteggio_obbiettivo = punteggio_obbiettivo;
    _variante = variante;
    enemyname = user;
    if (punteggio_obbiettivo_txt != nullptr)
        punteggio_obbiettivo_txt->set_text(punteggio_obbiettivo);
}

void Image_notification_item_multip_script::stato(const std::string& testo) {
    if (_user_from != nullptr) _user_from->set_text(testo);
}

// Rows are created directly under the list's object, so the parent is where the list component is
// found. Null means the row hangs elsewhere, and then it can't launch.
content_notification_multip_script* Image_notification_item_multip_script::lista() const {
    platform::SceneObject* p = object().parent();
    return p != nullptr ? p->get_component<content_notification_multip_script>() : nullptr;
}

void Image_notification_item_multip_script::Check_if_accepted_funct() {
    if (is_active_and_enabled()) start_routine(Check_if_accepted());
}

platform::Routine Image_notification_item_multip_script::Check_if_accepted() {
    // One question at a time: the answers are counted in the order asked.
    if (in_corso_) co_return;
    in_corso_ = true;
    const platform::Pending<platform::HttpReply> richiesta = server_gioco::posta_modulo(
        "getscore_multi.php?", {{"check_accepted", "1"}, {"password", _password}});
    const platform::HttpReply risposta = co_await richiesta;
    // Cleared on failure as well, so that the next poll can ask again.
    in_corso_ = false;
    if (!risposta.ok()) {
        platform::log::write("check accepted: " + risposta.message);
        co_return;
    }
    leggi_accettazione(risposta.text());
}

// Reads parts separated by '#': "1#anna#57" means that anna, id 57, took the invitation, and
// "0#anna" that it still waits. A reply with fewer than two parts is ignored, and a first part
// other than 0 or 1 changes nothing but enemyname.
void Image_notification_item_multip_script::leggi_accettazione(const std::string& risposta) {
    platform::log::write("risultati accept: " + risposta);
    const std::vector<std::string> parti = lobby::dividi(risposta, '#', false);
    if (parti.size() < 2) return;
    enemyname = parti[1];
    const platform::Localisation& loc = platform::localisation();
    if (parti[0] == "1") {
        contatore = 0;
        if (parti.size() > 2) _enemyID = parti[2];
        stato(enemyname + loc.text("accettato_sfida"));
        // Separate from lanciato_, which goes back to false after a failed download: a second
        // launch then plays no second sound.
        if (!audio_played) {
            audio_played = true;
            if (effect_accept != nullptr) effect_accept->play();
        }
        // The poll goes on answering "1" until the deck is downloaded: the
        // match launches once.
        if (!lanciato_) ClickedButtonAccept();
        return;
    }
    if (parti[0] != "0") return;
    stato(loc.text("in_attesa_di") + enemyname);
    ++contatore;
    platform::log::write("contatore: " + std::to_string(contatore));
    // The count must pass 3, so the fourth waiting answer is the first that can trigger this,
    // about 9 s after the first one at a poll every 3 s. Only the name "qualcuno" qualifies, so an
    // invitation to a named player goes on waiting. ritiro_in_corso_ prevents a second withdrawal
    // while one is open.
    if (contatore > attese_prima_del_computer && enemyname == "qualcuno" && !lanciato_ &&
        !ritiro_in_corso_) {
        start_routine(ritira_per_il_computer());
    }
}

platform::Routine Image_notification_item_multip_script::ritira_per_il_computer() {
    // The request is withdrawn first, and the computer plays only when the
    // server says nobody took it meanwhile: a pairing that came just before
    // plays online instead, never both.
    ritiro_in_corso_ = true;
    const std::string id = server_gioco::id_giocatore().value_or("");
    platform::log::write("author in post:" + id);
    const platform::Pending<platform::HttpReply> richiesta = server_gioco::posta_modulo(
        "deletenotification.php", {{"author", id}, {"password_game", _password}});
    const platform::HttpReply risposta = co_await richiesta;
    // Cleared before the outcome is known to be good; contatore stays above the limit, so after a
    // failure the next waiting answer can start another withdrawal.
    ritiro_in_corso_ = false;
    if (!risposta.ok()) {
        // Unknown whether it was withdrawn: the next waiting answer asks again.
        platform::log::write("ritiro per il computer: " + risposta.message);
        co_return;
    }
    // Only the exact reply "deleted" leads to the computer. With anything else the row stays and
    // goes on polling, and an answer of "1" launches the online match.
    if (risposta.text() != "deleted") {
        platform::log::write("l'invito era gia' stato preso: si gioca online");
        co_return;
    }
    // Tested again because the acceptance poll runs on during the request and may have launched
    // the match before this reply came.
    if (lanciato_) co_return;
    lanciato_ = true;
    platform::log::write("cerchiamo un bot per far giocare il match");
    NetworkManager* nm = NetworkManager::instance;
    if (nm == nullptr || nm->array_bot.empty()) {
        platform::log::write("nessun giocatore del computer disponibile");
        platform::destroy(object());
        co_return;
    }
    // The result indexes array_bot directly: with 3 entries it must be 0, 1 or 2, so this relies
    // on range leaving out its upper bound. The empty array was ruled out above.
    const int indice = platform::random::range(0, static_cast<int>(nm->array_bot.size()));
    platform::destroy(object());
    nm->singlePlayer(nm->array_bot[static_cast<std::size_t>(indice)]);
}

// Run by leggi_accettazione when the invitation has been taken, without a tap. The GameManager
// fields are set before the download starts, because a successful download goes straight on to
// load the table.
void Image_notification_item_multip_script::ClickedButtonAccept() {
    lanciato_ = true;
    timer_game_script::max_time = lobby::tempo_turno_menu();
    GameManager::enemyname = enemyname;
    GameManager::password_game = _password;
    GameManager::numero_di_giocatori_totali = 2;
    GameManager::enemy_user_id = _enemyID;
    GameManager::contro_computer = false;
    // The inviting device takes position 2; the accepting one sets 1 in accetta_notifica, so the
    // two devices differ.
    GameManager::posizione_al_tavolo = 2;
    int obiettivo = 0;
    lobby::intero(_punteggio_obbiettivo, obiettivo);
    GameManager::punteggio_finale_obbiettivo = obiettivo;
    lobby::variante_invito(_variante);
    if (content_notification_multip_script* l = lista()) {
        l->scaricamazzo(*this, _password);
    } else {
        // With no list nothing runs the download, so the flag is taken back and the next "1"
        // answer tries again.
        lanciato_ = false;
    }
}

// Resets only the launch flag. The row's poll is still running, so the next "1" answer, about 3 s
// later, calls ClickedButtonAccept again.
void Image_notification_item_multip_script::lancio_fallito() {
    platform::log::write("scarica_mazzo fallito: la prossima risposta riprova");
    lanciato_ = false;
}

void Image_notification_item_multip_script::ClickedButtonDecline() {
    platform::destroy(object());
    lobby::cancella_invito(_password);
}

// The parameter has no name because pausing and coming back are handled alike.
void Image_notification_item_multip_script::on_application_pause(bool) {
    // Paused or back: the invitation is withdrawn; the row stays until the
    // list no longer shows it.
    const std::string id = server_gioco::id_giocatore().value_or("");
    // The lambda captures nothing and takes its strings as parameters by value. Parameters are
    // copied into the coroutine's own frame, while captures would live in the temporary lambda,
    // which is gone by the time the reply arrives.
    start_routine([](std::string id, std::string password) -> platform::Routine {
        const platform::Pending<platform::HttpReply> richiesta = server_gioco::posta_modulo(
            "deletenotification.php", {{"author", id}, {"password_game", password}});
        const platform::HttpReply risposta = co_await richiesta;
        if (risposta.ok()) {
            platform::log::write("delete notification completed!");
        } else {
            platform::log::write("delete notification: " + risposta.message);
        }
    }(id, _password));
}
