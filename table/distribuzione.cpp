// The deal of a hand: the deck string becomes the stock, eleven cards go to
// every seat, one card is turned onto the discard pile, two pots of eleven
// are set aside and play opens for the first mover. Every device of an online
// match runs the same deal on the same deck string, so they agree on every
// card without exchanging the deal.
#include <array>
#include <string>

#include "common/mazzo.h"
#include "platform/audio.h"
#include "platform/image.h"
#include "platform/log.h"
#include "platform/scene.h"
#include "table/game_manager.h"
#include "table/timer_game_script.h"

namespace {
// Seats in the order they are dealt, from the seat of table position 1 on
// around the table (sud, ovest, nord, est), by the local table position.
constexpr std::array<std::array<int, 4>, 4> ordine_4_giocatori{{
    {1, 2, 3, 4},
    {4, 1, 2, 3},
    {3, 4, 1, 2},
    {2, 3, 4, 1},
}};
}  // namespace

void GameManager::esci_senza_mazzo(const std::string& messaggio) {
    start_routine(alza_dal_tavolo_se_seduto_cour());
    start_routine(esci_gioco(messaggio));
    start_routine(game_over(password_game));
}

void GameManager::PlayCards() {
    momentaneamente_disconnesso_str = frase("momentaneamente_disconnesso");
    platform::log::write("playcard");
    prepara_campo();
    if (contro_computer) scena.abbandona_btn.set_active(true);

    deck.clear();
    platform::log::write("deck_string: " + deck_string);
    if (deck_string.size() <= 4) {
        esci_senza_mazzo(momentaneamente_disconnesso_str);
        return;
    }
    codici mazzo = common::dividi_deck_string(deck_string);
    // The deal reads the variant's whole deck; what follows it (a separator
    // at the end, a longer string) is not part of the hand, nor of the next
    // hand's deck, which every device derives from this one.
    const std::size_t carte_del_mazzo = common::GenerateDeck(burracoreale).size();
    if (mazzo.size() > carte_del_mazzo) {
        platform::log::write("deck_string: " + std::to_string(mazzo.size() - carte_del_mazzo) +
                             " codici dopo il mazzo ignorati");
        mazzo.resize(carte_del_mazzo);
    }
    // Only a whole deck of the variant can be dealt: a short one, a repeated
    // or unknown code would deal past its end or put a card twice on the
    // table. Such a deck means the same as a missing one.
    if (!common::e_permutazione_del_mazzo(mazzo, burracoreale)) {
        platform::log::write("deck_string non valido: " + std::to_string(mazzo.size()) +
                             " carte, non e' un mazzo completo");
        esci_senza_mazzo(frase("mazzo_non_valido"));
        return;
    }
    deck = mazzo;
    deck_copia = mazzo;
    platform::log::write("num carte inizio: " + std::to_string(deck.size()));

    const std::size_t messa_da_parte = carte_del_mazzo - 1;
    carte_in_terra = {deck[messa_da_parte]};
    deck.resize(messa_da_parte);

    rendi_interattivo(scena.btn_deck_tavolo, false);
    scena.btn_presa_scarti_terra.set_active(false);
    start_routine(sistema_deck());
}

platform::Routine GameManager::sistema_deck() {
    platform::log::write("sistema_deck");
    scena.deck_tavolo.set_active(false);
    for (std::size_t i = 0; i < deck.size(); ++i) {
        SceneObject& c = platform::instantiate(scena.cardPrefab, scena.deck_tavolo);
        if (auto* a = c.get_component<AudioSource>()) a->set_enabled(false);
        const float d = 0.15f * static_cast<float>(i);
        c.rect().set_local_position({d, d});
        c.set_name(deck[i]);
        gira_carta(c, false);
        if (auto* img = c.get_component<Image>()) img->keep_aspect = true;
    }
    scena.deck_tavolo.set_active(true);
    // The card objects read their names in the next frame.
    co_await platform::wait_seconds(0.1);
    start_routine(dai_carte_cour());
}

void GameManager::dai_carte_a(int seat) {
    SceneObject* area = area_di(seat);
    if (area == nullptr) return;
    for (int k = 0; k < carte_da_distribuire_in_mano; ++k) {
        const int i = static_cast<int>(scena.deck_tavolo.child_count()) - 1 - k;
        if (i < 0) break;
        SceneObject& c = *scena.deck_tavolo.child(static_cast<std::size_t>(i));
        c.set_parent(*area, true);
        switch (seat) {
            case 1: {
                gira_carta(c, true);
                const platform::Vec2 s = c.rect().size();
                dimensione_carta_mano_giocatore = {s.x * scala_carta_giocatore_x,
                                                   s.y * scala_carta_giocatore_y};
                sistema_scala_carte_mano_giocatore(c);
                in_corso.ottobre22_carte_mano_giocatore.push_back(carta_di(c));
                break;
            }
            case 2:
                c.rect().rotation = -90;
                break;
            case 4:
                c.rect().rotation = 90;
                break;
            default:
                break;
        }
    }
}

