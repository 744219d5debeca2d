/*
 * Shows the stored match results as rows and keeps them current from the game server. Showing the
 * list draws what the settings store holds, then starts the polling; each good reply is merged
 * into the stored text, and the rows are rebuilt from the store only when the merge asks for it.
 * The store is the link between request and display, so it has to be written before the redraw.
 */
#include "lobby/Content_score_multip_script.h"

#include "lobby/Image_score_script.h"
#include "lobby/liste_punteggi.h"
#include "lobby/righe.h"
#include "online/server_gioco.h"
#include "platform/http.h"
#include "platform/log.h"
#include "platform/object.h"
#include "platform/settings_store.h"

void Content_score_multip_script::on_enabled() {
    displayscore_multiP();
    // update_score works from this copy, and an empty id makes its ticks return without a request.
    my_playerID = server_gioco::id_giocatore().value_or("");
    schedule("update_score", 0, 5, [this] { update_score(); });
}

void Content_score_multip_script::on_disabled() {
    cancel("update_score");
}

void Content_score_multip_script::update_score() {
    // A slow server never has two of these requests waiting on it.
    if (routine_running(richiesta_)) return;
    // Without a player id the server holds no results for this device.
    if (my_playerID.empty()) return;
    richiesta_ = start_routine(GetScores());
}

platform::Routine Content_score_multip_script::GetScores() {
    const platform::Form modulo{{"check_accepted", "0"}, {"author", my_playerID}};
    platform::log::write("author: results of this player");
    const platform::Pending<platform::HttpReply> richiesta =
        server_gioco::posta_modulo("getscore_multi.php", modulo);
    const platform::HttpReply risposta = co_await richiesta;
    if (!risposta.ok()) {
        platform::log::write("getscore_multi: " + risposta.message);
        co_return;
    }
    platform::log::write("results getscore_multi: " + risposta.text());
    // Read again after the wait, so that the merge starts from what is stored now: if delete_score
    // ran meanwhile, the cleared results are not written back from an older copy.
    scoreString = platform::settings().get_string(social::chiave_risultati, "");
    const social::esito_risultati esito = social::unisci_risultati(scoreString, risposta.text());
    if (esito.aggiunti > 0) {
        scoreString = esito.memorizzati;
        platform::settings().set_string(social::chiave_risultati, scoreString);
    }
    if (!esito.need_update) platform::log::write("getscore contain s no need update");
    need_update = esito.need_update;
    if (need_update) {
        displayscore_multiP();
        need_update = false;
    }
}

void Content_score_multip_script::displayscore_multiP() {
    social::distruggi_righe(object());
    scoreString = platform::settings().get_string(social::chiave_risultati, "");
    if (contentPanel == nullptr || prefab == nullptr) return;
    for (const std::vector<std::string>& campi : social::leggi_risultati(scoreString)) {
        platform::SceneObject& riga = platform::instantiate(*prefab, *contentPanel);
        auto* r = riga.get_component<Image_score_script>();
        if (r == nullptr) continue;
        // A missing field becomes an empty string: a record of the fields a, b, c gives Setup("",
        // "b", "", "c"). Field 0 is not shown.
        auto campo = [&](std::size_t i) { return i < campi.size() ? campi[i] : std::string(); };
        r->Setup(campo(3), campo(1), campo(4), campo(2));
    }
}

void Content_score_multip_script::delete_score() {
    platform::settings().set_string(social::chiave_risultati, "");
    scoreString.clear();
    if (contentPanel != nullptr) social::distruggi_righe(*contentPanel);
}
