// The local player's melds: the selected cards are validated as one group by
// the meld analysis and the closing checks, then either fly to the table or
// bounce back into the hand. The hand model leads the animation: it loses the
// laid records as soon as the meld is accepted.
#include <string>
#include <utility>
#include <vector>

#include "platform/audio.h"
#include "platform/log.h"
#include "rules/analisi_combinazioni.h"
#include "rules/game_manager/gruppo_carte.h"
#include "rules/pozzetto_chiusura.h"
#include "table/game_manager.h"

void GameManager::ottobre22_muoviamo_carte_da_sud_a_giocate_sud_nord(SceneObject& carta_tr,
                                                                     SceneObject* lista_esistente) {
    platform::log::write("ottobre22_muoviamo_carte_da_sud_a_giocate_sud_nord_cour");
    std::vector<carta> gettate;
    for (SceneObject* c : gruppo_carte::carte_del_gruppo(carta_tr)) {
        carta r = carta_di(*c);
        platform::log::write("ottobre22_muoviamo_carte_da_sud c: " + std::to_string(r.valore) +
                             " " + r.seme);
        gettate.push_back(std::move(r));
    }
    std::vector<carta> esistenti;
    if (lista_esistente != nullptr)
        for (const auto& c : lista_esistente->children()) esistenti.push_back(carta_di(*c));

    rules::analisi_combinazione analisi =
        rules::ottobre22_analizzo_combinazioni(gettate, esistenti, burracoreale);
    // The reale game lays no sets from this device.
    if (!analisi.sorted_list || (analisi.combinazione && burracoreale)) {
        start_routine(ottobre22_rimbalzo_carte_sul_gioco_sud_nord_cour(&carta_tr));
        return;
    }

    ottobre22_sottraggo_carte(gettate, in_corso.ottobre22_carte_mano_giocatore);
    if (!ottobre22_verifica_chiusura_al_volo_ultima_mano(false)) {
        start_routine(ottobre22_rimbalzo_carte_sul_gioco_sud_nord_cour(&carta_tr));
        ottobre22_aggiungo_carte(gettate, in_corso.ottobre22_carte_mano_giocatore);
        return;
    }

    // Set before the burraco check, so that a meld which is itself the
    // side's first burraco may leave a single card.
    if (rules::conta_per_chiusura(analisi.tipo_di_burraco, burracoreale)) {
        if (numero_di_giocatori_totali == 4) {
            in_corso.burraco_sud_nord_fatto = true;
        } else {
            if (!in_corso.burraco_sud_fatto) scena.burraco_sound.play();
            in_corso.burraco_sud_fatto = true;
        }
    }

    if (!ottobre22_verifica_presenza_burraco_ultima_mano("", false)) {
        notifica_warning_info_funct(non_puoi_chiudere_burraco);
        start_routine(ottobre22_rimbalzo_carte_sul_gioco_sud_nord_cour(&carta_tr));
        ottobre22_aggiungo_carte(gettate, in_corso.ottobre22_carte_mano_giocatore);
        return;
    }

    start_routine(ottobre22_muovo_carte_sul_gioco_sud_nord_cour(
        &carta_tr, lista_esistente, std::move(analisi),
        [this](SceneObject& lista) { callback_carte_arrivate_su_giochi(lista); }));
}

void GameManager::ottobre22_gestisci_aggiunta_carte_in_lista_btn(SceneObject& lista) {
    platform::log::write("ottobre22_gestisci_aggiunta_carte_in_lista_btn");
    switch (perche_la_giocata_aspetta(giocata_locale::aggiunta, &lista)) {
        case attesa_giocata::non_di_turno:
        case attesa_giocata::prima_della_pesca:
            platform::log::write("giocatore deve ancora pescare o raccogliere");
            return;
        case attesa_giocata::giocate_avversario:
            platform::log::write("non puoi aggiungere carte in giocate avversario");
            return;
        case attesa_giocata::carte_in_volo:
            // A raised card that still carries pot cards, or a meld's card on
            // its way out, would take cards into the meld that the hand
            // model keeps.
        case attesa_giocata::scarto_al_server:
            return;
        case attesa_giocata::nessuna:
            break;
    }
    const std::vector<SceneObject*> alzate = carte_alzate();
    if (alzate.empty()) return;
    for (std::size_t i = 1; i < alzate.size(); ++i) alzate[i]->set_parent(*alzate[0], true);
    ottobre22_muoviamo_carte_da_sud_a_giocate_sud_nord(*alzate[0], &lista);
}

void GameManager::ottobre22_sottraggo_carte(const std::vector<carta>& carte_da_rimuovere,
                                            std::vector<carta>& carte_da_cui_rimuovere) {
    // The two decks hold each card twice, told apart only by the colour, so
    // all three fields must match or the twin's record would go instead.
    for (const carta& c : carte_da_rimuovere) {
        for (auto it = carte_da_cui_rimuovere.begin(); it != carte_da_cui_rimuovere.end(); ++it) {
            if (it->valore == c.valore && it->seme == c.seme && it->colore == c.colore) {
                carte_da_cui_rimuovere.erase(it);
                break;
            }
        }
    }
}

void GameManager::ottobre22_aggiungo_carte(const std::vector<carta>& carte_da_aggiungere,
                                           std::vector<carta>& carte_a_cui_aggiungere) {
    carte_a_cui_aggiungere.insert(carte_a_cui_aggiungere.end(), carte_da_aggiungere.begin(),
                                  carte_da_aggiungere.end());
}