GameManager::SceneObject* GameManager::area_di(int seat) const {
    switch (seat) {
        case 1:
            return &scena.carte_mano_giocatore_tavolo;
        case 2:
            return &scena.carte_mano_ovest_tavolo;
        case 3:
            return &scena.carte_mano_nord_tavolo;
        case 4:
            return &scena.carte_mano_est_tavolo;
        default:
            return nullptr;
    }
}

platform::Routine GameManager::dai_carte_cour() {
    platform::log::write("dai carte");
    in_corso.ottobre22_carte_mano_giocatore.clear();
    in_corso.ottobre22_carte_mano_computer.clear();

    if (numero_di_giocatori_totali == 4) {
        if (posizione_al_tavolo >= 1 && posizione_al_tavolo <= 4) {
            const auto& ordine =
                ordine_4_giocatori[static_cast<std::size_t>(posizione_al_tavolo - 1)];
            for (std::size_t s = 0; s < ordine.size(); ++s) {
                if (s > 0) co_await platform::wait_seconds(1);
                dai_carte_a(ordine[s]);
            }
        }
        aggiorna_conteggi_carte();
        rimoduliamo_spazio_carte_ovest();
        rimoduliamo_spazio_carte_est();
    } else if (giocatore_attivo == 1) {
        dai_carte_a(1);
        dai_carte_a(3);
    } else {
        dai_carte_a(3);
        co_await platform::wait_seconds(0.2);
        dai_carte_a(1);
    }

    rimoduliamo_spazio_carte_giocatore();
    // Nord's row is otherwise spaced only when a card reaches it or the
    // screen turns, so a fresh deal would keep the previous spacing.
    rimoduliamo_spazio_carte_nord();
    scena.nr_carte_avversario.set_text(std::to_string(scena.carte_mano_nord_tavolo.child_count()));
    co_await platform::wait_seconds(0.01);
    if (autoreorder) start_routine(reorder_carte_prova());
    start_routine(getta_carte_a_terra());
}

platform::Routine GameManager::getta_carte_a_terra() {
    co_await platform::wait_seconds(1);
    if (scena.deck_tavolo.child_count() == 0) co_return;
    const platform::ObjectHandle carta(
        scena.deck_tavolo.child(scena.deck_tavolo.child_count() - 1));
    const platform::Vec2 bersaglio =
        scena.carte_in_terra_tavolo.rect().world_position() -
        platform::Vec2{scena.carte_in_terra_tavolo.rect().size().x * 0.5f, 0};
    co_await vola_carta(
        carta, [bersaglio] { return bersaglio; }, card_width, 0.001);
    SceneObject* c = carta.get();
    if (c == nullptr) co_return;

    c->set_parent(scena.carte_in_terra_tavolo, false);
    c->rect().set_local_position({0, 0});
    gira_carta(*c, true);
    scarto_come_unico_ascoltatore(*c);
    if (auto* img = c->get_component<Image>()) img->keep_aspect = true;
    platform::log::write("carta a terra: " + c->name());

    co_await platform::wait_seconds(0.5);
    start_routine(fai_mazzetti());
}

platform::Routine GameManager::fai_mazzetti() {
    co_await platform::wait_seconds(0.3);
    auto fai_pozzetto = [this](SceneObject& pozzetto) {
        for (int i = 0; i < 11 && scena.deck_tavolo.child_count() > 0; ++i) {
            SceneObject& c = *scena.deck_tavolo.child(0);
            c.set_parent(pozzetto, false);
            gira_carta(c, false);
            c.rect().set_local_position({0, 0});
        }
    };
    platform::log::write("creo pozzetto 1 .....");
    fai_pozzetto(scena.pozzetto1_tavolo);
    platform::log::write("creo pozzetto 2 .....");
    fai_pozzetto(scena.pozzetto2_tavolo);

    co_await platform::wait_seconds(0.5);
    // Set, not added: pot 2 lies across pot 1 in every hand alike.
    scena.pozzetto2_tavolo.rect().rotation = 90;

    rendi_interattivo(scena.abbandona_btn, true);
    partita_puo_iniziare = true;
    const bool tocca_a_me = giocatore_attivo == 1;
    rendi_interattivo(scena.btn_deck_tavolo, tocca_a_me);
    scena.btn_presa_scarti_terra.set_active(tocca_a_me);
    mostra_timer(tocca_a_me);
    if (timer_game_script* t = timer_script()) t->restartTime();
    if (tocca_a_me && voce_attivata) pronuncia_frase("tuo_turno");
}
