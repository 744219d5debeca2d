// The local player's draws: the stock's top card or the whole discard pile,
// flown into the hand. The hand model changes at the tap, before the cards
// land, so the rule logic sees the drawn cards at once.
#include <algorithm>
#include <string>
#include <vector>

#include "platform/audio.h"
#include "platform/image.h"
#include "platform/scene.h"
#include "platform/text.h"
#include "table/dragable.h"
#include "table/game_manager.h"

namespace {
// Close enough to land: the card then joins the hand layout where it is.
constexpr float arrivo_in_mano = 5;
// In effect one frame.
constexpr double passo_volo = 0.0001;
}  // namespace

void GameManager::abbassa_flag_alzate() {
    for (const auto& c : scena.carte_mano_giocatore_tavolo.children())
        if (dragable* d = c->get_component<dragable>()) d->cliccked = false;
}

void GameManager::entra_in_mano(SceneObject& carta) {
    if (dragable* d = carta.get_component<dragable>()) d->set_enabled(true);
    sistema_scala_carte_mano_giocatore(carta);
    togli_scarto_dalla_carta(carta);
}

void GameManager::pesca_carta_dal_mazzo() {
    scena.sound.play();
    rendi_interattivo(scena.btn_deck_tavolo, false);
    scena.btn_presa_scarti_terra.set_active(false);
    giocatore_ha_pescato_o_raccolto = true;
    scena.numero_di_carte_mazzo.set_text(std::to_string(scena.deck_tavolo.child_count()));
    if (scena.deck_tavolo.child_count() == 0) return;
    SceneObject& carta = *scena.deck_tavolo.child(scena.deck_tavolo.child_count() - 1);
    start_routine(prendi_carta_da_mazzo_cour(&carta));
    if (!contro_computer) start_routine(notifica_presa_mazzo_o_scarti_al_server_cour(1));
    in_corso.ottobre22_carte_mano_giocatore.push_back(carta_di(carta));
}

platform::Routine GameManager::prendi_carta_da_mazzo_cour(platform::ObjectHandle carta) {
    scena.sound.play();
    // The drawn card is in the hand model but not in the hand until it
    // lands; a discard before that would pass the turn with the card still
    // to arrive, and it arrives ready for taps.
    voli_mano::volo in_mano = voli_mano_giocatore.inizia();
    co_await vola_carta(carta, bersaglio_oggetto(bersaglio_mano(scena.carte_mano_giocatore_tavolo)),
                        arrivo_in_mano, passo_volo);
    SceneObject* c = carta.get();
    if (c == nullptr) co_return;

    gira_carta(*c, true);
    c->set_parent(scena.carte_mano_giocatore_tavolo, true);
    entra_in_mano(*c);
    start_routine(sfuma_colore_carta(carta));
    abbassa_flag_alzate();
    rimoduliamo_spazio_carte_giocatore();
    in_mano.fine();

    co_await platform::wait_seconds(0.3);
    if (autoreorder) start_routine(reorder_carte_prova());
}

platform::Routine GameManager::sfuma_colore_carta(platform::ObjectHandle carta) {
    // The fade outlives a frame by seconds; sorting the hand may replace the
    // card meanwhile, so the card is looked up again at every step.
    // Summed in single precision, as the fade has always looked: 41 tints
    // from light cyan to practically white.
    float r = 0.2f;
    while (r < 1) {
        SceneObject* viva = carta.get();
        Image* img = viva != nullptr ? viva->get_component<Image>() : nullptr;
        if (img == nullptr) co_return;
        img->color = {r, 1, 1, 1};
        co_await platform::wait_seconds(0.12);
        r += 0.02f;
    }
}

void GameManager::pesca_carta_da_scarti() {
    giocatore_ha_pescato_o_raccolto = true;
    scena.btn_presa_scarti_terra.set_active(false);
    rendi_interattivo(scena.btn_deck_tavolo, false);
    start_routine(prendi_carta_da_scarti_cour1());
    if (!contro_computer) start_routine(notifica_presa_mazzo_o_scarti_al_server_cour(2));
}

