/*
 * Runs two delayed jobs as routines: asking the store for a review, and posting a form that
 * reports the end of a match. Each public method starts its routine and returns at once; the
 * routine waits, sends its request, suspends until the reply comes and logs failures without
 * trying again. The component registers itself in a static pointer when created and withdraws when
 * destroyed. A reset hook clears the static state.
 */
#include "menu/ia_review.h"

#include "platform/http.h"
#include "platform/log.h"
#include "platform/object.h"
#include "platform/reset.h"

ia_review* ia_review::instance = nullptr;
std::string ia_review::server_path;

namespace {
// The constant exists for its initialiser, which registers the hook during static initialisation.
// The returned value is not used.
[[maybe_unused]] const bool statici_iniziali = [] {
    platform::register_reset_hook("ia_review", [] {
        // Forgets the pointer without destroying the object, so the next component created takes
        // the place.
        ia_review::instance = nullptr;
        ia_review::server_path.clear();
    });
    return true;
}();
}  // namespace

void ia_review::on_created() {
    object().set_survives_scene_load(true);
    if (instance == nullptr) {
        instance = this;
    } else if (instance != this) {
        // A later copy destroys itself and leaves the first instance in place.
        platform::destroy(object());
    }
}

void ia_review::on_destroyed() {
    // The test matters for those copies: their destruction must not clear the pointer to the live
    // instance.
    if (instance == this) instance = nullptr;
}

void ia_review::review_now_funt() {
    platform::log::write("iap_manager review_now_funt");
    // Has to be set before the routine starts, because Review_now uses the client without a null
    // check.
    cliente_ = std::make_shared<cliente_recensione>();
    start_routine(Review_now());
}

platform::Routine ia_review::Review_now() {
    platform::log::write("Review_now cour");
    co_await platform::wait_seconds(1);
    // The client of the moment: a later request's, if one came meanwhile.
    platform::Pending<platform::review::FlowRequest> richiesta = cliente_->richiedi();
    const platform::review::FlowRequest risposta = co_await richiesta;
    if (risposta.error != platform::review::ErrorCode::no_error) {
        platform::log::write("iap_manager error: " +
                             std::string(platform::review::error_name(risposta.error)));
        co_return;
    }
    // Kept in a member, so the information passed to the launch stays in place while the routine
    // is suspended; it is dropped once the launch has ended.
    reviewInfo_ = risposta.info;
    platform::Pending<platform::review::ErrorCode> lancio = cliente_->avvia(*reviewInfo_);
    const platform::review::ErrorCode fine = co_await lancio;
    reviewInfo_.reset();
    if (fine != platform::review::ErrorCode::no_error)
        platform::log::write("iap_manager error: " +
                             std::string(platform::review::error_name(fine)));
}

void ia_review::libera_tavoli_server(const std::string& psw, int numero_di_giocatori_totali) {
    start_routine(libera_tavoli_server_cour(psw, numero_di_giocatori_totali));
}

// Takes the string by value: the routine goes on after its caller has returned, when a reference
// could be dangling.
platform::Routine ia_review::libera_tavoli_server_cour(std::string psw,
                                                       int numero_di_giocatori_totali) {
    co_await platform::wait_seconds(0.5);
    // The path is read after the wait, so a value set during that half second is the one used.
    platform::Pending<platform::HttpReply> invio =
        platform::http::post_form(server_path + "/generate_deck.php",
                                  {{"password_game", psw},
                                   {"action", "2"},
                                   {"players", std::to_string(numero_di_giocatori_totali)}});
    const platform::HttpReply risposta = co_await invio;
    if (risposta.ok()) {
        platform::log::write("game over notificato al server");
    } else {
        platform::log::write("errore nel gameover: " + risposta.message);
    }
}
