// The meld flight: the group's cards fly one after the other to a new meld
// panel or to the meld they join, the panel takes the analysis's order, and
// the meld gets its burraco flags and marks before the landing step runs.
#include <algorithm>
#include <string>
#include <vector>

#include "platform/button.h"
#include "platform/layout.h"
#include "platform/log.h"
#include "platform/scene.h"
#include "rules/analisi_combinazioni.h"
#include "rules/game_manager/gruppo_carte.h"
#include "table/dragable.h"
#include "table/dropzone_lista.h"
#include "table/game_manager.h"
#include "table/selectable_vek.h"

namespace {

using platform::SceneObject;

// A tap on the panel, or on any card of it, is a tap on the meld.
std::function<void()> tocco_sulla_lista(const SceneObject& lista) {
    return [h = platform::ObjectHandle(&lista)] {
        if (SceneObject* l = h.get())
            if (dropzone_lista* z = l->get_component<dropzone_lista>())
                z->gestisci_carte_nella_lista_btn_cliccked();
    };
}

bool stessa_carta(const selectable_vek& s, const carta& r) {
    return s.value == r.valore && s.suit == r.seme && s.colore == r.colore;
}

// The areas' rows are filled edge to edge; from the fourth meld on they keep
// a margin and the first and last panels touch the edges.
float spaziatura_giocate(float W, float w, int n) {
    const float nf = static_cast<float>(n);
    if (n >= 4) return ((W - 50) - w * nf) / (nf - 1);
    return (W - w * nf) / nf;
}

}  // namespace

platform::Routine GameManager::ottobre22_muovo_carte_sul_gioco_sud_nord_cour(
    platform::ObjectHandle carta_tr, platform::ObjectHandle lista_esistente,
    rules::analisi_combinazione analisi,
    std::function<void(SceneObject&)> carte_arrivate_su_giochi) {
    platform::log::write("ottobre22_muovo_carte_sul_gioco_sud_nord_cour");
    SceneObject* radice = carta_tr.get();
    if (radice == nullptr) co_return;
    SceneObject* lista = lista_esistente.get();
    if (lista == nullptr) {
        const bool da_nord = radice->parent() == &scena.carte_mano_nord_tavolo;
        SceneObject& area = da_nord ? scena.giocate_est_ovest : scena.giocate_sud_nord;
        lista = &platform::instantiate(scena.Panel_lista, area);
        lista->rect().local_scale = {1, 1};
        if (platform::Button* b = lista->get_component<platform::Button>())
            b->add_listener(tocco_sulla_lista(*lista));
        spazio_griglia = spaziatura_giocate(area.rect().size().x, card_width,
                                            static_cast<int>(area.child_count()));
        if (auto* fila = area.get_component<platform::RowLayout>()) fila->spacing = spazio_griglia;
    }
    const platform::ObjectHandle pannello(lista);
    // The group's first card stays in the hand, still raised, until it
    // lands; the others ride on it. Until then a discard or a second meld
    // would take it again, so the hand's plays wait for that card.
    voli_mano::volo dalla_mano = voli_mano_giocatore.inizia();
    if (radice->parent() != &scena.carte_mano_giocatore_tavolo) dalla_mano.fine();

    std::vector<platform::ObjectHandle> gruppo;
    for (SceneObject* c : gruppo_carte::carte_del_gruppo(*radice)) gruppo.emplace_back(c);

    // One speed for the whole group: each card starts as fast as the one
    // before it arrived. A step a frame, landing within 5 units of the panel.
    float velocita = step_value;
    for (const platform::ObjectHandle& h : gruppo) {
        if (h.get() == nullptr) continue;
        ripristiniamo_dimensione_carta_scala_unitaria(*h.get());
        if (pannello.get() == nullptr) co_return;
        co_await vola_carta(h, bersaglio_finche_c_e(*pannello.get()), 5, 0, &velocita);
        SceneObject* c = h.get();
        SceneObject* p = pannello.get();
        if (c == nullptr || p == nullptr) co_return;
        c->set_parent(*p, true);
        if (dragable* d = c->get_component<dragable>()) d->cliccked = false;
        dalla_mano.fine();
        if (platform::Button* b = c->get_component<platform::Button>()) {
            b->remove_all_listeners();
            b->add_listener(tocco_sulla_lista(*p));
        }
    }
    lista = pannello.get();
    if (lista == nullptr) co_return;
    static const std::vector<carta> nessun_ordine;
    const std::vector<carta>& ordine = analisi.sorted_list ? *analisi.sorted_list : nessun_ordine;

    // The card object of an ace made high keeps 14 from now on.
    const auto alti =
        std::count_if(ordine.begin(), ordine.end(), [](const carta& r) { return r.valore == 14; });
    if (alti == 1) {
        platform::log::write("ottobre22_trovato_asso_modificato");
        const carta& asso = *std::find_if(ordine.begin(), ordine.end(),
                                          [](const carta& r) { return r.valore == 14; });
        for (const auto& c : lista->children()) {
            selectable_vek* s = identita(*c);
            if (s != nullptr && stessa_carta(*s, carta(1, asso.seme, asso.colore))) {
                platform::log::write("ottobre22_trovato_carta_asso_da_modificare");
                s->value = 14;
                break;
            }
        }
    }

    // Each record takes one card object, searched among those not placed yet,
    // and the colour tells the two decks' twins apart: no object is taken twice.
    for (std::size_t i = 0; i < ordine.size() && i < lista->child_count(); ++i) {
        for (std::size_t k = i; k < lista->child_count(); ++k) {
            const selectable_vek* s = identita(*lista->child(k));
            if (s != nullptr && stessa_carta(*s, ordine[i])) {
                lista->child(k)->set_sibling_index(i);
                break;
            }
        }
    }

    // Only a wild card that the analysis left on top goes to the bottom; a 2
    // in its natural place on top of a run stays there.
    if (analisi.jolly_in_cima() && lista->child_count() > 0) {
        platform::log::write("jolly o pinella da mettere in fondo");
        lista->child(0)->set_as_last_sibling();
    }

    rimoduliamo_spazio_carte_giocatore();
    assegno_burraco_alla_lista(*lista, analisi.tipo_di_burraco);
    ottobre22_ruota_carte_per_burraco(*lista, analisi.tipo_di_burraco);
    if (carte_arrivate_su_giochi) carte_arrivate_su_giochi(*lista);
}