int GameManager::posizione_carta_raccolta(const ::carta& raccolta) const {
    std::vector<::carta> lista{raccolta};
    for (const auto& c : scena.carte_mano_giocatore_tavolo.children()) {
        ::carta r = carta_di(*c);
        r.colore.clear();
        lista.push_back(r);
    }
    // Equal entries keep their order, so the picked card (first) goes
    // before the hand's cards of the same suit and value.
    std::vector<std::size_t> ordine(lista.size());
    for (std::size_t i = 0; i < ordine.size(); ++i) ordine[i] = i;
    std::stable_sort(ordine.begin(), ordine.end(), [&](std::size_t a, std::size_t b) {
        if (lista[a].seme != lista[b].seme) return lista[a].seme < lista[b].seme;
        return lista[a].valore < lista[b].valore;
    });
    return static_cast<int>(std::find(ordine.begin(), ordine.end(), 0) - ordine.begin());
}

platform::Routine GameManager::prendi_carta_da_scarti_cour1() {
    // As for a drawn card; the flight started at the end holds its own.
    const voli_mano::volo in_mano = voli_mano_giocatore.inizia();
    std::vector<platform::ObjectHandle> gruppo;
    const std::size_t n = scena.carte_in_terra_tavolo.child_count();
    std::vector<platform::ObjectHandle> pila;
    for (std::size_t i = 0; i < n; ++i) pila.emplace_back(scena.carte_in_terra_tavolo.child(i));
    for (const platform::ObjectHandle& h : pila) {
        co_await platform::wait_seconds(0.0001);
        SceneObject* c = h.get();
        if (c == nullptr) continue;
        gruppo.push_back(h);
        in_corso.ottobre22_carte_mano_giocatore.push_back(carta_di(*c));
    }
    SceneObject* primo = gruppo.empty() ? nullptr : gruppo.front().get();
    for (std::size_t i = 1; i < gruppo.size() && primo != nullptr; ++i)
        if (SceneObject* c = gruppo[i].get()) c->set_parent(*primo, true);

    if (gruppo.size() == 1 && primo != nullptr) {
        carta_appena_raccolta_da_scarti = carta_di(*primo);
        const int posizione = posizione_carta_raccolta(*carta_appena_raccolta_da_scarti);
        start_routine(prendi_una_sola_carta_da_scarti_cour(primo, posizione));
    } else if (primo != nullptr) {
        start_routine(prendi_carta_da_scarti_cour(primo));
    }
    abbassa_flag_alzate();
}

platform::Routine GameManager::prendi_una_sola_carta_da_scarti_cour(platform::ObjectHandle carta,
                                                                    int posizione) {
    const voli_mano::volo in_mano = voli_mano_giocatore.inizia();
    const SceneObject& mano = scena.carte_mano_giocatore_tavolo;
    const SceneObject* bersaglio = &mano;
    if (mano.child_count() > 0) {
        const std::size_t i = posizione > 0 ? static_cast<std::size_t>(posizione - 1) : 0;
        bersaglio = mano.child(std::min(i, mano.child_count() - 1));
    }
    co_await vola_carta(carta, bersaglio_oggetto(*bersaglio), arrivo_in_mano, passo_volo);
    SceneObject* c = carta.get();
    if (c == nullptr) co_return;

    c->set_parent(scena.carte_mano_giocatore_tavolo, true);
    scena.sound.play();
    gira_carta(*c, true);
    if (auto* img = c->get_component<Image>()) img->raycast_target = true;
    if (dragable* d = c->get_component<dragable>()) d->cliccked = false;
    entra_in_mano(*c);
    c->set_sibling_index(static_cast<std::size_t>(std::max(posizione, 0)));
    if (autoreorder) start_routine(reorder_carte_prova());
    rimoduliamo_spazio_carte_giocatore();
}

platform::Routine GameManager::prendi_carta_da_scarti_cour(platform::ObjectHandle carta) {
    voli_mano::volo in_mano = voli_mano_giocatore.inizia();
    co_await platform::wait_seconds(0.1);
    co_await vola_carta(carta, bersaglio_oggetto(bersaglio_mano(scena.carte_mano_giocatore_tavolo)),
                        arrivo_in_mano, passo_volo);
    SceneObject* prima = carta.get();
    if (prima == nullptr) co_return;

    // The carried cards, in the pile's order, after the one carrying them.
    std::vector<SceneObject*> gruppo{prima};
    for (const auto& c : prima->children())
        if (c->tag() == "Card") gruppo.push_back(c.get());
    for (SceneObject* c : gruppo) {
        if (auto* img = c->get_component<Image>()) img->raycast_target = true;
        c->set_parent(scena.carte_mano_giocatore_tavolo, true);
        entra_in_mano(*c);
    }
    scena.sound.play();
    rimoduliamo_spazio_carte_giocatore();
    in_mano.fine();

    co_await platform::wait_seconds(0.3);
    if (autoreorder) start_routine(reorder_carte_prova());
}
