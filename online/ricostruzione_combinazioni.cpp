// The rebuild of remote melds: the meld string of the side that moved,
// compared meld by meld with the one last replayed, becomes table melds
// again. Every card new to the table flies from the mover's face-down hand
// into its meld panel (a new panel for each new meld), the panel takes the
// text's order, and each changed meld is classified for its burraco marks;
// then the meld callback runs once with the last panel touched. The text is
// trusted, not validated: the mover's own device validated the melds.
#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "common/codice_carta.h"
#include "common/stringa_combinazioni.h"
#include "platform/audio.h"
#include "platform/button.h"
#include "platform/layout.h"
#include "platform/log.h"
#include "platform/scene.h"
#include "rules/analisi_combinazioni.h"
#include "rules/pozzetto_chiusura.h"
#include "table/dropzone_lista.h"
#include "table/game_manager.h"

namespace {

using platform::ObjectHandle;
using platform::SceneObject;

// Keeps the order of the text, which later gives the cards their places in the panel. A code that
// cannot be read is left out, and the cards after it move up one place.
std::vector<carta> carte_del_testo(const std::string& testo) {
    std::vector<carta> carte;
    for (const std::string& codice : common::dividi_carte(testo))
        if (auto c = common::carta_da_codice(codice)) carte.push_back(std::move(*c));
    return carte;
}

std::string descrivi(const carta& c) {
    return std::to_string(c.valore) + c.seme + c.colore;
}

// Compares by card value, not by object: among equal cards the first child is taken. The pointer
// is borrowed from the container, and null means that no child matches.
SceneObject* carta_in(const SceneObject& contenitore, const carta& cercata) {
    for (const auto& c : contenitore.children())
        if (GameManager::carta_di(*c) == cercata) return c.get();
    return nullptr;
}

// A tap on the panel, or on a card of it, is a tap on the meld.
std::function<void()> tocco_sulla_lista(const SceneObject& lista) {
    // The handle, unlike a plain reference, can tell that the panel is gone, so a late tap does
    // nothing.
    return [h = ObjectHandle(&lista)] {
        if (SceneObject* l = h.get())
            if (dropzone_lista* z = l->get_component<dropzone_lista>())
                z->gestisci_carte_nella_lista_btn_cliccked();
    };
}

}  // namespace

platform::Routine GameManager::ottobre22_integriamo_o_instanziamo_lista(
    std::vector<std::string> liste, std::string liste_precedente,
    std::function<void(SceneObject&)> callback_giochi_est_ovest) {
    return ricostruisci_combinazioni(lato_ricostruzione::nord_due_giocatori, std::move(liste),
                                     std::move(liste_precedente),
                                     std::move(callback_giochi_est_ovest));
}

platform::Routine GameManager::ottobre22_integriamo_o_instanziamo_lista_sud_nord_4_giocatori(
    std::vector<std::string> liste, std::string liste_precedente,
    std::function<void(SceneObject&)>) {
    // The callback passed in is ignored here, as in the est-ovest variant below; the one built on
    // the spot is used. The two-player variant passes its caller's callback on.
    return ricostruisci_combinazioni(
        lato_ricostruzione::compagno, std::move(liste), std::move(liste_precedente),
        [this](SceneObject& lista) { callback_carte_arrivate_su_giochi(lista); });
}

platform::Routine GameManager::ottobre22_integriamo_o_instanziamo_lista_est_ovest_4_giocatori(
    std::vector<std::string> liste, std::string liste_precedente,
    std::function<void(SceneObject&)>) {
    return ricostruisci_combinazioni(
        lato_ricostruzione::avversario_quattro, std::move(liste), std::move(liste_precedente),
        [this](SceneObject& lista) { callback_carte_arrivate_su_giochi(lista); });
}

