// Small pieces shared by the deal and the turns of every seat: the buttons,
// the turn highlight, the raised cards, the pile's discard listener, the
// card-count texts and the steps that prepare the next hand.
#include <string>

#include "common/mazzo.h"
#include "platform/button.h"
#include "platform/image.h"
#include "platform/layout.h"
#include "platform/localisation.h"
#include "platform/text.h"
#include "table/dragable.h"
#include "table/game_manager.h"
#include "table/selectable_vek.h"
#include "table/timer_game_script.h"

platform::Button* GameManager::pulsante_di(const SceneObject& o) {
    return o.get_component<platform::Button>();
}

// A SceneObject without a Button is passed over in silence, so callers need no check of their own.
void GameManager::rendi_interattivo(const SceneObject& o, bool si) {
    if (platform::Button* b = pulsante_di(o)) b->interactable = si;
}

void GameManager::evidenzia_mano(const SceneObject& area, bool si) {
    if (Image* img = area.get_component<Image>()) img->set_enabled(si);
}

// Hides the timer by scaling it to nothing. keepTime is not touched, so a hidden timer still
// counts down until stopTime is called.
void GameManager::mostra_timer(bool si) {
    scena.timer.rect().local_scale = si ? platform::Vec2{1, 1} : platform::Vec2{0, 0};
}

// Reads giocatore_attivo, which must be set before the call: 3 means nord opens, and every other
// value is treated as the local player's turn. When the local player opens, the timer's scale is
// left as it was.
void GameManager::segna_primo_di_mano_due_giocatori() {
    const bool nord_primo = giocatore_attivo == 3;
    if (nord_primo) {
        if (!contro_computer)
            schedule("controlla_carte_avversario", 3, 3, [this] { controlla_carte_avversario(); });
        mostra_timer(false);
    }
    evidenzia_mano(scena.carte_mano_nord_tavolo, nord_primo);
    evidenzia_mano(scena.carte_mano_giocatore_tavolo, !nord_primo);
    rendi_interattivo(scena.btn_deck_tavolo, !nord_primo);
}

timer_game_script* GameManager::timer_script() const {
    return scena.timer.get_component<timer_game_script>();
}

selectable_vek* GameManager::identita(const SceneObject& carta) {
    return carta.get_component<selectable_vek>();
}

::carta GameManager::carta_di(const SceneObject& carta) {
    const selectable_vek* s = identita(carta);
    // A card object with no identity yields a default record, so callers get a value in either
    // case.
    if (s == nullptr) return {};
    return ::carta(s->value, s->suit, s->colore);
}

void GameManager::gira_carta(SceneObject& carta, bool faccia_su) {
    if (selectable_vek* s = identita(carta)) s->faceUp = faccia_su;
}

// The result follows the order of the hand's children. The pointers are borrowed from the scene
// and hold only as long as those card objects exist.
std::vector<GameManager::SceneObject*> GameManager::carte_alzate() const {
    std::vector<SceneObject*> alzate;
    for (const auto& c : scena.carte_mano_giocatore_tavolo.children()) {
        const dragable* d = c->get_component<dragable>();
        if (d != nullptr && d->cliccked) alzate.push_back(c.get());
    }
    return alzate;
}

// This switches the components and not the cliccked flag, which is what carte_alzate reads;
// carte_alzate does not ask whether a dragable is enabled.
void GameManager::imposta_dragable_mano(bool attivo) {
    for (const auto& c : scena.carte_mano_giocatore_tavolo.children())
        if (dragable* d = c->get_component<dragable>()) d->set_enabled(attivo);
}

void GameManager::imposta_dragable_pila(bool attivo) {
    for (const auto& c : scena.carte_in_terra_tavolo.children())
        if (dragable* d = c->get_component<dragable>()) d->set_enabled(attivo);
}

void GameManager::aggiungi_scarto_alla_pila() {
    platform::Button* b = pulsante_di(scena.carte_in_terra_tavolo);
    if (b == nullptr) return;
    // One listener at a time: a second one would make a single tap discard
    // twice. A listener already removed with all the others is no harm.
    b->remove_listener(ascoltatore_scarto_pila);
    // The id is kept because the next call needs it to take exactly this listener off again.
    ascoltatore_scarto_pila = b->add_listener([this] { gestisci_scarto_carta_btn(); });
}

// Clearing first means that repeated calls still leave one discard listener on the card, so one
// tap makes one discard.
void GameManager::scarto_come_unico_ascoltatore(SceneObject& carta) {
    platform::Button* b = pulsante_di(carta);
    if (b == nullptr) return;
    b->remove_all_listeners();
    b->add_listener([this] { gestisci_scarto_carta_btn(); });
}

void GameManager::togli_scarto_dalla_carta(SceneObject& carta) {
    // The discard handler is the only listener a pile card ever carries.
    if (platform::Button* b = pulsante_di(carta)) b->remove_all_listeners();
}

void GameManager::aggiorna_conteggi_carte() {
    auto conta = [](Text& t, const SceneObject& area) {
        t.set_text(std::to_string(area.child_count()));
    };
    conta(scena.nr_carte_avversario, scena.carte_mano_nord_tavolo);
    // The est and ovest counts are written only with four seats; with two, those texts are left
    // alone.
    if (numero_di_giocatori_totali == 4) {
        conta(scena.nr_carte_avversario_est, scena.carte_mano_est_tavolo);
        conta(scena.nr_carte_avversario_ovest, scena.carte_mano_ovest_tavolo);
    }
}

// Spreads the excess width over the cards as negative spacing. Ten cards 100 wide in a row of 800
// are 200 too wide, so the spacing becomes -20 and neighbours start 80 apart. When the cards fit,
// the spacing keeps its last value.
void GameManager::spaziatura_pila_se_non_entra() {
    auto* riga = scena.carte_in_terra_tavolo.get_component<platform::RowLayout>();
    const float n = static_cast<float>(scena.carte_in_terra_tavolo.child_count());
    const float W = scena.carte_in_terra_tavolo.rect().size().x;
    if (riga != nullptr && n > 0 && card_width * n - W > 0)
        riga->spacing = -(card_width * n - W) / n;
}

// The clock stops first: with keepTime off, updateTime no longer runs, so no turn can expire while
// the next hand is prepared.
void GameManager::preparazione_smazzata_successiva() {
    if (timer_game_script* t = timer_script()) t->stopTime();
    in_corso.smazzata_terminata = true;
    deck_mischiato = Genera_mazzo_mischiato(deck_copia);
    // Built from the deck just shuffled, so the list and the string describe the same order; both
    // are in place before the routines below start.
    deck_string = common::unisci_deck_string(deck_mischiato);
    scena.debug_text.set_text(deck_string);
    scena.numero_di_carte_mazzo.set_text("");
    start_routine(inizia_successiva_smazzata());
    if (!contro_computer) start_routine(prepara_nuova_smazzata(password_game));
    // The timer acts on an expired turn only while this is false, so clearing it lets the time
    // limits work again in the next hand.
    is_gameover = false;
    scena.Button_continua_panel_punteggio.set_active(true);
}

std::string GameManager::frase(std::string_view nome) const {
    return scena.loc.text(nome);
}
