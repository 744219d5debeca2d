#include "lobby/content_hs_script.h"

#include "lobby/Image_HS_script.h"
#include "lobby/liste_punteggi.h"
#include "lobby/righe.h"
#include "online/server_gioco.h"
#include "platform/http.h"
#include "platform/log.h"
#include "platform/object.h"

void content_hs_script::on_enabled() {
    social::distruggi_righe(object());
    if (carica_quando_mostrato) carica_punteggi();
}

void content_hs_script::carica_punteggi() {
    if (wait_banner != nullptr) wait_banner->set_active(true);
    // A second call while the first waits: the first reply would list the
    // table once more, so only the latest request lists it.
    if (routine_running(webRequest)) stop_routine(webRequest);
    webRequest = start_routine(GetScores_ottobre22());
}

platform::Routine content_hs_script::GetScores_ottobre22() {
    platform::log::write("GetScores_ottobre22");
    const platform::Pending<platform::HttpReply> richiesta =
        server_gioco::posta_modulo("displayscore.php", {{"version", "87"}});
    const platform::HttpReply risposta = co_await richiesta;
    if (wait_banner != nullptr) wait_banner->set_active(false);
    // Only a failed transfer is an error: any answer is read as the table.
    if (risposta.error == platform::HttpError::network ||
        risposta.error == platform::HttpError::timeout ||
        risposta.error == platform::HttpError::too_large) {
        platform::log::write("Error: " + risposta.message);
        co_return;
    }
    platform::log::write("hs web request: " + risposta.text());
    if (contentPanel == nullptr || prefab == nullptr) co_return;
    social::distruggi_righe(*contentPanel);
    for (const social::record_hs& r : social::leggi_record(risposta.text())) {
        platform::SceneObject& riga = platform::instantiate(*prefab, *contentPanel);
        if (auto* hs = riga.get_component<Image_HS_script>())
            hs->Setup(r.nome, r.punteggio, r.data, r.id_giocatore, r.posizione);
    }
}