// Works in two passes over one index t: melds already on the table are compared and extended, then
// the remaining ones get new panels. It relies on child t of the area being meld t of the text.
// With 2 old melds and 3 new ones, t = 0 and 1 are compared and t = 2 is created.
platform::Routine GameManager::ricostruisci_combinazioni(
    lato_ricostruzione lato, std::vector<std::string> liste, std::string liste_precedente,
    std::function<void(SceneObject&)> callback) {
    const bool compagno = lato == lato_ricostruzione::compagno;
    const bool avversario4 = lato == lato_ricostruzione::avversario_quattro;
    switch (lato) {
        case lato_ricostruzione::nord_due_giocatori:
            platform::log::write("ottobre22lista riscontro differenza");
            break;
        case lato_ricostruzione::compagno:
            platform::log::write(
                "ottobre22_integriamo_o_instanziamo_lista_sud_nord_4_g riscontro differenza");
            break;
        case lato_ricostruzione::avversario_quattro:
            platform::log::write(
                "ottobre22_integriamo_o_instanziamo_lista_est_ovest_4_g riscontro differenza");
            break;
    }
    // Set before anything else: no poll replays while the cards fly.
    in_corso.controlla_carte_avversario4_bloccato = true;
    const std::vector<std::string> liste_precedenti = common::dividi_combinazioni(liste_precedente);

    // The default serves both nord as the opponent of two and nord as the partner of four. For est
    // and ovest the active seat decides, and another seat gives null, which stops the rebuild
    // below.
    SceneObject* sorgente = &scena.carte_mano_nord_tavolo;
    if (avversario4)
        sorgente = giocatore_attivo == 2   ? &scena.carte_mano_ovest_tavolo
                   : giocatore_attivo == 4 ? &scena.carte_mano_est_tavolo
                                           : nullptr;
    // Handles rather than pointers, because the routine is suspended during each flight and these
    // objects may be gone when it resumes.
    const ObjectHandle mano(sorgente);
    const ObjectHandle area(compagno ? &scena.giocate_sud_nord : &scena.giocate_est_ovest);
    ObjectHandle ultimo_pannello;

    // What the game never sends (fewer melds than the table holds, a seat
    // that is not an opponent's) rebuilds nothing; the poll is released.
    const bool seguibile = sorgente != nullptr && liste.size() >= liste_precedenti.size() &&
                           area->child_count() >= liste_precedenti.size();
    if (!seguibile) platform::log::write("ottobre22lista ricostruzione impossibile");

    // Readies a card of the source hand for its flight into `pannello`.
    auto prepara = [this, compagno, avversario4](SceneObject& c, SceneObject& pannello) {
        ripristiniamo_dimensione_carta_scala_unitaria(c);
        gira_carta(c, true);
        // The card's own listeners are dropped before the new one is added, so that a tap on it
        // acts on the meld and no longer on a card in hand.
        if (compagno)
            if (platform::Button* b = pulsante_di(c)) {
                b->remove_all_listeners();
                b->add_listener(tocco_sulla_lista(pannello));
            }
        if (avversario4) c.rect().rotation = 0;
    };
    auto classifica = [this, compagno](SceneObject& pannello, const std::vector<carta>& carte) {
        // Classifies the cards listed in the text, not the children of the panel, so the result
        // does not depend on whether each card was found in the hand.
        const rules::analisi_combinazione analisi =
            rules::ottobre22_analizzo_combinazioni(carte, {}, burracoreale);
        assegno_burraco_alla_lista(pannello, analisi.tipo_di_burraco);
        ottobre22_ruota_carte_per_burraco(pannello, analisi.tipo_di_burraco);
        // The partner's burraco is the side's: the local player may close on it.
        if (compagno && rules::conta_per_chiusura(analisi.tipo_di_burraco, burracoreale))
            in_corso.burraco_sud_nord_fatto = true;
    };

    std::size_t t = 0;
    for (; seguibile && t < liste_precedenti.size(); ++t) {
        if (liste[t] == liste_precedenti[t]) {
            platform::log::write("ottobre22lista la lista n: " + std::to_string(t) +
                                 " è uguale aprima");
            continue;
        }
        platform::log::write("ottobre22lista la lista n: " + std::to_string(t) + " è da integrare");
        const std::vector<carta> nuove = carte_del_testo(liste[t]);
        const std::vector<carta> vecchie = carte_del_testo(liste_precedenti[t]);
        // Checked for each meld, since the flights of the one before gave the table time to
        // change.
        if (!area || t >= area->child_count()) break;
        const ObjectHandle pannello(area->child(t));
        for (std::size_t i = 0; i < nuove.size(); ++i) {
            const carta& cart = nuove[i];
            // If the old text held 5, 6, 7 and the new one holds 5, 6, 7, 8 of the same suit, only
            // the 8 is looked for in the hand.
            const bool nuova = std::find(vecchie.begin(), vecchie.end(), cart) == vecchie.end();
            if (nuova && mano) {
                platform::log::write("ottobre22lista inizio ricerca (da integr) carta: " +
                                     std::to_string(cart.valore) + cart.seme +
                                     "con carte nod in n: " + std::to_string(mano->child_count()));
                if (SceneObject* c = carta_in(*mano.get(), cart)) {
                    const ObjectHandle h(c);
                    prepara(*c, *pannello.get());
                    // The target is read once and captured by value, so the flight does not touch
                    // the panel, which could vanish on the way.
                    const platform::Vec2 bersaglio = pannello->rect().world_position();
                    co_await vola_carta(
                        h, [bersaglio] { return bersaglio; }, 5, 0.00001);
                    // Leaves the card loop only. If the panel still exists the meld is classified
                    // all the same; if it is gone, the check after the loop ends the whole pass.
                    if (!h || !pannello) break;
                    h->set_parent(*pannello.get(), true);
                    // The index counts among the panel's children, so it is set after the change
                    // of parent. A card that opens the text has i = 0 and goes to the front.
                    h->set_sibling_index(i);
                    platform::log::write("ottobre22lista ho trovato la carta: " + descrivi(cart));
                    scena.sound.play();
                }
            }
            if (!pannello) break;
            // A 2 may change its place when the meld grows, so it is moved to its position in the
            // text even if it was already on the table.
            if (cart.valore == 2) {
                if (SceneObject* due = carta_in(*pannello.get(), cart)) {
                    due->set_sibling_index(i);
                    platform::log::write("ottobre22lista riposizionata pinella: " +
                                         std::to_string(cart.valore) + cart.seme);
                }
            }
            if (cart.valore == 15) {
                // Gathered first and moved afterwards: set_sibling_index reorders the very
                // children this loop walks through. The match is on value 15 alone, whatever the
                // suit or colour.
                std::vector<SceneObject*> jolly;
                for (const auto& c : pannello->children())
                    if (carta_di(*c).valore == 15) jolly.push_back(c.get());
                for (SceneObject* j : jolly) {
                    j->set_sibling_index(i);
                    platform::log::write("ottobre22lista riposizionata jolly: " +
                                         std::to_string(cart.valore) + cart.seme);
                }
            }
            ultimo_pannello = pannello;
        }
        if (!pannello) break;
        classifica(*pannello.get(), nuove);
    }

    // Goes on from the t where the first pass stopped, so the melds already compared get no second
    // panel.
    for (; seguibile && area && t < liste.size(); ++t) {
        platform::log::write("ottobre22lista lista n: " + std::to_string(t) +
                             (compagno ? " la instanzio su sud-nord" : " la instanzio"));
        SceneObject& nuova_lista = platform::instantiate(scena.Panel_lista, *area.get());
        nuova_lista.rect().local_scale = {1, 1};
        if (platform::Button* b = pulsante_di(nuova_lista))
            b->add_listener(tocco_sulla_lista(nuova_lista));
        const float n = static_cast<float>(area->child_count());
        // Shares out the width the cards leave free. With a width of 1000, cards of 100 and n = 4
        // the spacing is (1000 - 400) / 4 = 150; with n = 12 it is about -17 and the panels
        // overlap.
        spazio_griglia = (area->rect().size().x - card_width * n) / n;
        if (auto* fila = area->get_component<platform::RowLayout>()) fila->spacing = spazio_griglia;
        const ObjectHandle pannello(&nuova_lista);

        const std::vector<carta> carte = carte_del_testo(liste[t]);
        for (const carta& cart : carte) {
            platform::log::write(std::string(compagno || avversario4
                                                 ? "ottobre22lista cerco_carta 4g: "
                                                 : "ottobre22lista cerco_carta: ") +
                                 descrivi(cart));
            if (!mano || !pannello) break;
            SceneObject* c = carta_in(*mano.get(), cart);
            // A card not found in the hand is passed over and the rest of the meld is still laid
            // out. No index is set in this pass because the cards arrive in text order.
            if (c == nullptr) continue;
            const ObjectHandle h(c);
            prepara(*c, *pannello.get());
            const platform::Vec2 bersaglio = pannello->rect().world_position();
            co_await vola_carta(
                h, [bersaglio] { return bersaglio; }, 5, 0.00001);
            if (!h || !pannello) break;
            h->set_parent(*pannello.get(), true);
            platform::log::write("ottobre22lista ho trovato la carta: " + descrivi(cart));
            scena.sound.play();
        }
        if (!pannello) break;
        classifica(*pannello.get(), carte);
        ultimo_pannello = pannello;
    }

    aggiorna_conteggi_carte();
    // Reached on every path, also when nothing could be rebuilt, since the loops are left with
    // break and not with co_return. A flag left up would stop the later polls before they replay a
    // move.
    in_corso.controlla_carte_avversario4_bloccato = false;
    // The handle is empty when no panel was touched or the last one has since gone, and then the
    // callback does not run.
    if (SceneObject* l = ultimo_pannello.get()) callback(*l);
}
