/*
 * Lists the match history stored on the device, one row per record, and opens the high-score
 * panel. A refresh rebuilds the rows from the settings store, so clearing has to empty both the
 * store and the rows on screen.
 */
#include "lobby/Content_score_script.h"

#include "lobby/Image_score_script.h"
#include "lobby/content_hs_script.h"
#include "lobby/righe.h"
#include "platform/log.h"
#include "platform/object.h"
#include "platform/settings_store.h"
#include "rules/storico_punteggi.h"

void Content_score_script::RefreshDisplay() {
    social::distruggi_righe(object());
    const std::string scores = platform::settings().get_string(rules::chiave_storico, "");
    platform::log::write("scoreString : " + scores);
    if (contentPanel == nullptr || prefab == nullptr) return;
    for (const std::vector<std::string>& campi : rules::leggi_storico(scores)) {
        platform::SceneObject& riga = platform::instantiate(*prefab, *contentPanel);
        auto* r = riga.get_component<Image_score_script>();
        if (r == nullptr) continue;
        // The field count picks the layout: three leading fields plus one name make 4, plus three
        // names make 6. With another count the row stays as the prefab made it.
        if (campi.size() == 4) {
            r->Setup(campi[0], campi[1], campi[2], campi[3]);
        } else if (campi.size() == 6) {
            r->Setup_4_player(campi[0], campi[1], campi[2], campi[3], campi[4], campi[5]);
        }
    }
}

void Content_score_script::delete_score() {
    platform::settings().set_string(rules::chiave_storico, "");
    if (contentPanel != nullptr) social::distruggi_righe(*contentPanel);
}

void Content_score_script::on_hs_btn_click() {
    if (Panel_hs_score == nullptr) return;
    auto* hs = Panel_hs_score->get_component_in_children<content_hs_script>(true);
    // Worked out before set_active(true), after which active_self() could no longer tell a panel
    // just opened from one already open. The latter gives false here and so loads again.
    const bool si_carica_da_se =
        !Panel_hs_score->active_self() && hs != nullptr && hs->carica_quando_mostrato;
    Panel_hs_score->set_active(true);
    // A list that loads as it shows has sent its request already.
    if (hs != nullptr && !si_carica_da_se) hs->carica_punteggi();
}
